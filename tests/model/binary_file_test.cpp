// Replacing a file whoever else writes it at the same time and whoever the
// user is, and writing into a named pipe, which cannot be replaced like a
// file: whatever the reader at the other end does, the writer neither waits
// for ever nor is ended by the system.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// Makes this process's file systems unable to make a file without a name
// (O_TMPFILE fails with EOPNOTSUPP), as some cannot. For a child only: it
// cannot be undone.
bool RefuseUnnamedFiles() {
    constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    // The low 32 bits of the flags argument.
    constexpr std::uint32_t kFlagsAt = offsetof(seccomp_data, args[2])
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
                                      + 4
#endif
        ;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlagsAt),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamed, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Runs a traced child that stopped itself until it is about to rename, and
// leaves it stopped there. False when it never got there (it ended, or could
// not be traced).
bool HoldAtRename(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return false;
    if (::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) return false;
    int signal = 0;
    while (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) == 0 && ::waitpid(child, &status, 0) == child &&
           WIFSTOPPED(status)) {
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            if (WSTOPSIG(status) != SIGSTOP && WSTOPSIG(status) != SIGTRAP) signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) return false;
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        const auto nr = static_cast<long>(info.entry.nr);
#ifdef SYS_rename
        if (nr == SYS_rename) return true;
#endif
#ifdef SYS_renameat
        if (nr == SYS_renameat) return true;
#endif
        if (nr == SYS_renameat2) return true;
    }
    return false;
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

// Sets a file's (or a link's own) times back by `seconds`.
bool AgeBy(const std::filesystem::path& path, int seconds) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

// Above the largest pid_max any system allows (4194304): a pid no process
// here can have, as a writer's pid looks from another pid namespace.
const std::string kUnseenPid = "4194305";

// A write killed after its temporary file got a name leaves that file. The
// next write of the same target removes it once nobody holds its lock and it
// is more than a minute old: never while a writer holds it, whatever its pid,
// never in the moment between its making and its locking, and never a file
// whose name only looks like one.
TEST_F(ReplacingAFile, ALeftOverGoesOnlyWhenNobodyHoldsIt) {
    enum class Kind { File, Link, Folder };
    struct Case {
        std::string name;
        Kind kind;
        bool old;   // more than a minute old
        bool held;  // another process holds its lock
        bool stays;
    };
    const std::string ours = ".doc.dat.corvane-" + kUnseenPid + "-";
    const Case cases[] = {
        {ours + "0123abcd", Kind::File, true, true, true},
        {ours + "89abcdef", Kind::File, true, false, false},
        // Just made, not yet locked.
        {ours + "00000001", Kind::File, false, false, true},
        // Names that are not ours, or not for this target.
        {".other.dat.corvane-" + kUnseenPid + "-0123abcd", Kind::File, true, false, true},
        {ours + "0123ABCD", Kind::File, true, false, true},
        {ours + "0123abc", Kind::File, true, false, true},
        {ours + "0123abcd.bak", Kind::File, true, false, true},
        {".doc.dat.corvane-0" + kUnseenPid + "-0123abcd", Kind::File, true, false, true},
        {".doc.dat.corvane--0123abcd", Kind::File, true, false, true},
        {"doc.dat.corvane-" + kUnseenPid + "-0123abcd", Kind::File, true, false, true},
        // Not files: the link's target stays too.
        {ours + "fedcba98", Kind::Link, true, false, true},
        {ours + "76543210", Kind::Folder, true, false, true},
    };
    const HangGuard guard(30);
    WriteBytes(home / "linked.dat", "another file");
    for (const Case& c : cases) {
        const std::filesystem::path path = home / c.name;
        if (c.kind == Kind::File) WriteBytes(path, "half a document");
        if (c.kind == Kind::Link) std::filesystem::create_symlink("linked.dat", path);
        if (c.kind == Kind::Folder) std::filesystem::create_directory(path);
        if (c.old) {
            ASSERT_TRUE(AgeBy(path, 120)) << c.name;
        }
    }

    // The holder stands for a writer in another pid namespace, still at work.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        char answer = 'y';
        for (const Case& c : cases) {
            if (!c.held) continue;
            const int fd = ::open((home / c.name).c_str(), O_RDWR);
            if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) answer = 'n';
        }
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &answer, 1);
        char c;
        [[maybe_unused]] const ssize_t n = ::read(release[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char answer = 'n';
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y') << "the holder could not lock its files";

    EXPECT_TRUE(ReplaceFileAtomically(home / "doc.dat", "new")) << std::strerror(errno);
    EXPECT_EQ(ReadBytes(home / "doc.dat"), "new");
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(home / c.name)), c.stays) << c.name;
    }
    EXPECT_EQ(ReadBytes(home / "linked.dat"), "another file");
    ::close(release[1]);
    ::close(ready[0]);
    ::waitpid(holder, nullptr, 0);
}

// A write held back just before its rename, for longer than a minute, as a
// slow or stopped writer could be. Another write of the same target
// meanwhile leaves its file alone, and once let go it puts its document in
// place. Both where the file system makes files without a name and where it
// cannot (the file has its name from the start).
TEST_F(ReplacingAFile, AWriteHeldBeforeItsRenameKeepsItsFile) {
    struct Case {
        const char* name;
        bool withoutUnnamedFiles;
    };
    const Case cases[] = {{"a file without a name at first", false}, {"a named file from the start", true}};
    const std::filesystem::path target = home / "doc.dat";
    const std::string live = "the held write's document";
    const HangGuard guard(60);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(target, "old");
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            if (c.withoutUnnamedFiles && !RefuseUnnamedFiles()) ::_exit(254);
            if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(253);
            ::raise(SIGSTOP);
            errno = 0;
            const bool ok = ReplaceFileAtomically(target, live);
            ::_exit(ok ? 0 : errno > 0 && errno < 250 ? errno : 252);
        }
        const bool held = HoldAtRename(writer);
        std::vector<std::filesystem::path> temporary;
        for (const std::filesystem::path& name : FolderEntries(home)) {
            if (name.string().starts_with(".doc.dat.corvane-")) temporary.push_back(home / name);
        }
        if (held && temporary.size() == 1) {
            EXPECT_TRUE(AgeBy(temporary[0], 120));
            EXPECT_TRUE(ReplaceFileAtomically(target, "another write's")) << std::strerror(errno);
            EXPECT_EQ(ReadBytes(target), "another write's");
            EXPECT_TRUE(std::filesystem::exists(temporary[0])) << "the held write's file was removed";
        } else {
            ADD_FAILURE() << "the write was " << (held ? "" : "not ") << "held at its rename, with "
                          << temporary.size() << " temporary files";
            ::kill(writer, SIGKILL);
        }
        ::ptrace(PTRACE_DETACH, writer, nullptr, nullptr);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        if (!held) continue;
        ASSERT_TRUE(WIFEXITED(status)) << "the writer was ended by a signal";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the held write failed: " << std::strerror(WEXITSTATUS(status));
        EXPECT_EQ(ReadBytes(target), live);
        EXPECT_EQ(FolderEntries(home), std::vector<std::filesystem::path>{"doc.dat"});
    }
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
