// The puzzle file: one puzzle with the player's progress.
#include <algorithm>
#include <cerrno>
#include <climits>

#include "model/BinaryFile.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/PuzzleRecords.h"
#include "model/UserInterface.h"

namespace {

// Written at the start of every save; files opening with it carry ten pencil marks per square,
// plus ZeroIdx and OmitNo in the header.
constexpr std::string_view kSignature = "Puz1CV";
// Accepted on reading only: nine pencil marks per square and no ZeroIdx or OmitNo fields.
constexpr std::string_view kOlderSignature = "PuzzCV";

// Brings typed text and pencil marks into line with the entry mode, so the file
// holds both forms whichever mode reads it back.
void AlignEntries(TPuzzle& p, bool keyboardMode) {
    const int rows = GridRows(p);
    const int cols = GridCols(p);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (p.Black[r][c]) continue;
            auto& marks = p.Small[r][c];
            std::string& text = p.NumStr[r][c];
            // Outside keyboard mode the text is rebuilt from the entered digit if there is one,
            // otherwise from the marked digits in ascending order; marks 2 and 5 give "25".
            if (!keyboardMode) {
                if (p.Large[r][c] >= 0) {
                    text = std::to_string(p.Large[r][c]);
                } else {
                    text.clear();
                    for (int d = 0; d <= 9; ++d) {
                        if (marks[static_cast<std::size_t>(d)]) text += static_cast<char>('0' + d);
                    }
                }
            } else if (p.Large[r][c] <= 0) {
                for (int d = 0; d <= 9; ++d) {
                    marks[static_cast<std::size_t>(d)] = text.find(static_cast<char>('0' + d)) != std::string::npos;
                }
            }
        }
    }
}

std::string EncodePuzzle(const TPuzzle& p) {
    ByteWriter out;
    out.Write(kSignature);
    // The field order must match DecodePuzzle's reads one for one.
    out.WriteInt16(p.Difficulty);
    out.WriteInt16(p.nRows);
    out.WriteInt16(p.nCols);
    // A longer time would wrap to a negative number of seconds in 16 bits.
    out.WriteInt16(std::clamp(p.TimeUsed, 0, 32767));
    out.WriteBoolean(p.UseTimer);
    out.WriteBoolean(p.TimerStopped);
    out.WriteInt16(p.ZeroIdx);
    out.WriteInt16(p.OmitNo);
    WriteSquareRecords(out, p);
    return out.Bytes();
}

enum class DecodeResult { Ok, NotAPuzzleFile, Damaged };

DecodeResult DecodePuzzle(std::string_view bytes, TPuzzleImage& image) {
    ByteReader in(bytes);
    const std::string signature = in.Read(6);
    // Too few bytes for a signature counts as damaged, not as a foreign file.
    if (in.Failed()) return DecodeResult::Damaged;
    MarkCount marks;
    if (signature == kSignature) {
        marks = MarkCount::Ten;
    } else if (signature == kOlderSignature) {
        marks = MarkCount::Nine;
    } else {
        return DecodeResult::NotAPuzzleFile;
    }
    image.Difficulty = in.ReadInt16();
    image.nRows = in.ReadInt16();
    image.nCols = in.ReadInt16();
    image.TimeUsed = std::max<std::int32_t>(in.ReadInt16(), 0);
    image.UseTimer = in.ReadBoolean();
    image.TimerStopped = in.ReadBoolean();
    if (marks == MarkCount::Ten) {
        image.ZeroIdx = in.ReadInt16();
        image.OmitNo = in.ReadInt16();
    } else {
        // Older files carry neither field, so they get ZeroIdx 1 (digits 1..9) and OmitNo -1.
        image.ZeroIdx = 1;
        image.OmitNo = -1;
    }
    if (in.Failed() || !ReadSquareRecords(in, image, marks)) return DecodeResult::Damaged;
    // This runs before validation, so the remapped -1 is what PuzzleImageValid checks.
    if (marks == MarkCount::Nine) {
        // The older layout wrote 0 for "no entry".
        for (TSquareRecord& s : image.Squares) {
            if (s.Large == 0) s.Large = -1;
        }
    }
    // Only a fully read and checked image reaches the caller, so any failure leaves the current
    // puzzle untouched.
    if (!PuzzleImageValid(image, /*puzzleRequired=*/true)) return DecodeResult::Damaged;
    return DecodeResult::Ok;
}

void ShowMessage(const char* message) {
    Preferences.MsgResult = TPreferences::OKCancelMessage(message, "Returning to previous puzzle", false);
}

}  // namespace

void TPuzzle::WritePuzzle() {
    // Runs before the dialog, so the entries are aligned even when the save is cancelled.
    AlignEntries(*this, Preferences.KeyboardMode);
    const std::optional<std::string> chosen = CurrentUserInterface().ChooseSaveFile(DefaultFileName());
    if (!chosen) return;
    // Counted once a file name is chosen, even if the write then fails; the cap keeps the
    // increment from overflowing.
    if (Preferences.SaveId < INT32_MAX) ++Preferences.SaveId;
    if (!ReplaceFileAtomically(*chosen, EncodePuzzle(*this))) {
        // Read straight after the failed write; only EACCES on a file that tests read-only gets
        // the read-only wording.
        const bool readOnly = errno == EACCES && IsReadOnlyFile(*chosen);
        Preferences.MsgResult = TPreferences::OKCancelMessage(
            "Error while writing puzzle file.",
            readOnly ? "Puzzle file has not been written: the file is read-only." : "Puzzle file has not been written",
            false);
    }
}

bool TPuzzle::ReadPuzzle() {
    const std::optional<std::string> chosen = CurrentUserInterface().ChooseOpenFile();
    if (!chosen) return false;
    const std::optional<std::string> bytes = ReadFileBytes(*chosen);
    if (!bytes) {
        ShowMessage("Error occurred while reading puzzle file.");
        return false;
    }
    // Decoding into a separate image keeps *this unchanged until validation passes.
    TPuzzleImage image;
    switch (DecodePuzzle(*bytes, image)) {
        case DecodeResult::NotAPuzzleFile:
            ShowMessage("Error reading puzzle file.");
            return false;
        case DecodeResult::Damaged:
            ShowMessage("Error occurred while reading puzzle file.");
            return false;
        case DecodeResult::Ok:
            break;
    }
    // With true, the file's TimerStopped replaces the current one.
    InstallPuzzleImage(*this, image, /*withTimerStopped=*/true);
    return true;
}
