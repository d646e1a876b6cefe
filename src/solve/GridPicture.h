#pragma once
// The static layer of the Solve grid in mouse entry, drawn once per layout:
// black squares with their diagonals and totals, and in every white square
// the ring of small digit labels plus, where zeros are allowed and the square
// is empty, the centre circle. Pure white is transparent, so whatever the
// painter drew below shows through; diagonals and totals use 0xFFFFFE.
#include <QImage>

struct TPuzzle;

namespace GridPicture {

struct Built {
    QImage picture;
    int circleRadius = 0;
};

// width and height are the grid canvas's; the cell size is width / nCols.
Built Build(const TPuzzle& puzzle, int width, int height, int halfFont, int thirdFont);

}  // namespace GridPicture
