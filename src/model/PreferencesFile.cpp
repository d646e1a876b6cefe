// The preferences file: settings, the unfinished puzzle, the used flags of the
// stored puzzles and the manual-input grid, kept between runs.
#include <algorithm>
#include <limits>
#include <utility>

#include "model/BinaryFile.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/PuzzleRecords.h"

namespace {

constexpr std::string_view kSignature = "CVPR";
constexpr std::string_view kPreviousSignature = "PREF";

// The settings block of the current and previous layouts, in file order. The same
// list drives reading (ByteReader) and writing (ByteWriter).
template <typename IO, typename Prefs>
void SettingsFields(IO& io, Prefs& p) {
    io.Int16(p.Difficulty);
    io.Int16(p.nRows);
    io.Int16(p.nCols);
    io.Boolean(p.UseTimer);
    io.Boolean(p.KeyboardMode);
    io.Boolean(p.ZerosAllowed);
    io.Int16(p.OmitNo);
    io.Int16(p.SaveId);
    io.Boolean(p.PrintAns);
    io.Int16(p.PrintnPages);
    io.Int16(p.PrintSize);
    io.Boolean(p.ManualZeros);
    io.Int16(p.ManualnRows);
    io.Int16(p.ManualnCols);
    io.Int16(p.ManualSymmetrical);
    io.Int16(p.PrintColor);
    io.Int16(p.SpareInt1);
    io.Boolean(p.SpareBool1);
    io.Boolean(p.SpareBool2);
}

// What a stored setting outside its range reads as. These values only pick a
// button, a size or a count, so one out of range is no reason to doubt the rest
// of the file: it reads as the setting's default, or as the nearest end of its
// range where that is the nearest choice the control offers (the difficulty,
// the print pages and the print size), and everything else still counts.
enum class Fallback { Default, Nearest };

struct TSettingRange {
    std::int32_t TPreferences::*setting;
    std::int32_t lo;
    std::int32_t hi;
    Fallback fallback;
};

constexpr TSettingRange kSettingRanges[] = {
    {&TPreferences::Difficulty, 0, 4, Fallback::Nearest},
    {&TPreferences::nRows, 8, kMaxGrid, Fallback::Default},
    {&TPreferences::nCols, 8, kMaxGrid, Fallback::Default},
    {&TPreferences::SaveId, 1, std::numeric_limits<std::int16_t>::max(), Fallback::Default},
    {&TPreferences::PrintnPages, 1, 5, Fallback::Nearest},
    {&TPreferences::PrintSize, 0, 2, Fallback::Nearest},
    {&TPreferences::ManualnRows, 8, kMaxGrid, Fallback::Default},
    {&TPreferences::ManualnCols, 8, kMaxGrid, Fallback::Default},
    {&TPreferences::ManualSymmetrical, 0, 2, Fallback::Default},
    {&TPreferences::PrintColor, 0, 2, Fallback::Default},
};

void FallBackOutOfRange(TPreferences& p) {
    static const TPreferences defaults = [] {
        TPreferences d;
        d.DefaultSettings();
        return d;
    }();
    for (const TSettingRange& s : kSettingRanges) {
        std::int32_t& v = p.*s.setting;
        if (v >= s.lo && v <= s.hi) continue;
        v = s.fallback == Fallback::Nearest ? std::clamp(v, s.lo, s.hi) : defaults.*s.setting;
    }
}

// What follows the square records: the used flags (current layout only),
// then one record per square of the manual grid, its stored size cut to the
// arrays. Reader and writer lay it out by these same rules.
constexpr std::size_t kUsedFlagBytes = 2 * 20 * 250;
constexpr std::size_t kManualRecordBytes = 3;
int ManualGridSide(std::int32_t stored) { return std::clamp(stored, 0, kMaxGrid); }

// A manual total as read back. A stored 0 comes back as "no run", and so does
// a total no run can have: step 2 asks again for the total of every run start
// that has none, so only that one total is lost, not the grid, the puzzle or
// the settings around it.
std::int8_t StoredManualTotal(std::int8_t stored) {
    return stored >= 1 && stored <= 45 ? stored : std::int8_t{-1};
}

// An entered digit or a typed text no square can hold is only the player's
// entry, so it alone reads as none, as the square shows before anything is
// entered.
void ClearBadEntries(TPuzzleImage& pz) {
    for (TSquareRecord& s : pz.Squares) {
        if (!EnteredDigitValid(s.Large)) s.Large = -1;
        if (!TypedTextValid(s.NumStr)) s.NumStr.clear();
    }
}

// The stored form of "no puzzle" (0 rows), installed as that is: the rest of
// the current puzzle stays as a start without a stored puzzle leaves it (Init).
TPuzzleImage StoredNoPuzzle(const TPuzzle& current) {
    TPuzzleImage none;
    none.Difficulty = current.Difficulty;
    none.nRows = 0;
    none.nCols = current.nCols;
    none.TimeUsed = current.TimeUsed;
    none.UseTimer = current.UseTimer;
    none.ZeroIdx = current.ZeroIdx;
    none.OmitNo = current.OmitNo;
    return none;
}

// The unfinished puzzle as it is installed. Anything but an entry that the
// Solve tab cannot show loses the unfinished puzzle, but not the settings, the
// used flags or the manual grid stored after it.
void KeepShowablePuzzle(TPuzzleImage& pz, const TPuzzle& current) {
    ClearBadEntries(pz);
    if (!PuzzleImageValid(pz, /*puzzleRequired=*/false)) pz = StoredNoPuzzle(current);
}

// Records the writer could have laid out: a grid the Solve tab can show, with
// no entry that a square cannot hold (the program never makes one).
bool AsWritten(const TPuzzleImage& pz) {
    return pz.nRows >= 1 && pz.nCols >= 1 && PuzzleImageValid(pz, /*puzzleRequired=*/false);
}

// The bytes of the current and previous layouts from the square records on.
// The used flags and the manual grid end the file, and their length follows
// from the layout and the manual size alone, so they are always looked for
// where the file ends. The square records lie between the header and them.
class SquaresBeforeTail {
public:
    SquaresBeforeTail(std::string_view bytes, std::size_t squaresAt, std::size_t tailAt)
        : bytes_(bytes), squaresAt_(squaresAt), tailAt_(tailAt) {}

