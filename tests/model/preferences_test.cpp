// Settings, their defaults and the preferences file.
#include <cstring>
#include <functional>

#include "InChild.h"
#include "model_test_support.h"

namespace {

class PreferencesFile : public ModelTest {
protected:
    // Start-up as far as the preferences file is concerned.
    void StartUp() {
        // ProgramOK is set only after the read, since WritePreferences writes nothing while it is
        // false.
        Preferences.ReadPreferences();
        Preferences.ProgramOK = true;
    }
};

// The state Init gives: the settings' defaults, no puzzle (nRows 0) and an 8 x 8 manual grid in
// which only the border row and column are black and no square has a total.
void ExpectDefaults() {
    EXPECT_EQ(Preferences.Difficulty, 0);
    EXPECT_EQ(Preferences.nRows, 10);
    EXPECT_EQ(Preferences.nCols, 12);
    EXPECT_TRUE(Preferences.UseTimer);
    EXPECT_FALSE(Preferences.KeyboardMode);
    EXPECT_FALSE(Preferences.ZerosAllowed);
    EXPECT_EQ(Preferences.OmitNo, -1);
    EXPECT_EQ(Preferences.SaveId, 1);
    EXPECT_FALSE(Preferences.PrintAns);
    EXPECT_EQ(Preferences.PrintnPages, 1);
    EXPECT_EQ(Preferences.PrintSize, 1);
    EXPECT_EQ(Preferences.PrintColor, 0);
    EXPECT_FALSE(Preferences.ManualZeros);
    EXPECT_EQ(Preferences.ManualnRows, 8);
    EXPECT_EQ(Preferences.ManualnCols, 8);
    EXPECT_EQ(Preferences.ManualSymmetrical, 0);
    EXPECT_EQ(Preferences.SpareInt1, -1);
    EXPECT_FALSE(Preferences.SpareBool1);
    EXPECT_FALSE(Preferences.SpareBool2);
    EXPECT_EQ(Puzzle.nRows, 0);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(Puzzle.ManualBlack[r][c], r == 0 || c == 0);
            EXPECT_EQ(Puzzle.ManualAcross[r][c], 0);
            EXPECT_EQ(Puzzle.ManualDown[r][c], 0);
        }
    }
    // The border stays black along the whole arrays, beyond the 8 x 8 manual grid as well.
    for (int i = 0; i < kMaxGrid; ++i) {
        EXPECT_TRUE(Puzzle.ManualBlack[0][i]);
        EXPECT_TRUE(Puzzle.ManualBlack[i][0]);
    }
}

// A puzzle and settings that differ from the defaults everywhere: a rows x
// cols puzzle with entries and a manualRows x manualCols manual grid.
void MakeNonDefaultState(int rows = 24, int cols = 24, int manualRows = 12, int manualCols = 10) {
    std::string text;
    for (int r = 1; r < rows; ++r) {
        // Every third row and every fifth column are black; each other square gets a digit '1' +
        // (r + c) % 9, so (1, 1) gets '3'.
        for (int c = 1; c < cols; ++c) text += (r % 3 == 0 || c % 5 == 0) ? 'x' : static_cast<char>('1' + (r + c) % 9);
    }
    MakePuzzle(text, rows, cols, /*zeroIdx=*/1);
    Puzzle.Difficulty = 4;
    Puzzle.TimeUsed = 1234;
    Puzzle.OmitNo = 3;
    // Entries at three white squares that later checks look for: nine typed digits at (1, 1), a
    // large 7 at (1, 2) and a small mark at (2, 2).
    Puzzle.NumStr[1][1] = "123456789";
    Puzzle.Large[1][2] = 7;
    Puzzle.Small[2][2][4] = true;

    Preferences.Difficulty = 3;
    Preferences.nRows = 14;
    Preferences.nCols = 20;
    Preferences.UseTimer = false;
    Preferences.KeyboardMode = true;
    Preferences.ZerosAllowed = true;
    Preferences.OmitNo = 5;
    Preferences.SaveId = 42;
    Preferences.PrintAns = true;
    Preferences.PrintnPages = 5;
    Preferences.PrintSize = 2;
    Preferences.PrintColor = 2;
    Preferences.ManualZeros = true;
    Preferences.ManualnRows = manualRows;
    Preferences.ManualnCols = manualCols;
    Preferences.ManualSymmetrical = 2;
    Preferences.SpareInt1 = 9;
    Preferences.SpareBool1 = true;
    Preferences.SpareBool2 = true;
    Preferences.PuzzleUsed[0][3][1] = true;
    Preferences.PuzzleUsed[1][18][250] = true;
    for (int r = 0; r < manualRows; ++r) {
        for (int c = 0; c < manualCols; ++c) {
            // Manual totals run from -1 to 45, so both a stored -1 and a stored 0 occur: the
            // border gives (0 * c) % 47 - 1 = -1, and (1, 1) gives 1 % 47 - 1 = 0.
            Puzzle.ManualBlack[r][c] = r == 0 || c == 0 || (r + c) % 4 == 0;
            Puzzle.ManualAcross[r][c] = static_cast<std::int8_t>((r * c) % 47 - 1);
            Puzzle.ManualDown[r][c] = static_cast<std::int8_t>((r + 2 * c) % 47 - 1);
        }
    }
}

std::string SettingsText(const TPreferences& p = Preferences) {
    std::string s;
    // Bools are cast to int so that every setting goes into one comma-separated text and a single
    // assertion compares them all.
    for (int v : {p.Difficulty, p.nRows, p.nCols, int(p.UseTimer), int(p.KeyboardMode), int(p.ZerosAllowed),
                  p.OmitNo, p.SaveId, int(p.PrintAns), p.PrintnPages, p.PrintSize, p.PrintColor,
                  int(p.ManualZeros), p.ManualnRows, p.ManualnCols, p.ManualSymmetrical, p.SpareInt1,
                  int(p.SpareBool1), int(p.SpareBool2)}) {
        s += std::to_string(v) + ",";
    }
    return s;
}

std::string PuzzleText() {
    // The puzzle's scalars, then every square through SquaresText.
    return std::to_string(Puzzle.Difficulty) + "/" + std::to_string(Puzzle.nRows) + "/" +
           std::to_string(Puzzle.nCols) + "/" + std::to_string(Puzzle.TimeUsed) + "/" +
           std::to_string(Puzzle.UseTimer) + "/" + std::to_string(Puzzle.ZeroIdx) + "/" +
           std::to_string(Puzzle.OmitNo) + "|" + SquaresText();
}

// The header of a current-layout file up to the square records, from the settings.
std::string CurrentHeader(const std::string& signature, int puzzleRows, int puzzleCols) {
    std::string h;
    // i16 writes a big-endian 16-bit field and b a single byte. For a 4-character signature the
    // settings fill offsets 6 to 36 (difficulty at 6, create rows at 8 and columns at 10, save
    // number at 17, manual rows at 25 and columns at 27, print darkness at 31). The puzzle
    // follows: difficulty at 37, rows at 39, columns at 41, time used at 43, timer at 45, zero
    // index at 46 and omit number at 48, for 50 bytes in all.
    auto i16 = [&](int v) { h += static_cast<char>((v >> 8) & 0xFF); h += static_cast<char>(v & 0xFF); };
    auto b = [&](int v) { h += static_cast<char>(v); };
    i16(static_cast<int>(signature.size()));
    h += signature;
    i16(2); i16(12); i16(14); b(1); b(1); b(0); i16(-1); i16(6); b(0); i16(3); i16(0); b(1);
    i16(8); i16(8); i16(1); i16(1); i16(-1); b(0); b(0);
    i16(1); i16(puzzleRows); i16(puzzleCols); i16(60); b(1); i16(1); i16(0);
    return h;
}

