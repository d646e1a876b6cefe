#pragma once
// The surface everything printed is drawn on: one page at a time, in points
// (1/72 inch) from the top-left corner of the printable area. The printer
// and picture implementation is in print/PainterSurface.h; tests record the
// calls with fixed text metrics.
//
// Conventions, as on the program's screen surfaces: a rectangle of width w
// covers x .. x + w - 1 and its outline lies on those edges; lines and
// outlines use a one-unit pen; text is drawn at x and a baseline y, in the
// surface's default font at the current text size.
#include <string_view>

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Printable width and height of the page.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Drawing colour as 0xRRGGBB; black on a new surface.
    virtual void SetColor(unsigned rgb) = 0;
    virtual void SetTextSize(int size) = 0;
    virtual int TextSize() const = 0;

    // Measures at the current text size: widths are real, heights whole units.
    virtual double StringWidth(std::string_view text) const = 0;
    virtual int TextHeight() const = 0;
    virtual int TextAscent() const = 0;

    virtual void FillRect(int x, int y, int w, int h) = 0;
    virtual void DrawRect(int x, int y, int w, int h) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void DrawString(std::string_view text, int x, int baseline) = 0;

    // Ends the page and starts the next one of the same job; false when the
    // printer could not.
    virtual bool NextPage() = 0;
};
