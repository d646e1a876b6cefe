#pragma once
// Fixed tables of the KakuroCreate module, built once at start-up and only
// read afterwards (worker threads read them too). Every read goes through the
// bounds-checked call operator: KakuroCreate::KakuroData(length, total) is ""
// for a run of 10 or a total outside 0..45.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/FixedTable.h"

namespace KakuroCreate {

// (run length 0..9, total 0..45): ten "0"/"1" flags, character k + 1 for digit k,
// for digits 1..9; (1, 0) is "1000000000"; total 0 of lengths 2..9 and length 0 are "".
extern FixedTable<std::string, 10, 46> KakuroData;

// Forced-total pairs (first run length 2..4, second run length 2..6, pair number, 0 = first
// run's total / 1 = second's); a pair with both totals 0 ends a list.
extern FixedTable<std::int8_t, 5, 7, 26, 2> TotalsEasy;   // digits 1..9
extern FixedTable<std::int8_t, 5, 7, 28, 2> ZTotalsEasy;  // digits 0..9

// Layout templates (template class, template number 1..500; number 0 unused).
extern FixedTable<std::string, 20, 501> EasyGrid;    // Easy
extern FixedTable<std::string, 15, 501> OtherGrid;   // Medium, Hard, Advanced (and Killer layouts)

// Builders, in start-up order. Each may run once only; use BuildFixedTables.
void InitPossStrs();     // Puzzle.Poss
void InitKakuroData();
void InitTotalsEasy();
void InitEasyGrids1();   // EasyGrid classes 0..9
void InitEasyGrids2();   // EasyGrid classes 10..19
void InitMedGrids();     // OtherGrid classes 0..5 (Medium)
void InitOtherGrids();   // OtherGrid classes 6..14 (Hard, Advanced)

// Builds every fixed table exactly once, in the start-up order: stored killer
// puzzles, Puzzle.Poss, KakuroData, forced-total pairs, layout templates.
// Safe to call more than once and from several threads.
void BuildFixedTables();

// ----- Layout templates
// Expands the capital letters of a template (A ten "0" .. J two "0", P ten "1" .. X two "1").
std::string ExpandTemplate(std::string_view text);
// Template class of an Easy request: 5 x (LastRow - 7) / 2 + (LastCol - LastRow) / 2.
std::int32_t EasyTemplateClass(std::int32_t lastRow, std::int32_t lastCol);
// Template class of a Medium (1), Hard (2) or Advanced (3) request; -1 for other difficulties.
std::int32_t OtherTemplateClass(std::int32_t difficulty, std::int32_t lastRow, std::int32_t lastCol);
// Number of templates of a class: 500, except Easy classes 2 (224), 3 (447) and 5 (201).
std::int32_t TemplateCount(bool easy, std::int32_t templateClass);

}  // namespace KakuroCreate