std::string ManualRecords8x8(int acrossAt11) {
    std::string m;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Three bytes per manual square, row by row: black, across total, down total; only (1,
            // 1) gets a total.
            m += static_cast<char>(r == 0 || c == 0);
            m += static_cast<char>(r == 1 && c == 1 ? acrossAt11 : 0);
            m += static_cast<char>(0);
        }
    }
    return m;
}

// A manual grid with a different record at every square, so that records read
// at the wrong place show. No total is 0, so each reads back as stored.
bool PatternBlack(int r, int c) { return r == 0 || c == 0 || (r + c) % 3 == 0; }
// Totals never reach 0 and change from square to square: (1, 2) gives across 1 + 26 % 45 = 27 and
// down 45 - 9 % 45 = 36.
int PatternAcross(int r, int c) { return 1 + (r * 24 + c) % 45; }
int PatternDown(int r, int c) { return 45 - (r * 7 + c) % 45; }

std::string PatternRecords(int rows, int cols) {
    std::string m;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            m += static_cast<char>(PatternBlack(r, c));
            m += static_cast<char>(PatternAcross(r, c));
            m += static_cast<char>(PatternDown(r, c));
        }
    }
    return m;
}

int Int16At(const std::string& bytes, std::size_t at) {
    // Big-endian; the cast to int16_t makes FF FF read as -1.
    return static_cast<std::int16_t>((static_cast<std::uint8_t>(bytes[at]) << 8) |
                                     static_cast<std::uint8_t>(bytes[at + 1]));
}

void SetInt16At(std::string& bytes, std::size_t at, int v) {
    // Only the low 16 bits of v are kept, so -1 is stored as FF FF.
    bytes[at] = static_cast<char>((v >> 8) & 0xFF);
    bytes[at + 1] = static_cast<char>(v & 0xFF);
}

// An oldest-layout file: settings 2, createRows x 16, timer off, keyboard; an
// 8 x 3 puzzle of difficulty 1 with 99 seconds used.
std::string OldestLayoutFile(int createRows) {
    std::string old;
    auto i16 = [&](int v) { old += static_cast<char>((v >> 8) & 0xFF); old += static_cast<char>(v & 0xFF); };
    // No signature: the settings' difficulty, create rows and columns, a timer byte and a keyboard
    // byte, then the puzzle's difficulty, rows, columns and time used and a timer byte, 17 bytes
    // before the first square.
    i16(2); i16(createRows); i16(16); old += '\0'; old += '\1';
    i16(1); i16(8); i16(3); i16(99); old += '\1';
    // 8 x 3 squares: column 0 and row 0 black, (r, 1) white with 3, (r, 2) white with 4 for rows 1..7.
    auto rec = [&](bool black, int across, int down, int seqA, int seqD, int startRow, int startCol, int large,
                   std::string text, std::initializer_list<int> marks) {
        // Each field is one byte, so a large value of -1 is stored as FF; nine mark bytes, for
        // digits 1 to 9, follow the text.
        for (int v : {int(black), across, down, seqA, seqD, startRow, startCol, large, int(text.size())}) {
            old += static_cast<char>(v & 0xFF);
        }
        old += text;
        for (int d = 1; d <= 9; ++d) old += static_cast<char>(std::find(marks.begin(), marks.end(), d) != marks.end());
    };
    rec(true, 0, 0, 0, 0, 0, 0, -1, "", {});
    // The border heads of columns 1 and 2: 3 x 7 = 21 and 4 x 7 = 28, each over seven squares.
    rec(true, 0, 21, 0, 7, 0, 0, -1, "", {});
    rec(true, 0, 28, 0, 7, 0, 0, -1, "", {});
    for (int r = 1; r < 8; ++r) {
        // Each border square (r, 0) heads across 3 + 4 = 7 over two squares.
        rec(true, 7, 0, 2, 0, 0, 0, -1, "", {});
        // (1, 1) was entered as 0 and (2..7, 1) as 3; every (r, 1) carries the small marks 2 and
        // 9.
        rec(false, 3, 0, 0, 0, 0, 0, r == 1 ? 0 : 3, "", {2, 9});
        rec(false, 4, 0, 0, 0, 0, 0, -1, "", {});
    }
    return old;
}

// Where the record of square number `index` (row by row) starts in a file of
// the current or previous layout: 19 bytes and its typed text each.
std::size_t SquareRecordAt(const std::string& bytes, int index) {
    std::size_t at = 50;
    // Byte 8 of each record is its text length, so the walk reads every record before index and
    // stays meaningful only within the records the file holds.
    for (int i = 0; i < index; ++i) at += 19 + static_cast<std::uint8_t>(bytes[at + 8]);
    return at;
}

// The same file in the previous layout: its signature and no used flags.
std::string AsPreviousLayout(std::string bytes, int squares) {
    // The signature sits at bytes 2 to 5, after its 16-bit length; the used flags, 10,000 bytes,
    // start right after the last square record.
    bytes.replace(2, 4, "PREF");
    bytes.erase(SquareRecordAt(bytes, squares), 10000);
    return bytes;
}

// What a start left of everything the preferences file holds.
struct StartState {
    std::string settings;
    TPuzzle puzzle;
    decltype(TPreferences::PuzzleUsed) used;
};

// Copies the settings, the whole puzzle and the used flags right after a start, so that starts
// from different files can be compared.
StartState CurrentState() { return {SettingsText(), Puzzle, Preferences.PuzzleUsed}; }

// Every square of the arrays, in the grid or not, with the manual grid's
// square there: one text per square, so that a difference names its square.
std::vector<std::string> SquareTexts(const TPuzzle& p) {
    std::vector<std::string> out;
    for (int r = 0; r < kMaxGrid; ++r) {
        for (int c = 0; c < kMaxGrid; ++c) {
            // Each text begins with its row and column, so a failure names the square.
            std::string s = std::to_string(r) + "," + std::to_string(c) + ":";
            for (int v : {int(p.Black[r][c]), int(p.Across[r][c]), int(p.Down[r][c]), int(p.SeqAcross[r][c]),
                          int(p.SeqDown[r][c]), p.StartRow[r][c], p.StartCol[r][c], int(p.Large[r][c])}) {
                s += std::to_string(v) + ",";
            }
            s += "\"" + p.NumStr[r][c] + "\",";
            for (bool m : p.Small[r][c]) s += m ? '1' : '0';
            s += " manual " + std::to_string(p.ManualBlack[r][c]) + "," + std::to_string(p.ManualAcross[r][c]) +
                 "," + std::to_string(p.ManualDown[r][c]);
            out.push_back(s);
        }
    }
    return out;
}