    // Where the square records meet what follows them.
    enum class Fit {
        Exact,      // the stored size's records end where the tail begins: pz holds them
        Misplaced,  // the puzzle's size or one record's length is damaged: only the puzzle is lost
        None,       // the file does not end where its parts do: nothing after the header can be found
    };

    // A changed size or text length leaves the file as long as it was, so the
    // tail is still where the file ends; each is known by the records it
    // leaves before the tail. A file cut or made longer, or a wrong manual
    // size, leaves the records whole but not ending at the tail: then nothing
    // after the header can be found.
    Fit Place(TPuzzleImage& pz) const {
        // The writer cuts a size outside the arrays to them (GridRows,
        // GridCols), so that is where the records of such a size are looked
        // for; the puzzle itself is then dropped (KeepShowablePuzzle).
        TPuzzleImage laidOut = pz;
        laidOut.nRows = std::clamp(pz.nRows, 0, kMaxGrid);
        laidOut.nCols = std::clamp(pz.nCols, 0, kMaxGrid);
        std::size_t end = 0;
        const bool read = ReadAt(laidOut, end);
        if (read && end == tailAt_) {
            pz.Squares = std::move(laidOut.Squares);
            return Fit::Exact;
        }
        // A damaged size: the bytes before the tail are whole records that
        // make a puzzle as wide or as high as the stored one.
        const std::vector<int> counts = RecordsEndingAtTail();
        if (counts[0] > 0 && IsAStoredSide(pz, counts[0])) return Fit::Misplaced;
        // A puzzle as the program stores it whose records do not end at the
        // tail: the file is cut or longer, or its manual size is wrong.
        if (read && AsWritten(laidOut)) return Fit::None;
        // No records at all: a damaged size over a file without a puzzle.
        if (tailAt_ == squaresAt_) return Fit::Misplaced;
        // One typed text's length byte damaged: with that length put right,
        // the records of the stored size end where the tail begins.
        if (OneTextLengthOff(pz, counts)) return Fit::Misplaced;
        return Fit::None;
    }

private:
    // A square record with ten pencil marks: 19 bytes and its typed text,
    // whose length is its ninth byte.
    static constexpr std::size_t kRecordBytes = 19;
    static constexpr std::size_t kTextLengthAt = 8;

