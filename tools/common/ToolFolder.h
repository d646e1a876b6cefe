#pragma once
// Whether a developer tool can use a folder named on its command line, asked
// before the tool sets to work, so that a mistyped folder ends nothing that
// took hours, and a refused run leaves nothing made behind.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace ToolFolder {

enum class Use {
    Read,   // an existing folder, to read files from
    Write,  // an existing folder, to write files into
    Make,   // a folder to write files into, made first if missing
};

// Why the tool cannot use dir so; empty if it can. A folder to be made needs
// the nearest folder that exists on its way to take it.
inline std::string WhyNot(const std::filesystem::path& dir, Use use) {
    namespace fs = std::filesystem;
    for (fs::path p = dir;;) {
        std::error_code ec;
        const fs::file_status st = fs::status(p, ec);
        if (st.type() == fs::file_type::not_found) {
            if (use != Use::Make) return "it does not exist";
            fs::path up = p.parent_path();
            if (up.empty()) up = ".";
            if (up == p) return "no folder on its way exists";
            p = up;
            continue;
        }
        if (ec) return ec.message();
        const std::string what = p == dir ? std::string("it") : "\"" + p.string() + "\"";
        if (!fs::is_directory(st)) return what + " is not a folder";
        if (use != Use::Read && ::access(p.c_str(), W_OK | X_OK) != 0)
            return what + " cannot be written to: " + std::strerror(errno);
        return "";
    }
}

}  // namespace ToolFolder