void ExpectSameStart(const StartState& actual, const StartState& expected) {
    EXPECT_EQ(actual.settings, expected.settings);
    // The used flags are compared with a bare bool so that a difference does not print the whole
    // array.
    EXPECT_TRUE(actual.used == expected.used) << "the used flags differ";
    auto scalars = [](const TPuzzle& p) {
        return std::to_string(p.Difficulty) + "/" + std::to_string(p.nRows) + "/" + std::to_string(p.nCols) + "/" +
               std::to_string(p.TimeUsed) + "/" + std::to_string(p.UseTimer) + "/" + std::to_string(p.ZeroIdx) +
               "/" + std::to_string(p.OmitNo);
    };
    EXPECT_EQ(scalars(actual.puzzle), scalars(expected.puzzle));
    const std::vector<std::string> got = SquareTexts(actual.puzzle);
    const std::vector<std::string> want = SquareTexts(expected.puzzle);
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (got[i] != want[i]) {
            // Only the first differing square is reported, so one bad value does not produce a
            // failure for every square.
            ADD_FAILURE() << "square " << got[i] << " instead of " << want[i];
            return;
        }
    }
}

// What a start from a damaged file gives: the puzzle (less an entry), no
// puzzle but the rest of the file, or the defaults.
enum class Outcome { Puzzle, NoPuzzle, Defaults };

StartState Expected(Outcome o, const StartState& kept, const StartState& none, const StartState& defaults) {
    // Picks one of the three reference starts the outcome names.
    return o == Outcome::Puzzle ? kept : o == Outcome::NoPuzzle ? none : defaults;
}

// Damage to a file of the current or previous layout.
using Damage = std::function<void(std::string&)>;

Damage Int16Field(std::size_t offset, int v) {
    // Sets the 16-bit header field at offset to v.
    return [=](std::string& b) { SetInt16At(b, offset, v); };
}

// Field offsets in a square record.
enum RecordField { kBlackField, kAcrossField, kDownField, kSeqAcrossField, kSeqDownField, kStartRowField,
                   kStartColField, kLargeField, kTextLengthField };

// The squares a file of the current or previous layout holds records for, by its header.
int StoredSquares(const std::string& b) { return Int16At(b, 39) * Int16At(b, 41); }

Damage SquareField(int r, int c, RecordField field, int v) {
    // Finds the record of (r, c) from the column count at offset 41 as it stands when the damage
    // is applied.
    return [=](std::string& b) { b[SquareRecordAt(b, r * Int16At(b, 41) + c) + field] = static_cast<char>(v); };
}

Damage TypedText(int r, int c, const std::string& text) {
    return [=](std::string& b) {
        // Finds the record of (r, c) the same way SquareField does.
        const std::size_t at = SquareRecordAt(b, r * Int16At(b, 41) + c);
        // The text is replaced before the length byte changes, because replace reads the old
        // length to know how many bytes to cut.
        b.replace(at + 9, static_cast<std::uint8_t>(b[at + 8]), text);
        b[at + 8] = static_cast<char>(text.size());
    };
}

}  // namespace

TEST_F(PreferencesFile, NoFileGivesTheDefaults) {
    // Set before start-up to show what Init leaves untouched.
    Preferences.PuzzleUsed[1][2][3] = true;
    Puzzle.ManualBlack[10][10] = true;
    StartUp();
    ExpectDefaults();
    EXPECT_TRUE(Preferences.PuzzleUsed[1][2][3]);  // Init leaves the used flags alone
    EXPECT_TRUE(Puzzle.ManualBlack[10][10]);       // and the manual grid outside 8 x 8
}

TEST_F(PreferencesFile, InitKeepsTheSquaresOfTheOldPuzzle) {
    MakePuzzle("12" + std::string(47, 'x'), 8, 8);
    Preferences.Init();
    // Init clears nRows but leaves nCols and the square arrays: Across[1][0] still holds 1 + 2 =
    // 3.
    EXPECT_EQ(Puzzle.nRows, 0);
    EXPECT_EQ(Puzzle.nCols, 8);
    EXPECT_EQ(Puzzle.Across[1][0], 3);
}

TEST_F(PreferencesFile, DefaultStateFileHasThePartSize) {
    Preferences.Init();
    Preferences.ProgramOK = true;
    ASSERT_TRUE(Preferences.WritePreferences());
    const std::string bytes = ReadBytes(PrefsPath());
    EXPECT_EQ(bytes.size(), 10242u);  // 50 header bytes, 10,000 used flags, 64 manual records of 3
    // The signature's length, 4, as a big-endian 16-bit field, then the signature's text.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x00\x04" "CVPR", 6));
    EXPECT_EQ(Preferences.FileId, "CVPR");
}

TEST_F(PreferencesFile, NothingIsWrittenBeforeStartUpCompletes) {
    WriteBytes(PrefsPath(), "old contents");
    Preferences.Init();
    Preferences.ProgramOK = false;
    // With ProgramOK false, nothing is written and the old contents stay.
    EXPECT_FALSE(Preferences.WritePreferences());
    EXPECT_EQ(ReadBytes(PrefsPath()), "old contents");
}

TEST_F(PreferencesFile, WritingCreatesTheFolder) {
    // The fresh home has no preferences folder, so the write has to create it.
    ASSERT_FALSE(std::filesystem::exists(PrefsFolder()));
    Preferences.Init();
    Preferences.ProgramOK = true;
    EXPECT_TRUE(Preferences.WritePreferences());
    EXPECT_TRUE(std::filesystem::is_regular_file(PrefsPath()));
}

// A write that fails, as on a full disk (here past a file-size limit) or for
// a file its owner made read-only (which binds every user but root), leaves
// the old file as it was and nothing beside it.
TEST_F(PreferencesFile, FailedWriteKeepsTheOldFile) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        bool fullDisk;  // else a read-only file, written by an unprivileged user
        fs::perms mode;
    };
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const Case cases[] = {
        {"a full disk", true, readOnly | fs::perms::owner_write},
        {"a read-only file", false, readOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(PrefsPath(), "old contents");
        // Handing the folder and file to an unprivileged owner lets the read-only case bind the
        // writer even when the tests run as root.
        ASSERT_TRUE(GiveToUnprivileged(PrefsFolder()) && GiveToUnprivileged(PrefsPath()));
        fs::permissions(PrefsPath(), c.mode);
        const auto write = [] {
            Preferences.Init();
            Preferences.ProgramOK = true;
            // errno is turned into text inside the lambda, right after the failing write.
            return Preferences.WritePreferences() ? std::string("written") : std::string("failed: ") + std::strerror(errno);
        };
        const std::string outcome =
            c.fullDisk ? InChildWithFileSizeLimit(1000, write) : InChild(write, /*unprivileged=*/true);
        // EFBIG for the file-size limit and EACCES for the read-only file: the write has to report
        // the errno of the call that failed.
        EXPECT_EQ(outcome, std::string("failed: ") + std::strerror(c.fullDisk ? EFBIG : EACCES));
        EXPECT_EQ(ReadBytes(PrefsPath()), "old contents");
        EXPECT_EQ(fs::status(PrefsPath()).permissions(), c.mode);
        // One entry in the folder: nothing is left beside the old file.
        EXPECT_EQ(std::distance(fs::directory_iterator(PrefsFolder()), fs::directory_iterator()), 1);
    }
}

