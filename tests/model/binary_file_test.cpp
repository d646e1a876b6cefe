// Replacing a file whoever else writes it at the same time and whoever the
// user is, and writing into a named pipe, which cannot be replaced like a
// file: whatever the reader at the other end does, the writer neither waits
// for ever nor is ended by the system.
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "HangGuard.h"
#include "InChild.h"
#include "model/BinaryFile.h"
#include "model_test_support.h"

namespace {

enum class Reader {
    None,         // nothing has the pipe open for reading
    Slow,         // reads only once the pipe is full, then to the end
    LeavesEarly,  // reads one byte, then closes its end
};

int BytesWaiting(int fd) {
    int n = 0;
    return ::ioctl(fd, FIONREAD, &n) == 0 ? n : -1;
}

class PipeTarget : public ModelTest {};

class ReplacingAFile : public ModelTest {};

std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Pattern(char first, std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(first + i % 26);
    return s;
}

// Two programs saving one file again and again at the same moment: every
// save of each is reported done and was done, and the file is one of the
// two documents whole at every moment, the last one included. Nothing else
// is left in the folder.
TEST_F(ReplacingAFile, TwoWritersAtOnceNeverDisturbEachOther) {
    const std::filesystem::path target = home / "shared.dat";
    // Large enough that the writes overlap, and of different sizes.
    const std::string documents[2] = {Pattern('a', 300000), Pattern('A', 400000)};
    WriteBytes(target, documents[0]);
    constexpr int kWrites = 100;
    const HangGuard guard(120);

    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    pid_t writers[2];
    int reports[2];
    for (int i = 0; i < 2; ++i) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        writers[i] = ::fork();
        ASSERT_GE(writers[i], 0);
        if (writers[i] == 0) {
            ::alarm(120);
            ::close(go[1]);
            ::close(report[0]);
            char start;
            [[maybe_unused]] const ssize_t started = ::read(go[0], &start, 1);
            int outcome[2] = {0, 0};  // failures, the first one's cause
            for (int n = 0; n < kWrites; ++n) {
                if (!ReplaceFileAtomically(target, documents[i]) && outcome[0]++ == 0) outcome[1] = errno;
            }
            [[maybe_unused]] const ssize_t sent = ::write(report[1], outcome, sizeof outcome);
            ::_exit(0);
        }
        ::close(report[1]);
        reports[i] = report[0];
    }
    // Both start at once.
    ::close(go[0]);
    ::close(go[1]);

    int reads = 0;
    int torn = 0;
    for (int running = 2; running > 0;) {
        const std::optional<std::string> now = ReadFileBytes(target);
        ++reads;
        if (!now || (*now != documents[0] && *now != documents[1])) ++torn;
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && ::waitpid(w, &status, WNOHANG) == w) {
                EXPECT_TRUE(WIFEXITED(status)) << "a writer was ended by a signal";
                w = 0;
                --running;
            }
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        int outcome[2] = {-1, 0};
        EXPECT_EQ(::read(reports[i], outcome, sizeof outcome), static_cast<ssize_t>(sizeof outcome));
        ::close(reports[i]);
        EXPECT_EQ(outcome[0], 0) << "saves reported failed, the first with: " << std::strerror(outcome[1]);
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads while the writers ran";
    const std::string last = ReadBytes(target);
    EXPECT_TRUE(last == documents[0] || last == documents[1]) << last.size() << " bytes";
    EXPECT_EQ(FolderEntries(home), std::vector<std::filesystem::path>{"shared.dat"});
}

// A write killed after its temporary file got a name leaves that file. The
// next write of the same file removes it once its writer has gone, never
// while the writer may still finish it, and never another file's.
TEST_F(ReplacingAFile, ATemporaryFileGoesOnlyWhenItsWriterHasGone) {
    const HangGuard guard(30);
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    int hold[2];
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::close(hold[1]);
        char c;
        [[maybe_unused]] const ssize_t n = ::read(hold[0], &c, 1);
        ::_exit(0);
    }
    ::close(hold[0]);

    struct Case {
        std::string name;
        bool stays;
    };
    const Case cases[] = {
        {".doc.dat.corvane-" + std::to_string(gone) + "-0123abcd", false},
        {".doc.dat.corvane-" + std::to_string(running) + "-0123abcd", true},
        {".other.dat.corvane-" + std::to_string(gone) + "-0123abcd", true},
    };
    for (const Case& c : cases) WriteBytes(home / c.name, "half a document");
    EXPECT_TRUE(ReplaceFileAtomically(home / "doc.dat", "new")) << std::strerror(errno);
    EXPECT_EQ(ReadBytes(home / "doc.dat"), "new");
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(home / c.name), c.stays) << c.name;
    }
    ::close(hold[1]);
    ::waitpid(running, nullptr, 0);
}

