#pragma once
// Numbers and difficulties on a developer tool's command line.
#include <string>

namespace ToolArgs {

// A decimal whole number within lo..hi.
inline bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
    if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789-") != std::string::npos) return false;
    try {
        v = std::stoll(s);
    } catch (...) {
        return false;
    }
    return v >= lo && v <= hi;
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