TEST_F(PreferencesFile, WritingOverTheFileKeepsItsPermissionsAndLink) {
    namespace fs = std::filesystem;
    Preferences.Init();
    Preferences.ProgramOK = true;
    WriteBytes(PrefsPath(), "old contents");
    const fs::perms privateMode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(PrefsPath(), privateMode);
    ASSERT_TRUE(Preferences.WritePreferences());
    // Writing over the file keeps the owner-only mode it had.
    EXPECT_EQ(fs::status(PrefsPath()).permissions(), privateMode);
    const std::string written = ReadBytes(PrefsPath());
    EXPECT_EQ(written.substr(2, 4), "CVPR");

    // The file kept elsewhere behind a link (as a settings folder under
    // version control has it) gets the new contents; the link stays.
    const fs::path kept = home / "dotfiles" / "corvane.preference";
    WriteBytes(kept, "old contents");
    fs::remove(PrefsPath());
    // PrefsPath becomes a link to kept, so the next write has to go through the link.
    fs::create_symlink(kept, PrefsPath());
    ASSERT_TRUE(Preferences.WritePreferences());
    EXPECT_TRUE(fs::is_symlink(PrefsPath()));
    EXPECT_EQ(ReadBytes(kept), written);
}

TEST_F(PreferencesFile, WithoutAHomeFolderNothingIsReadOrWritten) {
    // Without HOME no file path exists: start-up gives the defaults and the write reports failure.
    unsetenv("HOME");
    StartUp();
    ExpectDefaults();
    EXPECT_FALSE(Preferences.WritePreferences());
}

TEST_F(PreferencesFile, RoundTripRestoresEverything) {
    StartUp();
    MakeNonDefaultState();
    const std::string settings = SettingsText();
    const std::string puzzle = PuzzleText();
    const auto used = Preferences.PuzzleUsed;
    const auto manualBlack = Puzzle.ManualBlack;
    const auto manualAcross = Puzzle.ManualAcross;
    const auto manualDown = Puzzle.ManualDown;
    // Set before the write so the read-back can show it is not stored.
    Puzzle.TimerStopped = true;
    ASSERT_TRUE(Preferences.WritePreferences());

    Puzzle = TPuzzle{};
    Preferences = TPreferences{};
    StartUp();
    EXPECT_EQ(SettingsText(), settings);
    EXPECT_EQ(PuzzleText(), puzzle);
    EXPECT_FALSE(Puzzle.TimerStopped);  // not kept in this file
    EXPECT_EQ(Preferences.PuzzleUsed, used);
    EXPECT_EQ(Preferences.FileId, "CVPR");
    for (int r = 0; r < kMaxGrid; ++r) {
        for (int c = 0; c < kMaxGrid; ++c) {
            // MakeNonDefaultState stores a 12 x 10 manual grid; squares outside it read back as
            // the border black and no runs.
            const bool stored = r < 12 && c < 10;
            const bool border = r == 0 || c == 0;
            EXPECT_EQ(Puzzle.ManualBlack[r][c], stored ? manualBlack[r][c] : border) << r << "," << c;
            // A stored 0 and every square beyond the stored grid read as "no run".
            const int across = stored && manualAcross[r][c] != 0 ? manualAcross[r][c] : -1;
            const int down = stored && manualDown[r][c] != 0 ? manualDown[r][c] : -1;
            EXPECT_EQ(Puzzle.ManualAcross[r][c], across) << r << "," << c;
            EXPECT_EQ(Puzzle.ManualDown[r][c], down) << r << "," << c;
        }
    }
}

TEST_F(PreferencesFile, SixteenBitFieldsAreClampedWhenWritten) {
    StartUp();
    MakeNonDefaultState();
    // 70000 and 50000 exceed 32767, the largest signed 16-bit value, so the writer stores 32767 in
    // both fields.
    Preferences.SaveId = 70000;
    Puzzle.TimeUsed = 50000;
    ASSERT_TRUE(Preferences.WritePreferences());
    Preferences = TPreferences{};
    StartUp();
    EXPECT_EQ(Preferences.SaveId, 32767);
    EXPECT_EQ(Puzzle.TimeUsed, 32767);
}

TEST_F(PreferencesFile, PreviousLayoutRestoresAllButTheUsedFlags) {
    // Signature PREF, 0 puzzle rows and so no square records, then the 8 x 8 manual records with
    // across 17 at (1, 1), and no used flags between the two.
    std::string file = CurrentHeader("PREF", 0, 16) + ManualRecords8x8(17);
    WriteBytes(PrefsPath(), file);
    Preferences.PuzzleUsed[0][0][1] = true;
    StartUp();
    EXPECT_EQ(Preferences.FileId, "PREF");
    EXPECT_EQ(Preferences.Difficulty, 2);
    EXPECT_EQ(Preferences.nRows, 12);
    EXPECT_EQ(Preferences.nCols, 14);
    EXPECT_TRUE(Preferences.KeyboardMode);
    EXPECT_EQ(Preferences.SaveId, 6);
    EXPECT_EQ(Preferences.PrintnPages, 3);
    EXPECT_EQ(Preferences.PrintSize, 0);
    EXPECT_TRUE(Preferences.ManualZeros);
    EXPECT_EQ(Preferences.ManualSymmetrical, 1);
    EXPECT_EQ(Preferences.PrintColor, 1);
    EXPECT_EQ(Puzzle.nRows, 0);
    EXPECT_EQ(Puzzle.TimeUsed, 60);
    EXPECT_FALSE(Preferences.PuzzleUsed[0][0][1]);
    EXPECT_EQ(Puzzle.ManualAcross[1][1], 17);
    // A stored 0 reads as -1, no run.
    EXPECT_EQ(Puzzle.ManualAcross[1][2], -1);
}

TEST_F(PreferencesFile, OldestLayoutIsReadWhenTheSignatureIsUnknown) {
    // The current file has another signature; the oldest file lies beside it.
    WriteBytes(PrefsPath(), std::string("\x00\x04" "XXXX", 6));
    WriteBytes(OldPrefsPath(), OldestLayoutFile(14));
    Preferences.PuzzleUsed[1][1][1] = true;
    StartUp();

    EXPECT_EQ(Preferences.Difficulty, 2);
    EXPECT_EQ(Preferences.nRows, 14);
    EXPECT_EQ(Preferences.nCols, 16);
    EXPECT_FALSE(Preferences.UseTimer);
    EXPECT_TRUE(Preferences.KeyboardMode);
    // The file sets the timer off and keyboard mode on for the settings, while the puzzle's own
    // timer byte is 1.
    EXPECT_EQ(Preferences.SaveId, 1);           // not in the file: the default
    EXPECT_EQ(Preferences.PrintnPages, 1);
    EXPECT_EQ(Puzzle.Difficulty, 1);
    EXPECT_EQ(Puzzle.nRows, 8);
    EXPECT_EQ(Puzzle.nCols, 3);
    EXPECT_EQ(Puzzle.TimeUsed, 99);
    EXPECT_TRUE(Puzzle.UseTimer);
    EXPECT_EQ(Puzzle.ZeroIdx, 1);
    EXPECT_EQ(Puzzle.OmitNo, -1);
    EXPECT_EQ(Puzzle.Large[1][1], 0);           // stays as stored in this layout
    EXPECT_EQ(Puzzle.Large[2][1], 3);
    EXPECT_FALSE(Puzzle.Small[1][1][0]);
    EXPECT_TRUE(Puzzle.Small[1][1][2]);
    EXPECT_TRUE(Puzzle.Small[1][1][9]);
    EXPECT_EQ(Puzzle.Down[0][2], 28);
    EXPECT_FALSE(Preferences.PuzzleUsed[1][1][1]);
    EXPECT_EQ(Puzzle.ManualAcross[1][1], 0);    // the 8 x 8 default grid
    EXPECT_FALSE(Puzzle.ManualBlack[1][1]);
}

