/*
 * Works out the Manual input tab's pixel layout from measured text sizes. It gives the entry
 * controls' widths, the grid's square size with the canvas and zeros banner beside the panel, and
 * the panel's boxes, text and control positions for step 1 or step 2. ComputePanel records the
 * panel's drawing as a list of items that PaintPanel replays. It also returns the control
 * positions for the caller to apply.
 */
#include "manual/ManualLayout.h"

#include <algorithm>

#include "manual/ManualRules.h"
#include "solve/SolveLayout.h"

namespace ManualLayout {

namespace {

// Drops the fraction toward zero, so the halves from the / 2.0 centring below round down for
// positive values, e.g. 12.5 gives 12.
int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

// ---------------------------------------------------------------- entering

EntryWidths ComputeEntryWidths(const TextMeasurer& m, int mainFont) {
    auto width = [&](const char* text) { return m.StringWidth(QString::fromUtf8(text), mainFont); };
    EntryWidths w;
    // Each width is a sizer text measured at the main font. The buttons, radios and zeros box get
    // 20 pixels more than their text.
    w.countField = Trunc(width(kCountSizer));
    w.button = Trunc(width(kButtonSizer) + 20);
    w.radio = Trunc(width(kRadioSizer) + 20);
    w.zerosBox = Trunc(width(kZerosCaption) + 20);
    w.panel = Trunc(width(kPanelSizer));
    return w;
}

// Pads a count below 10 with one leading blank, so 7 gives " 7" and 12 gives "12".
QString CountText(int count) {
    return (count < 10 ? QStringLiteral(" ") : QString()) + QString::number(count);
}

// Leaves 20 pixels of the area below topOff unused, half above and half below. E.g. tabsTop 100,
// tabsHeight 500, topOff 30 gives height 450 and top 130 + 10 = 140.
Rect PanelFrame(int tabsTop, int tabsHeight, int topOff, int panelWidth) {
    Rect r;
    r.height = tabsHeight - topOff - 20;
    r.top = Trunc((tabsTop + topOff) + (tabsHeight - topOff - r.height) / 2.0);
    r.width = panelWidth;
    return r;
}

// ---------------------------------------------------------------- grid

GridLayout ComputeGrid(const GridInput& in, const TextMeasurer& m) {
    GridLayout L;
    L.bannerVisible = in.zeros;
    L.banner.height = in.zeros ? Trunc(1.5 * m.TextHeight(in.mainFont)) : 0;

    // A side is the smaller of the per-row height and the per-column width. E.g. height 500, no
    // banner, topOff 30, 10 rows gives 45; width 800, panel 200, 12 columns gives 580 / 12 = 48;
    // so s is 45. A count of zero makes its term 0.
    const int byHeight = in.nRows > 0 ? (in.tabsHeight - L.banner.height - in.topOff - 20) / in.nRows : 0;
    const int byWidth = in.nCols > 0 ? (in.tabsWidth - in.panelWidth - 20) / in.nCols : 0;
    const int s = byHeight < byWidth ? byHeight : byWidth;
    L.square = s;
    L.canvas.width = s * in.nCols;
    L.canvas.height = s * in.nRows;
    L.panelLeft = 10;
    // The canvas is centred in the width right of the panel. With the numbers above: 210 +
    // Trunc((800 - 10 - 200 - 540) / 2.0) = 235.
    L.canvas.left = L.panelLeft + in.panelWidth +
                    Trunc((in.tabsWidth - L.panelLeft - in.panelWidth - L.canvas.width) / 2.0);
    const int areaTop = in.tabsTop + in.topOff;
    const int areaHeight = in.tabsHeight - in.topOff;
    if (in.zeros) {
        L.banner.left = L.canvas.left;
        L.banner.width = L.canvas.width;
        // Banner and canvas are centred as one block in the area below topOff.
        L.banner.top = Trunc(areaTop + (areaHeight - L.canvas.height - L.banner.height) / 2.0);
        // The grid's top pixel row lies on the banner's bottom row.
        L.canvas.top = L.banner.top + L.banner.height - 1;
    } else {
        L.canvas.top = Trunc(areaTop + (areaHeight - L.canvas.height) / 2.0);
    }
    // The text size for totals is fitted by SolveLayout::FitTextSize to the sample "33", a start
    // of 30 and half a square's side.
    L.halfFont = SolveLayout::FitTextSize(m, QStringLiteral("33"), 30, s / 2.0);
    return L;
}

// ---------------------------------------------------------------- panel

namespace {

// Items go into `out` in drawing order, with x and y relative to the panel's own corner. Control
// positions get in.left and in.top added, so they are in the parent's coordinates.
struct PanelBuilder {
    const PanelInput& in;
    const TextMeasurer& m;
    PanelLayout& out;
    unsigned colour = kPanelBlack;

