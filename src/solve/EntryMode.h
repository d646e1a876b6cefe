#pragma once
// The two forms of a square's state and the conversions of the entry-mode
// switch: keyboard entry keeps the typed text, mouse entry the entry and the
// pencil marks. Qt-free; works on the current puzzle.
#include <string>

namespace SolvePlay {

// Every white square: an entry becomes its digit as text, an empty square the
// digits of its pencil marks in ascending order ("" without marks). Marks stay.
void ConvertToKeyboard();

// Every white square without an entry: its marks become the digits its text
// holds, and a text holding exactly one distinct digit also becomes the
// entry. Squares with an entry keep entry, marks and text.
void ConvertToMouse();

// The largest typed text of a square.
inline constexpr int kMaxTypedLength = 10;

// True when `text` may stand in the typing box: at most 10 characters, each a
// digit of the current puzzle (0 to 9 with zeros, else 1 to 9).
bool TypedTextAllowed(const std::string& text, int zeroIdx);

}  // namespace SolvePlay
