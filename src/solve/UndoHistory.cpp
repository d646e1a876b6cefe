/*
 * Keeps undo snapshots of the puzzle's entries in a ring of slots indexed by save number modulo
 * kRing. Push compares the grid with the snapshot at saveIdx; only when they differ does it
 * advance saveIdx and store a copy of the current mode's arrays. oldest_ tracks the lowest number
 * not yet overwritten, and CanUndo checks against it. Restore writes a snapshot back into the
 * puzzle, reads an empty slot as a blank grid, and clears the arrays of the mode the snapshot does
 * not hold.
 */
#include "solve/UndoHistory.h"

#include <algorithm>

#include "model/Puzzle.h"

namespace SolvePlay {

struct UndoHistory::Snapshot {
    bool keyboard = false;
    int rows = 0;
    int cols = 0;
    // Row-major over rows x cols. Only the arrays of the snapshot's mode are
    // filled; the other mode's are empty vectors and read as blank.
    std::vector<std::string> numStr;
    std::vector<std::int8_t> large;
    std::vector<std::array<bool, 10>> small;

    int At(int r, int c) const { return r * cols + c; }
    // Only upper bounds are checked: a snapshot taken on a smaller grid reads as blank beyond its
    // own rows and columns.
    bool Inside(int r, int c) const { return r < rows && c < cols; }
    const std::string& Text(int r, int c) const {
        static const std::string blank;
        return keyboard && Inside(r, c) ? numStr[At(r, c)] : blank;
    }
    // -1 is the blank large value, the same value Restore writes for a text that is not a single
    // digit.
    int Large(int r, int c) const { return !keyboard && Inside(r, c) ? large[At(r, c)] : -1; }
    std::array<bool, 10> Marks(int r, int c) const {
        return !keyboard && Inside(r, c) ? small[At(r, c)] : std::array<bool, 10>{};
    }
};

UndoHistory::UndoHistory() : slots_(kSlots) {}
UndoHistory::~UndoHistory() = default;

// Negative numbers wrap into range too: with a ring of 10, -1 maps to slot 9, not -1.
int UndoHistory::SlotOf(int n) { return ((n % kRing) + kRing) % kRing; }

const UndoHistory::Snapshot* UndoHistory::SlotFor(int n) const { return slots_[SlotOf(n)].get(); }

bool UndoHistory::SlotAllocated(int n) const { return SlotFor(n) != nullptr; }

void UndoHistory::Reset() {
    for (auto& slot : slots_) slot.reset();
    oldest_ = 0;
}

// Only the given mode's arrays are compared. An empty slot is compared against a default Snapshot,
// whose Text is blank, Large is -1 and marks are all false.
bool UndoHistory::Differs(const Snapshot* snap, bool keyboardMode) const {
    static const Snapshot blank{};
    const Snapshot& s = snap ? *snap : blank;
    for (int r = 0; r < GridRows(Puzzle); ++r) {
        for (int c = 0; c < GridCols(Puzzle); ++c) {
            if (keyboardMode) {
                if (Puzzle.NumStr[r][c] != s.Text(r, c)) return true;
            } else {
                if (Puzzle.Large[r][c] != s.Large(r, c)) return true;
                if (Puzzle.Small[r][c] != s.Marks(r, c)) return true;
            }
        }
    }
    return false;
}

bool UndoHistory::Push(int& saveIdx, bool keyboardMode) {
    // saveIdx -1 always pushes. Otherwise an unchanged grid returns false and leaves saveIdx as it
    // is, so repeated calls store no duplicate snapshots.
    if (saveIdx != -1 && !Differs(SlotFor(saveIdx), keyboardMode)) return false;

    ++saveIdx;
    auto snap = std::make_unique<Snapshot>();
    snap->keyboard = keyboardMode;
    snap->rows = GridRows(Puzzle);
    snap->cols = GridCols(Puzzle);
    const std::size_t n = static_cast<std::size_t>(GridRows(Puzzle)) * static_cast<std::size_t>(GridCols(Puzzle));
    if (keyboardMode) {
        snap->numStr.reserve(n);
    } else {
        snap->large.reserve(n);
        snap->small.reserve(n);
    }
    for (int r = 0; r < GridRows(Puzzle); ++r) {
        for (int c = 0; c < GridCols(Puzzle); ++c) {
            if (keyboardMode) {
                snap->numStr.push_back(Puzzle.NumStr[r][c]);
            } else {
                snap->large.push_back(Puzzle.Large[r][c]);
                snap->small.push_back(Puzzle.Small[r][c]);
            }
        }
    }
    slots_[SlotOf(saveIdx)] = std::move(snap);
    // Writing snapshot n overwrote snapshot n - 1000.
    oldest_ = std::max(oldest_, saveIdx - (kRing - 1));
    return true;
}

// Undo needs saveIdx above 0 and the target saveIdx - 1 not yet overwritten. For example, oldest_
// = 5 allows undo from 6 but not from 5.
bool UndoHistory::CanUndo(int saveIdx) const { return saveIdx > 0 && saveIdx - 1 >= oldest_; }

bool UndoHistory::SlotKeyboard(int n) const {
    const Snapshot* snap = SlotFor(n);
    // An empty slot counts as mouse mode.
    return snap && snap->keyboard;
}

void UndoHistory::Restore(int n) const {
    static const Snapshot blank{};
    const Snapshot* found = SlotFor(n);
    const Snapshot& s = found ? *found : blank;
    for (int r = 0; r < GridRows(Puzzle); ++r) {
        for (int c = 0; c < GridCols(Puzzle); ++c) {
            if (s.keyboard) {
                const std::string& text = s.Text(r, c);
                Puzzle.NumStr[r][c] = text;
                Puzzle.Large[r][c] =
                    text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? static_cast<std::int8_t>(text[0] - '0') : -1;
                Puzzle.Small[r][c] = {};
            } else {
                Puzzle.NumStr[r][c].clear();
                Puzzle.Large[r][c] = static_cast<std::int8_t>(s.Large(r, c));
                Puzzle.Small[r][c] = s.Marks(r, c);
            }
        }
    }
}

}  // namespace SolvePlay
