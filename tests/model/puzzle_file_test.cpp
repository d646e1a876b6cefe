// Writing and reading puzzle files.
#include <sys/stat.h>

#include <cstdint>

#include "InChild.h"
#include "model_test_support.h"

namespace {

class PuzzleFile : public ModelTest {
protected:
    std::filesystem::path File(const std::string& name) const { return home / name; }

    // Writes the current puzzle through the save dialog to `name`; returns the bytes.
    std::string Save(const std::string& name) {
        ui.saveAnswer = File(name).string();
        Puzzle.WritePuzzle();
        return ReadBytes(File(name));
    }

    bool Load(const std::string& name) {
        ui.openAnswer = File(name).string();
        return Puzzle.ReadPuzzle();
    }
};

// 7 rows x 3 columns: rows 1 and 2 hold 1 2 / 3 4, the rest is black.
void MakeSmallPuzzle() {
    MakePuzzle("1234" + std::string(8, 'x'), 7, 3);
    Puzzle.TimeUsed = 300;
    Puzzle.Large[1][1] = 1;
    Puzzle.Small[1][1][7] = true;
    Puzzle.Small[2][2][2] = true;
    Puzzle.Small[2][2][5] = true;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (unsigned char b : bytes) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// One square record: black, across, down, run lengths, heads, entry, text, marks (digits 0..9).
std::string Rec(int black, int across, int down, int seqA, int seqD, int startRow, int startCol, int large,
                const std::string& text, std::initializer_list<int> marks) {
    std::string r;
    for (int v : {black, across, down, seqA, seqD, startRow, startCol, large, static_cast<int>(text.size())}) {
        r += static_cast<char>(v & 0xFF);
    }
    r += text;
    for (int d = 0; d <= 9; ++d) r += static_cast<char>(std::find(marks.begin(), marks.end(), d) != marks.end());
    return r;
}

std::string BlackRec(int across = 0, int down = 0, int seqA = 0, int seqD = 0) {
    return Rec(1, across, down, seqA, seqD, 0, 0, -1, "", {});
}

std::string SmallPuzzleGolden() {
    std::string g("Puz1CV", 6);
    g += std::string("\x00\x01\x00\x07\x00\x03\x01\x2c\x01\x00\x00\x01\x00\x00", 14);
    g += BlackRec() + BlackRec(0, 4, 0, 2) + BlackRec(0, 6, 0, 2);
    g += BlackRec(3, 0, 2, 0) + Rec(0, 1, 0, 0, 0, 0, 0, 1, "1", {7}) + Rec(0, 2, 0, 0, 0, 0, 0, -1, "", {});
    g += BlackRec(7, 0, 2, 0) + Rec(0, 3, 0, 0, 0, 0, 0, -1, "", {}) + Rec(0, 4, 0, 0, 0, 0, 0, -1, "25", {2, 5});
    for (int i = 0; i < 12; ++i) g += BlackRec();
    return g;
}

// Byte offset of square (r, c)'s record in a current-layout file.
std::size_t RecordOffset(const std::string& file, int cols, int r, int c) {
    std::size_t at = 20;
    for (int i = 0; i < r * cols + c; ++i) at += 19 + static_cast<unsigned char>(file[at + 8]);
    return at;
}

// Every field of the current puzzle's grid, for comparing whole puzzles.
std::string Snapshot() {
    return std::to_string(Puzzle.Difficulty) + "/" + std::to_string(Puzzle.nRows) + "/" +
           std::to_string(Puzzle.nCols) + "/" + std::to_string(Puzzle.TimeUsed) + "/" +
           std::to_string(Puzzle.UseTimer) + std::to_string(Puzzle.TimerStopped) + "/" +
           std::to_string(Puzzle.ZeroIdx) + "/" + std::to_string(Puzzle.OmitNo) + "|" + SquaresText();
}

}  // namespace

TEST_F(PuzzleFile, WriterProducesTheGoldenImage) {
    MakeSmallPuzzle();
    Preferences.KeyboardMode = false;  // mouse entry: texts follow the entries and marks
    Preferences.SaveId = 4;
    const std::string bytes = Save("small.dat");
    EXPECT_EQ(Hex(bytes), Hex(SmallPuzzleGolden()));
    EXPECT_EQ(ui.proposedNames, std::vector<std::string>{"CV_Medium_R7_C3_4.dat"});
    EXPECT_EQ(Preferences.SaveId, 5);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PuzzleFile, KeyboardEntryWritesMarksFromTheTypedText) {
    MakeSmallPuzzle();
    Preferences.KeyboardMode = true;
    Puzzle.ZeroIdx = 0;
    Puzzle.NumStr[1][2] = "358";   // candidates only
    Puzzle.NumStr[2][1] = "0";     // an entered 0 counts as no entry here
    Puzzle.Large[2][1] = 0;
    Puzzle.Large[2][2] = 4;        // an entry 1..9 keeps its marks (2 and 5)
    Puzzle.NumStr[2][2] = "4";
    Save("k.dat");
    EXPECT_EQ(Puzzle.Small[1][2], (std::array<bool, 10>{false, false, false, true, false, true, false, false, true, false}));
    EXPECT_EQ(Puzzle.Small[2][1], (std::array<bool, 10>{true}));
    EXPECT_TRUE(Puzzle.Small[2][2][2]);
    EXPECT_TRUE(Puzzle.Small[2][2][5]);
}

TEST_F(PuzzleFile, BothLayoutsRead) {
    // Current layout: the golden image comes back exactly.
    WriteBytes(File("golden.dat"), SmallPuzzleGolden());
    ASSERT_TRUE(Load("golden.dat"));
    EXPECT_EQ(Puzzle.nRows, 7);
    EXPECT_EQ(Puzzle.nCols, 3);
    EXPECT_EQ(Puzzle.TimeUsed, 300);
    EXPECT_EQ(Puzzle.ZeroIdx, 1);
    EXPECT_EQ(Puzzle.Large[1][1], 1);
    EXPECT_EQ(Puzzle.NumStr[2][2], "25");

    // Older layout: no zero index or OmitNo, nine marks, entered 0 = none.
    std::string old("PuzzCV", 6);
    old += std::string("\x00\x02\x00\x07\x00\x03\x00\x0a\x01\x01", 10);
    auto oldRec = [](int black, int across, int down, int seqA, int seqD, int large, const std::string& text,
                     std::initializer_list<int> marks) {
        std::string r;
        for (int v : {black, across, down, seqA, seqD, 0, 0, large, static_cast<int>(text.size())}) {
            r += static_cast<char>(v & 0xFF);
        }
        r += text;
        for (int d = 1; d <= 9; ++d) r += static_cast<char>(std::find(marks.begin(), marks.end(), d) != marks.end());
        return r;
    };
    old += oldRec(1, 0, 0, 0, 0, -1, "", {}) + oldRec(1, 0, 4, 0, 2, -1, "", {}) + oldRec(1, 0, 6, 0, 2, -1, "", {});
    old += oldRec(1, 3, 0, 2, 0, -1, "", {}) + oldRec(0, 1, 0, 0, 0, 0, "", {1, 9}) + oldRec(0, 2, 0, 0, 0, 2, "2", {});
    old += oldRec(1, 7, 0, 2, 0, -1, "", {}) + oldRec(0, 3, 0, 0, 0, 0, "", {}) + oldRec(0, 4, 0, 0, 0, 0, "", {});
    for (int i = 0; i < 12; ++i) old += oldRec(1, 0, 0, 0, 0, -1, "", {});
    WriteBytes(File("old.dat"), old);
    ASSERT_TRUE(Load("old.dat"));
    EXPECT_EQ(Puzzle.Difficulty, 2);
    EXPECT_EQ(Puzzle.TimeUsed, 10);
    EXPECT_TRUE(Puzzle.UseTimer);
    EXPECT_TRUE(Puzzle.TimerStopped);
    EXPECT_EQ(Puzzle.ZeroIdx, 1);
    EXPECT_EQ(Puzzle.OmitNo, -1);
    EXPECT_EQ(Puzzle.Large[1][1], -1);  // stored 0 = no entry
    EXPECT_EQ(Puzzle.Large[1][2], 2);
    EXPECT_EQ(Puzzle.Small[1][1], (std::array<bool, 10>{false, true, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(Puzzle.Down[0][2], 6);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PuzzleFile, LargestPuzzleRoundTripsEveryField) {
    // 24 x 24 with runs of three between black lines every fourth row and column.
    std::string text;
    for (int r = 1; r < 24; ++r) {
        for (int c = 1; c < 24; ++c) {
            text += (r % 4 == 0 || c % 4 == 0) ? 'x' : static_cast<char>('0' + (r * 7 + c * 3) % 10);
        }
    }
    MakePuzzle(text, 24, 24, /*zeroIdx=*/0);
    Preferences.KeyboardMode = true;
    Puzzle.TimeUsed = 32767;
    Puzzle.TimerStopped = true;
    Puzzle.OmitNo = -7;
    Puzzle.Difficulty = -1;
    Puzzle.NumStr[1][1] = "0123456789";  // ten characters, the most a square holds
    Puzzle.NumStr[23][23] = "9";
    Puzzle.Large[23][23] = 9;
    Puzzle.Small[23][23][3] = true;
    Puzzle.NumStr[5][6] = "47";
    Save("big.dat");
    const std::string written = Snapshot();  // after the writer's entry alignment

    Puzzle = TPuzzle{};
    ASSERT_TRUE(Load("big.dat"));
    EXPECT_EQ(Snapshot(), written);
    EXPECT_EQ(Puzzle.NumStr[1][1], "0123456789");
    EXPECT_EQ(Puzzle.TimeUsed, 32767);
}

TEST_F(PuzzleFile, LongClockTimesAreKeptAtTheSixteenBitLimit) {
    MakeSmallPuzzle();
    Puzzle.TimeUsed = 40000;  // over 11 hours: would wrap to a negative time
    const std::string bytes = Save("long.dat");
    EXPECT_EQ(bytes.substr(12, 2), std::string("\x7f\xff", 2));

    // A negative time already on disk reads as 0.
    std::string negative = SmallPuzzleGolden();
    negative[12] = '\xff';
    negative[13] = '\x00';
    WriteBytes(File("negative.dat"), negative);
    ASSERT_TRUE(Load("negative.dat"));
    EXPECT_EQ(Puzzle.TimeUsed, 0);
}

TEST_F(PuzzleFile, DamagedFilesGiveTheMessageAndKeepThePuzzle) {
    const std::string good = SmallPuzzleGolden();
    auto at = [&](int r, int c, int field) { return RecordOffset(good, 3, r, c) + static_cast<std::size_t>(field); };
    auto set = [&](std::size_t offset, std::initializer_list<int> values) {
        std::string b = good;
        for (int v : values) b[offset++] = static_cast<char>(v & 0xFF);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const char* notAPuzzle = "Error reading puzzle file.";
    const char* damaged = "Error occurred while reading puzzle file.";
    const std::vector<Case> cases = {
        {"bad signature", "Puz2CV" + good.substr(6), notAPuzzle},
        {"empty file", "", damaged},
        {"cut in the signature", good.substr(0, 3), damaged},
        {"cut in the header", good.substr(0, 11), damaged},
        {"header only", good.substr(0, 20), damaged},
        {"cut in a record", good.substr(0, 40), damaged},
        {"cut in a text", good.substr(0, at(2, 2, 10)), damaged},
        {"last byte missing", good.substr(0, good.size() - 1), damaged},
        {"25 rows", set(8, {0, 25}), damaged},
        {"25 columns", set(10, {0, 25}), damaged},
        {"0 rows", set(8, {0, 0}), damaged},
        {"6 rows", set(8, {0, 6}), damaged},
        {"0 columns", set(10, {0, 0}), damaged},
        {"negative rows", set(8, {0xff, 0xf9}), damaged},
        {"zero index 2", set(16, {0, 2}), damaged},
        {"difficulty 5", set(6, {0, 5}), damaged},
        {"difficulty -2", set(6, {0xff, 0xfe}), damaged},
        {"across total 46", set(at(1, 0, 1), {46}), damaged},
        {"down total -3", set(at(0, 1, 2), {-3}), damaged},
        {"across run past the edge", set(at(1, 0, 3), {3}), damaged},
        {"down run of 11", set(at(0, 1, 4), {11}), damaged},
        {"negative run length", set(at(0, 2, 4), {-1}), damaged},
        {"run head to the right", set(at(1, 1, 6), {1}), damaged},
        {"run head below", set(at(2, 1, 5), {2}), damaged},
        {"negative run head", set(at(1, 2, 6), {-1}), damaged},
        {"solution digit 10", set(at(1, 2, 1), {10}), damaged},
        {"entry 10", set(at(1, 2, 7), {10}), damaged},
        {"entry -2", set(at(1, 2, 7), {-2}), damaged},
        {"negative text length", set(at(1, 2, 8), {-5}), damaged},
        {"text that is not digits", set(at(2, 2, 9), {'2', 'x'}), damaged},
        {"white border square", set(at(3, 0, 0), {0}), damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The current puzzle: a different one with entries, which must survive.
        Puzzle = TPuzzle{};
        MakePuzzle("98" + std::string(12, 'x'), 8, 3);
        Puzzle.Large[1][1] = 9;
        Puzzle.TimeUsed = 77;
        const std::string before = Snapshot();
        ui.messages.clear();
        WriteBytes(File("bad.dat"), c.bytes);
        EXPECT_FALSE(Load("bad.dat"));
        EXPECT_EQ(Snapshot(), before);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].message, c.message);
        EXPECT_EQ(ui.messages[0].explanation, "Returning to previous puzzle");
        EXPECT_FALSE(ui.messages[0].showCancel);
    }
}

TEST_F(PuzzleFile, MissingFileAndCancelledDialogs) {
    MakeSmallPuzzle();
    const std::string before = Snapshot();
    ui.openAnswer = std::nullopt;
    EXPECT_FALSE(Puzzle.ReadPuzzle());
    EXPECT_TRUE(ui.messages.empty());

    ui.openAnswer = File("does-not-exist.dat").string();
    EXPECT_FALSE(Puzzle.ReadPuzzle());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Error occurred while reading puzzle file.");
    EXPECT_EQ(Snapshot(), before);

    // A cancelled save writes nothing and keeps the running number.
    Preferences.SaveId = 3;
    ui.saveAnswer = std::nullopt;
    Puzzle.WritePuzzle();
    EXPECT_EQ(Preferences.SaveId, 3);
    EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST_F(PuzzleFile, FailedWriteKeepsTheOldFileAndSaysSo) {
    MakeSmallPuzzle();
    // The target's folder does not exist: nothing can be written there.
    ui.saveAnswer = (home / "missing" / "p.dat").string();
    Puzzle.WritePuzzle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Error while writing puzzle file.");
    EXPECT_EQ(ui.messages[0].explanation, "Puzzle file has not been written");

    // The target is a folder: the rename fails and the folder stays as it was.
    ui.messages.clear();
    std::filesystem::create_directories(File("taken.dat") / "inside");
    ui.saveAnswer = File("taken.dat").string();
    Puzzle.WritePuzzle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(File("taken.dat") / "inside"));

    // The target is a pipe (or a device): no file to replace, so the save
    // fails and the pipe is still there, not a file in its place.
    ui.messages.clear();
    ASSERT_EQ(::mkfifo(File("pipe.dat").c_str(), 0600), 0);
    ui.saveAnswer = File("pipe.dat").string();
    Puzzle.WritePuzzle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_fifo(File("pipe.dat")));

    // A successful save replaces an old file whole and leaves no temporary behind.
    ui.messages.clear();
    WriteBytes(File("over.dat"), std::string(5000, 'z'));
    EXPECT_EQ(Save("over.dat").size(), SmallPuzzleGolden().size());
    EXPECT_TRUE(ui.messages.empty());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home)) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

// Saving as a user for whom permissions hold (not root): a file its owner
// made read-only is refused with that reason and left as it was; a folder
// that cannot be written gives the usual words, though the system's cause
// (EACCES) is the same, whether the file is there or not; a writable file is
// saved over.
TEST_F(PuzzleFile, AReadOnlyFileIsRefusedAndTheMessageSaysSo) {
    namespace fs = std::filesystem;
    MakeSmallPuzzle();
    struct Case {
        fs::path file;
        fs::perms mode;
        std::string shown;  // the message and its explanation; "" for none
    };
    const UnprivilegedTargets targets(home, ".dat", "old");
    ASSERT_TRUE(targets.Ready());
    const Case cases[] = {
        {targets.readOnly, UnprivilegedTargets::kReadOnly,
         "Error while writing puzzle file. / Puzzle file has not been written: the file is read-only."},
        {targets.inClosedFolder, UnprivilegedTargets::kWritable,
         "Error while writing puzzle file. / Puzzle file has not been written"},
        // No file there, so none that is read-only; none is made.
        {targets.newInClosedFolder, fs::perms::unknown,
         "Error while writing puzzle file. / Puzzle file has not been written"},
        {targets.writable, UnprivilegedTargets::kWritable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string shown = InChild(
            [&] {
                ui.saveAnswer = c.file.string();
                Puzzle.WritePuzzle();
                std::string all;
                for (const ShownMessage& m : ui.messages) all += m.message + " / " + m.explanation;
                return all;
            },
            /*unprivileged=*/true);
        EXPECT_EQ(shown, c.shown);
        const std::string before = c.mode == fs::perms::unknown ? "" : "old";
        EXPECT_EQ(ReadBytes(c.file), c.shown.empty() ? SmallPuzzleGolden() : before);
        EXPECT_EQ(fs::status(c.file).permissions(), c.mode);
    }
}

// Saving over a file replaces its contents and nothing else of it.
TEST_F(PuzzleFile, SavingOverAFileKeepsWhatTheFileWas) {
    namespace fs = std::filesystem;
    MakeSmallPuzzle();
    const std::string golden = SmallPuzzleGolden();
    auto regularFiles = [&](const fs::path& folder) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder)) n += e.is_regular_file() && !e.is_symlink();
        return n;
    };

