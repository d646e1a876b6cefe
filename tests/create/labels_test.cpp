// Texts of the creation window and the symmetry of a request.
#include <gtest/gtest.h>

#include "create/CreationLabels.h"
#include "generator/CreationJob.h"

namespace {

// For each difficulty d in 0..4 and circle i in 0..15, the row count is 8 + 2 x (i / 4) and the
// column count adds 2 x (i % 4), so the columns run from the row count to the row count plus 6.
// JobCaption takes last indices, one less than the counts. For example, d = 2 and i = 9 give 12
// rows and 14 columns, passed as 11 and 13, and the caption "Creating hard 12 x 14 Kakuro puzzle".
// Each word ends in a space, so the caption keeps single spacing.
TEST(CreationLabels, CaptionForEveryDifficultyAndSize) {
    const char* words[] = {"easy ", "medium ", "hard ", "advanced ", "killer "};
    for (int d = 0; d <= 4; ++d) {
        for (int i = 0; i < 16; ++i) {
            const int rows = 8 + 2 * (i / 4);
            const int cols = rows + 2 * (i % 4);
            EXPECT_EQ(CreationLabels::JobCaption(d, rows - 1, cols - 1),
                      std::string("Creating ") + words[d] + std::to_string(rows) + " x " +
                          std::to_string(cols) + " Kakuro puzzle");
        }
    }
    EXPECT_EQ(CreationLabels::JobCaption(1, 9, 13), "Creating medium 10 x 14 Kakuro puzzle");
}

// A difficulty outside 0..4 leaves out both the word and its space.
TEST(CreationLabels, NoDifficultyWordOutsideTheFive) {
    EXPECT_EQ(CreationLabels::JobCaption(-1, 10, 12), "Creating 11 x 13 Kakuro puzzle");
    EXPECT_EQ(CreationLabels::JobCaption(5, 7, 7), "Creating 8 x 8 Kakuro puzzle");
}

TEST(CreationRequest, Symmetry) {
    struct Case {
        int difficulty, lastRow, lastCol;
        bool symmetrical;
    };
    // An 8 x 8 grid is never symmetrical, even at difficulty 4. An 8 x 10 grid is symmetrical only
    // from difficulty 1 up. Every larger case listed is symmetrical at any difficulty shown,
    // difficulty 0 included.
    const Case cases[] = {
        {0, 7, 7, false}, {1, 7, 7, false}, {4, 7, 7, false},  // 8 x 8, any difficulty
        {0, 7, 9, false}, {1, 7, 9, true},  {2, 7, 9, true},  {3, 7, 9, true}, {4, 7, 9, true},
        {0, 7, 11, true}, {0, 9, 9, true},  {3, 13, 19, true}, {-1, 7, 7, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KakuroCreate::SymmetricalFor(c.difficulty, c.lastRow, c.lastCol), c.symmetrical)
            << c.difficulty << " " << c.lastRow << " " << c.lastCol;
}

}  // namespace
