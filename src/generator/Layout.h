#pragma once
// Black and white layouts of a new puzzle: taken from a stored template, or
// built row by row with random colours under the run-length and block limits
// of the job, with a forcing pass after every row and a check of the whole
// layout at the end.
//
// Everything here works on one job's own state (limits, bounds, random
// generator), so several jobs can run side by side.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "generator/GeneratorRecords.h"
#include "model/Random.h"

namespace KakuroCreate {

// Block limits: Checks[k] is the most rows an all-white block k columns wide may
// span (Checks[1] is also the longest run). Element 0 is unused.
using TChecks = std::array<std::int32_t, 10>;

// Out value of a template that cannot be used (missing, too short, not in the
// notation, or breaking the layout rules).
inline constexpr std::int32_t kBrokenTemplate = 90;

// Where template texts come from: (Easy table?, class, number) -> text. The
// default reads KakuroCreate::EasyGrid / OtherGrid.
using TemplateSource = std::function<std::string_view(bool easy, int templateClass, int number)>;

class LayoutBuilder {
public:
    // The limits are the job's own, written by the creation job before the
    // layout attempts; the builder only reads them.
    LayoutBuilder(TRandom& rnd, const TChecks& checks, const std::int32_t& minBlack,
                  const std::int32_t& maxBlack);

    const TChecks& Checks;
    const std::int32_t& MinBlack;
    const std::int32_t& MaxBlack;

    void SetTemplateSource(TemplateSource source) { templates_ = std::move(source); }

    // ----- Layout driver
    // Makes one layout and writes its colours (1 black, 2 white) into rows
    // 0..LastRow, columns 0..LastCol of `grid`; out 0 on success, else the code
    // of the failing step and the grid untouched.
    template <class Grid>
    void BWCreateBlkWht(bool templateFlag, TPuzzleInfo info, Grid& grid, std::int32_t& out);
    // The same, leaving the layout in `bw` (no working grid involved).
    void CreateLayout(bool templateFlag, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out);
    static void BWInitialize(TPuzzleInfo info, TBWGrid& bw);
    // Reads template `text` into `bw` (after BWInitialize); false when the text
    // is too short or holds characters outside the notation.
    static bool ReadTemplate(std::string_view text, TPuzzleInfo info, TBWGrid& bw);

    // ----- Square placement
    void BWGenerateColour(TPuzzleInfo info, std::int32_t& colour);
    static void BWUpdateSquare(std::int32_t colour, std::int32_t r, std::int32_t c, TPuzzleInfo info,
                               TBWGrid& bw);
    static void BWFillSquare(std::int32_t colour, std::int32_t r, std::int32_t c, const TChecks& checks,
                             TPuzzleInfo info, TBWGrid& bw, std::int32_t& out);

    // ----- Run counts and run checks
    static void BWUpdateCounts(TPuzzleInfo info, TBWGrid& bw);
    static void BWUpdateCountsBack(TPuzzleInfo info, TBWGrid& bw);
    static void BWCheckSquares(const TChecks& checks, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out);

    // ----- Row filler and next-row forcing pass
    void BWFillNextRow(std::int32_t row, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out);
    void BWFillFixed(std::int32_t r, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out);

    // ----- Whole-layout check
    void BWCheckBWGridInfo(TPuzzleInfo info, const TBWGrid& bw, std::int32_t& out) const;
    static void CheckWholeLayout(std::int32_t minBlack, std::int32_t maxBlack, TPuzzleInfo info,
                                 const TBWGrid& bw, std::int32_t& out);

    // Template class and table of a request, as the driver uses them; false when
    // the request has none (difficulty outside 0..3).
    static bool TemplateClassOf(TPuzzleInfo info, bool& easy, int& templateClass);

private:
    TRandom& rnd_;
    TemplateSource templates_;
};

// Check strings of a difficulty (first, second); empty for one without limits.
void CheckStringsFor(int difficulty, std::string& first, std::string& second);
// Fills checks[1..9] from a 9-digit string (0 for a missing or non-digit character).
void ChecksFromString(std::string_view s, TChecks& checks);
// Black-square bounds of a row-by-row layout; false (bounds untouched) for a row
// count or difficulty without bounds.
bool BlackBoundsFor(int difficulty, int lastRow, int lastCol, std::int32_t& minBlack, std::int32_t& maxBlack);
// Whether the creation job takes the template path for this request.
bool UsesTemplate(int difficulty, int lastRow, int lastCol);

template <class Grid>
void LayoutBuilder::BWCreateBlkWht(bool templateFlag, TPuzzleInfo info, Grid& grid, std::int32_t& out) {
    TBWGrid bw{};
    CreateLayout(templateFlag, info, bw, out);
    if (out != 0) return;
    for (int r = 0; r <= info.LastRow; ++r) {
        for (int c = 0; c <= info.LastCol; ++c) {
            grid[r][c].Colour = bw[r][c].Colour == 1 ? 1 : 2;
        }
    }
}

}  // namespace KakuroCreate