    // Permissions, whatever they were.
    for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                           fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(mode));
        WriteBytes(File("private.dat"), "old");
        fs::permissions(File("private.dat"), mode);
        EXPECT_EQ(Save("private.dat"), golden);
        EXPECT_EQ(fs::status(File("private.dat")).permissions(), mode);
    }

    // A symbolic link, relative or absolute, is written through to its file.
    fs::create_directories(home / "store");
    for (const fs::path& to : {fs::path("store") / "real.dat", home / "store" / "real.dat"}) {
        SCOPED_TRACE(to.string());
        WriteBytes(home / "store" / "real.dat", "old");
        fs::remove(File("link.dat"));
        fs::create_symlink(to, File("link.dat"));
        EXPECT_EQ(Save("link.dat"), golden);
        EXPECT_TRUE(fs::is_symlink(File("link.dat")));
        EXPECT_EQ(ReadBytes(home / "store" / "real.dat"), golden);
    }
    EXPECT_EQ(regularFiles(home / "store"), 1);  // no temporary file left beside it

    // A link to a file not there yet makes that file.
    fs::create_symlink(fs::path("store") / "new.dat", File("dangling.dat"));
    EXPECT_EQ(Save("dangling.dat"), golden);
    EXPECT_TRUE(fs::is_symlink(File("dangling.dat")));
    EXPECT_EQ(ReadBytes(home / "store" / "new.dat"), golden);

    // A loop of links cannot be saved and is left as it was.
    fs::create_symlink("loop-b.dat", File("loop-a.dat"));
    fs::create_symlink("loop-a.dat", File("loop-b.dat"));
    ui.messages.clear();
    ui.saveAnswer = File("loop-a.dat").string();
    Puzzle.WritePuzzle();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].message, "Error while writing puzzle file.");
    EXPECT_TRUE(fs::is_symlink(File("loop-a.dat")));

    // A long name the folder takes is saved, new and over an old file.
    const std::string longName = std::string(246, 'n') + ".dat";
    ASSERT_EQ(longName.size(), 250u);
    fs::create_directories(home / "long");
    ui.messages.clear();
    EXPECT_EQ(Save("long/" + longName), golden);
    EXPECT_EQ(Save("long/" + longName), golden);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(regularFiles(home / "long"), 1);
}

TEST_F(PuzzleFile, DefaultNames) {
    struct Case { int difficulty, rows, cols, saveId; const char* name; } cases[] = {
        {0, 10, 12, 1, "CV_Easy_R10_C12_1.dat"},      {1, 10, 12, 3, "CV_Medium_R10_C12_3.dat"},
        {2, 14, 20, 12, "CV_Hard_R14_C20_12.dat"},    {3, 8, 8, 2, "CV_Advanced_R8_C8_2.dat"},
        {4, 12, 14, 7, "CV_Killer_R12_C14_7.dat"},    {-1, 12, 14, 1, "CV_R12_C14_1.dat"},
        {9, 8, 10, 5, "CV_R8_C10_5.dat"},
    };
    for (const Case& c : cases) {
        Puzzle.Difficulty = c.difficulty;
        Puzzle.nRows = c.rows;
        Puzzle.nCols = c.cols;
        Preferences.SaveId = c.saveId;
        EXPECT_EQ(Puzzle.DefaultFileName(), c.name);
    }
}