    double Width(const QString& text) const { return m.StringWidth(text, in.mainFont); }
    int Centred(const QString& text) const { return Trunc((in.width - Width(text)) / 2.0); }
    // Left of a control of that width centred on the panel.
    int CentredLeft(int width) const { return in.left + Trunc((in.width - width) / 2.0); }

    // Fill and Frame always span the panel's full width from x 0.
    void Fill(int y, int h) { out.items.push_back({PanelItem::Fill, colour, 0, y, in.width, h, {}}); }
    void Frame(int y, int h) { out.items.push_back({PanelItem::Frame, colour, 0, y, in.width, h, {}}); }
    void Text(const QString& text, int x, int baseline) {
        if (text.isEmpty()) return;
        out.items.push_back({PanelItem::Text, colour, x, baseline, 0, 0, text});
    }

    // A heading centred on its own width, then a block of lines whose left
    // end is that of its centred first line.
    struct Line {
        const char* text;
        double baseline;  // in text heights below the box's top
    };
    void Box(int top, const char* heading, std::initializer_list<Line> lines) {
        const int T = out.textHeight;
        const QString h = QString::fromUtf8(heading);
        Text(h, Centred(h), Trunc(top + 1.5 * T));
        // All lines of a box share the left edge of the first line centred on its own, so the
        // block reads as left-aligned.
        const int x0 = Centred(QString::fromUtf8(lines.begin()->text));
        for (const Line& l : lines) Text(QString::fromUtf8(l.text), x0, Trunc(top + l.baseline * T));
    }

    // Spreads the height left over by the column's contents: `gaps` spacings
    // of at most 50 pixels between its groups, equal margins above and below.
    void Spread(int free, int gaps) {
        // E.g. free 300 with 5 gaps gives spacing min(300 / 7, 50) = 42 and margin (300 - 210) / 2
        // = 45. Free 700 caps the spacing at 50 and gives a margin of 225.
        out.spacing = std::min(free / (gaps + 2), 50);
        out.margin = (free - gaps * out.spacing) / 2;
    }

