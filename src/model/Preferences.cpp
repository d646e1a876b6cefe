/*
 * Holds the one shared settings object with its simplest operations: resetting to defaults,
 * dropping the current puzzle, the single message box, and locating the preferences file under
 * HOME.
 */
#include "model/Preferences.h"

#include <cstdlib>

#include "model/Puzzle.h"
#include "model/PuzzleRecords.h"
#include "model/UserInterface.h"

TPreferences Preferences;

void TPreferences::Init() {
    DefaultSettings();
    Puzzle.nRows = 0;  // no current puzzle; its squares keep what they hold
    DefaultManualGrid(Puzzle);
}

// Only the settings are set here, and run-time fields keep their values. Several defaults differ
// from the header's initializers (nRows 10, OmitNo -1, SaveId 1).
void TPreferences::DefaultSettings() {
    Difficulty = 0;
    nRows = 10;
    nCols = 12;
    UseTimer = true;
    KeyboardMode = false;
    ZerosAllowed = false;
    OmitNo = -1;
    SaveId = 1;
    PrintAns = false;
    PrintnPages = 1;
    PrintSize = 1;
    PrintColor = 0;
    ManualZeros = false;
    ManualnRows = 8;
    ManualnCols = 8;
    ManualSymmetrical = 0;
    SpareInt1 = -1;
    SpareBool1 = false;
    SpareBool2 = false;
}

bool TPreferences::OKCancelMessage(const std::string& message, const std::string& explanation,
                                   bool showCancel) {
    const bool ok = CurrentUserInterface().ShowMessage(message, explanation, showCancel);
    // With no Cancel button shown, the answer is true whatever ShowMessage returns.
    return showCancel ? ok : true;
}

std::optional<std::filesystem::path> TPreferences::PreferencesFile(const std::string& name) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(home) / "library" / "preferences" / name;
}
