#pragma once
// Shipped stored killer puzzles, compiled into the program. Each text is one
// puzzle in the stored-puzzle notation ("x" black, digits, capital letters for
// runs of black squares).
#include <span>

namespace CorvaneData {

// The stored puzzles of one size class (0..20) and zero index (0 zeros
// allowed, 1 digits 1..9): element n - 1 is puzzle number n (at most 250 are
// used). An empty span when none are shipped.
std::span<const char* const> KillerPuzzleTexts(int sizeClass, int zeroIdx);

}  // namespace CorvaneData
