/*
 * Makes the black and white layout of a new puzzle in a TBWGrid, either from a stored template or
 * row by row with random colours. CreateLayout first frames the grid with fixed black squares,
 * then either reads a randomly numbered template for the request's class and checks it, or fills
 * each row (only the top half when Symmetrical) with BWFillNextRow and forces squares of the
 * following row with BWFillFixed, and ends with the whole-layout check against the job's
 * black-square bounds. The placement and check steps share the grid's Fixed flags and its
 * AcrossCount/DownCount fields, which must be recomputed by BWUpdateCounts or BWUpdateCountsBack
 * before they are read. With Symmetrical set, every colour written is also written at the square
 * mirrored through the centre.
 */
#include "generator/Layout.h"

#include <algorithm>

#include "model/KakuroTables.h"

namespace KakuroCreate {

namespace {

// Colour codes of TBWSquare: 1 black, 2 white; a square still holding 0 has no colour yet and
// fails the whole-layout check.
constexpr int kBlack = 1;
constexpr int kWhite = 2;

bool IsBlack(const TBWGrid& g, int r, int c) { return g[r][c].Colour == kBlack; }
bool IsWhite(const TBWGrid& g, int r, int c) { return g[r][c].Colour == kWhite; }

}  // namespace

LayoutBuilder::LayoutBuilder(TRandom& rnd, const TChecks& checks, const std::int32_t& minBlack,
                             const std::int32_t& maxBlack)
    : Checks(checks), MinBlack(minBlack), MaxBlack(maxBlack), rnd_(rnd) {
    // The default template source picks the Easy or the other table by the flag and returns
    // template number n of class cls.
    templates_ = [](bool easy, int cls, int n) -> std::string_view {
        return easy ? std::string_view(EasyGrid(cls, n)) : std::string_view(OtherGrid(cls, n));
    };
}

// ---------------------------------------------------------------- driver

void LayoutBuilder::BWInitialize(TPuzzleInfo info, TBWGrid& bw) {
    // Clears rows 0..LastRow+1 and columns 0..LastCol+1 and then makes that outer ring black and
    // Fixed, so the neighbour tests at c-1, c+1, r-1 and r+1 of an edge square always see a black
    // frame.
    const int lastRow = info.LastRow;
    const int lastCol = info.LastCol;
    for (int r = 0; r <= lastRow + 1; ++r) {
        for (int c = 0; c <= lastCol + 1; ++c) {
            bw[r][c] = TBWSquare{};
        }
    }
    for (int c = 0; c <= lastCol + 1; ++c) {
        bw[0][c].Colour = kBlack;
        bw[0][c].Fixed = true;
        bw[lastRow + 1][c].Colour = kBlack;
        bw[lastRow + 1][c].Fixed = true;
    }
    for (int r = 0; r <= lastRow + 1; ++r) {
        bw[r][0].Colour = kBlack;
        bw[r][0].Fixed = true;
        bw[r][lastCol + 1].Colour = kBlack;
        bw[r][lastCol + 1].Fixed = true;
    }
}

// Difficulty 0 always has an Easy class; 1..3 have one only when OtherTemplateClass returns a
// class of 0 or more; any other difficulty has none.
bool LayoutBuilder::TemplateClassOf(TPuzzleInfo info, bool& easy, int& templateClass) {
    const int d = info.Difficulty;
    if (d == 0) {
        easy = true;
        templateClass = EasyTemplateClass(info.LastRow, info.LastCol);
        return true;
    }
    if (d >= 1 && d <= 3) {
        easy = false;
        templateClass = OtherTemplateClass(d, info.LastRow, info.LastCol);
        return templateClass >= 0;
    }
    return false;
}

bool LayoutBuilder::ReadTemplate(std::string_view text, TPuzzleInfo info, TBWGrid& bw) {
    const std::string expanded = ExpandTemplate(text);
    // A symmetric layout stores only its top half: LastRow 9 reads rows 1..5 and mirrors row r
    // onto row LastRow+1-r, so row 5 is written onto itself with its columns reversed.
    const int rows = info.Symmetrical ? (info.LastRow + 1) / 2 : info.LastRow;
    const std::size_t needed = static_cast<std::size_t>(rows) * static_cast<std::size_t>(info.LastCol);
    // A short text would leave white squares where the characters are missing:
    // an all-white layout can never be filled, so such a template is refused.
    if (expanded.size() < needed) return false;
    std::size_t pos = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= info.LastCol; ++c) {
            // The text is read row by row, LastCol characters per row: '1' is black, '0' white,
            // and any other character refuses the template.
            const char ch = expanded[pos++];
            if (ch != '0' && ch != '1') return false;
            const int colour = ch == '1' ? kBlack : kWhite;
            bw[r][c].Colour = static_cast<std::int8_t>(colour);
            if (info.Symmetrical) {
                bw[info.LastRow + 1 - r][info.LastCol + 1 - c].Colour = static_cast<std::int8_t>(colour);
            }
        }
    }
    return true;
}

