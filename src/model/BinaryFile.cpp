#include "model/BinaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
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

// The temporary files of one target, "<stem><pid>-<tag>" beside it: the
// stem is ".<name>.corvane-" where that fits the folder's longest name, else
// one made from a hash of the name. Every writer of the target shares the
// stem; the pid and the tag (8 hex digits) keep the writers' files apart.
// Whether a file's writer still runs is never read from its pid, which a
// writer in another pid namespace (a sandbox, a container) cannot see: the
// writer holds a lock on its file until the file has its place.
struct TempNames {
    std::filesystem::path folder;
    std::string stem;
};

// The widest "<pid>-<tag>".
constexpr std::size_t kUniqueLength = 10 + 1 + 8;

TempNames TempNamesFor(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    const std::filesystem::path folder = FolderOf(target);
    long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    const auto fits = [&](const std::string& stem) {
        return stem.size() + kUniqueLength <= static_cast<std::size_t>(longest);
    };

    std::string stem = "." + name + ".corvane-";
    if (!fits(stem)) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(std::hash<std::string>{}(name)));
        stem = std::string(".corvane-") + hex + "-";
        if (!fits(stem)) {
            const long room = longest - static_cast<long>(kUniqueLength) - 2;
            stem = "." + std::string(hex).substr(0, static_cast<std::size_t>(std::max(room, 1L))) + "-";
        }
    }
    return {folder, stem};
}

// True when name is one of these temporary files, made exactly as MakeNamed
// makes them: "%d" of a pid (no sign, no leading zero) and "%08x" of a tag.
bool IsTempName(const TempNames& names, std::string_view name) {
    if (!name.starts_with(names.stem)) return false;
    name.remove_prefix(names.stem.size());
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash > 10 || name.size() != dash + 9 || name[0] == '0') return false;
    long long pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9') return false;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : name.substr(dash + 1)) {
        if ((c < '0' || c > '9') && (c < 'a' || c > 'f')) return false;
    }
    return pid <= INT_MAX;
}

// Takes the lock a writer holds on its file from the moment it has the file
// until the file has its place. False only when someone else holds it; a
// file system without such locks gives none, and then no clean-up can take
// the lock either.
bool LockAsLive(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return errno != EWOULDBLOCK;
    }
    return true;
}

// A writer makes its file and locks it at once; a file older than this and
// unlocked is past that moment for good.
constexpr std::time_t kAbandonedAfterSeconds = 60;

bool OldEnough(const struct stat& st, std::time_t now) {
    return S_ISREG(st.st_mode) && now - st.st_mtime > kAbandonedAfterSeconds;
}

// A write that was killed after its file got a name leaves that file behind;
// a later write of the same target removes it. A file goes only when its lock
// can be taken without waiting, so never while its writer runs, wherever that
// writer runs, and only when it is more than a minute old, so never in the
// moment between its making and its locking. The name unlinked is checked to
// be the file locked, while the lock is held.
void RemoveLeftovers(const TempNames& names) {
    DIR* dir = ::opendir(names.folder.c_str());
    if (dir == nullptr) return;
    const int folder = ::dirfd(dir);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        struct stat named {};
        if (!IsTempName(names, name) || ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !OldEnough(named, now))
            continue;
        // O_NONBLOCK: should a pipe have taken the name meanwhile, the open
        // does not wait for a writer to come.
        const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat locked {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 && OldEnough(locked, now) &&
            ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == locked.st_dev &&
            named.st_ino == locked.st_ino)
            ::unlinkat(folder, name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Gives something a temporary name of this writer's own: make(path) makes it
// there, failing with EEXIST while the name is taken. The name, or none with
// errno telling why not.
std::filesystem::path MakeNamed(const TempNames& names,
                                const std::function<bool(const std::filesystem::path&)>& make) {
    static std::atomic<std::uint32_t> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint32_t tag = 0;
        if (::getrandom(&tag, sizeof tag, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof tag))
            tag = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        tag ^= count++;
        char unique[kUniqueLength + 1];
        std::snprintf(unique, sizeof unique, "%d-%08x", static_cast<int>(::getpid()), tag);
        const std::filesystem::path name = names.folder / (names.stem + unique);
        if (make(name)) return name;
        if (errno != EEXIST) return {};
    }
    return {};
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

bool IsReadOnlyFile(const std::filesystem::path& path) {
    // Asked right after a failed write, whose cause the caller still has to
    // report: the stat of a file that is not there must not put ENOENT in its
    // place.
    const int cause = errno;
    struct stat st {};
    const bool readOnly = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                          ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
    errno = cause;
    return readOnly;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    if (path.filename().empty()) {
        errno = EISDIR;
        return false;
    }
    const std::optional<std::filesystem::path> target = FinalTarget(path);
    if (!target || target->filename().empty()) {
        errno = ELOOP;
        return false;
    }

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
    // The rename asks only the folder; a file its owner made read-only is
    // refused here, as an editor's save would refuse it.
    if (replacing && IsReadOnlyFile(*target)) {
        errno = EACCES;
        return false;
    }

    const TempNames names = TempNamesFor(*target);
    RemoveLeftovers(names);
    const mode_t mode = replacing ? 0600 : 0666;
    // The new file has no name until it is complete, so a write killed
    // half-way leaves nothing behind. Where the file system cannot do that,
    // it is made under a name of this writer's own; never through something
    // already there (O_EXCL). Naming a file made without a name goes through
    // /proc, so without /proc the named way is taken from the start.
    std::filesystem::path temp;
    const bool canName = ::access("/proc/self/fd", X_OK) == 0;
    int fd = canName ? ::open(names.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    const bool unnamed = fd >= 0;
    if (!unnamed) {
        if (canName && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
        temp = MakeNamed(names, [&](const std::filesystem::path& name) {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd < 0) return false;
            if (LockAsLive(fd)) return true;
            // Only a clean-up takes the lock of another's file, and only to
            // remove it: that file is lost, another name is taken.
            ::close(fd);
            errno = EEXIST;
            return false;
        });
        if (temp.empty()) return false;
    } else {
        // Nobody else can open a file without a name; the lock goes with it
        // to the name it gets.
        LockAsLive(fd);
    }
    bool ok = WriteAll(fd, bytes);
    if (ok && replacing) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    // The data reaches the disk before the name does.
    ok = ok && ::fsync(fd) == 0;
    if (ok && unnamed) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        temp = MakeNamed(names, [&](const std::filesystem::path& name) {
            return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        });
        ok = !temp.empty();
    }
    // The lock lasts while any descriptor of the file is open: a second one
    // keeps it past the close, which reports what the file system could not
    // write, until the file has its place.
    const int keeper = ok ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
    ok = ok && keeper >= 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
        // The cause of the failure, not of the clean-up, is what the caller
        // reports. Only this writer's own file is removed, while it is still
        // locked.
        const int cause = errno;
        if (!temp.empty()) ::unlink(temp.c_str());
        if (keeper >= 0) ::close(keeper);
        errno = cause;
        return false;
    }
    ::close(keeper);
    // And the rename itself survives a crash.
    const int dir = ::open(names.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