    // Reads pz.nRows x pz.nCols records from the first square record on.
    bool ReadAt(TPuzzleImage& pz, std::size_t& end) const {
        ByteReader in(bytes_.substr(squaresAt_));
        if (!ReadSquareRecords(in, pz, MarkCount::Ten)) return false;
        end = squaresAt_ + in.Position();
        return true;
    }

    // The record starting at `at` ends at the returned offset, or 0 when it
    // cannot be whole before the tail.
    std::size_t RecordEnd(std::size_t at) const {
        if (tailAt_ - at < kRecordBytes) return 0;
        const int n = static_cast<std::int8_t>(bytes_[at + kTextLengthAt]);
        if (n < 0) return 0;
        const std::size_t end = at + kRecordBytes + static_cast<std::size_t>(n);
        return end <= tailAt_ ? end : 0;
    }

    // For every offset from the first square record to the tail: how many
    // whole records read from there end exactly where the tail begins (-1
    // when they do not).
    std::vector<int> RecordsEndingAtTail() const {
        std::vector<int> counts(tailAt_ - squaresAt_ + 1, -1);
        counts[tailAt_ - squaresAt_] = 0;
        for (std::size_t at = tailAt_; at-- > squaresAt_;) {
            const std::size_t end = RecordEnd(at);
            if (end != 0 && counts[end - squaresAt_] >= 0) counts[at - squaresAt_] = counts[end - squaresAt_] + 1;
        }
        return counts;
    }

    // True when `records` records make a puzzle with the stored number of
    // columns or of rows.
    bool IsAStoredSide(const TPuzzleImage& pz, int records) const {
        auto shows = [&](int rows, int cols) {
            if (rows < 1 || rows > kMaxGrid || cols < 1 || cols > kMaxGrid || rows * cols != records) return false;
            TPuzzleImage grid = pz;
            grid.nRows = rows;
            grid.nCols = cols;
            std::size_t end = 0;
            return ReadAt(grid, end) && AsWritten(grid);
        };
        return (pz.nCols >= 1 && shows(records / pz.nCols, pz.nCols)) ||
               (pz.nRows >= 1 && shows(pz.nRows, records / pz.nRows));
    }

    // True when the stored size is one inside the arrays and one record's
    // text length, put right, makes its records end where the tail begins.
    bool OneTextLengthOff(const TPuzzleImage& pz, const std::vector<int>& counts) const {
        if (pz.nRows < 1 || pz.nRows > kMaxGrid || pz.nCols < 1 || pz.nCols > kMaxGrid) return false;
        const int records = pz.nRows * pz.nCols;
        std::size_t at = squaresAt_;
        // The records before the damaged one read as stored.
        for (int k = 0; k < records; ++k) {
            for (std::size_t n = 0; n <= 127 && at + kRecordBytes + n <= tailAt_; ++n) {
                if (counts[at + kRecordBytes + n - squaresAt_] == records - k - 1) return true;
            }
            at = RecordEnd(at);
            if (at == 0) return false;
        }
        return false;
    }

