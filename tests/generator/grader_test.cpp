// The grader: the technique each step needs on small puzzles made for it,
// that it agrees with the acceptance check on what logic solves, and the
// bands that the difficulties aim at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GeneratorTestSupport.h"
#include "generator/Grader.h"
#include "generator/GeneratorJob.h"
#include "generator/StoredPuzzle.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

using namespace KakuroCreate;

namespace {

// A puzzle from its solution: one string per row of the playing area, a digit
// per white square and "x" for a black one; clues and run heads follow.
struct Fixture {
    TPuzzleInfo info;
    std::unique_ptr<TKakuroGrid> grid = std::make_unique<TKakuroGrid>();
    Fixture(const std::vector<std::string>& rows, bool zeros = false) {
        std::string squares;
        for (const std::string& row : rows) squares += row;
        info = GenTest::Info(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), false, 1, zeros);
        WriteStoredPuzzle(squares, info.LastRow, info.LastCol, *grid);
    }
};

class GraderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildFixedTables(); }
};

}  // namespace

TEST_F(GraderTest, EachPuzzleNeedsItsTechnique) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Technique hardest;
        int widest;
        int work;
    };
    const Case cases[] = {
        // Across 20 and down 21 leave one digit for the corner; the rest follows.
        {"simple", {"974", "412", "891"}, Technique::Simple, 0, 0},
        // The simple techniques stall; two tests of three-square runs finish it.
        {"short completion", {"124", "265", "479"}, Technique::ShortCompletion, 3, 2},
        // One test of a run with four open squares.
        {"middle completion", {"732518", "973856"}, Technique::MidCompletion, 4, 2},
        // One test of a whole six-square run.
        {"wide completion", {"492857", "251438"}, Technique::WideCompletion, 6, 8},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Fixture f(k.rows);
        Grader grader;
        const Grade grade = grader.GradeGrid(f.info, *f.grid);
        ASSERT_TRUE(grade.solved);
        EXPECT_EQ(grade.Hardest(), k.hardest);
        EXPECT_EQ(grade.widest, k.widest);
        EXPECT_EQ(grade.work, k.work);
        EXPECT_EQ(grade.SimpleOnly(), k.hardest == Technique::Simple);
        int decidedBySimple = 0;
        for (const std::string& row : k.rows) decidedBySimple += static_cast<int>(row.size());
        if (k.hardest == Technique::Simple) {
            EXPECT_EQ(grade.steps[0], decidedBySimple);
        }
        // Allowed the steps up to its own width, and no wider, the techniques
        // solve it; one square narrower leaves candidates open.
        EXPECT_EQ(grader.OpenAfter(k.widest), 0);
        if (k.widest > 0) {
            EXPECT_GT(grader.OpenAfter(k.widest - 1), 0);
        }
    }
}

TEST_F(GraderTest, APuzzleWithTwoSolutionsIsNotSolved) {
    const Fixture f({"12", "21"});
    Grader grader;
    const Grade grade = grader.GradeGrid(f.info, *f.grid);
    EXPECT_FALSE(grade.solved);
    EXPECT_FALSE(grade.SimpleOnly());
    EXPECT_GT(grader.OpenAfter(10), 0);
}

TEST_F(GraderTest, CluesThatDoNotMatchTheLayoutAreNotGraded) {
    Fixture f({"974", "412", "891"});
    (*f.grid)[0][1].SeqNr.Set(1, 2);  // the down run below holds three squares
    Grader grader;
    EXPECT_FALSE(grader.Load(f.info, *f.grid));
    EXPECT_FALSE(grader.GradeGrid(f.info, *f.grid).solved);
    EXPECT_EQ(grader.OpenAfter(10), -1);
}

// Logic solves a puzzle for the grader exactly when it does for the
// acceptance check: the simple techniques are all consequences of its
// completion test. Random fillings of small all-white grids give both kinds.
TEST_F(GraderTest, SolvesWhatTheAcceptanceCheckSolves) {
    TRandom rnd;
    rnd.Seed(2024);
    int solved = 0, unsolved = 0;
    for (int i = 0; i < 3000; ++i) {
        const int rows = rnd.InRange(2, 4), cols = rnd.InRange(2, 5);
        const bool zeros = i % 3 == 0;
        std::string squares(static_cast<std::size_t>(rows * cols), 'x');
        bool filled = true;
        for (int s = 0; s < rows * cols && filled; ++s) {
            unsigned used = 0;
            for (int c = s % cols - 1; c >= 0; --c) used |= 1u << (squares[static_cast<std::size_t>(s - s % cols + c)] - '0');
            for (int r = s / cols - 1; r >= 0; --r) used |= 1u << (squares[static_cast<std::size_t>(r * cols + s % cols)] - '0');
            std::vector<int> free;
            for (int d = zeros ? 0 : 1; d <= 9; ++d)
                if (!(used & (1u << d))) free.push_back(d);
            filled = !free.empty();
            if (filled) squares[static_cast<std::size_t>(s)] = static_cast<char>('0' + free[static_cast<std::size_t>(rnd.InRange(0, static_cast<int>(free.size()) - 1))]);
        }
        if (!filled) continue;
        std::vector<std::string> lines;
        for (int r = 0; r < rows; ++r) lines.push_back(squares.substr(static_cast<std::size_t>(r * cols), static_cast<std::size_t>(cols)));
        const Fixture f(lines, zeros);
        Grader grader;
        const bool graded = grader.GradeGrid(f.info, *f.grid).solved;
        auto job = std::make_unique<GeneratorJob>();
        AcceptedPuzzle accepted;
        job->Buffer = &accepted;
        std::int32_t status = -1;
        job->SolveKakuroGrid(1, 1, f.info, *f.grid, status);
        EXPECT_EQ(graded, status == 0) << squares;
        (graded ? solved : unsolved)++;
    }
    EXPECT_GT(solved, 20);
    EXPECT_GT(unsolved, 20);
}

TEST_F(GraderTest, TheBandsOfEverySizeFollowEachOtherWithoutOverlap) {
    for (int rows = 8; rows <= 14; rows += 2) {
        for (int cols = rows; cols <= (rows == 12 ? 20 : rows + 6); cols += 2) {
            SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
            const Band easy = BandOf(0, rows - 1, cols - 1);
            EXPECT_EQ(easy.maxWork, 0);
            EXPECT_EQ(easy.widest, 0);
            const Band medium = BandOf(1, rows - 1, cols - 1);
            EXPECT_EQ(medium.widest, 3) << "Medium needs the completion test only on short runs";
            for (int d = 0; d < 3; ++d) {
                const Band lower = BandOf(d, rows - 1, cols - 1);
                const Band upper = BandOf(d + 1, rows - 1, cols - 1);
                EXPECT_LT(lower.maxWork, upper.minWork);
                EXPECT_LE(lower.minWork, lower.maxWork);
                EXPECT_LE(lower.widest, upper.widest);
            }
        }
    }
}