// A file its owner made read-only is refused with EACCES and keeps its bytes
// and mode, also behind a link; a writable one beside it is replaced. The
// writes run as an unprivileged user, for whom permissions hold.
TEST_F(ReplacingAFile, AFileTheUserCannotWriteIsRefusedAndLeftAsItWas) {
    namespace fs = std::filesystem;
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms writable = readOnly | fs::perms::owner_write;
    struct Case {
        const char* name;
        fs::perms mode;
        bool throughLink;
        bool replaced;
    };
    const Case cases[] = {
        {"read-only.dat", readOnly, false, false},
        {"writable.dat", writable, false, true},
        {"linked-read-only.dat", readOnly, true, false},
    };
    const fs::path folder = home / "shared";
    fs::create_directories(folder);
    ASSERT_TRUE(GiveToUnprivileged(folder));
    const HangGuard guard(30);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / c.name;
        WriteBytes(file, "old");
        ASSERT_TRUE(GiveToUnprivileged(file));
        fs::permissions(file, c.mode);
        fs::path written = file;
        if (c.throughLink) {
            written = folder / (std::string("link-to-") + c.name);
            fs::create_symlink(c.name, written);
        }
        const std::string outcome = InChild(
            [&] {
                errno = 0;
                return ReplaceFileAtomically(written, "new") ? std::string("replaced")
                                                             : std::string("refused: ") + std::strerror(errno);
            },
            /*unprivileged=*/true);
        EXPECT_EQ(outcome, c.replaced ? "replaced" : std::string("refused: ") + std::strerror(EACCES));
        EXPECT_EQ(ReadBytes(file), c.replaced ? "new" : "old");
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        EXPECT_TRUE(fs::is_symlink(written) == c.throughLink);
    }
    const std::vector<fs::path> left = FolderEntries(folder);
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const fs::path& n) { return n.string()[0] == '.'; }));

    // Root may write any file, as the system lets it; the mode stays.
    if (::geteuid() == 0) {
        EXPECT_TRUE(ReplaceFileAtomically(folder / "read-only.dat", "root's"));
        EXPECT_EQ(ReadBytes(folder / "read-only.dat"), "root's");
        EXPECT_EQ(fs::status(folder / "read-only.dat").permissions(), readOnly);
    }
}

TEST_F(PipeTarget, TheWriterNeverWaitsForAReaderNorDiesOfOne) {
    struct Case {
        const char* name;
        Reader reader;
        bool written;
        int cause;
    };
    const Case cases[] = {
        {"no reader", Reader::None, false, ENXIO},
        {"slow reader", Reader::Slow, true, 0},
        {"reader leaving early", Reader::LeavesEarly, false, EPIPE},
    };
    // More than a pipe holds, so that the writer has to wait for the reader.
    std::string document(1 << 20, '\0');
    for (std::size_t i = 0; i < document.size(); ++i) document[i] = static_cast<char>('a' + i % 26);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path fifo = home / c.name;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        HangGuard guard(30);

        int readEnd = -1;
        if (c.reader != Reader::None) {
            readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(readEnd, 0);
            ASSERT_GT(::fcntl(readEnd, F_GETPIPE_SZ), 0);
            ASSERT_LT(::fcntl(readEnd, F_GETPIPE_SZ), static_cast<int>(document.size()));
        }
        std::atomic<bool> writerDone{false};
        std::string received;
        std::thread reader([&] {
            if (c.reader == Reader::None) return;
            const int full = c.reader == Reader::Slow ? ::fcntl(readEnd, F_GETPIPE_SZ) : 1;
            while (!writerDone && BytesWaiting(readEnd) < full)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ::fcntl(readEnd, F_SETFL, ::fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
            char buf[65536];
            ssize_t n;
            while ((n = ::read(readEnd, buf, c.reader == Reader::Slow ? sizeof buf : 1)) > 0) {
                received.append(buf, static_cast<std::size_t>(n));
                if (c.reader == Reader::LeavesEarly) break;
            }
            ::close(readEnd);
        });

        errno = 0;
        const bool written = WriteIntoExisting(fifo, document);
        const int cause = errno;
        writerDone = true;
        reader.join();

        EXPECT_EQ(written, c.written);
        if (!c.written) {
            EXPECT_EQ(cause, c.cause) << std::strerror(cause);
        }
        if (c.reader == Reader::Slow) {
            EXPECT_TRUE(received == document) << received.size() << " bytes received";
        }
        EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    }

    // Nor do the file readers and the replacing writer, which leave a pipe alone.
    const std::filesystem::path fifo = home / "no reader";
    HangGuard guard(30);
    EXPECT_FALSE(ReadFileBytes(fifo).has_value());
    EXPECT_FALSE(ReplaceFileAtomically(fifo, "new"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
