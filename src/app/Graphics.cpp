/*
 * Implements the pixel-exact drawing surface over QPainter. GraphicsFont builds the one font that
 * both the measurers and DrawString use, so measured widths match drawn text. Every shape method
 * runs between BeginShape and EndShape. While the fore colour is pure white on a
 * white-is-transparent surface, these switch the painter to Source composition, so transparency
 * replaces pixels instead of blending over them. Rectangle outlines and straight lines are built
 * from filled rectangles through PaintRect, so a PenWidth x PenHeight nib covers both end points.
 * Graphics either borrows a caller's painter or owns one opened on a device, which is released
 * with the object.
 */
#include "app/Graphics.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

QFont GraphicsFont(const QString& face, int pixelSize, bool bold)
{
    QFont font = QGuiApplication::font();
    // An empty name and "System" in any case keep the application's face.
    if (!face.isEmpty() && face.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0) {
        font.setFamily(face);
        // A face that is missing falls back to one of its kind, not to sans.
        if (face.contains(QStringLiteral("Times"), Qt::CaseInsensitive))
            font.setStyleHint(QFont::Serif);
    }
    // Qt refuses sizes below one pixel; the fitting loops may ask for them.
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    // Italic and underline are cleared so they are never taken over from the application font.
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

double FontMetricsMeasurer::StringWidth(const QString& text, int size, bool bold,
                                        const QString& face) const
{
    // Measured without a paint device, unlike Graphics::StringWidth, which measures on the
    // painter's device; height and ascent below come from integer QFontMetrics, so they are whole
    // pixels.
    return QFontMetricsF(GraphicsFont(face, size, bold)).horizontalAdvance(text);
}

int FontMetricsMeasurer::TextHeight(int size, bool bold, const QString& face) const
{
    return QFontMetrics(GraphicsFont(face, size, bold)).height();
}

int FontMetricsMeasurer::TextAscent(int size, bool bold, const QString& face) const
{
    return QFontMetrics(GraphicsFont(face, size, bold)).ascent();
}

QImage NewPicture(int w, int h)
{
    // Negative sizes clamp to zero; the premultiplied alpha format is what lets transparent pixels
    // show through in DrawPicture.
    QImage image(std::max(0, w), std::max(0, h), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

Graphics::Graphics(QPainter& painter, int width, int height, bool whiteIsTransparent)
    : painter_(&painter), width_(width), height_(height), whiteIsTransparent_(whiteIsTransparent)
{
    Init();
}

Graphics::Graphics(QPaintDevice* device, bool whiteIsTransparent)
    : ownPainter_(std::make_unique<QPainter>(device)),
      painter_(ownPainter_.get()),
      width_(device->width()),
      height_(device->height()),
      whiteIsTransparent_(whiteIsTransparent)
{
    Init();
}

Graphics::Graphics(QImage& image, bool whiteIsTransparent)
    : Graphics(static_cast<QPaintDevice*>(&image), whiteIsTransparent)
{
}

Graphics::~Graphics() = default;

void Graphics::Init()
{
    // With antialiasing off, shape edges stay on whole pixels, while text keeps its smoothing.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

void Graphics::BeginShape()
{
    // Under the default SourceOver, a transparent colour would leave the pixels unchanged; Source
    // writes the transparency itself.
    if (Erasing()) {
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
    }
}

void Graphics::EndShape()
{
    if (Erasing())
        painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

static QColor ColorOf(unsigned rgb, bool erase)
{
    if (erase)
        return QColor(Qt::transparent);
    // Splits 0xRRGGBB into channels, e.g. 0x3366CC gives red 0x33, green 0x66 and blue 0xCC.
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void Graphics::PaintRect(int x, int y, int w, int h)
{
    // Empty or negative boxes draw nothing; an integer QRect fill covers exactly w x h pixels.
    if (w <= 0 || h <= 0)
        return;
    painter_->fillRect(QRect(x, y, w, h), ColorOf(foreColor_, Erasing()));
}

void Graphics::FillRect(int x, int y, int w, int h)
{
    BeginShape();
    PaintRect(x, y, w, h);
    EndShape();
}

void Graphics::DrawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const int pw = std::max(1, penWidth_);
    const int ph = std::max(1, penHeight_);
    BeginShape();
    // Each side is clamped to the box, so the outline stays inside it: a 3x3 box with a 5-pixel
    // pen is filled whole.
    PaintRect(x, y, w, std::min(ph, h));                        // top
    PaintRect(x, y + h - std::min(ph, h), w, std::min(ph, h));  // bottom
    PaintRect(x, y, std::min(pw, w), h);                        // left
    PaintRect(x + w - std::min(pw, w), y, std::min(pw, w), h);  // right
    EndShape();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    const int pw = std::max(1, penWidth_);
    const int ph = std::max(1, penHeight_);
    BeginShape();
    if (y1 == y2) {
        // Widening by the nib covers both ends, e.g. (2,5)-(6,5) with pen 1 fills x 2..6.
        PaintRect(std::min(x1, x2), y1, std::abs(x2 - x1) + pw, ph);
    } else if (x1 == x2) {
        PaintRect(x1, std::min(y1, y2), pw, std::abs(y2 - y1) + ph);
    } else {
        // Bresenham; the nib is stamped at every point, consecutive stamps
        // on one row merged into one rectangle.
        const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
        const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
        int err = dx + dy;
        int x = x1, y = y1;
        int runStart = x, runY = y;
        // Paints the run on row runY from runStart to lastX, widened by the nib.
        auto flush = [&](int lastX) {
            PaintRect(std::min(runStart, lastX), runY, std::abs(lastX - runStart) + pw, ph);
        };
        int prevX = x;
        while (true) {
            // On a row change, the previous row is flushed through prevX before a new run starts
            // at the current x.
            if (y != runY) {
                flush(prevX);
                runStart = x;
                runY = y;
            }
            prevX = x;
            // The end point is already recorded in prevX, so the final flush includes it. For
            // (0,0)-(2,1), row 0 gets x 0 and row 1 gets x 1..2.
            if (x == x2 && y == y2)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        flush(prevX);
    }
    EndShape();
}

void Graphics::FillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    BeginShape();
    // Without a pen, the ellipse is brush only and stays inside QRectF(x, y, w, h).
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(ColorOf(foreColor_, Erasing()));
    painter_->drawEllipse(QRectF(x, y, w, h));
    painter_->setBrush(Qt::NoBrush);
    EndShape();
}

void Graphics::DrawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const int pw = std::max(1, penWidth_);
    const int ph = std::max(1, penHeight_);
    BeginShape();
    const QColor colour = ColorOf(foreColor_, Erasing());
    if (pw == 1 && ph == 1) {
        // A cosmetic one-pixel pen on the box less one covers x .. x + w - 1.
        QPen pen(colour);
        pen.setWidth(0);
        painter_->setPen(pen);
        painter_->setBrush(Qt::NoBrush);
        painter_->drawEllipse(QRect(x, y, w - 1, h - 1));
    } else {
        QPainterPath ring;
        // Odd-even filling makes the inner ellipse a hole, leaving a ring of nib thickness, e.g. w
        // 10 and pen 3 leave an inner width of 4.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(QRectF(x, y, w, h));
        // When the box is too small for an inner ellipse, the whole oval is filled.
        if (w > 2 * pw && h > 2 * ph)
            ring.addEllipse(QRectF(x + pw, y + ph, w - 2 * pw, h - 2 * ph));
        painter_->fillPath(ring, colour);
    }
    painter_->setPen(Qt::NoPen);
    EndShape();
}

void Graphics::FillPolygon(const std::vector<int>& xy)
{
    std::vector<QPoint> points;
    // A trailing odd coordinate is ignored.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        points.emplace_back(xy[i], xy[i + 1]);
    FillPolygon(points);
}

void Graphics::FillPolygon(const std::vector<QPoint>& points)
{
    // Fewer than three points draw nothing, not even edges.
    if (points.size() < 3)
        return;
    BeginShape();
    const QColor colour = ColorOf(foreColor_, Erasing());
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
    painter_->drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())));
    painter_->setBrush(Qt::NoBrush);
    EndShape();
    // The edges belong to the polygon, as they would under a one-pixel pen.
    const int pw = penWidth_, ph = penHeight_;
    penWidth_ = penHeight_ = 1;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& a = points[i];
        const QPoint& b = points[(i + 1) % points.size()];
        DrawLine(a.x(), a.y(), b.x(), b.y());
    }
    penWidth_ = pw;
    penHeight_ = ph;
}

void Graphics::DrawString(const QString& text, int x, int baseline)
{
    BeginShape();
    // The font is rebuilt from the current face, size and bold at each call, so setter changes
    // take effect at once.
    painter_->setFont(GraphicsFont(textFont_, textSize_, bold_));
    painter_->setPen(ColorOf(foreColor_, Erasing()));
    painter_->drawText(QPointF(x, baseline), text);
    painter_->setPen(Qt::NoPen);
    EndShape();
}

double Graphics::StringWidth(const QString& text) const
{
    // Measuring on the painter's device uses that device's resolution, the same one drawText
    // renders at.
    return QFontMetricsF(GraphicsFont(textFont_, textSize_, bold_), painter_->device())
        .horizontalAdvance(text);
}

int Graphics::TextHeight() const
{
    return QFontMetrics(GraphicsFont(textFont_, textSize_, bold_), painter_->device()).height();
}

int Graphics::TextAscent() const
{
    return QFontMetrics(GraphicsFont(textFont_, textSize_, bold_), painter_->device()).ascent();
}

void Graphics::DrawPicture(const QImage& picture, int x, int y)
{
    // SourceOver is set explicitly so the picture's transparent pixels leave the surface as it
    // was.
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->drawImage(QPoint(x, y), picture);
}
