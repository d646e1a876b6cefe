#pragma once
// The program's one random-number generator. The mapping from the engine's
// 32-bit output to a range is our own (rejection sampling), so a given seed
// draws the same numbers with every standard library.
#include <cstdint>
#include <deque>
#include <random>

class TRandom {
public:
    TRandom() = default;

    // A whole number from lo to hi, both included. When hi < lo, lo.
    std::int32_t InRange(std::int32_t lo, std::int32_t hi);

    // Restart the sequence from a fixed seed (tests, reproducible runs).
    void Seed(std::uint32_t seed);
    // Seed from the system's entropy source (start-up).
    void Randomize();

    // Tests: the next calls of InRange return these values in order, each
    // clamped into the asked range; afterwards the engine takes over again.
    void Script(std::deque<std::int32_t> values);
    bool Scripted() const { return !script_.empty(); }

private:
    std::mt19937 engine_{5489u};
    std::deque<std::int32_t> script_;
};
