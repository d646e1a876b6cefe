// Stand-in until the generated killer puzzles are added: none.
#include "KillerPuzzles.h"

namespace CorvaneData {

std::span<const char* const> KillerPuzzleTexts(int, int) { return {}; }

}  // namespace CorvaneData
