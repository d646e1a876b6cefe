#pragma once
// The program's drawing surface: one thin adapter over QPainter with the
// conventions every painter, the grid picture and the printing code rely on.
//
//  - Coordinates and sizes are whole pixels. A rectangle of width w covers
//    exactly w pixels; x .. x + w - 1.
//  - The pen is a nib of PenWidth x PenHeight pixels whose top-left corner
//    follows the line, so a line from (x1, y1) to (x2, y2) covers both end
//    points. Outlines of rectangles and ovals lie inside their box.
//  - Shapes are never antialiased.
//  - Text sizes are pixel sizes; text is drawn at x and a baseline y, never
//    wrapped. Measuring and drawing use the same font (GraphicsFont), so a
//    width measured by a TextMeasurer is the width drawn.
//  - Colours are 0xRRGGBB. A surface made over a picture from NewPicture()
//    treats pure white (0xFFFFFF) as its transparent colour: drawing in pure
//    white leaves transparent pixels, which show what lies below when the
//    picture is drawn on another surface. 0xFFFFFE stays opaque.
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

// The font a face name, a pixel size and the bold flag stand for. "System"
// (or an empty name) is the application's standard face; other names are
// family names, left to Qt's font matching when the face is missing.
QFont GraphicsFont(const QString& face, int pixelSize, bool bold = false);

// Measures text as a drawing surface would draw it. Layout code takes one of
// these so that tests can give exact widths.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Advance width of the text, a real number.
    virtual double StringWidth(const QString& text, int size, bool bold = false,
                               const QString& face = QStringLiteral("System")) const = 0;
    // Line height (ascent + descent), whole pixels.
    virtual int TextHeight(int size, bool bold = false,
                           const QString& face = QStringLiteral("System")) const = 0;
    // Ascent above the baseline, whole pixels.
    virtual int TextAscent(int size, bool bold = false,
                           const QString& face = QStringLiteral("System")) const = 0;
};

// The program's measurer: QFontMetricsF on GraphicsFont.
class FontMetricsMeasurer : public TextMeasurer {
public:
    double StringWidth(const QString& text, int size, bool bold = false,
                       const QString& face = QStringLiteral("System")) const override;
    int TextHeight(int size, bool bold = false,
                   const QString& face = QStringLiteral("System")) const override;
    int TextAscent(int size, bool bold = false,
                   const QString& face = QStringLiteral("System")) const override;
};

// A new off-screen picture of w x h pixels, all transparent (the state of a
// picture filled with pure white). Draw on it with Graphics(image, true).
QImage NewPicture(int w, int h);

class Graphics {
public:
    // Draws through a painter owned by the caller (widget Paint handlers,
    // printing with a transform). width and height are the surface's size.
    Graphics(QPainter& painter, int width, int height, bool whiteIsTransparent = false);
    // Opens its own painter on the device (an image or a printer).
    explicit Graphics(QPaintDevice* device, bool whiteIsTransparent = false);
    // Draws on an image; pass true for a picture whose white is transparent.
    explicit Graphics(QImage& image, bool whiteIsTransparent = false);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // --- drawing state ---
    void SetForeColor(unsigned rgb) { foreColor_ = rgb & 0xFFFFFFu; }
    unsigned ForeColor() const { return foreColor_; }
    void SetPenWidth(int w) { penWidth_ = w; }
    int PenWidth() const { return penWidth_; }
    void SetPenHeight(int h) { penHeight_ = h; }
    int PenHeight() const { return penHeight_; }
    void SetTextSize(int size) { textSize_ = size; }
    int TextSize() const { return textSize_; }
    void SetBold(bool bold) { bold_ = bold; }
    bool Bold() const { return bold_; }
    void SetTextFont(const QString& face) { textFont_ = face; }
    const QString& TextFont() const { return textFont_; }

    // --- shapes, in the fore colour ---
    void FillRect(int x, int y, int w, int h);
    void DrawRect(int x, int y, int w, int h);
    void DrawLine(int x1, int y1, int x2, int y2);
    void FillOval(int x, int y, int w, int h);
    void DrawOval(int x, int y, int w, int h);
    // Points as x, y pairs.
    void FillPolygon(const std::vector<int>& xy);
    void FillPolygon(const std::vector<QPoint>& points);

    // --- text, at the current face, size and bold ---
    void DrawString(const QString& text, int x, int baseline);
    double StringWidth(const QString& text) const;
    int TextHeight() const;
    int TextAscent() const;

    // Draws a picture at its own size with its top-left corner at (x, y);
    // its transparent pixels leave the surface as it was.
    void DrawPicture(const QImage& picture, int x, int y);

    QPainter& Painter() { return *painter_; }

private:
    void Init();
    void PaintRect(int x, int y, int w, int h);
    bool Erasing() const { return whiteIsTransparent_ && foreColor_ == 0xFFFFFFu; }
    void BeginShape();  // composition mode and colour for the fore colour
    void EndShape();

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool whiteIsTransparent_ = false;
    unsigned foreColor_ = 0x000000u;
    int penWidth_ = 1;
    int penHeight_ = 1;
    int textSize_ = 12;
    bool bold_ = false;
    QString textFont_ = QStringLiteral("System");
};