void LayoutBuilder::CreateLayout(bool templateFlag, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out) {
    out = 0;
    BWInitialize(info, bw);
    if (templateFlag) {
        bool easy = false;
        int cls = 0;
        if (!TemplateClassOf(info, easy, cls)) {
            out = kBrokenTemplate;
            return;
        }
        // The template number is drawn at random from the class's count, so repeated requests of
        // one size get different layouts.
        const int count = TemplateCount(easy, cls);
        const int n = rnd_.InRange(1, count);
        const std::string_view text = templates_ ? templates_(easy, cls, n) : std::string_view{};
        if (!ReadTemplate(text, info, bw)) {
            out = kBrokenTemplate;
            return;
        }
        // A template is used only when it is a layout the row path could have
        // made: runs of 2 to 9 squares and a sound shape. The difficulty's
        // own limits are not applied (Easy has none).
        std::int32_t check = 0;
        // Bounds 1..LastRow*LastCol accept any black count except zero, so only the shape rules
        // decide; a template failing them is reported as kBrokenTemplate, whatever check code it
        // produced.
        CheckWholeLayout(1, info.LastRow * info.LastCol, info, bw, check);
        if (check != 0) out = kBrokenTemplate;
        return;
    }
    // Only the rows the builder itself decides are filled; with Symmetrical each colour set in the
    // top half also sets the mirrored square below.
    const int rowsToFill = info.Symmetrical ? (info.LastRow + 1) / 2 : info.LastRow;
    for (int r = 1; r <= rowsToFill && out == 0; ++r) {
        BWFillNextRow(r, info, bw, out);
        // The forcing pass runs only after the row filled without failure, and it settles squares
        // of row r+1 before that row is filled.
        if (out == 0) BWFillFixed(r, info, bw, out);
    }
    if (out == 0) BWCheckBWGridInfo(info, bw, out);
}

// ---------------------------------------------------------------- placement

void LayoutBuilder::BWGenerateColour(TPuzzleInfo info, std::int32_t& colour) {
    // A random value from low to 100 gives white above 50, so a higher difficulty, with a higher
    // low, leans further towards white; any difficulty outside 0..3 always gets black.
    int low = 0;
    switch (info.Difficulty) {
        case 0: low = 20; break;
        case 1: low = 25; break;
        case 2: low = 30; break;
        case 3: low = 35; break;
        default:
            colour = kBlack;
            return;
    }
    colour = rnd_.InRange(low, 100) > 50 ? kWhite : kBlack;
}

void LayoutBuilder::BWUpdateSquare(std::int32_t colour, std::int32_t r, std::int32_t c, TPuzzleInfo info,
                                   TBWGrid& bw) {
    // A Fixed square is never changed here; the mirrored square is written and fixed along with
    // it.
    if (bw[r][c].Fixed) return;
    bw[r][c].Colour = static_cast<std::int8_t>(colour);
    bw[r][c].Fixed = true;
    if (info.Symmetrical) {
        TBWSquare& m = bw[info.LastRow + 1 - r][info.LastCol + 1 - c];
        m.Colour = static_cast<std::int8_t>(colour);
        m.Fixed = true;
    }
}

