#pragma once
// The darkness picture of the "Create for print" tab and the print dialog:
// the caption and one sample square per ink over its framed canvas, with the
// three darkness buttons centred under the squares.
#include <array>

class Graphics;
class QRadioButton;
class QWidget;

namespace Swatches {

// Lays out the picture for the canvas's place and size at the interface text
// size and moves the three buttons under their squares.
void PlaceButtons(const QWidget* canvas, const std::array<QRadioButton*, 3>& buttons, int mainFont);

// Paints the whole canvas.
void Paint(Graphics& g, const QWidget* canvas, const std::array<QRadioButton*, 3>& buttons, int mainFont);

}  // namespace Swatches
