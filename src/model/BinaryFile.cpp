#include "model/BinaryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <functional>
#include <system_error>

bool ByteReader::Take(std::size_t n) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        return false;
    }
    return true;
}

std::int16_t ByteReader::ReadInt16() {
    if (!Take(2)) return 0;
    const auto hi = static_cast<std::uint8_t>(data_[pos_]);
    const auto lo = static_cast<std::uint8_t>(data_[pos_ + 1]);
    pos_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>((hi << 8) | lo));
}

std::int8_t ByteReader::ReadInt8() {
    if (!Take(1)) return 0;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(data_[pos_++]));
}

bool ByteReader::ReadBoolean() {
    if (!Take(1)) return false;
    return data_[pos_++] != 0;
}

std::string ByteReader::Read(int n) {
    if (n < 0) {
        failed_ = true;
        return {};
    }
    if (!Take(static_cast<std::size_t>(n))) return {};
    std::string s(data_.substr(pos_, static_cast<std::size_t>(n)));
    pos_ += static_cast<std::size_t>(n);
    return s;
}

void ByteWriter::WriteInt16(std::int32_t v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::uint32_t>(v) & 0xFFFFu);
    out_ += static_cast<char>(u >> 8);
    out_ += static_cast<char>(u & 0xFFu);
}

void ByteWriter::WriteInt8(std::int32_t v) {
    out_ += static_cast<char>(static_cast<std::uint32_t>(v) & 0xFFu);
}

void ByteWriter::WriteBoolean(bool v) { out_ += static_cast<char>(v ? 1 : 0); }

void ByteWriter::Write(std::string_view bytes) { out_.append(bytes); }

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    std::string data;
    char buf[8192];
    bool ok = true;
    while (data.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buf, maxBytes - data.size());
        const std::size_t got = std::fread(buf, 1, want, f);
        data.append(buf, got);
        if (got < want) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    if (!ok) return std::nullopt;
    return data;
}

namespace {

// The file a save is meant for: a symbolic link is followed, link by link,
// to the file it names (which need not exist yet), so the link itself stays
// and its target takes the new contents. Nullopt for a loop of links.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path path) {
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path link = std::filesystem::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// The folder a file lies in, "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path();
}

// A name for the new file beside the target, never longer than the folder
// takes: ".<name>.corvane-new" when it fits, else a short name made from a
// hash of the target's name, at most as long as that name.
std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    long longest = ::pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    const auto fits = [&](const std::string& n) { return n.size() <= static_cast<std::size_t>(longest); };

    std::string temp = ".";
    temp += name;
    temp += ".corvane-new";
    if (!fits(temp)) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(std::hash<std::string>{}(name)));
        temp = std::string(".corvane-") + hex + ".new";
        if (!fits(temp)) temp = "." + std::string(hex).substr(0, name.size() > 1 ? name.size() - 1 : 1);
    }
    std::filesystem::path result = target;
    result.replace_filename(temp);
    return result;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// WriteAll for a pipe: a reader that goes away before the end would make the
// system end the whole program with SIGPIPE. Held back on this thread for the
// writes, the signal leaves the write failing with EPIPE, and the one it
// raised is taken off again before the thread's signals are restored.
bool WriteAllToReader(int fd, std::string_view bytes) {
    sigset_t pipeSignal;
    sigset_t previous;
    ::sigemptyset(&pipeSignal);
    ::sigaddset(&pipeSignal, SIGPIPE);
    if (::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous) != 0) return WriteAll(fd, bytes);
    sigset_t pending;
    const bool pendingBefore = ::sigpending(&pending) == 0 && ::sigismember(&pending, SIGPIPE) == 1;
    const bool ok = WriteAll(fd, bytes);
    const int cause = errno;
    if (!ok && cause == EPIPE && !pendingBefore) {
        const timespec none{};
        while (::sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = cause;
    return ok;
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.filename().empty()) {
        errno = EISDIR;
        return false;
    }
    const std::optional<std::filesystem::path> target = FinalTarget(path);
    if (!target || target->filename().empty()) {
        errno = ELOOP;
        return false;
    }
    const std::filesystem::path temp = TempPathFor(*target);

    // What the old file was: its permissions (and owner, where allowed) pass
    // to the new one.
    struct stat old {};
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    // Only a file is replaced: a folder, a device or a pipe at the path is left
    // alone (renamed over, a device would be gone for every program).
    if (replacing && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EEXIST;
        return false;
    }

    // A stale file from an earlier failure would block the exclusive create below.
    std::filesystem::remove(temp, ec);
    // O_EXCL: never write through something that already exists at the temporary name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    if (ok && replacing) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    // The data reaches the disk before the name does.
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        std::filesystem::rename(temp, *target, ec);
        ok = !ec;
        if (ec) errno = ec.value();
    }
    if (!ok) {
        // The cause of the failure, not of the clean-up, is what the caller reports.
        const int cause = errno;
        std::filesystem::remove(temp, ec);
        errno = cause;
        return false;
    }
    // And the rename itself survives a crash.
    const int dir = ::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteIntoExisting(const std::filesystem::path& path, std::string_view bytes) {
    // No O_CREAT and no O_TRUNC: this is for something that is already there
    // and is no file to be replaced, such as a device or a pipe. O_NONBLOCK:
    // opening a pipe that nothing reads would otherwise wait for a reader,
    // for ever if none comes; this way it fails at once with ENXIO.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Once a reader is there, the writes wait for it however slowly it reads,
    // instead of failing as soon as the pipe is full.
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
    // A pipe or a terminal has nothing to flush and says so; that is no failure.
    ok = ok && WriteAllToReader(fd, bytes) &&
         (::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == EROFS);
    const int cause = errno;
    if (::close(fd) != 0) return false;
    errno = cause;
    return ok;
}