void LayoutBuilder::BWFillSquare(std::int32_t colour, std::int32_t r, std::int32_t c, const TChecks& checks,
                                 TPuzzleInfo info, TBWGrid& bw, std::int32_t& out) {
    out = 0;
    const int lastCol = info.LastCol;
    // A square already fixed to the other colour cannot take the requested one, so the placement
    // fails with out 1.
    if (bw[r][c].Fixed && bw[r][c].Colour != colour) {
        out = 1;
        return;
    }
    int work = colour;
    // A white that would stand alone across (black on both sides, the right one possibly the
    // frame) or alone down is turned into black before it is placed.
    if (work == kWhite && IsBlack(bw, r, c - 1) && (c == lastCol || IsBlack(bw, r, c + 1))) work = kBlack;
    if (work == kWhite && IsBlack(bw, r - 1, c) && IsBlack(bw, r + 1, c)) work = kBlack;
    if (!bw[r][c].Fixed) BWUpdateSquare(work, r, c, info, bw);

    // A single square between two black squares cannot be white.
    if (c <= lastCol - 1 && work == kBlack && IsBlack(bw, r, c + 2)) {
        if (!bw[r][c + 1].Fixed) {
            BWUpdateSquare(kBlack, r, c + 1, info, bw);
        } else if (IsWhite(bw, r, c + 1)) {
            out = 1;
            return;
        }
    }
    if (c >= 2 && work == kBlack && IsBlack(bw, r, c - 2)) {
        if (!bw[r][c - 1].Fixed) {
            BWUpdateSquare(kBlack, r, c - 1, info, bw);
        } else if (IsWhite(bw, r, c - 1)) {
            out = 1;
            return;
        }
    }

    // A white square next to black on one side needs its other neighbour white so its run reaches
    // two squares; BWUpdateSquare leaves that neighbour alone if it is already fixed.
    if (work == kWhite) {
        if (IsBlack(bw, r, c - 1)) {
            BWUpdateSquare(kWhite, r, c + 1, info, bw);
        } else if (IsBlack(bw, r, c + 1)) {
            BWUpdateSquare(kWhite, r, c - 1, info, bw);
        }
        if (IsBlack(bw, r - 1, c)) {
            BWUpdateSquare(kWhite, r + 1, c, info, bw);
        } else if (IsBlack(bw, r + 1, c)) {
            BWUpdateSquare(kWhite, r - 1, c, info, bw);
        }
    }

    // With back counts, AcrossCount is the white run ending here and the count at c+2 the run
    // ending there; if a white c+1 would join them past Checks[1], c+1 is made black, e.g. longest
    // 9, runs 5 and 4: 5+1+4 = 10 > 9.
    if (IsWhite(bw, r, c)) {
        BWUpdateCountsBack(info, bw);
        const int across = bw[r][c].AcrossCount;
        const int down = bw[r][c].DownCount;
        if (checks[1] < across + 1 + bw[r][c + 2].AcrossCount) BWUpdateSquare(kBlack, r, c + 1, info, bw);
        if (checks[1] < down + 1 + bw[r + 2][c].DownCount) BWUpdateSquare(kBlack, r + 1, c, info, bw);
    }
    out = 0;
}

// ---------------------------------------------------------------- counts

void LayoutBuilder::BWUpdateCounts(TPuzzleInfo info, TBWGrid& bw) {
    // Scans each row right to left: a white square gets the number of whites from it to the end of
    // its run, and a black square gets the length of the run it heads, e.g. B W W W B gives 3 at
    // the first B and 3, 2, 1 on the whites.
    for (int r = 1; r <= info.LastRow; ++r) {
        int n = 0;
        for (int c = info.LastCol; c >= 0; --c) {
            if (IsWhite(bw, r, c)) {
                ++n;
                bw[r][c].AcrossCount = static_cast<std::int8_t>(n);
            } else {
                bw[r][c].AcrossCount = static_cast<std::int8_t>(n);
                n = 0;
            }
        }
    }
    for (int c = 1; c <= info.LastCol; ++c) {
        int n = 0;
        for (int r = info.LastRow; r >= 0; --r) {
            if (IsWhite(bw, r, c)) {
                ++n;
                bw[r][c].DownCount = static_cast<std::int8_t>(n);
            } else {
                bw[r][c].DownCount = static_cast<std::int8_t>(n);
                n = 0;
            }
        }
    }
}

