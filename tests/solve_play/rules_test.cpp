// The Qt-free rules of solve play: candidate lists, applying a total, the
// completeness count, entry-mode conversions, the key table and its moves,
// the clock text and the "New puzzle" request.
#include <gtest/gtest.h>

#include "model/KakuroTables.h"
#include "model/Puzzle.h"
#include "play_fixture.h"
#include "solve/Candidates.h"
#include "solve/ClockText.h"
#include "solve/Completeness.h"
#include "solve/EntryMode.h"
#include "solve/KeyboardMoves.h"
#include "solve/NewPuzzleRequest.h"
#include "solve/SolvePlayInternal.h"

namespace {

using namespace SolvePlay;
using playtest::LoadFixturePuzzle;

// Before each test, builds the fixed tables that the candidate lists read and reloads the fixture
// puzzle, so every test starts from the same global Puzzle.
class Rules : public ::testing::Test {
protected:
    void SetUp() override {
        KakuroCreate::BuildFixedTables();
        LoadFixturePuzzle();
    }
    // Writes (row, col, digit) entries into Large, narrowing each digit to Large's int8_t type.
    static void SetDigits(std::initializer_list<std::tuple<int, int, int>> digits) {
        for (auto [r, c, d] : digits) Puzzle.Large[r][c] = static_cast<std::int8_t>(d);
    }
    // Copies each white square's solution digit, kept in Across, into Large, giving a complete and
    // correct grid.
    static void FillSolution() {
        for (int r = 1; r < 7; ++r)
            for (int c = 1; c < 7; ++c)
                if (!Puzzle.Black[r][c]) Puzzle.Large[r][c] = Puzzle.Across[r][c];
    }
};

// Runs are named by their total square and direction. The across run of (1,0) has total 19 over
// (1,1) to (1,3), and the down run of (0,1) has total 22 over rows 1 to 5, since (6,1) is black.
// The black (4,3) has no across run, so its length is 0.
TEST_F(Rules, FixtureRunsAreWhatTheDiagramShows) {
    EXPECT_EQ(RunTotal({1, 0, true}), 19);
    EXPECT_EQ(RunLength({1, 0, true}), 3);
    EXPECT_EQ(RunTotal({0, 1, false}), 22);
    EXPECT_EQ(RunLength({0, 1, false}), 5);
    EXPECT_EQ(RunTotal({2, 4, true}), 3);
    EXPECT_EQ(RunLength({4, 4, true}), 2);
    EXPECT_EQ(RunTotal({4, 4, false}), 8);
    EXPECT_EQ(RunLength({4, 4, false}), 2);
    EXPECT_EQ(RunLength({4, 3, true}), 0);
    EXPECT_EQ(RunTotal({5, 3, true}), 15);
    EXPECT_EQ(RunTotal({6, 3, true}), 12);
    // For a white square, StartCol and StartRow hold the column and row of the total square that
    // starts its across and down run: (5,5) lies in the across run of (5,3) and the down run of
    // (1,5).
    EXPECT_EQ(Puzzle.StartCol[5][5], 3);
    EXPECT_EQ(Puzzle.StartRow[5][5], 1);
}

// An empty text gives one empty field, and each separator starts a new field, so "a//" splits into
// three fields.
TEST_F(Rules, SplitLikeTheFramework) {
    EXPECT_EQ(SplitText("", '/'), std::vector<std::string>{""});
    EXPECT_EQ(SplitText("1,5/2,4", '/'), (std::vector<std::string>{"1,5", "2,4"}));
    EXPECT_EQ(SplitText("a//", '/'), (std::vector<std::string>{"a", "", ""}));
}

// A total of 6 over 2 squares has the sets 1,5 and 2,4, since 3,3 repeats a digit. ListRun returns
// the number of sets and empties the entries after them. DigitFlags is indexed by digit, 0 to 9,
// so the candidates 1, 2, 4 and 5 set those four flags.
TEST_F(Rules, ListOfSixOverTwoNarrowsWhenADigitIsEntered) {
    // The across run of (2,4) covers (2,5) and (2,6); make its total 6.
    Puzzle.Across[2][4] = 6;
    const SolvePlay::Run run{2, 4, true};
    DigitFlags entered{};
    ComboTexts texts;
    texts.fill("stale");
    ComboFlags usable{};
    std::string heading;
    EXPECT_EQ(ListRun(run, entered, texts, usable, heading), 2);
    EXPECT_EQ(heading, "Across : 6 in 2");
    EXPECT_EQ(texts[0], "1,5");
    EXPECT_EQ(texts[1], "2,4");
    EXPECT_EQ(texts[2], "");  // entries past the list are emptied
    EXPECT_TRUE(usable[0]);
    EXPECT_TRUE(usable[1]);
    DigitFlags poss = DigitsOfUsable(texts, usable);
    EXPECT_EQ(poss, (DigitFlags{false, true, true, false, true, true, false, false, false, false}));

    // A 5 entered in (2,6) is recorded in entered and rules out the set 2,4, which has no 5,
    // leaving 1 and 5 as the candidates.
    Puzzle.Large[2][6] = 5;
    entered = {};
    ListRun(run, entered, texts, usable, heading);
    EXPECT_TRUE(entered[5]);
    EXPECT_TRUE(usable[0]);
    EXPECT_FALSE(usable[1]);
    poss = DigitsOfUsable(texts, usable);
    EXPECT_EQ(poss, (DigitFlags{false, true, false, false, false, true, false, false, false, false}));
}

TEST_F(Rules, DownHeadingAndTheLargestList) {
    DigitFlags entered{};
    ComboTexts texts;
    ComboFlags usable{};
    std::string heading;
    // 23 over 3 lists one set; the heading follows the Part's example form.
    Puzzle.Down[0][3] = 23;
    Puzzle.SeqDown[0][3] = 3;
    ListRun({0, 3, false}, entered, texts, usable, heading);
    EXPECT_EQ(heading, "Down : 23 in 3");
    EXPECT_EQ(texts[0], "6,8,9");
    // The longest list there is (20 sets, with zeros) fills entries 0..19.
    Puzzle.ZeroIdx = 0;
    int longest = 0;
    for (int len = 2; len <= 9; ++len)
        for (int t = 0; t <= 45; ++t)
            longest = std::max<int>(longest, static_cast<int>(SplitText(TPuzzle::Poss(0, len, t), '/').size()));
    EXPECT_LE(longest, 21);
}

// Lengths 10 and 30 lie beyond the table's range of 2 to 9. For length 10, ListRun returns 1 and
// empties the texts; for length 30, the test only requires that ApplyCandidates returns.
TEST_F(Rules, RunOfTenListsNothingAndReadsNoFurther) {
    // A damaged or hand-made run longer than the table: an empty list.
    Puzzle.SeqAcross[2][4] = 10;
    DigitFlags entered{};
    ComboTexts texts;
    texts.fill("x");
    ComboFlags usable{};
    std::string heading;
    EXPECT_EQ(ListRun({2, 4, true}, entered, texts, usable, heading), 1);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[1], "");
    Puzzle.SeqAcross[2][4] = 30;  // would run past the arrays
    ApplyCandidates({2, 4, true}, entered, texts, usable);
}

