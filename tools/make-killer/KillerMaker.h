#pragma once
// Makes one stored Killer puzzle from its own seed, so that any entry of the
// store can be made again alone.
//
// Method: an Advanced layout and a filling that logic alone solves (the
// generator's own steps), then a walk of single-digit changes that keep the
// solution unique (proved by the exhaustive counter) until logic alone no
// longer solves the puzzle but the logic solver still does within its trial
// limit.
#include <atomic>
#include <cstdint>
#include <string>

namespace KillerMaker {

std::uint32_t EntrySeed(int sizeClass, int zeroIdx, int number);

struct Result {
    bool ok = false;
    std::string text;    // stored-puzzle notation
    int layouts = 0;     // layouts tried
    long long moves = 0; // digit changes tried
};

// Makes entry `number` of (size class, zero index). Gives up (ok false) only
// when `stop` is set.
Result MakeEntry(int sizeClass, int rows, int cols, int zeroIdx, int number, const std::atomic<bool>& stop);

}  // namespace KillerMaker