// Scans left to right: a white square gets its position within its run counted from the run's
// start, and every black square gets 0.
void LayoutBuilder::BWUpdateCountsBack(TPuzzleInfo info, TBWGrid& bw) {
    for (int r = 1; r <= info.LastRow; ++r) {
        int n = 0;
        for (int c = 0; c <= info.LastCol; ++c) {
            if (IsWhite(bw, r, c)) {
                ++n;
                bw[r][c].AcrossCount = static_cast<std::int8_t>(n);
            } else {
                bw[r][c].AcrossCount = 0;
                n = 0;
            }
        }
    }
    for (int c = 1; c <= info.LastCol; ++c) {
        int n = 0;
        for (int r = 0; r <= info.LastRow; ++r) {
            if (IsWhite(bw, r, c)) {
                ++n;
                bw[r][c].DownCount = static_cast<std::int8_t>(n);
            } else {
                bw[r][c].DownCount = 0;
                n = 0;
            }
        }
    }
}

void LayoutBuilder::BWCheckSquares(const TChecks& checks, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out) {
    out = 0;
    BWUpdateCounts(info, bw);
    // In a symmetric grid only the rows up to the middle are tested: LastRow 9 tests rows 1..5.
    const int lastTested = info.Symmetrical ? (info.LastRow - 1) / 2 + 1 : info.LastRow;
    for (int r = 1; r <= lastTested; ++r) {
        for (int c = 1; c <= info.LastCol; ++c) {
            if (!IsWhite(bw, r, c)) continue;
            const int across = bw[r][c].AcrossCount;
            const int down = bw[r][c].DownCount;
            // Forward counts give the run still to come from this square; more than 9 can never
            // hold distinct digits 1..9.
            if (across > 9 || down > 9) {
                out = 1;
                return;
            }
            // m becomes the height of the all-white block k columns wide that starts here; it must
            // not exceed Checks[k]. With "632111000", a white square has m at least 1 and
            // Checks[7] is 0, so any across run of 7 or more is refused.
            int m = down;
            for (int k = 1; k <= across; ++k) {
                m = std::min<int>(m, bw[r][c + k - 1].DownCount);
                if (checks[k] < m) {
                    out = 1;
                    return;
                }
            }
        }
    }
}

// ---------------------------------------------------------------- rows

void LayoutBuilder::BWFillNextRow(std::int32_t row, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out) {
    TBWGrid snapshot;
    out = 0;
    int attempts = 0;
    std::int32_t colour = 0;
    for (int c = 1; c <= info.LastCol; ++c) {
        for (;;) {
            out = 0;
            // The snapshot lets a colour whose checks fail be undone before the other colour is
            // tried.
            snapshot = bw;
            if (bw[row][c].Fixed) {
                // A fixed square keeps its colour on the retry too, so a failing fixed square ends
                // the row with out 1.
                colour = bw[row][c].Colour;
            } else if (attempts == 0) {
                BWGenerateColour(info, colour);
            } else {
                colour = colour == kWhite ? kBlack : kWhite;
            }
            BWFillSquare(colour, row, c, Checks, info, bw, out);
            // A placement that cannot be made at all ends the row at once, without trying the
            // other colour.
            if (out != 0) return;
            BWCheckSquares(Checks, info, bw, out);
            if (out == 0) {
                attempts = 0;
                break;
            }
            bw = snapshot;
            ++attempts;
            // Each square gets at most two tries, one per colour; the count is reset after a
            // success so the next square starts with a random colour.
            if (attempts > 1) {
                out = 1;
                return;
            }
        }
    }
    out = 0;
}

