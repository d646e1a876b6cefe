// Random damage to valid files must never crash a reader, never install
// something out of range, and a rejected puzzle file changes nothing.
#include <random>

#include "model_test_support.h"

namespace {

class ReaderFuzz : public ModelTest {};

// Copies the good bytes and applies one to four random edits: overwrite a byte with any value,
// overwrite it with a value from the fixed table, truncate, insert one byte, or erase one byte.
std::string Mutate(const std::string& good, std::mt19937& rng) {
    std::string b = good;
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    static const unsigned char interesting[] = {0, 1, 2, 6, 7, 9, 10, 11, 24, 25, 45, 46, 0x7f, 0x80, 0xfe, 0xff};
    const int edits = 1 + static_cast<int>(pick(4));
    // Stops once the string is empty, because every edit picks an index below its size and pick(0)
    // has no valid range.
    for (int e = 0; e < edits && !b.empty(); ++e) {
        switch (pick(5)) {
            case 0: b[pick(b.size())] = static_cast<char>(pick(256)); break;
            case 1: b[pick(b.size())] = static_cast<char>(interesting[pick(sizeof interesting)]); break;
            // pick(size) is below size, so truncation always drops at least the last byte and may
            // leave nothing.
            case 2: b.resize(pick(b.size())); break;
            // The position is below size, so a byte is never appended after the last one.
            case 3: b.insert(pick(b.size()), 1, static_cast<char>(pick(256))); break;
            default: b.erase(pick(b.size()), 1); break;
        }
    }
    return b;
}

// What a reader may leave behind whatever the file held.
void ExpectPuzzleInRange() {
    // ASSERT failures only return from this helper, so each caller checks HasFatalFailure
    // afterwards to stop.
    ASSERT_GE(Puzzle.nRows, 0);
    ASSERT_LE(Puzzle.nRows, kMaxGrid);
    ASSERT_GE(Puzzle.nCols, 0);
    ASSERT_LE(Puzzle.nCols, kMaxGrid);
    // With zero rows there is no grid, so the per-cell checks are skipped.
    if (Puzzle.nRows == 0) return;
    ASSERT_GE(Puzzle.nCols, 1);
    ASSERT_TRUE(Puzzle.ZeroIdx == 0 || Puzzle.ZeroIdx == 1);
    ASSERT_GE(Puzzle.TimeUsed, 0);
    for (int r = 0; r < Puzzle.nRows; ++r) {
        for (int c = 0; c < Puzzle.nCols; ++c) {
            ASSERT_LE(Puzzle.NumStr[r][c].size(), 10u);
            ASSERT_GE(Puzzle.Large[r][c], -1);
            ASSERT_LE(Puzzle.Large[r][c], 9);
            // A black cell's across and down runs must end inside the grid: at column 8 of 10,
            // SeqAcross may be at most 1.
            if (Puzzle.Black[r][c]) {
                ASSERT_LE(c + Puzzle.SeqAcross[r][c], Puzzle.nCols - 1);
                ASSERT_LE(r + Puzzle.SeqDown[r][c], Puzzle.nRows - 1);
                ASSERT_GE(Puzzle.SeqAcross[r][c], 0);
                ASSERT_GE(Puzzle.SeqDown[r][c], 0);
                ASSERT_GE(Puzzle.Across[r][c], 0);
                ASSERT_LE(Puzzle.Across[r][c], 45);
            } else {
                // A white cell's start must lie strictly above and to the left of it, so a white
                // cell in row 0 or column 0 fails.
                ASSERT_GE(Puzzle.StartRow[r][c], 0);
                ASSERT_LT(Puzzle.StartRow[r][c], r);
                ASSERT_GE(Puzzle.StartCol[r][c], 0);
                ASSERT_LT(Puzzle.StartCol[r][c], c);
            }
        }
    }
}

// Builds 9 rows of 11 characters for rows and columns 1 onward: 'x' where r%4==0 or c%5==0, else a
// digit, e.g. r=1,c=1 gives '3'.
std::string ValidPuzzleText() {
    std::string text;
    for (int r = 1; r < 10; ++r) {
        for (int c = 1; c < 12; ++c) text += (r % 4 == 0 || c % 5 == 0) ? 'x' : static_cast<char>('1' + (r + c) % 9);
    }
    return text;
}

}  // namespace

