/*
 * Draws ranged integers from an mt19937 engine, first serving any scripted values, clamped into
 * the range; seeding clears the script.
 */
#include "model/Random.h"

#include <algorithm>

std::int32_t TRandom::InRange(std::int32_t lo, std::int32_t hi) {
    if (hi <= lo) {
        return lo;
    }
    if (!script_.empty()) {
        const std::int32_t v = script_.front();
        script_.pop_front();
        return std::clamp(v, lo, hi);
    }
    // 64-bit arithmetic keeps the full int32 range, a span of 2^32, from overflowing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    constexpr std::uint64_t kRange = std::uint64_t{1} << 32;  // mt19937 yields 32 bits
    // Largest multiple of span that fits: drawing below it keeps every value equally likely.
    const std::uint64_t limit = kRange - kRange % span;
    std::uint64_t x;
    do {
        x = static_cast<std::uint64_t>(engine_());
    } while (x >= limit);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(x % span));
}

void TRandom::Seed(std::uint32_t seed) {
    engine_.seed(seed);
    script_.clear();
}

void TRandom::Randomize() {
    std::random_device rd;
    engine_.seed(rd());
    script_.clear();
}

void TRandom::Script(std::deque<std::int32_t> values) { script_ = std::move(values); }
