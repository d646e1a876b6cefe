#pragma once
// What the Create tab (and the manual-input hand-over) needs of the help
// window beyond the main window's own services: closing it when the main
// window takes another puzzle.
namespace HintsAccess {

// Closes the help window when it is open (its own close handling puts the
// main window back where it was).
void Close();

}  // namespace HintsAccess
