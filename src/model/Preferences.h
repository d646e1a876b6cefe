#pragma once
// The user's settings and the few values the whole program shares at run
// time. Read and written directly: Preferences.ZerosAllowed, ...
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "model/Random.h"

struct TPreferences {
    // ----- Settings (kept in the preferences file; defaults set by Init)
    std::int32_t Difficulty = 0;      // 0 Easy .. 4 Killer
    std::int32_t nRows = 0;           // Create tab size, border included
    std::int32_t nCols = 0;
    bool UseTimer = false;
    bool KeyboardMode = false;        // True keyboard entry, False mouse
    bool ZerosAllowed = false;
    std::int32_t OmitNo = 0;
    std::int32_t SaveId = 0;          // running number of the default puzzle file name
    bool PrintAns = false;
    std::int32_t PrintnPages = 0;     // 1..5
    std::int32_t PrintSize = 0;       // 0 8x10, 1 12x12, 2 12x20
    std::int32_t PrintColor = 0;      // 0..2
    bool ManualZeros = false;
    std::int32_t ManualnRows = 0;     // 8..24
    std::int32_t ManualnCols = 0;     // 8..24
    std::int32_t ManualSymmetrical = 0;  // 0 two-way, 1 free, 2 four-way
    std::int32_t SpareInt1 = 0;
    bool SpareBool1 = false;
    bool SpareBool2 = false;

    // ----- Run-time values (not settings)
    std::int32_t MainFont = 0;        // UI text size 12, 13 or 14; 0 until start-up sets it
    bool MsgResult = false;           // answer of a message nobody acts on
    bool ProgramOK = false;           // start-up completed; before that nothing is written
    TRandom RndNum;                   // the one shared random-number generator
    std::string FileId;               // signature last read from / written to the file
    // Used flags of the stored killer puzzles: PuzzleUsed[zero index 0..1][size class 0..19][number 0..250].
    std::array<std::array<std::array<bool, 251>, 20>, 2> PuzzleUsed{};

    // ----- Operations
    // Every setting to its default; no current puzzle; 8 x 8 manual grid.
    void Init();
    // Only the settings to their defaults (Init without the puzzle and manual grid).
    void DefaultSettings();
    // Start-up: reads the preferences file (or an older layout), or sets the defaults.
    void ReadPreferences();
    void ReadOldPreferencesPREF();
    void ReadOldPreferences();
    // Shut-down: writes the current layout (only once start-up has completed).
    // True when the file was written; a failure leaves the old file in place.
    bool WritePreferences();

    // The one message box: message, explanation, "O.K." and, when asked, Cancel.
    // True unless Cancel was pressed.
    static bool OKCancelMessage(const std::string& message, const std::string& explanation,
                                bool showCancel);

    // ~/library/preferences/<name>; nullopt when the home folder is unknown.
    static std::optional<std::filesystem::path> PreferencesFile(const std::string& name);
};

extern TPreferences Preferences;

// File names in the preferences folder.
inline constexpr const char* kPreferencesFileName = "com.corvane.preference";
inline constexpr const char* kOldPreferencesFileName = "com.corvane.preferences";
