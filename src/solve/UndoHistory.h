#pragma once
// The Solve tab's undo history: a ring of snapshots of the current puzzle's
// entries. Snapshot n lives in slot n mod 1000. A slot is allocated when it
// is first written and holds only the squares of the grid it was taken
// from; a slot never written reads as the blank grid. Qt-free.
//
// The number of the newest snapshot is kept by the caller (the main window's
// SaveIdx, which start-up and loading also set to -1 between a reset and the
// base snapshot) and passed in.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SolvePlay {

class UndoHistory {
public:
    static constexpr int kRing = 1000;
    static constexpr int kSlots = 1001;  // slot 1000 exists but is never written

    UndoHistory();
    ~UndoHistory();

    // Empties every slot.
    void Reset();

    // Pushes a snapshot of the current puzzle's entries (its current grid) in the
    // given entry mode when they differ from snapshot `saveIdx` (always when saveIdx is
    // -1). A keyboard snapshot keeps the typed texts, a mouse snapshot the
    // entries and pencil marks; the other mode's arrays of the slot are blank.
    // Returns true when it pushed (saveIdx then names the new snapshot).
    bool Push(int& saveIdx, bool keyboardMode);

    // True when Undo can step back from snapshot saveIdx: the snapshot before
    // it still holds what it held when it was pushed.
    bool CanUndo(int saveIdx) const;

    // Number of the oldest snapshot still kept.
    int Oldest() const { return oldest_; }

    // Entry mode of the snapshot in the slot of snapshot number n.
    bool SlotKeyboard(int n) const;

    // Copies snapshot n into the current puzzle, all three arrays over the
    // current grid. A keyboard snapshot's entries are derived from its texts
    // (a one-character text is the entry), and it carries no pencil marks; a
    // mouse snapshot carries no texts.
    void Restore(int n) const;

    // Tests: whether the slot of snapshot n has been written since the reset.
    bool SlotAllocated(int n) const;

private:
    struct Snapshot;
    static int SlotOf(int n);
    const Snapshot* SlotFor(int n) const;
    bool Differs(const Snapshot* snap, bool keyboardMode) const;

    std::vector<std::unique_ptr<Snapshot>> slots_;
    int oldest_ = 0;
};

}  // namespace SolvePlay
