/*
 * SetUp builds the fixed tables, resets the global Puzzle and Preferences, installs a
 * ScriptedUserInterface and points HOME at an empty temporary folder, and TearDown undoes each of
 * these in turn. The scripted user answers file dialogs and message boxes from fields a test sets
 * in advance and records what it was asked. ReadBytes and WriteBytes move whole files as raw
 * bytes. SquaresText flattens the current grid into one text for comparison, and MakePuzzle sets a
 * puzzle's scalars before handing its solution text to GetManual.
 */
#pragma once
// Shared fixtures of the model tests: a scripted user, a temporary home folder
// and fresh module state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempHome.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"

struct ShownMessage {
    std::string message;
    std::string explanation;
    bool showCancel;
};

class ScriptedUserInterface : public UserInterface {
public:
    // Records each proposed default name, then returns saveAnswer as the test set it; saveAnswer
    // is empty unless a test sets it.
    std::optional<std::string> ChooseSaveFile(const std::string& defaultName) override {
        proposedNames.push_back(defaultName);
        return saveAnswer;
    }
    std::optional<std::string> ChooseOpenFile() override { return openAnswer; }
    // Every message is recorded, and messageAnswer is returned whatever showCancel is, so what a
    // box without Cancel reports is left to the caller.
    bool ShowMessage(const std::string& message, const std::string& explanation, bool showCancel) override {
        messages.push_back({message, explanation, showCancel});
        return messageAnswer;
    }

    std::optional<std::string> saveAnswer;
    std::optional<std::string> openAnswer;
    bool messageAnswer = true;
    std::vector<std::string> proposedNames;
    std::vector<ShownMessage> messages;
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    // Reads the whole file; a missing file gives an empty string because the stream never yields a
    // character.
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    // Parent folders are created first so a test can place a file where no folder exists yet;
    // trunc drops any older, longer contents.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Fresh Puzzle and Preferences, a scripted user and HOME pointed at an empty
// temporary folder for every test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        KakuroCreate::BuildFixedTables();
        // Resetting the globals keeps state from leaking between tests.
        Puzzle = TPuzzle{};
        Preferences = TPreferences{};
        InstallUserInterface(&ui);
        // HOME is saved before UseFreshHome changes it so that TearDown can restore it; if HOME
        // was unset, nothing is restored.
        const char* oldHome = std::getenv("HOME");
        if (oldHome != nullptr) savedHome = oldHome;
        home = UseFreshHome("corvane-model");
    }
    void TearDown() override {
        // Uninstalled first so the installed pointer does not outlive ui, which is destroyed with
        // the fixture.
        InstallUserInterface(nullptr);
        if (savedHome) setenv("HOME", savedHome->c_str(), 1);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(home, ec);
    }

    std::filesystem::path PrefsFolder() const { return home / "library" / "preferences"; }
    // The current preferences file; OldPrefsPath is where a file of the oldest layout lies beside
    // it.
    std::filesystem::path PrefsPath() const { return PrefsFolder() / "com.corvane.preference"; }
    std::filesystem::path OldPrefsPath() const { return PrefsFolder() / "com.corvane.preferences"; }

    ScriptedUserInterface ui;
    std::filesystem::path home;
    std::optional<std::string> savedHome;
};

// Every field of every square of the current puzzle, for comparing grids.
inline std::string SquaresText() {
    std::string s;
    for (int r = 0; r < Puzzle.nRows; ++r) {
        for (int c = 0; c < Puzzle.nCols; ++c) {
            // Fields are separated by commas and squares end in ';', so a field read into the
            // wrong place shows as a different text.
            s += std::to_string(Puzzle.Black[r][c]) + "," + std::to_string(Puzzle.Across[r][c]) + "," +
                 std::to_string(Puzzle.Down[r][c]) + "," + std::to_string(Puzzle.SeqAcross[r][c]) + "," +
                 std::to_string(Puzzle.SeqDown[r][c]) + "," + std::to_string(Puzzle.StartRow[r][c]) + "," +
                 std::to_string(Puzzle.StartCol[r][c]) + "," + std::to_string(Puzzle.Large[r][c]) + "," +
                 Puzzle.NumStr[r][c] + ",";
            // The small marks follow as one '1' or '0' per mark.
            for (bool m : Puzzle.Small[r][c]) s += m ? '1' : '0';
            s += ';';
        }
    }
    return s;
}

// A small valid puzzle built through the manual builder: rows x cols with the
// given solution text, difficulty 1, keyboard-neutral entries.
inline void MakePuzzle(const std::string& solution, int rows, int cols, int zeroIdx = 1) {
    // GetManual does not set the size or these scalars, so they are set here first.
    Puzzle.nRows = rows;
    Puzzle.nCols = cols;
    Puzzle.Difficulty = 1;
    Puzzle.ZeroIdx = zeroIdx;
    Puzzle.UseTimer = true;
    Puzzle.TimeUsed = 0;
    Puzzle.OmitNo = 0;
    Puzzle.GetManual(solution, rows, cols);
}