void LayoutBuilder::BWFillFixed(std::int32_t r, TPuzzleInfo info, TBWGrid& bw, std::int32_t& out) {
    const int lastRow = info.LastRow;
    const int lastCol = info.LastCol;
    const int n = r + 1;
    const int longest = Checks[1];

    out = 0;
    BWUpdateCounts(info, bw);

    // Cap column runs that have reached the longest allowed length.
    for (int i = 0; i <= lastRow; ++i) {
        for (int j = 1; j <= lastCol; ++j) {
            if (IsBlack(bw, i, j) && bw[i][j].DownCount == longest && i + longest + 1 <= 27 &&
                !IsBlack(bw, i + longest + 1, j)) {
                BWFillSquare(kBlack, i + longest + 1, j, Checks, info, bw, out);
                if (out != 0) return;
            }
        }
    }

    // When row r+1 is the last one filled before the mirror, a not-yet-white square there becomes
    // black if its down count plus one plus the count at its mirrored column would pass the
    // longest run.
    if (info.Symmetrical && r == (lastRow - 1) / 2) {
        for (int j = 1; j <= lastCol; ++j) {
            if (!IsWhite(bw, n, j) && bw[n][j].DownCount + 1 + bw[n][lastCol + 1 - j].DownCount > longest) {
                BWFillSquare(kBlack, n, j, Checks, info, bw, out);
                if (out != 0) return;
            }
        }
        for (int j = 1; j <= lastCol; ++j) {
            // A square with black above and black two rows below would be a lone white down, so it
            // is made black.
            if (IsBlack(bw, r, j) && IsBlack(bw, r + 2, j)) {
                BWFillSquare(kBlack, n, j, Checks, info, bw, out);
                if (out != 0) return;
            }
        }
    }

    // Column runs that start in row r go on into row n.
    for (int j = 1; j <= lastCol; ++j) {
        if (IsWhite(bw, r, j) && IsBlack(bw, r - 1, j) && !IsWhite(bw, n, j)) {
            BWFillSquare(kWhite, n, j, Checks, info, bw, out);
            if (out != 0) return;
        }
    }

    for (int j = 1; j <= lastCol; ++j) {
        if (!IsWhite(bw, n, j)) continue;
        // A white square of the next row with black on both sides could only be a run of one, so
        // the layout fails.
        if (IsBlack(bw, n, j - 1) && IsBlack(bw, n, j + 1)) {
            out = 1;
            return;
        }
        // A white with black on one side gets its other neighbour made white, as in BWFillSquare.
        if (IsBlack(bw, n, j - 1)) {
            BWUpdateSquare(kWhite, n, j + 1, info, bw);
        } else if (IsBlack(bw, n, j + 1)) {
            BWUpdateSquare(kWhite, n, j - 1, info, bw);
        }
    }

    // A 2x2 white block at the left edge of rows r-1 and r, closed by black at column 3, makes
    // column 2 of the next row white; the block below is checked at once. The next test does the
    // same at the right edge.
    if (r >= 1 && IsWhite(bw, r - 1, 1) && IsWhite(bw, r - 1, 2) && IsWhite(bw, r, 1) && IsWhite(bw, r, 2) &&
        IsBlack(bw, r, 3)) {
        BWUpdateSquare(kWhite, n, 2, info, bw);
        BWCheckSquares(Checks, info, bw, out);
        if (out != 0) return;
    }
    if (IsWhite(bw, r - 1, lastCol) && IsWhite(bw, r - 1, lastCol - 1) && IsWhite(bw, r, lastCol) &&
        IsWhite(bw, r, lastCol - 1) && IsBlack(bw, r, lastCol - 2)) {
        BWUpdateSquare(kWhite, n, lastCol - 1, info, bw);
        BWCheckSquares(Checks, info, bw, out);
        if (out != 0) return;
    }

    // Vote loop: settle squares of row n that lone white squares of row n and
    // across runs of row r without support below call for.
    std::array<std::int32_t, 26> votes{};
    std::array<std::int32_t, 64> candidates{};
    for (;;) {
        for (int j = 1; j <= lastCol; ++j) votes[j] = 0;
        for (int j = 1; j <= lastCol; ++j) {
            // A lone white square of row n votes for each unfixed neighbour, since one of them
            // must turn white to give it a run.
            if (IsWhite(bw, n, j) && !IsWhite(bw, n, j - 1) && !IsWhite(bw, n, j + 1)) {
                if (!bw[n][j - 1].Fixed) ++votes[j - 1];
                if (!bw[n][j + 1].Fixed) ++votes[j + 1];
            }
        }
        for (int j = 0; j <= lastCol; ++j) {
            const int len = bw[r][j].AcrossCount;
            // A black square heading an across run of row r whose squares below are neither partly
            // white nor all black votes for its unfixed squares below, so the run gets support in
            // row n.
            if (!IsBlack(bw, r, j) || len <= 0) continue;
            bool anyWhite = false;
            bool allBlack = true;
            for (int k = 1; k <= len; ++k) {
                if (j + k > 27) break;
                if (IsWhite(bw, n, j + k)) anyWhite = true;
                if (!IsBlack(bw, n, j + k)) allBlack = false;
            }
            if (anyWhite || allBlack) continue;
            for (int k = 1; k <= len; ++k) {
                if (j + k >= 1 && j + k <= lastCol && !bw[n][j + k].Fixed) ++votes[j + k];
            }
        }
        int count = 0;
        for (int j = 1; j <= lastCol; ++j) {
            // Squares with two or more votes are preferred; failing those, single votes next to a
            // white square, entered once per white neighbour so a square between two whites is
            // twice as likely; failing those, any single vote.
            if (votes[j] >= 2) candidates[++count] = j;
        }
        if (count == 0) {
            for (int j = 1; j <= lastCol; ++j) {
                if (votes[j] != 1) continue;
                if (IsWhite(bw, n, j - 1)) candidates[++count] = j;
                if (IsWhite(bw, n, j + 1)) candidates[++count] = j;
            }
        }
        if (count == 0) {
            for (int j = 1; j <= lastCol; ++j) {
                if (votes[j] == 1) candidates[++count] = j;
            }
        }
        // No votes left means row n needs nothing more.
        if (count == 0) {
            out = 0;
            return;
        }
        // The chosen square is made white and fixed; if the block checks fail it is unfixed and
        // made black instead. Each pass fixes one more square and only unfixed squares get votes,
        // so the loop ends.
        const int c = candidates[rnd_.InRange(1, count)];
        BWUpdateSquare(kWhite, n, c, info, bw);
        BWCheckSquares(Checks, info, bw, out);
        if (out != 0) {
            bw[n][c].Fixed = false;
            BWUpdateSquare(kBlack, n, c, info, bw);
            BWCheckSquares(Checks, info, bw, out);
            if (out != 0) return;
        }
    }
}

