#pragma once
// Texts of the creation progress window.
#include <string>

namespace CreationLabels {

// "Creating medium 10 x 14 Kakuro puzzle": the difficulty word is left out for
// a difficulty outside 0..4 (a puzzle entered by hand has -1).
std::string JobCaption(int difficulty, int lastRow, int lastCol);

inline constexpr const char* kZeros = "Zeros Allowed";
inline constexpr const char* kCancel = "Cancel";
inline constexpr const char* kWindowTitle = "Untitled";

}  // namespace CreationLabels