TEST_F(PreferencesFile, OldestLayoutWithACreateSizeOutOfRangeKeepsThePuzzle) {
    WriteBytes(PrefsPath(), std::string("\x00\x04" "XXXX", 6));
    // 7 create rows lie below the 8..24 the settings tests accept, so nRows falls back to 10 while
    // the rest of the file, the puzzle included, is kept.
    WriteBytes(OldPrefsPath(), OldestLayoutFile(7));
    StartUp();
    EXPECT_EQ(Preferences.nRows, 10);
    EXPECT_EQ(Preferences.nCols, 16);
    EXPECT_EQ(Preferences.Difficulty, 2);
    EXPECT_EQ(Puzzle.nRows, 8);
    EXPECT_EQ(Puzzle.Down[0][2], 28);
}

TEST_F(PreferencesFile, UnknownSignatureWithoutAnOldestFileGivesTheDefaults) {
    // Long enough to pass for a whole file, but with an unknown signature and no oldest file
    // beside it.
    WriteBytes(PrefsPath(), std::string("\x00\x04" "XXXX", 6) + std::string(20000, '\x01'));
    StartUp();
    ExpectDefaults();
}

TEST_F(PreferencesFile, DamagedFilesGiveTheDefaults) {
    Preferences.Init();
    Preferences.ProgramOK = true;
    // Written with an 8 x 8 puzzle of 64 records without text.
    MakePuzzle("12" + std::string(47, 'x'), 8, 8);
    ASSERT_TRUE(Preferences.WritePreferences());
    const std::string good = ReadBytes(PrefsPath());
    auto set = [&](std::size_t offset, std::initializer_list<int> values) {
        std::string b = good;
        // Overwrites consecutive bytes of a copy of the good file, starting at offset, one per
        // value.
        for (int v : values) b[offset++] = static_cast<char>(v & 0xFF);
        return b;
    };
    const std::size_t squares = 50;
    // squares is the offset of the first square record; flags is where the used flags begin.
    const std::size_t flags = squares + 64 * 19;  // 8 x 8 squares without text
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"empty", ""},
        {"cut in the signature", good.substr(0, 4)},
        {"cut in the settings", good.substr(0, 20)},
        {"cut in the squares", good.substr(0, squares + 100)},
        {"cut in the used flags", good.substr(0, flags + 10)},
        {"last manual record cut", good.substr(0, good.size() - 1)},
        {"signature length beyond the file", set(0, {0x7f, 0xff})},
        // The manual records follow the stored size: too few for it is a short file.
        {"25 manual rows over records for 8", set(25, {0, 25})},
        {"25 manual columns over records for 8", set(27, {0, 25})},
        {"manual size 32767 x 32767", set(25, {0x7f, 0xff, 0x7f, 0xff})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        WriteBytes(PrefsPath(), c.bytes);
        StartUp();
        // Every damaged file has to give the same state as no file at all.
        ExpectDefaults();
    }
}

// A file without a puzzle whose manual size was cut from 8 x 8 to 8 x 4:
// the 96 bytes between the header and where the tail would begin are used
// flags, which happen to read as five whole square records. They make no
// puzzle, so they cannot be records a damaged size left behind.
TEST_F(PreferencesFile, UsedFlagsThatReadAsRecordsAreNotTakenForThePuzzle) {
    Preferences.Init();
    Preferences.ProgramOK = true;
    Preferences.Difficulty = 3;
    // No puzzle, so no square records: the used flags start at offset 50.
    Puzzle.nRows = 0;
    Puzzle.nCols = 5;
    Preferences.PuzzleUsed[0][0][85] = true;  // the length byte of the fifth record read: 20 bytes, so 96 in all
    ASSERT_TRUE(Preferences.WritePreferences());
    std::string bytes = ReadBytes(PrefsPath());
    // Manual columns 8 become 4 at offset 27, so the manual tail the reader expects shrinks from
    // 192 to 96 bytes and leaves 96 bytes after the header: four empty 19-byte records and one of
    // 20, 4 x 19 + 20 = 96.
    SetInt16At(bytes, 27, 4);
    WriteBytes(PrefsPath(), bytes);

    Preferences = TPreferences{};
    Puzzle = TPuzzle{};
    StartUp();
    ExpectDefaults();
    EXPECT_FALSE(Preferences.PuzzleUsed[0][0][85]);
}

