#pragma once
// The print surface on a QPainter: a printer page or a picture. Units are
// whatever the painter's transformation makes them (points on a printer);
// text is drawn and measured in the application's standard font at a pixel
// size equal to the text size, so what is measured is what is drawn.
#include <QFont>
#include <functional>

#include "print/PrintSurface.h"

class QPainter;

class PainterSurface final : public PrintSurface {
public:
    // nextPage starts a new page of the job; without one NextPage fails.
    PainterSurface(QPainter& painter, int width, int height, std::function<bool()> nextPage = {});

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetColor(unsigned rgb) override { color_ = rgb & 0xFFFFFFu; }
    void SetTextSize(int size) override;
    int TextSize() const override { return size_; }
    double StringWidth(std::string_view text) const override;
    int TextHeight() const override;
    int TextAscent() const override;
    void FillRect(int x, int y, int w, int h) override;
    void DrawRect(int x, int y, int w, int h) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawString(std::string_view text, int x, int baseline) override;
    bool NextPage() override;

private:
    void UsePen();

    QPainter& painter_;
    int width_;
    int height_;
    std::function<bool()> nextPage_;
    unsigned color_ = 0x000000u;
    int size_ = 12;
    QFont font_;
};