    void Step1();
    void Step2();
};

void PanelBuilder::Step1() {
    const int T = out.textHeight;
    const int B = in.buttons[0].height, R = in.radios[0].height, C = in.zerosBox.height;
    const int A = in.arrows[0].height;
    // Six groups (two boxes, zeros box, size row, radios, buttons) share the free height through
    // the five spacings between them.
    Spread(in.height - 13 * T - 4 * B - 3 * R - C - A, 5);
    const int S = out.spacing, M = out.margin;

    const int y1 = M;
    Frame(y1, Trunc(6.5 * T));
    Box(y1, "Step 1 :", {{"Fill the black squares in", 2.75},
                         {"the grid.  Click a square", 3.75},
                         {"to toggle between black", 4.75},
                         {"and white.", 5.75}});

    const int y2 = Trunc(M + 6.5 * T + S);
    Frame(y2, 5 * T + B);
    Box(y2, "Step 2 :", {{"Fill the totals in the", 2.75}, {"black squares", 3.75}});
    out.buttons[0] = Point{CentredLeft(in.buttons[0].width), in.top + Trunc(y2 + 4.5 * T)};

    int y = y2 + 5 * T + B + S;
    out.zerosBox = Point{CentredLeft(in.zerosBox.width), in.top + y};

    // The size row: the rows pair starts at the radio column's left edge and
    // the columns pair ends at its right edge.
    y = y + C + S;
    // m is the margin either side of the centred radio column. The rows field starts at its left
    // edge and the columns field's arrows end at its right edge.
    const int m = Trunc((in.width - in.radios[0].width) / 2.0);
    const Point rowsField{in.left + m, in.top + y + T};
    const Point colsField{in.left + in.width - m - in.arrows[1].width - in.fields[1].width, rowsField.top};
    out.fields[0] = rowsField;
    out.arrows[0] = Point{rowsField.left + in.fields[0].width, rowsField.top};
    out.fields[1] = colsField;
    out.arrows[1] = Point{colsField.left + in.fields[1].width, rowsField.top};
    const QString rows = QStringLiteral("# Rows"), cols = QStringLiteral("# Cols");
    // The label is centred over its field and arrow pair, in panel coordinates. Its baseline sits
    // 4 pixels above the fields, which are placed one text height lower.
    Text(rows, Trunc((rowsField.left - in.left) - (Width(rows) - in.fields[0].width - in.arrows[0].width) / 2.0),
         y + T - 4);
    Text(cols, Trunc((colsField.left - in.left) - (Width(cols) - in.fields[1].width - in.arrows[1].width) / 2.0),
         y + T - 4);

    y = y + T + in.fields[0].height + S;
    Point radio{CentredLeft(in.radios[0].width), in.top + y};
    for (int i = 0; i < 3; ++i) {
        out.radios[i] = radio;
        radio.top += in.radios[i].height;
    }

    y = y + 3 * in.radios[0].height + S;
    Point button{CentredLeft(in.buttons[1].width), in.top + y};
    // Buttons 1 to 3 all take button 1's left and stack 6 pixels apart.
    for (int i = 1; i <= 3; ++i) {
        out.buttons[i] = button;
        button.top += in.buttons[i].height + 6;
    }
}

void PanelBuilder::Step2() {
    const int T = out.textHeight;
    const int B = in.buttons[3].height;
    // Four groups (three boxes and button 3) take three spacings. 22 text heights cover the boxes'
    // 5 + 12 + 5, and all three button heights are taken as button 3's.
    Spread(in.height - 22 * T - 3 * B, 3);
    const int S = out.spacing, M = out.margin;

    const int y1 = M;
    Frame(y1, 5 * T + in.buttons[4].height);
    Box(y1, "Step 1 :", {{"Fill the black squares", 2.75}, {"in the grid", 3.75}});
    out.buttons[4] = Point{CentredLeft(in.buttons[4].width), in.top + Trunc(y1 + 4.5 * T)};

    const int y2 = y1 + 5 * T + in.buttons[4].height + S;
    Frame(y2, 12 * T);
    Box(y2, "Step 2 :", {{"Type the numbers in the", 2.75},
                         {"red highlighted triangle", 3.75},
                         {"The program advances", 5.75},
                         {"automatically to the", 6.75},
                         {"next grid position.", 7.75},
                         {"Or click the required", 9.75},
                         {"grid position.", 10.75}});

    const int y3 = y2 + 12 * T + S;
    const int h3 = 5 * T + in.buttons[5].height;
    // While a check runs, the status box is filled red and its frame and lines are drawn grey. The
    // colour goes back to black before later items.
    if (in.state == ManualInput::kChecking) {
        colour = kCheckingRed;
        Fill(y3, h3);
        colour = kPanelGrey;
    }
    Frame(y3, h3);
    const std::array<const char*, 3> lines = ManualInput::StatusLines(in.state);
    const double baselines[3] = {1.5, 2.75, 3.75};
    for (int i = 0; i < 3; ++i) {
        const QString t = QString::fromUtf8(lines[i]);
        Text(t, Centred(t), Trunc(y3 + baselines[i] * T));
    }
    colour = kPanelBlack;
    out.buttons[5] = Point{CentredLeft(in.buttons[5].width), in.top + Trunc(y3 + 4.5 * T)};
    // Button 3 sits one spacing below the status box, sharing button 5's left.
    out.buttons[3] = Point{out.buttons[5]->left, in.top + y3 + h3 + S};
}

}  // namespace

// The grey fill goes first so every later item is drawn over it.
PanelLayout ComputePanel(const PanelInput& in, const TextMeasurer& m) {
    PanelLayout out;
    out.textHeight = m.TextHeight(in.mainFont);
    PanelBuilder b{in, m, out};
    b.colour = kPanelGrey;
    b.Fill(0, in.height);
    b.colour = kPanelBlack;
    if (in.step1) {
        b.Step1();
    } else {
        b.Step2();
    }
    return out;
}

// Items are drawn in list order, so later ones cover earlier ones. Each item sets its own colour
// before it is drawn.
void PaintPanel(Graphics& g, const PanelLayout& layout, int mainFont) {
    g.SetTextSize(mainFont);
    g.SetBold(false);
    for (const PanelItem& item : layout.items) {
        g.SetForeColor(item.colour);
        switch (item.kind) {
            case PanelItem::Fill: g.FillRect(item.x, item.y, item.width, item.height); break;
            case PanelItem::Frame: g.DrawRect(item.x, item.y, item.width, item.height); break;
            case PanelItem::Text: g.DrawString(item.text, item.x, item.y); break;
        }
    }
}

}  // namespace ManualLayout