TEST_F(PreferencesFile, ABadPuzzleValueLosesOnlyThePuzzleOrTheEntry) {
    auto startFrom = [&](const std::string& bytes) {
        // Each start begins from fresh globals so that nothing of an earlier case carries over.
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        WriteBytes(PrefsPath(), bytes);
        StartUp();
        return CurrentState();
    };
    using Edit = std::function<void(TPuzzle&)>;
    auto noDigit = [](int r, int c) -> Edit { return [=](TPuzzle& p) { p.Large[r][c] = -1; }; };
    auto noText = [](int r, int c) -> Edit { return [=](TPuzzle& p) { p.NumStr[r][c].clear(); }; };
    auto both = [](Damage first, Damage second) -> Damage {
        return [=](std::string& b) { first(b); second(b); };
    };
    const Damage oneByteMore = [](std::string& b) { b += '\0'; };
    auto manualColumnsBy = [](int change) -> Damage {
        // Changes the manual column count at offset 27, so the manual tail the reader expects no
        // longer ends where the file does.
        return [=](std::string& b) { SetInt16At(b, 27, Int16At(b, 27) + change); };
    };
    struct Case {
        const char* what;
        Damage damage;
        Outcome outcome;
        Edit lost = nullptr;  // what of the puzzle is lost with Outcome::Puzzle
    } cases[] = {
        // An entry the player made: that entry alone reads as none.
        {"entered digit 10", SquareField(1, 2, kLargeField, 10), Outcome::Puzzle, noDigit(1, 2)},
        {"entered digit 12", SquareField(1, 2, kLargeField, 12), Outcome::Puzzle, noDigit(1, 2)},
        {"entered digit -5", SquareField(1, 2, kLargeField, -5), Outcome::Puzzle, noDigit(1, 2)},
        {"entered digit -2", SquareField(1, 2, kLargeField, -2), Outcome::Puzzle, noDigit(1, 2)},
        {"entered digit 10 in a black square", SquareField(0, 0, kLargeField, 10), Outcome::Puzzle},
        {"typed text with a letter", TypedText(1, 1, "12a"), Outcome::Puzzle, noText(1, 1)},
        {"typed text of 11 digits", TypedText(1, 1, "12345678901"), Outcome::Puzzle, noText(1, 1)},
        // Anything else the Solve tab cannot show: the puzzle goes.
        {"puzzle difficulty 5", Int16Field(37, 5), Outcome::NoPuzzle},
        {"puzzle difficulty -2", Int16Field(37, -2), Outcome::NoPuzzle},
        {"zero index 2", Int16Field(46, 2), Outcome::NoPuzzle},
        {"zero index -1", Int16Field(46, -1), Outcome::NoPuzzle},
        {"no puzzle, 25 columns",
         [](std::string& b) {
             // Removes every square record, then sets 0 rows and 25 columns: a size with no
             // records to read, and still no puzzle is taken from it.
             b.erase(50, SquareRecordAt(b, StoredSquares(b)) - 50);
             SetInt16At(b, 39, 0);
             SetInt16At(b, 41, 25);
         },
         Outcome::NoPuzzle},
        {"no puzzle, its size left", [](std::string& b) { b.erase(50, SquareRecordAt(b, StoredSquares(b)) - 50); },
         Outcome::NoPuzzle},
        {"across total 46", SquareField(1, 0, kAcrossField, 46), Outcome::NoPuzzle},
        {"down total -1", SquareField(0, 1, kDownField, -1), Outcome::NoPuzzle},
        {"solution digit 10", SquareField(1, 1, kAcrossField, 10), Outcome::NoPuzzle},
        {"across run past the grid", SquareField(1, 0, kSeqAcrossField, 24), Outcome::NoPuzzle},
        {"down run of 11", SquareField(0, 1, kSeqDownField, 11), Outcome::NoPuzzle},
        {"white square in the border", SquareField(0, 1, kBlackField, 0), Outcome::NoPuzzle},
        {"run head in its square's row", SquareField(1, 1, kStartRowField, 1), Outcome::NoPuzzle},
        {"run head left of the grid", SquareField(1, 1, kStartColField, -1), Outcome::NoPuzzle},
        {"entered digit 10 in a puzzle that goes",
         both(SquareField(1, 2, kLargeField, 10), Int16Field(46, 2)), Outcome::NoPuzzle},
        // A size or a text length that does not fit the records the file
        // holds: the used flags and the manual grid are still where the file
        // ends, and only the puzzle goes.
        {"0 puzzle rows", Int16Field(39, 0), Outcome::NoPuzzle},
        {"1 puzzle row", Int16Field(39, 1), Outcome::NoPuzzle},
        {"7 puzzle rows", Int16Field(39, 7), Outcome::NoPuzzle},
        {"11 puzzle rows", Int16Field(39, 11), Outcome::NoPuzzle},
        {"13 puzzle rows", Int16Field(39, 13), Outcome::NoPuzzle},
        {"25 puzzle rows", Int16Field(39, 25), Outcome::NoPuzzle},
        {"32767 puzzle rows", Int16Field(39, 32767), Outcome::NoPuzzle},
        {"-1 puzzle rows", Int16Field(39, -1), Outcome::NoPuzzle},
        {"0 puzzle columns", Int16Field(41, 0), Outcome::NoPuzzle},
        {"1 puzzle column", Int16Field(41, 1), Outcome::NoPuzzle},
        {"15 puzzle columns", Int16Field(41, 15), Outcome::NoPuzzle},
        {"17 puzzle columns", Int16Field(41, 17), Outcome::NoPuzzle},
        {"25 puzzle columns", Int16Field(41, 25), Outcome::NoPuzzle},
        {"typed text length one longer", SquareField(1, 1, kTextLengthField, 10), Outcome::NoPuzzle},
        {"typed text length one shorter", SquareField(1, 1, kTextLengthField, 8), Outcome::NoPuzzle},
        {"typed text length 3 with no text", SquareField(2, 1, kTextLengthField, 3), Outcome::NoPuzzle},
        {"typed text length -1", SquareField(1, 1, kTextLengthField, -1), Outcome::NoPuzzle},
        {"typed text length of the last square 1",
         [](std::string& b) { b[SquareRecordAt(b, StoredSquares(b) - 1) + kTextLengthField] = 1; },
         Outcome::NoPuzzle},
        // The file does not end where its parts do, so where the used flags
        // and the manual grid lie is not known: the defaults.
        {"cut in the squares", [](std::string& b) { b.resize(SquareRecordAt(b, 100) + 5); }, Outcome::Defaults},
        {"cut after the squares", [](std::string& b) { b.resize(SquareRecordAt(b, StoredSquares(b)) + 3); },
         Outcome::Defaults},
        {"last manual record cut", [](std::string& b) { b.pop_back(); }, Outcome::Defaults},
        {"a byte more", oneByteMore, Outcome::Defaults},
        {"25 puzzle rows and a byte more", both(Int16Field(39, 25), oneByteMore), Outcome::Defaults},
        {"13 puzzle rows and a byte more", both(Int16Field(39, 13), oneByteMore), Outcome::Defaults},
        {"one manual column more", manualColumnsBy(1), Outcome::Defaults},
        {"one manual column fewer", manualColumnsBy(-1), Outcome::Defaults},
    };

    // The files damaged: each written by the program with its puzzle (entries
    // at (1, 1) and (1, 2)) and, as a start without a puzzle leaves things,
    // without it. The 12 x 16 puzzle is smaller than the arrays, so that a
    // size too large reads into the used flags and the manual grid.
    struct Fixture {
        const char* what;
        int rows, cols, manualRows, manualCols;
        bool manyUsed;  // 1,429 of the 10,000 used flags set, else 2
    } fixtures[] = {
        {"24 x 24 puzzle, 12 x 10 manual grid", 24, 24, 12, 10, false},
        {"12 x 16 puzzle, 8 x 9 manual grid", 12, 16, 8, 9, true},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.what);
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        StartUp();
        MakeNonDefaultState(f.rows, f.cols, f.manualRows, f.manualCols);
        // Every seventh flag, counted across all the flags in order, is set.
        if (f.manyUsed) {
            int flag = 0;
            for (auto& byClass : Preferences.PuzzleUsed) {
                for (auto& flags : byClass) {
                    for (int n = 1; n <= 250; ++n) flags[static_cast<std::size_t>(n)] = flag++ % 7 == 0;
                }
            }
        }
        // The copy keeps the manual grid, which the file without a puzzle has to carry as well.
        const TPuzzle written = Puzzle;
        ASSERT_TRUE(Preferences.WritePreferences());
        const std::string withPuzzle = ReadBytes(PrefsPath());
        Puzzle = TPuzzle{};
        // nRows 0 with everything else fresh: the file a start without a puzzle would write.
        Puzzle.nRows = 0;
        Puzzle.ManualBlack = written.ManualBlack;
        Puzzle.ManualAcross = written.ManualAcross;
        Puzzle.ManualDown = written.ManualDown;
        ASSERT_TRUE(Preferences.WritePreferences());
        const std::string withoutPuzzle = ReadBytes(PrefsPath());

        for (const bool previousLayout : {false, true}) {
            SCOPED_TRACE(previousLayout ? "previous layout" : "current layout");
            // The previous layout ends after the rows x cols square records, with no used flags.
            const std::string good = previousLayout ? AsPreviousLayout(withPuzzle, f.rows * f.cols) : withPuzzle;
            const StartState kept = startFrom(good);
            // The same settings, used flags and manual grid as good, without the puzzle.
            const StartState none = startFrom(previousLayout ? AsPreviousLayout(withoutPuzzle, 0) : withoutPuzzle);
            // An empty file gives the defaults.
            const StartState defaults = startFrom("");
            // Each outcome differs from the others where the cases look.
            ASSERT_EQ(kept.puzzle.nRows, f.rows);
            ASSERT_EQ(kept.puzzle.Large[1][2], 7);
            ASSERT_EQ(kept.puzzle.NumStr[1][1], "123456789");
            ASSERT_EQ(kept.puzzle.NumStr[2][1], "");
            ASSERT_EQ(none.puzzle.nRows, 0);
            ASSERT_EQ(none.settings, kept.settings);
            ASSERT_NE(none.settings, defaults.settings);
            ASSERT_TRUE(none.used == kept.used);
            ASSERT_TRUE(none.puzzle.ManualAcross == kept.puzzle.ManualAcross);
            ASSERT_FALSE(defaults.puzzle.ManualAcross == kept.puzzle.ManualAcross);
            // The previous layout stores no used flags, so its kept flags equal the defaults; in
            // the current layout they differ.
            ASSERT_EQ(previousLayout, kept.used == defaults.used);

            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                std::string bytes = good;
                c.damage(bytes);
                // The reference start the case names, less the one entry that case loses.
                StartState expected = Expected(c.outcome, kept, none, defaults);
                if (c.lost) c.lost(expected.puzzle);
                ExpectSameStart(startFrom(bytes), expected);
            }
        }
    }
}

