#pragma once
// Runs part of a test in a forked child, so that the child may change what a
// process may do (its user, its limits) without changing the test's own.
// File permissions bind every user but root, and the tests run as root here:
// an unprivileged child first becomes the user "nobody", and its files are
// handed to that user with GiveToUnprivileged. Run as any other user, the
// child stays that user, who is unprivileged already.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

constexpr uid_t kNobody = 65534;

// Makes path (not a link's target) the unprivileged child's, when the child
// is someone else.
inline bool GiveToUnprivileged(const std::filesystem::path& path) {
    return ::geteuid() != 0 || ::lchown(path.c_str(), kNobody, kNobody) == 0;
}

// Three files for a write tried as the unprivileged user, each holding
// `contents` and given to that user: a read-only one and a writable one in a
// folder of the user's, and a writable one in a folder the user cannot write;
// and a name in that folder with no file behind it. The last folder is made
// writable again when this goes, so that it can be cleared away.
class UnprivilegedTargets {
public:
    static constexpr std::filesystem::perms kReadOnly = std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::group_read |
                                                        std::filesystem::perms::others_read;
    static constexpr std::filesystem::perms kWritable = kReadOnly | std::filesystem::perms::owner_write;

    UnprivilegedTargets(const std::filesystem::path& home, const std::string& extension, const std::string& contents)
        : readOnly(home / "open" / ("read-only" + extension)),
          writable(home / "open" / ("writable" + extension)),
          inClosedFolder(home / "closed" / ("writable" + extension)),
          newInClosedFolder(home / "closed" / ("new" + extension)),
          closed_(home / "closed") {
        namespace fs = std::filesystem;
        fs::create_directories(readOnly.parent_path());
        fs::create_directories(closed_);
        ready_ = GiveToUnprivileged(readOnly.parent_path());
        for (const auto& [file, mode] : {std::pair{readOnly, kReadOnly}, {writable, kWritable}, {inClosedFolder, kWritable}}) {
            std::ofstream(file, std::ios::binary) << contents;
            ready_ = GiveToUnprivileged(file) && ready_;
            fs::permissions(file, mode);
        }
        fs::permissions(closed_, fs::perms::owner_write, fs::perm_options::remove);
    }
    ~UnprivilegedTargets() {
        std::error_code ec;
        std::filesystem::permissions(closed_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    }
    UnprivilegedTargets(const UnprivilegedTargets&) = delete;
    UnprivilegedTargets& operator=(const UnprivilegedTargets&) = delete;

    // Every file went to the unprivileged user.
    bool Ready() const { return ready_; }

    const std::filesystem::path readOnly;
    const std::filesystem::path writable;
    const std::filesystem::path inClosedFolder;
    const std::filesystem::path newInClosedFolder;

private:
    std::filesystem::path closed_;
    bool ready_ = false;
};

// The text work returned in the child, or a line saying why the child could
// not run it.
inline std::string InChild(const std::function<std::string()>& work, bool unprivileged = false) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const bool dropped = !unprivileged || ::geteuid() != 0 ||
                             (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0);
        const std::string answer = dropped ? work() : "the child could not become an unprivileged user";
        for (std::string_view rest = answer; !rest.empty();) {
            const ssize_t n = ::write(pipe[1], rest.data(), rest.size());
            if (n <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(n));
        }
        // No test teardown or exit handlers of the parent's run here.
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char buf[512];
    ssize_t n;
    while ((n = ::read(pipe[0], buf, sizeof buf)) > 0) answer.append(buf, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child did not finish: " + answer;
    return answer;
}

// InChild, with the child's files allowed to grow to at most `bytes`: as on
// a full disk, a write past that fails (with EFBIG) instead of the signal
// ending the child. The pipe back is no file, so the limit spares it.
inline std::string InChildWithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& work) {
    return InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? work() : std::string("no limit");
    });
}
