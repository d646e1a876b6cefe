#pragma once
// A print surface that records every call, with fixed text metrics: a text
// height of size + 2, an ascent of size - 2 and 0.4 x size per character,
// unless a test gives a text its own width.
#include <map>
#include <string>
#include <vector>

#include "print/PrintSurface.h"

struct DrawOp {
    enum Kind { Fill, Rect, Line, Text, Page };
    Kind kind = Fill;
    unsigned color = 0;
    int size = 0;  // text size at the call
    int x = 0, y = 0, w = 0, h = 0;  // lines: from (x, y) to (w, h)
    std::string text;
};

class RecordingSurface : public PrintSurface {
public:
    RecordingSurface(int width, int height) : width_(width), height_(height) {}

    std::map<std::string, double> widths;  // fixed widths at every size
    bool pageBreaksFail = false;
    std::vector<DrawOp> ops;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetColor(unsigned rgb) override { color_ = rgb; }
    void SetTextSize(int size) override {
        size_ = size;
        ++sizeChanges;
    }
    int TextSize() const override { return size_; }
    double StringWidth(std::string_view text) const override {
        const auto it = widths.find(std::string(text));
        if (it != widths.end()) return it->second;
        return 0.4 * size_ * static_cast<double>(text.size());
    }
    int TextHeight() const override { return size_ + 2; }
    int TextAscent() const override { return size_ - 2; }
    void FillRect(int x, int y, int w, int h) override { ops.push_back({DrawOp::Fill, color_, size_, x, y, w, h, {}}); }
    void DrawRect(int x, int y, int w, int h) override { ops.push_back({DrawOp::Rect, color_, size_, x, y, w, h, {}}); }
    void DrawLine(int x1, int y1, int x2, int y2) override {
        ops.push_back({DrawOp::Line, color_, size_, x1, y1, x2, y2, {}});
    }
    void DrawString(std::string_view text, int x, int baseline) override {
        ops.push_back({DrawOp::Text, color_, size_, x, baseline, 0, 0, std::string(text)});
    }
    bool NextPage() override {
        if (pageBreaksFail) return false;
        ops.push_back({DrawOp::Page, color_, size_, 0, 0, 0, 0, {}});
        return true;
    }

    // The texts drawn, page by page.
    std::vector<std::vector<std::string>> TextsByPage() const {
        std::vector<std::vector<std::string>> pages(1);
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Page) pages.emplace_back();
            if (op.kind == DrawOp::Text) pages.back().push_back(op.text);
        }
        return pages;
    }
    const DrawOp* FindText(const std::string& text) const {
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Text && op.text == text) return &op;
        return nullptr;
    }

    long sizeChanges = 0;

private:
    int width_, height_;
    unsigned color_ = 0x000000;
    int size_ = 12;
};
