#pragma once
// The help pages' lines as shipped and the small mark-up that joins them into
// the text a page shows. Qt-free.
#include <span>
#include <string>
#include <vector>

namespace Hints {

inline constexpr int kPageCount = 6;
// The most lines a page may hold.
inline constexpr int kMaxLines = 40;
// A line holding only this ends a paragraph.
inline constexpr const char* kBlankLine = " ";

// The lines of page 0..5 in order, a paragraph break as kBlankLine; at most
// kMaxLines of them (any further lines are left out). None for another page.
std::vector<std::string> PageLines(int page);

// The text of a page built from its lines. Each line, with its leading and
// trailing white space removed (T), adds:
//   ">" (T) .................... a carriage return (a line break of its own);
//   "++" at the very start ..... five blanks and the rest of the line as it
//                                stands, and nothing after it;
//   anything else .............. T and one blank;
// and a line whose T is empty then adds two carriage returns. So the lines of
// a paragraph run together and a blank line leaves an empty line after it.
std::string JoinLines(std::span<const std::string> lines);

}  // namespace Hints