// ---------------------------------------------------------------- whole layout

void LayoutBuilder::BWCheckBWGridInfo(TPuzzleInfo info, const TBWGrid& bw, std::int32_t& out) const {
    // Applies the job's black-square bounds written before the layout attempts.
    CheckWholeLayout(MinBlack, MaxBlack, info, bw, out);
}

void LayoutBuilder::CheckWholeLayout(std::int32_t minBlack, std::int32_t maxBlack, TPuzzleInfo info,
                                     const TBWGrid& bw, std::int32_t& out) {
    const int lastRow = info.LastRow;
    const int lastCol = info.LastCol;
    out = 0;

    auto lineHasWhite = [&](int r0, int c0, int dr, int dc, int len) {
        for (int k = 0; k < len; ++k) {
            if (IsWhite(bw, r0 + k * dr, c0 + k * dc)) return true;
        }
        return false;
    };
    // Out 2 when column 1 or row 1 has no white square; a symmetric layout mirrors these onto the
    // last column and row, so only the others test those separately.
    if (!lineHasWhite(1, 1, 1, 0, lastRow)) out = 2;
    if (!lineHasWhite(1, 1, 0, 1, lastCol)) out = 2;
    if (!info.Symmetrical) {
        if (!lineHasWhite(1, lastCol, 1, 0, lastRow)) out = 2;
        if (!lineHasWhite(lastRow, 1, 0, 1, lastCol)) out = 2;
    }
    if (out == 2) return;

    int blackCount = 0;
    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            if (IsBlack(bw, r, c)) ++blackCount;
        }
    }
    if (blackCount < minBlack || blackCount > maxBlack) {
        // A black count outside the bounds is reported as the count itself, or 1 when it is zero,
        // so out is never 0 for a refused layout.
        out = blackCount == 0 ? 1 : blackCount;
        return;
    }

    // Scratch copy; everything outside rows 0..LastRow, columns 0..LastCol
    // counts as not white.
    TBWGrid copy{};
    for (int r = 0; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol; ++c) copy[r][c] = bw[r][c];
    }
    auto w = [&](int r, int c) { return copy[r][c].Colour == kWhite; };
    auto b = [&](int r, int c) { return copy[r][c].Colour == kBlack; };

    // Wear black structures away from their free ends.
    for (bool turned = true; turned;) {
        turned = false;
        for (int r = 1; r <= lastRow; ++r) {
            for (int c = 1; c <= lastCol; ++c) {
                if (!b(r, c)) continue;
                const bool rowOfThree = (w(r - 1, c - 1) && w(r - 1, c) && w(r - 1, c + 1)) ||
                                        (w(r + 1, c - 1) && w(r + 1, c) && w(r + 1, c + 1));
                const bool colOfThree = (w(r - 1, c - 1) && w(r, c - 1) && w(r + 1, c - 1)) ||
                                        (w(r - 1, c + 1) && w(r, c + 1) && w(r + 1, c + 1));
                const bool aboveBelow = w(r - 1, c) && w(r + 1, c);
                const bool leftRight = w(r, c - 1) && w(r, c + 1);
                if ((rowOfThree && colOfThree) || (aboveBelow && colOfThree) || (rowOfThree && leftRight)) {
                    copy[r][c].Colour = kWhite;
                    turned = true;
                }
            }
        }
    }

    // A black square still standing inside the border rows and columns is refused unless it is an
    // inner corner or touches a black square of the edge row or column next to it.
    for (int r = 2; r <= lastRow - 1; ++r) {
        for (int c = 2; c <= lastCol - 1; ++c) {
            if (!b(r, c)) continue;
            const bool innerCorner = (r == 2 || r == lastRow - 1) && (c == 2 || c == lastCol - 1);
            if (innerCorner) continue;
            if (r == 2 && b(1, c)) continue;
            if (r == lastRow - 1 && b(lastRow, c)) continue;
            if (c == 2 && b(r, 1)) continue;
            if (c == lastCol - 1 && b(r, lastCol)) continue;
            out = 1;
            return;
        }
    }

    // An inner corner white square shut in by black to its side and black below or above (towards
    // the middle) is refused.
    if ((w(2, 2) && b(2, 3) && b(3, 2)) || (w(lastRow - 1, 2) && b(lastRow - 1, 3) && b(lastRow - 2, 2)) ||
        (w(2, lastCol - 1) && b(2, lastCol - 2) && b(3, lastCol - 1)) ||
        (w(lastRow - 1, lastCol - 1) && b(lastRow - 1, lastCol - 2) && b(lastRow - 2, lastCol - 1))) {
        out = 1;
        return;
    }

    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 1; c <= lastCol; ++c) {
            // Every playing square must have been given a colour.
            if (bw[r][c].Colour == 0) {
                out = 1;
                return;
            }
        }
    }

    for (int r = 1; r <= lastRow; ++r) {
        int n = 0;
        for (int c = 1; c <= lastCol; ++c) {
            n = IsWhite(bw, r, c) ? n + 1 : 0;
            // A run of more than 9 whites, across or down, cannot hold distinct digits.
            if (n > 9) {
                out = 1;
                return;
            }
        }
    }
    for (int c = 1; c <= lastCol; ++c) {
        int n = 0;
        for (int r = 1; r <= lastRow; ++r) {
            n = IsWhite(bw, r, c) ? n + 1 : 0;
            if (n > 9) {
                out = 1;
                return;
            }
        }
    }

    for (int r = 1; r <= lastRow; ++r) {
        for (int c = 0; c <= lastCol - 1; ++c) {
            // Starting at column 0 (and row 0 below) lets the frame count as the black on the
            // outer side of a lone white square.
            if (IsBlack(bw, r, c) && IsWhite(bw, r, c + 1) && IsBlack(bw, r, c + 2)) {
                out = 1;
                return;
            }
        }
    }
    for (int c = 1; c <= lastCol; ++c) {
        for (int r = 0; r <= lastRow - 1; ++r) {
            if (IsBlack(bw, r, c) && IsWhite(bw, r + 1, c) && IsBlack(bw, r + 2, c)) {
                out = 1;
                return;
            }
        }
    }
}

