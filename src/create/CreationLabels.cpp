/*
 * Builds the progress window's caption from a difficulty and the last row and column indices.
 */
#include "create/CreationLabels.h"

namespace CreationLabels {

std::string JobCaption(int difficulty, int lastRow, int lastCol) {
    static const char* const kWords[] = {"easy ", "medium ", "hard ", "advanced ", "killer "};
    std::string text = "Creating ";
    if (difficulty >= 0 && difficulty <= 4) text += kWords[difficulty];
    // Sizes count from the last indices: lastRow 7 and lastCol 9 give "8 x 10".
    text += std::to_string(lastRow + 1) + " x " + std::to_string(lastCol + 1) + " Kakuro puzzle";
    return text;
}

}  // namespace CreationLabels
