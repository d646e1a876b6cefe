#include "print/PainterSurface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "app/Graphics.h"

namespace {

QColor ColorOf(unsigned rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QString Text(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, int width, int height, std::function<bool()> nextPage)
    : painter_(painter), width_(width), height_(height), nextPage_(std::move(nextPage)) {
    SetTextSize(size_);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterSurface::SetTextSize(int size) {
    size_ = size;
    // Unhinted, so that widths grow with the size alone, as on paper.
    font_ = GraphicsFont(QStringLiteral("System"), size);
    font_.setHintingPreference(QFont::PreferNoHinting);
}

double PainterSurface::StringWidth(std::string_view text) const {
    return QFontMetricsF(font_).horizontalAdvance(Text(text));
}

int PainterSurface::TextHeight() const { return QFontMetrics(font_).height(); }

int PainterSurface::TextAscent() const { return QFontMetrics(font_).ascent(); }

void PainterSurface::FillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    painter_.fillRect(QRectF(x, y, w, h), ColorOf(color_));
}

void PainterSurface::UsePen() {
    // A one-unit pen centred on the line, squared off at its ends so that
    // the edges of neighbouring squares meet without a notch.
    QPen pen(ColorOf(color_), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterSurface::DrawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    UsePen();
    // The outline of w units covers x .. x + w - 1: its edges lie on those lines.
    painter_.drawRect(QRectF(x, y, w - 1, h - 1));
}

void PainterSurface::DrawLine(int x1, int y1, int x2, int y2) {
    UsePen();
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterSurface::DrawString(std::string_view text, int x, int baseline) {
    painter_.setFont(font_);
    painter_.setPen(ColorOf(color_));
    painter_.drawText(QPointF(x, baseline), Text(text));
}

bool PainterSurface::NextPage() { return nextPage_ && nextPage_(); }