TEST_F(ReaderFuzz, PuzzleFileReader) {
    MakePuzzle(ValidPuzzleText(), 10, 12);
    Puzzle.NumStr[1][1] = "12";
    Puzzle.Small[1][2][3] = true;
    Preferences.KeyboardMode = true;
    ui.saveAnswer = (home / "good.dat").string();
    Puzzle.WritePuzzle();
    const std::string good = ReadBytes(home / "good.dat");
    ASSERT_GT(good.size(), 20u);
    // Keeps the 10 bytes after the 6-byte magic, so the header is 16 bytes against 20. Each record
    // is 19+n bytes, n read at offset 8. The copy keeps the first 9+n bytes, drops the next one,
    // and keeps the last 9. For n=2 that is 11 bytes, a skip, then 9.
    std::string older = "PuzzCV" + good.substr(6, 10);  // the older header, then nine-mark records
    for (std::size_t at = 20; at < good.size();) {
        const std::size_t n = static_cast<unsigned char>(good[at + 8]);
        older += good.substr(at, 9 + n) + good.substr(at + 10 + n, 9);
        at += 19 + n;
    }

    // A fixed seed makes every run mutate the same way, so a failure can be repeated.
    std::mt19937 rng(20261214);
    const std::filesystem::path file = home / "fuzz.dat";
    ui.openAnswer = file.string();
    int accepted = 0;
    Puzzle = TPuzzle{};
    MakePuzzle(ValidPuzzleText(), 10, 12);
    // The snapshot every rejected read is compared against.
    const TPuzzle before = Puzzle;
    for (int i = 0; i < 3000; ++i) {
        // Every third input is damaged from the older layout.
        const std::string& base = i % 3 == 0 ? older : good;
        WriteBytes(file, Mutate(base, rng));
        if (Puzzle.ReadPuzzle()) {
            ++accepted;
            ExpectPuzzleInRange();
            ASSERT_GE(Puzzle.nRows, 7);
            // Restores the snapshot so the next rejection is checked against an unchanged state.
            Puzzle = before;
        } else {
            ASSERT_EQ(Puzzle.nRows, before.nRows);
            ASSERT_EQ(Puzzle.TimeUsed, before.TimeUsed);
            ASSERT_EQ(Puzzle.Across, before.Across);
            ASSERT_EQ(Puzzle.Large, before.Large);
            ASSERT_EQ(Puzzle.NumStr, before.NumStr);
            ASSERT_EQ(Puzzle.Small, before.Small);
        }
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(accepted, 0);  // harmless changes (a mark, a digit) still load
}

TEST_F(ReaderFuzz, PreferencesReader) {
    Preferences.Init();
    Preferences.ProgramOK = true;
    MakePuzzle(ValidPuzzleText(), 10, 12);
    Puzzle.NumStr[2][2] = "789";
    ASSERT_TRUE(Preferences.WritePreferences());
    const std::string good = ReadBytes(PrefsPath());

    std::mt19937 rng(1214);
    for (int i = 0; i < 1500; ++i) {
        WriteBytes(PrefsPath(), Mutate(good, rng));
        // Every fifth round also damages the older preferences file, made from the good bytes
        // minus their first six.
        if (i % 5 == 0) WriteBytes(OldPrefsPath(), Mutate(good.substr(6), rng));
        // Reset before each read, so the checks see only what the reader left.
        Preferences = TPreferences{};
        Preferences.ReadPreferences();
        ExpectPuzzleInRange();
        ASSERT_GE(Preferences.Difficulty, 0);
        ASSERT_LE(Preferences.Difficulty, 4);
        ASSERT_GE(Preferences.PrintnPages, 1);
        ASSERT_LE(Preferences.PrintnPages, 5);
        ASSERT_GE(Preferences.PrintColor, 0);
        ASSERT_LE(Preferences.PrintColor, 2);
        ASSERT_GE(Preferences.ManualnRows, 8);
        ASSERT_LE(Preferences.ManualnRows, kMaxGrid);
        ASSERT_GE(Preferences.ManualnCols, 8);
        ASSERT_LE(Preferences.ManualnCols, kMaxGrid);
        for (int r = 0; r < kMaxGrid; ++r) {
            for (int c = 0; c < kMaxGrid; ++c) {
                ASSERT_GE(Puzzle.ManualAcross[r][c], -1);
                ASSERT_LE(Puzzle.ManualAcross[r][c], 45);
            }
            // Column 0 of ManualBlack must stay set in every row.
            ASSERT_TRUE(Puzzle.ManualBlack[r][0]);
        }
        if (HasFatalFailure()) return;
    }
}