// ---------------------------------------------------------------- job tuning

void CheckStringsFor(int difficulty, std::string& first, std::string& second) {
    // Difficulty 4 takes the strings of difficulty 3; any other difficulty gets empty strings,
    // which ChecksFromString turns into all zeros.
    switch (difficulty) {
        case 1: first = "632111000"; second = "932111111"; break;
        case 2: first = "743211100"; second = "943211111"; break;
        case 3:
        case 4: first = "753221100"; second = "953221111"; break;
        default: first.clear(); second.clear(); break;
    }
}

// "632111000" gives Checks[1] = 6, Checks[2] = 3, Checks[3] = 2, Checks[4..6] = 1 and Checks[7..9]
// = 0; a short string reads as '0' past its end.
void ChecksFromString(std::string_view s, TChecks& checks) {
    for (int i = 1; i <= 9; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        const char ch = at < s.size() ? s[at] : '0';
        checks[i] = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
    }
}

bool BlackBoundsFor(int difficulty, int lastRow, int lastCol, std::int32_t& minBlack, std::int32_t& maxBlack) {
    const int rows = lastRow + 1;
    // Bounds grow by loK or hiK for every two columns the grid is wider than tall; integer
    // division makes LastCol 13 with LastRow 9 give k = 2.
    const int k = (lastCol - lastRow) / 2;
    struct Bounds { int lo, loK, hi, hiK; };
    // [row index][difficulty 1..3]
    static constexpr Bounds table[4][3] = {
        {{16, 5, 20, 5}, {12, 5, 16, 5}, {9, 4, 13, 4}},
        {{25, 6, 30, 6}, {20, 6, 25, 6}, {16, 5, 21, 5}},
        {{37, 8, 43, 8}, {30, 7, 36, 7}, {23, 6, 29, 6}},
        {{52, 10, 59, 10}, {42, 8, 49, 8}, {31, 7, 38, 7}},
    };
    if (rows != 8 && rows != 10 && rows != 12 && rows != 14) return false;
    if (difficulty < 1 || difficulty > 4) return false;
    // Difficulty 4 uses the row of 3; e.g. 10 rows, difficulty 2, k = 2 picks {20, 6, 25, 6} and
    // gives 32..37 black squares.
    const Bounds& b = table[(rows - 8) / 2][std::min(difficulty, 3) - 1];
    minBlack = b.lo + b.loK * k;
    maxBlack = b.hi + b.hiK * k;
    return true;
}

// Easy always uses templates; the others only on the larger sizes listed, e.g. difficulty 1 with
// 12 rows and LastCol 17 or more, and difficulty 4 as difficulty 3.
bool UsesTemplate(int difficulty, int lastRow, int lastCol) {
    const int rows = lastRow + 1;
    switch (difficulty) {
        case 0: return true;
        case 1: return (rows == 12 && lastCol >= 17) || (rows == 14 && lastCol >= 15);
        case 2: return (rows == 12 || rows == 14) && lastCol >= 19;
        case 3:
        case 4: return (rows == 12 && lastCol >= 19) || rows == 14;
        default: return false;
    }
}

}  // namespace KakuroCreate
