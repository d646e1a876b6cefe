/*
 * Draws whole printed pages by combining the layout arithmetic with grid drawing. A batch run
 * computes one page shape from a band measured at text size 16. For each page it draws the puzzles
 * and, when answers are requested, a second sheet with solution digits, each sheet followed by the
 * centred footer. The surface is asked for a new page between sheets. The current puzzle's page
 * fits its heading first, because that text height decides where the two grids go.
 */
#include "print/PrintPages.h"

#include <algorithm>
#include <string>

#include "print/PrintGrid.h"
#include "print/PrintPageLayout.h"

namespace PrintPages {

namespace {

int Trunc(double v) { return static_cast<int>(v); }

// A line of text centred across the page after its size was fitted from 16 so
// that the text and ten more letters are narrower than the page. Returns
// whether it was drawn (a page too narrow even at size 1 gets none).
bool FitCentredSize(PrintSurface& s, const std::string& text) {
    const std::string measured = text + PrintPage::kFitMargin;
    return PrintGrid::FitTextSize(s, 16, [&] { return s.StringWidth(measured) < s.Width(); });
}

void DrawCentred(PrintSurface& s, const std::string& text, int baseline) {
    // Centred by truncating half the slack; text wider than the page gets a negative x.
    s.DrawString(text, Trunc((s.Width() - s.StringWidth(text)) / 2.0), baseline);
}

}  // namespace

bool DrawBatchPages(PrintSurface& s, const BatchSettings& settings, const TPuzzle& batch) {
    const PrintPage::BatchSize size = PrintPage::BatchSizeFor(settings.size);
    const int pages = std::clamp(settings.pages, 1, 5);
    const int kinds = settings.answers ? 2 : 1;
    const unsigned ink = PrintGrid::InkFor(settings.darkness);

    s.SetTextSize(16);
    // Measured at size 16, before FitCentredSize may shrink the footer, so the band can be taller
    // than the footer drawn in it.
    const int band = settings.zeros ? 2 * s.TextHeight() : s.TextHeight();
    const PrintPage::BatchLayout L = PrintPage::ComputeBatchLayout(s.Width(), s.Height(), size, band);
    const std::string footer = PrintPage::FooterText(settings.difficulty);

    for (int page = 1; page <= pages; ++page) {
        for (int kind = 1; kind <= kinds; ++kind) {
            for (int p = 1; p <= size.perPage; ++p) {
                // Places are numbered 1..perPage, but the corners are 0-based.
                const PrintPage::Corner at = L.corners[p - 1];
                const PrintGrid::Squares squares{batch.PrintBlack[page][p], batch.PrintAcross[page][p],
                                                  batch.PrintDown[page][p]};
                // Solutions reuse PrintAcross, whose white squares hold the solution digit.
                const PrintGrid::DigitLayer solution{batch.PrintAcross[page][p], 20};
                PrintGrid::DrawPrintGrid(s, {at.x, at.y, L.side, size.lastRow + 1, size.lastCol + 1}, squares, ink,
                                         kind == 2 ? &solution : nullptr, PrintGrid::DownPlacement::Batch);
            }
            s.SetColor(0x000000);
            if (FitCentredSize(s, footer)) {
                DrawCentred(s, footer, L.footerBaseline);
                // The zeros line goes one text height above the footer, at the footer's fitted
                // size.
                if (settings.zeros) DrawCentred(s, PrintPage::kBatchZerosLine, L.footerBaseline - s.TextHeight());
            }
            // No new page is started after the last sheet, and a failed NextPage stops the run at
            // once.
            const bool last = kind == kinds && page == pages;
            if (!last && !s.NextPage()) return false;
        }
    }
    return true;
}

void DrawCurrentPuzzlePage(PrintSurface& s, const TPuzzle& puzzle, int darkness, bool withEntries) {
    const int R = GridRows(puzzle), C = GridCols(puzzle);
    const unsigned ink = PrintGrid::InkFor(darkness);
    // A ZeroIdx of 0 adds the zeros line and an extra heading row.
    const bool zeros = puzzle.ZeroIdx == 0;

    const std::string heading = PrintPage::HeadingText(puzzle.Difficulty);
    s.SetColor(0x000000);
    const bool headingFits = FitCentredSize(s, heading);
    // Taken at the fitted heading size even when the heading is not drawn, and it still sets the
    // top of the grids.
    const int th = s.TextHeight();
    if (headingFits) {
        DrawCentred(s, heading, th);
        // Baseline at 2.5 text heights, below the heading's baseline at th.
        if (zeros) DrawCentred(s, PrintPage::kSingleZerosLine, Trunc(2.5 * th));
    }

    const PrintPage::SingleLayout L = PrintPage::ComputeSingleLayout(s.Width(), s.Height(), R, C, th, zeros);
    const PrintGrid::Squares squares{puzzle.Black, puzzle.Across, puzzle.Down};
    // Entries are fitted from size 40, so they can print larger than the solution digits.
    const PrintGrid::DigitLayer entries{puzzle.Large, 40};
    PrintGrid::DrawPrintGrid(s, {L.x1, L.y1, L.side1, R, C}, squares, ink, withEntries ? &entries : nullptr,
                             PrintGrid::DownPlacement::Single);
    // The solution grid always takes its digits from Across, whether or not entries were printed
    // above.
    const PrintGrid::DigitLayer solution{puzzle.Across, 20};
    PrintGrid::DrawPrintGrid(s, {L.x2, L.y2, L.side2, R, C}, squares, ink, &solution,
                             PrintGrid::DownPlacement::Single);
}

}  // namespace PrintPages