// One row of the parameterised table: the entries and marks set before listing, and the marks
// expected afterwards.
struct ApplyCase {
    const char* name;
    std::vector<std::tuple<int, int, int>> entries;        // (row, col, digit)
    std::vector<std::tuple<int, int, std::string>> marks;  // (row, col, digits) before
    std::vector<std::tuple<int, int, std::string>> expect; // (row, col, digits) after
};

class ApplyTable : public Rules, public ::testing::WithParamInterface<ApplyCase> {};

// Lists the run's candidates and applies them to its pencil marks.
void ListAndApply(const SolvePlay::Run& run) {
    DigitFlags entered{};
    ComboTexts texts;
    ComboFlags usable{};
    std::string heading;
    // ListRun fills entered, texts and usable, which ApplyCandidates then reads.
    ListRun(run, entered, texts, usable, heading);
    ApplyCandidates(run, entered, texts, usable);
}

// Returns a square's marks as a string of digits in ascending order, or "" when it has none.
std::string MarksOf(int r, int c) {
    std::string s;
    for (int d = 0; d <= 9; ++d)
        if (Puzzle.Small[r][c][d]) s += static_cast<char>('0' + d);
    return s;
}

// The down run of (4,4) covers (5,4) and (6,4), and a total of 4 over 2 squares has the single set
// 1,3. The cases show that an empty, unmarked square gets every candidate, a marked square keeps
// only those marks that are candidates, and a square with an entry keeps its marks. An entered 5,
// which fits no set, leaves no candidates at all.
TEST_P(ApplyTable, Marks) {
    const ApplyCase& tc = GetParam();
    // Down run of (4,4): squares (5,4) and (6,4); make it 4 in 2 (only 1,3).
    Puzzle.Down[4][4] = 4;
    for (auto [r, c, d] : tc.entries) Puzzle.Large[r][c] = static_cast<std::int8_t>(d);
    for (auto [r, c, m] : tc.marks)
        for (char ch : m) Puzzle.Small[r][c][ch - '0'] = true;
    const SolvePlay::Run run{4, 4, false};
    ListAndApply(run);
    for (auto [r, c, m] : tc.expect) EXPECT_EQ(MarksOf(r, c), m) << tc.name << " at " << r << "," << c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyTable,
    ::testing::Values(
        ApplyCase{"both empty and unmarked", {}, {}, {{5, 4, "13"}, {6, 4, "13"}}},
        ApplyCase{"a 3 entered leaves 1", {{5, 4, 3}}, {{5, 4, "7"}}, {{5, 4, "7"}, {6, 4, "1"}}},
        ApplyCase{"marks keep only candidates", {}, {{5, 4, "123"}, {6, 4, "58"}}, {{5, 4, "13"}, {6, 4, ""}}},
        ApplyCase{"no usable set removes every mark", {{5, 4, 5}}, {{6, 4, "13"}}, {{6, 4, ""}}}),
    [](const auto& info) {
        // Test names may contain only letters, digits and underscores, so every other character
        // becomes '_'.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// With zeros allowed, a total of 3 over 2 squares has the sets 0,3 and 1,2, so (5,4) gets all four
// digits.
TEST_F(Rules, ZeroIsACandidateWithZeros) {
    Puzzle.ZeroIdx = 0;
    Puzzle.Down[4][4] = 3;  // 0,3 and 1,2
    const SolvePlay::Run run{4, 4, false};
    ListAndApply(run);
    EXPECT_EQ(MarksOf(5, 4), "0123");
}

// With no entries, the count stops at 3 even though every white square is empty. On a full grid,
// allRight tells whether every entry matches the solution, as the wrong 9 at (6,6) shows.
TEST_F(Rules, CompletenessCountsToThreeAndJudgesTheEntries) {
    EXPECT_EQ(CountEmptySquares(false).empty, 3);
    FillSolution();
    FillCount full = CountEmptySquares(false);
    EXPECT_EQ(full.empty, 0);
    EXPECT_TRUE(full.allRight);

    Puzzle.Large[6][6] = 9;
    full = CountEmptySquares(false);
    EXPECT_EQ(full.empty, 0);
    EXPECT_FALSE(full.allRight);

    // Emptying two squares gives a count of 2, below the cap of 3; a pencil mark in (1,1) does not
    // count as an entry.
    Puzzle.Large[6][6] = 1;
    Puzzle.Large[1][1] = -1;
    Puzzle.Large[6][5] = -1;
    EXPECT_EQ(CountEmptySquares(false).empty, 2);
    Puzzle.Small[1][1][4] = true;  // pencil marks are no entry
    EXPECT_EQ(CountEmptySquares(false).empty, 2);
}

// Passing true also turns keyboard texts into entries as the count goes. A single digit becomes
// Large; two or more digits leave the square empty. The scan stops at the third empty square, so
// (2,1) is only reached once (1,2) and (1,3) hold digits.
TEST_F(Rules, KeyboardTextsBecomeEntriesUpToTheThirdEmptySquare) {
    // Empty in reading order: (1,1) "37", (1,2) "", (1,3) "", then (2,1) "8".
    FillSolution();
    for (auto [r, c] : {std::pair{1, 1}, {1, 2}, {1, 3}, {2, 1}}) Puzzle.Large[r][c] = -1;
    Puzzle.NumStr[1][1] = "37";
    Puzzle.NumStr[2][1] = "8";
    EXPECT_EQ(CountEmptySquares(true).empty, 3);
    EXPECT_EQ(Puzzle.Large[2][1], -1);  // beyond the third empty square: not reached

    Puzzle.NumStr[1][2] = "9";
    Puzzle.NumStr[1][3] = "6";
    const FillCount n = CountEmptySquares(true);
    EXPECT_EQ(n.empty, 1);  // only the candidates square
    EXPECT_EQ(Puzzle.Large[1][2], 9);
    EXPECT_EQ(Puzzle.Large[2][1], 8);
    // The converted digits stay in Large, so a later count that ignores the texts also finds one
    // empty square.
    EXPECT_EQ(CountEmptySquares(false).empty, 1);
}

// Converting to keyboard gives a square without an entry its marks as text, gives a square with an
// entry its digit, and keeps the marks. Converting to mouse turns "149" into marks with Large -1,
// "33" into the entry 3 with mark 3, and "5" into the entry 5; (1,2), with text "9", keeps its
// entry 9 and its mark 3.
TEST_F(Rules, ModeConversionsBothWays) {
    Puzzle.Small[1][1][1] = Puzzle.Small[1][1][4] = Puzzle.Small[1][1][9] = true;
    Puzzle.Large[1][2] = 9;
    Puzzle.Small[1][2][3] = true;
    ConvertToKeyboard();
    EXPECT_EQ(Puzzle.NumStr[1][1], "149");
    EXPECT_EQ(Puzzle.NumStr[1][2], "9");
    EXPECT_EQ(Puzzle.NumStr[1][3], "");
    EXPECT_TRUE(Puzzle.Small[1][2][3]);  // marks stay
    EXPECT_EQ(Puzzle.NumStr[0][1], "");  // black squares untouched

    Puzzle.Small[1][1] = {};
    Puzzle.NumStr[1][3] = "33";
    Puzzle.NumStr[2][1] = "5";
    ConvertToMouse();
    EXPECT_EQ(MarksOf(1, 1), "149");
    EXPECT_EQ(Puzzle.Large[1][1], -1);
    EXPECT_EQ(Puzzle.Large[1][3], 3);
    EXPECT_EQ(MarksOf(1, 3), "3");
    EXPECT_EQ(Puzzle.Large[2][1], 5);
    EXPECT_EQ(Puzzle.Large[1][2], 9);   // an entry keeps entry and marks
    EXPECT_EQ(MarksOf(1, 2), "3");
}

// Allowed text is empty or made only of digits, with no spaces. A 0 needs zeroIdx 0, and eleven
// digits are refused even when zeros are allowed.
TEST_F(Rules, TypedTextAllowed) {
    EXPECT_TRUE(TypedTextAllowed("", 1));
    EXPECT_TRUE(TypedTextAllowed("123456789", 1));
    EXPECT_FALSE(TypedTextAllowed("10", 1));
    EXPECT_TRUE(TypedTextAllowed("0123456789", 0));
    EXPECT_FALSE(TypedTextAllowed("01234567890", 0));
    EXPECT_FALSE(TypedTextAllowed("1a", 0));
    EXPECT_FALSE(TypedTextAllowed(" 1", 0));
}

// The inputs to DecideKey: the key, the caret position, the text length and zeroIdx.
struct KeyCase {
    std::string key;
    int caret;
    int length;
    int zeroIdx;
    KeyAction expect;
};

// Left moves only with the caret at 0, and right moves only with the caret at the end of the text;
// an empty text counts as both. Otherwise the key passes to the box, which moves its caret. Up,
// down and tab move wherever the caret is. Digits, backspace and delete pass, but 0 passes only
// when zeroIdx is 0. Letters, return, space and an empty key are swallowed.
TEST_F(Rules, KeyTable) {
    const std::vector<KeyCase> cases = {
        {"\t", 0, 0, 1, KeyAction::MoveTab},
        {"\x1e", 1, 2, 1, KeyAction::MoveUp},
        {"\x1f", 0, 0, 1, KeyAction::MoveDown},
        {"\x1c", 0, 2, 1, KeyAction::MoveLeft},
        {"\x1c", 1, 2, 1, KeyAction::Pass},
        {"\x1d", 2, 2, 1, KeyAction::MoveRight},
        {"\x1d", 1, 2, 1, KeyAction::Pass},
        {"\x1d", 0, 0, 1, KeyAction::MoveRight},
        {"5", 0, 0, 1, KeyAction::Pass},
        {"9", 0, 0, 0, KeyAction::Pass},
        {"0", 0, 0, 1, KeyAction::Swallow},
        {"0", 0, 0, 0, KeyAction::Pass},
        {"\b", 1, 1, 1, KeyAction::Pass},
        {"\x7f", 0, 1, 1, KeyAction::Pass},
        {"a", 0, 0, 0, KeyAction::Swallow},
        {"\r", 0, 0, 0, KeyAction::Swallow},
        {" ", 0, 0, 0, KeyAction::Swallow},
        {"", 0, 0, 0, KeyAction::Swallow},
    };
    for (const KeyCase& k : cases) {
        // The failure message prints the key's character code, or -1 for an empty key.
        EXPECT_EQ(DecideKey(k.key, k.caret, k.length, k.zeroIdx), k.expect)
            << "key " << static_cast<int>(k.key.empty() ? -1 : k.key[0]) << " caret " << k.caret;
    }
}

// MoveTarget takes the action, the start square and the empty count. With (1,2) and (5,5) empty,
// tab goes from one to the other and wraps through row 0. Down from (1,2) finds no empty square
// before the black (6,2), so the selection stays.
TEST_F(Rules, MovesSkipFilledSquaresWhileTwoAreEmpty) {
    FillSolution();
    Puzzle.Large[1][2] = -1;
    Puzzle.Large[5][5] = -1;
    // Two empty: only empty squares qualify.
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 1, 2, 2), (std::pair{5, 5}));
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 5, 5, 2), (std::pair{1, 2}));  // wraps through row 0
    EXPECT_EQ(MoveTarget(KeyAction::MoveDown, 1, 2, 2), (std::pair{1, 2}));  // none below: stays
    // One empty: every white square qualifies.
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 1, 2, 1), (std::pair{1, 3}));
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 1, 3, 1), (std::pair{2, 1}));  // skips the black squares
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 6, 6, 1), (std::pair{1, 1}));  // last square: from row 0 on
    EXPECT_EQ(MoveTarget(KeyAction::MoveUp, 1, 2, 1), (std::pair{1, 2}));   // top of its column
    // (4,3) is black and has only black squares below it, so down stays there.
    EXPECT_EQ(MoveTarget(KeyAction::MoveDown, 4, 3, 1), (std::pair{4, 3}));
    EXPECT_EQ(MoveTarget(KeyAction::MoveDown, 3, 5, 1), (std::pair{4, 5}));
    EXPECT_EQ(MoveTarget(KeyAction::MoveLeft, 2, 5, 1), (std::pair{2, 3}));  // over the black (2,4)
    EXPECT_EQ(MoveTarget(KeyAction::MoveRight, 2, 3, 1), (std::pair{2, 5}));
    EXPECT_EQ(MoveTarget(KeyAction::MoveRight, 2, 6, 1), (std::pair{2, 6}));
    // A candidates-only square counts as empty.
    Puzzle.NumStr[3][1] = "12";
    Puzzle.Large[3][1] = -1;
    // With a count of 3, the filled (2,1) is passed over, and down from (1,1) lands on (3,1),
    // whose Large is -1.
    EXPECT_EQ(MoveTarget(KeyAction::MoveDown, 1, 1, 3), (std::pair{3, 1}));
}