    std::string_view bytes_;
    std::size_t squaresAt_;
    std::size_t tailAt_;
};

struct TManualGrid {
    TSquares<bool> Black{};
    TSquares<std::int8_t> Across{};
    TSquares<std::int8_t> Down{};
};

// Everything a preferences file holds, decoded and checked before any of it is used.
struct TPrefsImage {
    TPreferences Settings;  // settings and used flags; run-time values copied from the current ones
    TPuzzleImage Puzzle;
    bool HasManualGrid = false;
    TManualGrid Manual;
};

enum class Layout { Current, Previous };

bool DecodeCurrentOrPrevious(std::string_view bytes, Layout layout, TPrefsImage& im) {
    ByteReader in(bytes);
    const int n = in.ReadInt16();
    im.Settings.FileId = in.Read(n);
    SettingsFields(in, im.Settings);
    if (in.Failed()) return false;

    TPuzzleImage& pz = im.Puzzle;
    pz.Difficulty = in.ReadInt16();
    pz.nRows = in.ReadInt16();
    pz.nCols = in.ReadInt16();
    pz.TimeUsed = std::max<std::int32_t>(in.ReadInt16(), 0);
    pz.UseTimer = in.ReadBoolean();
    pz.ZeroIdx = in.ReadInt16();
    pz.OmitNo = in.ReadInt16();
    if (in.Failed()) return false;

    // The used flags and the manual grid end the file, and their length
    // follows from the layout and the settings alone.
    const int manualRows = ManualGridSide(im.Settings.ManualnRows);
    const int manualCols = ManualGridSide(im.Settings.ManualnCols);
    const std::size_t tailBytes = (layout == Layout::Current ? kUsedFlagBytes : 0) +
                                  static_cast<std::size_t>(manualRows * manualCols) * kManualRecordBytes;
    if (bytes.size() < in.Position() + tailBytes) return false;
    const std::size_t tailAt = bytes.size() - tailBytes;
    bool keepPuzzle = true;
    switch (SquaresBeforeTail(bytes, in.Position(), tailAt).Place(pz)) {
        case SquaresBeforeTail::Fit::Exact: break;
        case SquaresBeforeTail::Fit::Misplaced: keepPuzzle = false; break;
        case SquaresBeforeTail::Fit::None: return false;
    }

    ByteReader tail(bytes.substr(tailAt));
    for (auto& byClass : im.Settings.PuzzleUsed) {
        for (auto& flags : byClass) {
            for (int k = 1; k <= 250; ++k) {
                flags[static_cast<std::size_t>(k)] = layout == Layout::Current ? tail.ReadBoolean() : false;
            }
        }
    }

    im.HasManualGrid = true;
    im.Manual.Black = ::Puzzle.ManualBlack;  // squares beyond the stored grid keep their colour
    for (int r = 0; r < kMaxGrid; ++r) {
        im.Manual.Across[r].fill(-1);
        im.Manual.Down[r].fill(-1);
    }
    for (int r = 0; r < manualRows; ++r) {
        for (int c = 0; c < manualCols; ++c) {
            im.Manual.Black[r][c] = tail.ReadBoolean();
            im.Manual.Across[r][c] = StoredManualTotal(tail.ReadInt8());
            im.Manual.Down[r][c] = StoredManualTotal(tail.ReadInt8());
        }
    }
    if (tail.Failed()) return false;
    FallBackOutOfRange(im.Settings);
    if (keepPuzzle) {
        KeepShowablePuzzle(pz, ::Puzzle);
    } else {
        pz = StoredNoPuzzle(::Puzzle);
    }
    return true;
}

bool DecodeOldest(std::string_view bytes, TPrefsImage& im) {
    ByteReader in(bytes);
    TPreferences& s = im.Settings;
    // Every setting the oldest layout does not hold takes its default.
    s.DefaultSettings();
    s.Difficulty = in.ReadInt16();
    s.nRows = in.ReadInt16();
    s.nCols = in.ReadInt16();
    s.UseTimer = in.ReadBoolean();
    s.KeyboardMode = in.ReadBoolean();
    FallBackOutOfRange(s);

    TPuzzleImage& pz = im.Puzzle;
    pz.Difficulty = in.ReadInt16();
    pz.nRows = in.ReadInt16();
    pz.nCols = in.ReadInt16();
    pz.TimeUsed = std::max<std::int32_t>(in.ReadInt16(), 0);
    pz.UseTimer = in.ReadBoolean();
    pz.ZeroIdx = 1;
    pz.OmitNo = -1;
    // Nothing follows the squares in this layout, so a size out of range
    // costs only the puzzle. The writer cuts such a size to the arrays, so
    // that is where its records are looked for.
    TPuzzleImage laidOut;
    laidOut.nRows = std::clamp(pz.nRows, 0, kMaxGrid);
    laidOut.nCols = std::clamp(pz.nCols, 0, kMaxGrid);
    if (in.Failed() || !ReadSquareRecords(in, laidOut, MarkCount::Nine)) return false;
    pz.Squares = std::move(laidOut.Squares);
    for (auto& byClass : s.PuzzleUsed) {
        for (auto& flags : byClass) std::fill(flags.begin() + 1, flags.end(), false);
    }
    // The 8 x 8 default manual grid.
    im.HasManualGrid = false;
    KeepShowablePuzzle(pz, ::Puzzle);
    return true;
}

void Commit(TPreferences& target, const TPrefsImage& im) {
    target = im.Settings;
    InstallPuzzleImage(Puzzle, im.Puzzle, /*withTimerStopped=*/false);
    if (im.HasManualGrid) {
        Puzzle.ManualBlack = im.Manual.Black;
        Puzzle.ManualAcross = im.Manual.Across;
        Puzzle.ManualDown = im.Manual.Down;
    } else {
        DefaultManualGrid(Puzzle);
    }
}

void BlackManualBorder() {
    for (int i = 0; i < kMaxGrid; ++i) {
        Puzzle.ManualBlack[0][i] = true;
        Puzzle.ManualBlack[i][0] = true;
    }
}

// Every reader ends here: a file that decoded whole is installed (with what
// fell back or was dropped in it), a file whose fields cannot all be found
// gives the defaults, and the manual grid's border is black either way.
void InstallOrDefaults(TPreferences& target, const TPrefsImage* decoded) {
    if (decoded) {
        Commit(target, *decoded);
    } else {
        target.Init();
    }
    BlackManualBorder();
}

std::optional<std::string> ReadPreferencesBytes(const char* name) {
    const std::optional<std::filesystem::path> path = TPreferences::PreferencesFile(name);
    if (!path) return std::nullopt;
    return ReadFileBytes(*path);
}

std::string EncodePreferences(const TPreferences& prefs, const TPuzzle& p) {
    ByteWriter out;
    out.WriteInt16(static_cast<std::int32_t>(kSignature.size()));
    out.Write(kSignature);
    TPreferences settings = prefs;
    settings.SaveId = std::min(settings.SaveId, 32767);  // beyond 16 bits it would turn negative
    SettingsFields(out, settings);
    out.WriteInt16(p.Difficulty);
    out.WriteInt16(p.nRows);
    out.WriteInt16(p.nCols);
    out.WriteInt16(std::clamp(p.TimeUsed, 0, 32767));
    out.WriteBoolean(p.UseTimer);
    out.WriteInt16(p.ZeroIdx);
    out.WriteInt16(p.OmitNo);
    WriteSquareRecords(out, p);
    for (const auto& byClass : prefs.PuzzleUsed) {
        for (const auto& flags : byClass) {
            for (int k = 1; k <= 250; ++k) out.WriteBoolean(flags[static_cast<std::size_t>(k)]);
        }
    }
    const int manualRows = ManualGridSide(prefs.ManualnRows);
    const int manualCols = ManualGridSide(prefs.ManualnCols);
    for (int r = 0; r < manualRows; ++r) {
        for (int c = 0; c < manualCols; ++c) {
            out.WriteBoolean(p.ManualBlack[r][c]);
            out.WriteInt8(p.ManualAcross[r][c]);
            out.WriteInt8(p.ManualDown[r][c]);
        }
    }
    return out.Bytes();
}

}  // namespace

