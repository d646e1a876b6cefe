#include "model/Preferences.h"
#include "model/Puzzle.h"

void TPreferences::ReadPreferences() { Init(); }
void TPreferences::ReadOldPreferencesPREF() { Init(); }
void TPreferences::ReadOldPreferences() { Init(); }
bool TPreferences::WritePreferences() { return false; }