TEST_F(Rules, TabOnAFullGridWithNothingQualifyingStays) {
    // Every square filled but the start: with two or more "empty" (never on a
    // real grid) the scan returns to the start and stops.
    FillSolution();
    EXPECT_EQ(MoveTarget(KeyAction::MoveTab, 3, 5, 3), (std::pair{3, 5}));
}

// Hours are not capped at two digits, so 100 hours gives "100:00:00"; 32767 seconds is 9 h 6 min 7
// s.
TEST_F(Rules, ClockText) {
    EXPECT_EQ(ClockText(0), "00:00:00");
    EXPECT_EQ(ClockText(5), "00:00:05");
    EXPECT_EQ(ClockText(3599), "00:59:59");
    EXPECT_EQ(ClockText(3600), "01:00:00");
    EXPECT_EQ(ClockText(3725), "01:02:05");
    EXPECT_EQ(ClockText(100 * 3600), "100:00:00");
    EXPECT_EQ(ClockText(32767), "09:06:07");
}

// The across rectangle of (2,4), for a run of length 2, starts at x = 4 * 40 = 160 and is (2 + 1)
// * 40 + 1 = 121 wide, covering the total square and both run squares. Its y is 2 * 40 - 5 = 75
// and its height is 40 + 10 = 50. The down rectangle of (0,1), for a run of length 5, starts at y
// = -5 and is (5 + 1) * 40 + 10 = 250 pixels tall.
TEST_F(Rules, RepaintRectangles) {
    // One pixel wider than the run: the outline's pen ends on x = 280.
    const Rect across = RunRect(2, 4, true, 2, 40);
    EXPECT_EQ((std::tuple{across.x, across.y, across.w, across.h}), (std::tuple{160, 75, 121, 50}));
    const Rect down = RunRect(0, 1, false, 5, 40);
    EXPECT_EQ((std::tuple{down.x, down.y, down.w, down.h}), (std::tuple{40, -5, 50, 250}));
    // A square's rectangle is its cell, at x = column * 40 and y = row * 40.
    const Rect sq = SquareRect(3, 2, 40);
    EXPECT_EQ((std::tuple{sq.x, sq.y, sq.w, sq.h}), (std::tuple{80, 120, 40, 40}));
}

