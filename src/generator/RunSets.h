#pragma once
// The sets of distinct digits that can fill a run, as bit masks (bit d =
// digit d), by zeros flag, run length and total. Built once; read by the
// filling method and the grader.
#include <array>
#include <cstdint>
#include <span>

namespace KakuroCreate::RunSets {

// Sum of the digits of each mask 0..1023, for loops that add many of them.
const std::array<int, 1024>& MaskSums();
// Sum of the digits of a mask.
inline int MaskSum(unsigned mask) { return MaskSums()[mask & 1023u]; }

// Every set of `length` distinct digits (0..9 with zeros, else 1..9) adding up
// to `total`; empty for a length outside 1..10 or a total outside 0..45.
std::span<const std::uint16_t> Sets(bool zeros, int length, int total);

// The union of those sets: every digit that can occur in such a run.
std::uint16_t Digits(bool zeros, int length, int total);

}  // namespace KakuroCreate::RunSets
