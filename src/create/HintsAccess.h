#pragma once
// What the Create tab needs of the help window beyond the main window's own
// services: closing it when a creation job starts.
namespace HintsAccess {

// Closes the help window when it is open (its own close handling puts the
// main window back where it was).
void Close();

// The object name the help window carries, by which it is found.
inline constexpr const char* kWindowName = "wndHints";

}  // namespace HintsAccess
