#pragma once
// Numbers, difficulties and the usage text on a developer tool's command line.
#include <charconv>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

namespace ToolArgs {

// --help or -h anywhere on the command line.
inline bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

// The tool's usage text and its exit code: asked for with --help, on standard
// output and 0; after a missing or malformed argument, on standard error and
// 2, so that a script that got the command wrong stops.
inline int ShowUsage(const char* text, bool asked) {
    (asked ? std::cout : std::cerr) << text;
    return asked ? 0 : 2;
}

// The options given all go with the chosen mode, which takes only those in
// takes; else the first that does not is named on standard error, so that it
// is refused rather than ignored.
inline bool OnlyOptionsOfMode(const char* tool, const char* mode, const std::set<std::string>& given,
                              const std::set<std::string>& takes) {
    for (const std::string& a : given) {
        if (!takes.count(a)) {
            std::cerr << tool << ": " << a << " does not go with " << mode << "\n";
            return false;
        }
    }
    return true;
}

// A decimal whole number within lo..hi, written out in full: an optional
// minus sign and digits, nothing else ("1-0" or "12x" are no numbers).
inline bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
    if (s.empty() || s.size() > 11) return false;
    long long parsed = 0;
    const char* last = s.data() + s.size();
    const auto [end, error] = std::from_chars(s.data(), last, parsed);
    if (error != std::errc() || end != last || parsed < lo || parsed > hi) return false;
    v = parsed;
    return true;
}

// easy, medium, hard, advanced or killer as 0..4, or any number from -128 to
// 127: numbers outside 0..4 reach the creation job, which refuses them with
// its reason.
inline bool ParseDifficulty(const std::string& s, long long& v) {
    const char* names[] = {"easy", "medium", "hard", "advanced", "killer"};
    for (int i = 0; i < 5; ++i) {
        if (s == names[i]) {
            v = i;
            return true;
        }
    }
    return ParseInt(s, -128, 127, v);
}

}  // namespace ToolArgs