// With difficulty -1, the request takes createDifficulty, or 0 when that is out of range, as 9 is.
// Of the offered sizes here, the 8-row ones come back not symmetrical and the others symmetrical.
// The sizes 9 x 13, 16 x 16 and 14 x 22 get no request.
TEST_F(Rules, NewPuzzleRequests) {
    struct Case {
        int difficulty, rows, cols, zeroIdx, createDifficulty;
        bool offered;
        int expectDifficulty;
        bool symmetrical;
    };
    const std::vector<Case> cases = {
        {1, 8, 8, 1, 0, true, 1, false},   // 8 x 8: never symmetrical
        {0, 8, 10, 1, 3, true, 0, false},  // Easy 8 x 10
        {2, 8, 10, 1, 3, true, 2, true},
        {3, 10, 12, 0, 0, true, 3, true},
        {4, 14, 20, 1, 0, true, 4, true},
        {2, 12, 20, 1, 0, true, 2, true},  // a print size
        {-1, 10, 12, 1, 2, true, 2, true}, // by hand: the Create tab's difficulty
        {-1, 8, 10, 1, 0, true, 0, false},
        {-1, 10, 10, 1, 9, true, 0, true}, // and Easy when that is out of range
        {-1, 9, 13, 1, 2, false, 0, false},
        {1, 16, 16, 1, 2, false, 0, false},
        {1, 14, 22, 1, 2, false, 0, false},
    };
    for (const Case& c : cases) {
        const auto job = NewPuzzleRequestFor(c.difficulty, c.rows, c.cols, c.zeroIdx, c.createDifficulty);
        ASSERT_EQ(job.has_value(), c.offered) << c.rows << "x" << c.cols;
        if (!job) continue;
        EXPECT_EQ(job->difficulty, c.expectDifficulty) << c.rows << "x" << c.cols;
        // lastRow and lastCol are indices, one less than the row and column counts.
        EXPECT_EQ(job->lastRow, c.rows - 1);
        EXPECT_EQ(job->lastCol, c.cols - 1);
        EXPECT_EQ(job->zerosAllowed, c.zeroIdx == 0);
        EXPECT_EQ(job->symmetrical, c.symmetrical) << c.rows << "x" << c.cols;
    }
    // Counts the offered sizes over every row and column count from 0 to 24.
    int offered = 0;
    for (int r = 0; r <= 24; ++r)
        for (int c = 0; c <= 24; ++c) offered += SizeOffered(r, c);
    EXPECT_EQ(offered, 17);  // the Create tab's 16 and the print tab's 12 x 20
}

}  // namespace
