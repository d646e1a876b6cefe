#include "model/Preferences.h"
#include "model/Puzzle.h"

bool TPuzzle::ReadPuzzle() { return false; }
void TPuzzle::WritePuzzle() {}