TEST_F(PreferencesFile, ABadPuzzleValueInTheOldestLayoutLosesOnlyThePuzzleOrTheEntry) {
    // Reference starts for this layout: the good file and an empty one.
    const std::string good = OldestLayoutFile(14);  // an 8 x 3 puzzle, (1, 1) entered as 0
    auto startFrom = [&](const std::string& bytes) {
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        WriteBytes(PrefsPath(), std::string("\x00\x04" "XXXX", 6));
        WriteBytes(OldPrefsPath(), bytes);
        StartUp();
        return CurrentState();
    };
    const StartState kept = startFrom(good);
    const StartState defaults = startFrom("");
    // Without its puzzle the file still gives its settings; the puzzle is as
    // after a start with none stored.
    StartState none = defaults;
    // Without its puzzle, the file still gives its settings; the puzzle is as after a start with
    // none stored.
    none.settings = kept.settings;
    ASSERT_EQ(kept.puzzle.nRows, 8);
    ASSERT_EQ(kept.puzzle.Large[1][1], 0);
    ASSERT_NE(kept.settings, defaults.settings);

    auto oldField = [](int r, int c, int field, int v) -> Damage {
        return [=](std::string& b) {
            std::size_t at = 17;  // a record is 18 bytes and its typed text
            // r * 3 + c because the puzzle has 3 columns; byte 8 of each record is its text
            // length.
            for (int i = 0; i < r * 3 + c; ++i) at += 18 + static_cast<std::uint8_t>(b[at + 8]);
            b[at + static_cast<std::size_t>(field)] = static_cast<char>(v);
        };
    };
    struct Case {
        const char* what;
        Damage damage;
        Outcome outcome;
    } cases[] = {
        {"entered digit 10", oldField(1, 1, kLargeField, 10), Outcome::Puzzle},
        {"puzzle difficulty 5", Int16Field(8, 5), Outcome::NoPuzzle},
        {"puzzle difficulty -2", Int16Field(8, -2), Outcome::NoPuzzle},
        {"solution digit 10", oldField(1, 1, kAcrossField, 10), Outcome::NoPuzzle},
        // Nothing follows the squares here, so a size that misses them costs the puzzle alone.
        {"negative puzzle rows", Int16Field(10, -1), Outcome::NoPuzzle},
        {"cut in the squares", [](std::string& b) { b.resize(b.size() - 30); }, Outcome::Defaults},
        {"25 puzzle columns over records for 3", Int16Field(12, 25), Outcome::Defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        c.damage(bytes);
        StartState expected = Expected(c.outcome, kept, none, defaults);
        // The only entry case damages (1, 1), so that entry alone is lost.
        if (c.outcome == Outcome::Puzzle) expected.puzzle.Large[1][1] = -1;
        ExpectSameStart(startFrom(bytes), expected);
    }
}

TEST_F(PreferencesFile, SettingsFallBackOnlyOutsideTheirRanges) {
    // Stored settings away from both their defaults and the ends of their ranges.
    auto setStoredSettings = [] {
        Preferences.Difficulty = 2;
        Preferences.nRows = 14;
        Preferences.nCols = 20;
        Preferences.UseTimer = false;
        Preferences.KeyboardMode = true;
        Preferences.SaveId = 42;
        Preferences.PrintnPages = 3;
        Preferences.PrintSize = 1;
        Preferences.PrintColor = 1;
        Preferences.ManualnRows = 12;
        Preferences.ManualnCols = 10;
        Preferences.ManualSymmetrical = 2;
        Preferences.PuzzleUsed[1][18][250] = true;
    };
    struct Case {
        const char* what;
        std::size_t offset;
        int stored;
        // A member pointer lets one table cover every int setting; expected is what the read has
        // to give for stored.
        int TPreferences::*setting;
        int expected;
    } cases[] = {
        // Just past each bound.
        {"difficulty -1", 6, -1, &TPreferences::Difficulty, 0},
        {"difficulty 5", 6, 5, &TPreferences::Difficulty, 4},
        {"Create size of 7 rows", 8, 7, &TPreferences::nRows, 10},
        {"Create size of 25 rows", 8, 25, &TPreferences::nRows, 10},
        {"Create size of 7 columns", 10, 7, &TPreferences::nCols, 12},
        {"Create size of 25 columns", 10, 25, &TPreferences::nCols, 12},
        {"save number 0", 17, 0, &TPreferences::SaveId, 1},
        {"0 print pages", 20, 0, &TPreferences::PrintnPages, 1},
        {"6 print pages", 20, 6, &TPreferences::PrintnPages, 5},
        {"print size -1", 22, -1, &TPreferences::PrintSize, 0},
        {"print size 3", 22, 3, &TPreferences::PrintSize, 2},
        {"7 manual rows", 25, 7, &TPreferences::ManualnRows, 8},
        {"25 manual rows", 25, 25, &TPreferences::ManualnRows, 8},
        {"7 manual columns", 27, 7, &TPreferences::ManualnCols, 8},
        {"25 manual columns", 27, 25, &TPreferences::ManualnCols, 8},
        {"symmetry -1", 29, -1, &TPreferences::ManualSymmetrical, 0},
        {"symmetry 3", 29, 3, &TPreferences::ManualSymmetrical, 0},
        {"print darkness -1", 31, -1, &TPreferences::PrintColor, 0},
        {"print darkness 3", 31, 3, &TPreferences::PrintColor, 0},
        // At each end: kept as stored.
        {"difficulty 0", 6, 0, &TPreferences::Difficulty, 0},
        {"difficulty 4", 6, 4, &TPreferences::Difficulty, 4},
        {"Create size of 8 rows", 8, 8, &TPreferences::nRows, 8},
        {"Create size of 24 rows", 8, 24, &TPreferences::nRows, 24},
        {"Create size of 8 columns", 10, 8, &TPreferences::nCols, 8},
        {"Create size of 24 columns", 10, 24, &TPreferences::nCols, 24},
        {"save number 1", 17, 1, &TPreferences::SaveId, 1},
        {"save number 32767", 17, 32767, &TPreferences::SaveId, 32767},
        {"1 print page", 20, 1, &TPreferences::PrintnPages, 1},
        {"5 print pages", 20, 5, &TPreferences::PrintnPages, 5},
        {"print size 0", 22, 0, &TPreferences::PrintSize, 0},
        {"print size 2", 22, 2, &TPreferences::PrintSize, 2},
        {"8 manual rows", 25, 8, &TPreferences::ManualnRows, 8},
        {"24 manual rows", 25, 24, &TPreferences::ManualnRows, 24},
        {"8 manual columns", 27, 8, &TPreferences::ManualnCols, 8},
        {"24 manual columns", 27, 24, &TPreferences::ManualnCols, 24},
        {"symmetry 0", 29, 0, &TPreferences::ManualSymmetrical, 0},
        {"symmetry 2", 29, 2, &TPreferences::ManualSymmetrical, 2},
        {"print darkness 0", 31, 0, &TPreferences::PrintColor, 0},
        {"print darkness 2", 31, 2, &TPreferences::PrintColor, 2},
        // Further out.
        {"difficulty 7", 6, 7, &TPreferences::Difficulty, 4},
        {"Create size of 6 rows", 8, 6, &TPreferences::nRows, 10},
        {"Create size of 30 rows", 8, 30, &TPreferences::nRows, 10},
        {"save number -5", 17, -5, &TPreferences::SaveId, 1},
        {"9 print pages", 20, 9, &TPreferences::PrintnPages, 5},
        {"print size -2", 22, -2, &TPreferences::PrintSize, 0},
        {"-3 manual rows", 25, -3, &TPreferences::ManualnRows, 8},
        {"40 manual columns", 27, 40, &TPreferences::ManualnCols, 8},
        {"symmetry 5", 29, 5, &TPreferences::ManualSymmetrical, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        StartUp();
        setStoredSettings();
        // A puzzle is written as well, to show that a bad setting does not cost it.
        MakePuzzle("12" + std::string(47, 'x'), 8, 8);
        ASSERT_TRUE(Preferences.WritePreferences());
        TPreferences expected = Preferences;
        // Expected: the settings as written, but for the one field this case changes.
        expected.*c.setting = c.expected;

        // The file as a whole: the manual records are those the writer lays
        // out for the stored size, which it cuts to the arrays.
        std::string bytes = ReadBytes(PrefsPath());
        // The manual tail is 12 x 10 x 3 bytes because setStoredSettings stores a 12 x 10 manual
        // grid.
        const std::size_t manualAt = bytes.size() - 12 * 10 * 3;
        SetInt16At(bytes, c.offset, c.stored);
        // The reader lays out as many manual records as the stored size, clamped to 0..kMaxGrid,
        // so the tail is rebuilt for that size: -3 manual rows gives no records, and a size past
        // kMaxGrid is cut to kMaxGrid.
        const int rows = std::clamp(Int16At(bytes, 25), 0, kMaxGrid);
        const int cols = std::clamp(Int16At(bytes, 27), 0, kMaxGrid);
        WriteBytes(PrefsPath(), bytes.substr(0, manualAt) + PatternRecords(rows, cols));

        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        StartUp();
        EXPECT_EQ(SettingsText(), SettingsText(expected));
        EXPECT_EQ(Preferences.FileId, "CVPR");
        EXPECT_TRUE(Preferences.PuzzleUsed[1][18][250]);
        EXPECT_EQ(Puzzle.nRows, 8);  // the unfinished puzzle still counts
        // The solution digit 2 from the text "12".
        EXPECT_EQ(Puzzle.Across[1][2], 2);
        // The manual grid as the file laid it out, whatever size it now shows.
        for (int row = 0; row < kMaxGrid; ++row) {
            for (int col = 0; col < kMaxGrid; ++col) {
                SCOPED_TRACE(std::to_string(row) + "," + std::to_string(col));
                const bool stored = row < rows && col < cols;
                // Stored squares read back as written; every other square reads as the border
                // black and no runs.
                ASSERT_EQ(Puzzle.ManualBlack[row][col], stored ? PatternBlack(row, col) : row == 0 || col == 0);
                ASSERT_EQ(Puzzle.ManualAcross[row][col], stored ? PatternAcross(row, col) : -1);
                ASSERT_EQ(Puzzle.ManualDown[row][col], stored ? PatternDown(row, col) : -1);
            }
        }
    }
}

TEST_F(PreferencesFile, AManualTotalOutOfRangeLosesOnlyThatTotal) {
    // Square (3, 5) of the 12 x 10 manual grid, whose totals are both typed.
    constexpr int kRow = 3, kCol = 5;
    struct Case {
        const char* what;
        bool across;
        int stored;
    } cases[] = {
        {"across 46", true, 46},     {"down 46", false, 46},     {"across -2", true, -2},
        {"down -2", false, -2},      {"across 127", true, 127},  {"down 127", false, 127},
        {"across -128", true, -128}, {"down -128", false, -128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences = TPreferences{};
        Puzzle = TPuzzle{};
        StartUp();
        MakeNonDefaultState();  // an unfinished puzzle with entries, a save number, used flags
        // Both totals are positive: (3 * 5) % 47 - 1 = 14 across and (3 + 10) % 47 - 1 = 12 down.
        ASSERT_GT(Puzzle.ManualAcross[kRow][kCol], 0);
        ASSERT_GT(Puzzle.ManualDown[kRow][kCol], 0);
        const std::string settings = SettingsText();
        const std::string puzzle = PuzzleText();
        const auto used = Preferences.PuzzleUsed;
        const auto manualBlack = Puzzle.ManualBlack;
        auto manualAcross = Puzzle.ManualAcross;
        auto manualDown = Puzzle.ManualDown;
        ASSERT_TRUE(Preferences.WritePreferences());

        std::string bytes = ReadBytes(PrefsPath());
        // The manual tail is the last 12 x 10 x 3 bytes; (3, 5) is record 3 * 10 + 5 = 35, with
        // across at +1 and down at +2.
        const std::size_t record = bytes.size() - 12 * 10 * 3 + (kRow * 10 + kCol) * 3;
        bytes[record + (c.across ? 1 : 2)] = static_cast<char>(c.stored);
        WriteBytes(PrefsPath(), bytes);
        (c.across ? manualAcross : manualDown)[kRow][kCol] = -1;

        Puzzle = TPuzzle{};
        Preferences = TPreferences{};
        StartUp();
        EXPECT_EQ(SettingsText(), settings);
        // Only the damaged total is lost: the settings, the puzzle and the used flags read back as
        // written.
        EXPECT_EQ(PuzzleText(), puzzle);
        EXPECT_EQ(Preferences.PuzzleUsed, used);
        for (int r = 0; r < 12; ++r) {
            for (int col = 0; col < 10; ++col) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(col));
                ASSERT_EQ(Puzzle.ManualBlack[r][col], manualBlack[r][col]);
                // A stored 0 reads as "no run" as well.
                auto read = [](std::int8_t v) { return v == 0 ? std::int8_t{-1} : v; };
                ASSERT_EQ(Puzzle.ManualAcross[r][col], read(manualAcross[r][col]));
                ASSERT_EQ(Puzzle.ManualDown[r][col], read(manualDown[r][col]));
            }
        }
    }
}

TEST_F(PreferencesFile, PrintColorOutsideItsRangeReadsAsZero) {
    // 3 and -1 lie outside 0..2 and read as 0; 2 lies inside and is kept.
    for (int stored : {3, -1, 2}) {
        StartUp();
        Preferences.PrintColor = 1;
        ASSERT_TRUE(Preferences.WritePreferences());
        std::string bytes = ReadBytes(PrefsPath());
        // PrintColor is the 16-bit field at offset 31.
        bytes[31] = static_cast<char>((stored >> 8) & 0xFF);
        bytes[32] = static_cast<char>(stored & 0xFF);
        WriteBytes(PrefsPath(), bytes);
        Preferences = TPreferences{};
        StartUp();
        EXPECT_EQ(Preferences.PrintColor, stored == 2 ? 2 : 0) << stored;
        // Only the bad field falls back; nRows keeps its default of 10.
        EXPECT_EQ(Preferences.nRows, 10);
    }
}