void TPreferences::ReadPreferences() {
    const std::optional<std::string> bytes = ReadPreferencesBytes(kPreferencesFileName);
    if (!bytes) {
        InstallOrDefaults(*this, nullptr);
        return;
    }
    ByteReader in(*bytes);
    const int n = in.ReadInt16();
    const std::string signature = in.Read(n);
    if (in.Failed()) {
        InstallOrDefaults(*this, nullptr);
        return;
    }
    FileId = signature;
    if (signature == kPreviousSignature) {
        ReadOldPreferencesPREF();
        return;
    }
    if (signature != kSignature) {
        ReadOldPreferences();
        return;
    }
    TPrefsImage im{*this, {}, false, {}};
    const bool decoded = DecodeCurrentOrPrevious(*bytes, Layout::Current, im);
    InstallOrDefaults(*this, decoded ? &im : nullptr);
}

void TPreferences::ReadOldPreferencesPREF() {
    const std::optional<std::string> bytes = ReadPreferencesBytes(kPreferencesFileName);
    TPrefsImage im{*this, {}, false, {}};
    const bool decoded = bytes && DecodeCurrentOrPrevious(*bytes, Layout::Previous, im);
    InstallOrDefaults(*this, decoded ? &im : nullptr);
}

void TPreferences::ReadOldPreferences() {
    const std::optional<std::string> bytes = ReadPreferencesBytes(kOldPreferencesFileName);
    TPrefsImage im{*this, {}, false, {}};
    const bool decoded = bytes && DecodeOldest(*bytes, im);
    InstallOrDefaults(*this, decoded ? &im : nullptr);
}

bool TPreferences::WritePreferences() {
    if (!ProgramOK) return false;
    const std::optional<std::filesystem::path> path = PreferencesFile(kPreferencesFileName);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(path->parent_path(), ec);
    FileId = std::string(kSignature);
    return ReplaceFileAtomically(*path, EncodePreferences(*this, Puzzle));
}
