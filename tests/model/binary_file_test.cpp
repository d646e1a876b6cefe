// Writing into a named pipe, which cannot be replaced like a file: whatever
// the reader at the other end does, the writer neither waits for ever nor is
// ended by the system.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "HangGuard.h"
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
