/*
 * Lays out and paints the darkness picture from a single layout, so the button positions and the
 * squares always agree. That layout is computed from the canvas's place and size, the main font's
 * metrics and the three buttons' sizes. PlaceButtons uses it to move the buttons. Paint fills and
 * frames the canvas, draws the caption, and draws one square per ink, marked in that ink's mark
 * colour.
 */
#include "print/DarknessSwatches.h"

#include <QRadioButton>

#include "app/Controls.h"
#include "app/Graphics.h"
#include "app/Palette.h"
#include "print/PrintGrid.h"
#include "print/PrintTabLayout.h"

namespace Swatches {

namespace {

using Palette::kBlack;
using Palette::kWhite;

// Gathers everything Compute needs. The button height is read from the first button alone, so all
// three are taken as equally tall.
Layout LayoutFor(const QWidget* canvas, const std::array<QRadioButton*, 3>& buttons, int mainFont) {
    const FontMetricsMeasurer measurer;
    Inputs in;
    in.left = CtlLeft(canvas);
    in.top = CtlTop(canvas);
    in.width = canvas->width();
    in.height = canvas->height();
    in.textHeight = measurer.TextHeight(mainFont);
    in.captionWidth = measurer.StringWidth(QString::fromUtf8(kCaption), mainFont);
    for (int i = 0; i < 3; ++i) in.buttonWidths[i] = buttons[i]->width();
    in.buttonHeight = buttons[0]->height();
    return Compute(in);
}

}  // namespace

void PlaceButtons(const QWidget* canvas, const std::array<QRadioButton*, 3>& buttons, int mainFont) {
    const Layout L = LayoutFor(canvas, buttons, mainFont);
    for (int i = 0; i < 3; ++i) {
        const PrintTab::Box& b = L.buttons[i];
        PlaceCtl(buttons[i], b.left, b.top, b.width, b.height);
        // Raised so that the buttons stay above sibling widgets such as the canvas.
        buttons[i]->raise();
    }
}

void Paint(Graphics& g, const QWidget* canvas, const std::array<QRadioButton*, 3>& buttons, int mainFont) {
    const int W = canvas->width(), H = canvas->height();
    g.SetForeColor(Palette::kBackground);
    g.FillRect(0, 0, W, H);
    g.SetForeColor(kBlack);
    g.SetPenWidth(1);
    g.SetPenHeight(1);
    g.DrawRect(0, 0, W, H);
    g.SetTextSize(mainFont);
    // Two-unit pen for the square outlines and diagonals drawn below.
    g.SetPenWidth(2);
    g.SetPenHeight(2);

    const Layout L = LayoutFor(canvas, buttons, mainFont);
    g.DrawString(QString::fromUtf8(kCaption), L.captionX, L.captionBaseline);
    const int s = kSide;
    const int y = L.swatchY;
    for (int i = 0; i < 3; ++i) {
        const int x = L.swatchX[i];
        const unsigned ink = PrintGrid::InkFor(i);
        g.SetForeColor(ink);
        g.FillRect(x, y, s, s);
        // Dark inks get white marks: first the outline, then a diagonal to the far corner point at
        // x + s - 1.
        if (PrintGrid::MarkColorFor(ink) == kWhite) {
            g.SetForeColor(kWhite);
            g.DrawRect(x, y, s, s);
            g.DrawLine(x, y, x + s - 1, y + s - 1);
        } else {
            // On the light ink the black diagonal goes first and stops one
            // short, under the white outline.
            g.SetForeColor(kBlack);
            g.DrawLine(x, y, x + s - 2, y + s - 2);
            g.SetForeColor(kWhite);
            g.DrawRect(x, y, s, s);
        }
    }
}

}  // namespace Swatches
