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

// The manual grid follows the used flags: one record per square, its stored
// size cut to the arrays. Reader and writer lay it out by this same rule.
int ManualGridSide(std::int32_t stored) { return std::clamp(stored, 0, kMaxGrid); }

// A manual total as read back. A stored 0 comes back as "no run", and so does
// a total no run can have: step 2 asks again for the total of every run start
// that has none, so only that one total is lost, not the grid, the puzzle or
// the settings around it.
std::int8_t StoredManualTotal(std::int8_t stored) {
    return stored >= 1 && stored <= 45 ? stored : std::int8_t{-1};
}

// The square records as the writer lays them out. It cuts a size outside the
// arrays to them (GridRows, GridCols), so that is where the records of a stored
// size out of range are looked for. Whether they were really found there only
// shows by what follows them (SizeAsStored).
bool ReadStoredSquares(ByteReader& in, TPuzzleImage& pz, MarkCount marks) {
    TPuzzleImage laidOut;
    laidOut.nRows = std::clamp(pz.nRows, 0, kMaxGrid);
    laidOut.nCols = std::clamp(pz.nCols, 0, kMaxGrid);
    if (!ReadSquareRecords(in, laidOut, marks)) return false;
    pz.Squares = std::move(laidOut.Squares);
    return true;
}

// A size the program stores: 0 rows for no puzzle (no records, whatever the
// columns), or a grid inside the arrays. Any other was damaged, so the number
// of records read for it is only the writer's cut.
bool SizeAsStored(const TPuzzleImage& pz) {
    if (pz.nRows == 0) return true;
    return pz.nRows >= 1 && pz.nRows <= kMaxGrid && pz.nCols >= 1 && pz.nCols <= kMaxGrid;
}

// The unfinished puzzle as it is installed. An entered digit or a typed text no
// square can hold is only the player's entry, so it alone reads as none, as the
// square shows before anything is entered. Anything else the Solve tab cannot
// show loses the unfinished puzzle, but not the settings, the used flags or the
// manual grid stored after it: it reads as the stored form of "no puzzle"
// (0 rows), installed as that is, and the rest of the current puzzle stays as a
// start without a stored puzzle leaves it (Init).
void KeepShowablePuzzle(TPuzzleImage& pz, const TPuzzle& current) {
    for (TSquareRecord& s : pz.Squares) {
        if (!EnteredDigitValid(s.Large)) s.Large = -1;
        if (!TypedTextValid(s.NumStr)) s.NumStr.clear();
    }
    if (PuzzleImageValid(pz, /*puzzleRequired=*/false)) return;
    TPuzzleImage none;
    none.Difficulty = current.Difficulty;
    none.nRows = 0;
    none.nCols = current.nCols;
    none.TimeUsed = current.TimeUsed;
    none.UseTimer = current.UseTimer;
    none.ZeroIdx = current.ZeroIdx;
    none.OmitNo = current.OmitNo;
    pz = none;
}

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
    if (in.Failed() || !ReadStoredSquares(in, pz, MarkCount::Ten)) return false;

    for (auto& byClass : im.Settings.PuzzleUsed) {
        for (auto& flags : byClass) {
            for (int k = 1; k <= 250; ++k) {
                flags[static_cast<std::size_t>(k)] = layout == Layout::Current ? in.ReadBoolean() : false;
            }
        }
    }
    if (in.Failed()) return false;

    im.HasManualGrid = true;
    im.Manual.Black = ::Puzzle.ManualBlack;  // squares beyond the stored grid keep their colour
    for (int r = 0; r < kMaxGrid; ++r) {
        im.Manual.Across[r].fill(-1);
        im.Manual.Down[r].fill(-1);
    }
    // The manual records are read where the writer put them, even for a
    // stored size out of range (it falls back only afterwards); a file too
    // short for them is damaged.
    const std::int64_t manualRows = ManualGridSide(im.Settings.ManualnRows);
    const std::int64_t manualCols = ManualGridSide(im.Settings.ManualnCols);
    constexpr std::int64_t kManualRecordBytes = 3;
    if (manualRows * manualCols * kManualRecordBytes > static_cast<std::int64_t>(bytes.size() - in.Position())) {
        return false;
    }
    for (int r = 0; r < manualRows; ++r) {
        for (int c = 0; c < manualCols; ++c) {
            const bool black = in.ReadBoolean();
            const std::int8_t across = in.ReadInt8();
            const std::int8_t down = in.ReadInt8();
            im.Manual.Black[r][c] = black;
            im.Manual.Across[r][c] = StoredManualTotal(across);
            im.Manual.Down[r][c] = StoredManualTotal(down);
        }
    }
    if (in.Failed()) return false;
    // With a damaged size, the squares were read at the writer's cut. Had the
    // file held more records than that, the used flags and the manual grid
    // were read from inside them and bytes are left over (fewer, and it ran
    // out above): only a file that ends with its last manual record confirms
    // the cut.
    if (!SizeAsStored(pz) && in.Position() != bytes.size()) return false;
    FallBackOutOfRange(im.Settings);
    KeepShowablePuzzle(pz, ::Puzzle);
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
    // costs only the puzzle.
    if (in.Failed() || !ReadStoredSquares(in, pz, MarkCount::Nine)) return false;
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
