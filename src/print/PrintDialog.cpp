/*
 * Runs the print dialog as a single heap instance reached through a file-scope pointer. ShowModal
 * creates it, runs it modally and deletes it, and the destructor clears the pointer, so the next
 * opening builds fresh controls. The constructor puts the controls at fixed design positions. Each
 * show or activation recomputes their places from the main font and from whether the puzzle has
 * entries, moves the darkness buttons under their squares, and reselects the stored darkness.
 * Radio toggles write the darkness to Preferences at once; Print reads the entries box and hands
 * printing to the main window.
 */
#include "print/PrintDialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/Controls.h"
#include "app/Graphics.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "print/DarknessSwatches.h"
#include "print/PrintTabLayout.h"

namespace {

// Null whenever no dialog exists, which is exactly what IsOpen reports.
wndPrint* g_instance = nullptr;

void Place(QWidget* c, const PrintTab::Box& b) { PlaceCtl(c, b.left, b.top, b.width, b.height); }

// Some white square of the current puzzle holds an entered digit.
bool PuzzleHasEntries() {
    // A negative Large value marks an empty square, so any value of 0 or more counts as an entry.
    bool any = false;
    for (int r = 0; r < GridRows(Puzzle); ++r)
        for (int c = 0; c < GridCols(Puzzle); ++c)
            if (!Puzzle.Black[r][c] && Puzzle.Large[r][c] >= 0) any = true;
    return any;
}

}  // namespace

wndPrint& wndPrint::Instance() {
    if (!g_instance) g_instance = new wndPrint();
    return *g_instance;
}

bool wndPrint::IsOpen() { return g_instance != nullptr; }

void wndPrint::ShowModal() {
    wndPrint& w = Instance();
    w.setWindowModality(Qt::ApplicationModal);
    w.exec();
    // exec returns once the dialog has closed; the delete then runs the destructor, which resets
    // the pointer.
    delete &w;
}

wndPrint::wndPrint() : QDialog(nullptr) {
    setObjectName(QStringLiteral("wndPrint"));
    setWindowTitle(QString::fromUtf8(PrintDialogLayout::kTitle));
    setFixedSize(PrintDialogLayout::kWidth, PrintDialogLayout::kHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);

    WPRectColor = new RectangleControl(this);
    PlaceCtl(WPRectColor, 88, 40, 294, 120);
    WPCanvas = new CanvasControl(WPRectColor);
    PlaceCtl(WPCanvas, 127, 52, 55, 96);
    WPCanvas->Paint = [this](QPainter& g) { WPCanvas_Paint(g); };
    // Provisional spots only; Event_Activate moves the buttons under their squares when the dialog
    // shows.
    const int designs[3][2] = {{115, 76}, {205, 106}, {293, 105}};
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(WPRectColor);
        PlaceCtl(rb, designs[i][0], designs[i][1], 20, 20);
        rb->setChecked(false);
        // Only the button turned on acts. The one turned off by exclusivity also emits
        // toggled(false), and that signal is ignored.
        connect(rb, &QAbstractButton::toggled, this, [this, i](bool on) {
            if (on) WPrbColor_Action(i);
        });
        WPrbColor[i] = rb;
    }

    WPcbFilled = new QCheckBox(QString::fromUtf8(PrintDialogLayout::kEntriesCaption), this);
    PlaceCtl(WPcbFilled, 94, 189, 307, 20);
    WPcbFilled->setChecked(false);

    auto button = [this](const char* caption, int left) {
        auto* bn = new QPushButton(QString::fromUtf8(caption), this);
        PlaceCtl(bn, left, 251, 131, 20);
        // Neither the default button nor the Escape button.
        bn->setAutoDefault(false);
        bn->setDefault(false);
        return bn;
    };
    WPbnPrint = button(PrintDialogLayout::kPrintCaption, 182);
    connect(WPbnPrint, &QPushButton::clicked, this, [this] { WPbnPrint_Action(); });
    WPbnCancel = button(PrintDialogLayout::kCancelCaption, 39);
    connect(WPbnCancel, &QPushButton::clicked, this, [this] { WPbnCancel_Action(); });
}

wndPrint::~wndPrint() {
    if (g_instance == this) g_instance = nullptr;
}

void wndPrint::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Event_Activate();
}

void wndPrint::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Only gaining activation reruns the layout, so a font or puzzle changed meanwhile is picked
    // up; losing activation does nothing.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void wndPrint::Event_Activate() {
    const int font = Preferences.MainFont;
    const FontMetricsMeasurer measurer;
    PrintDialogLayout::Inputs in;
    in.width = width();
    in.height = height();
    in.hasEntries = PuzzleHasEntries();
    in.rect = {CtlLeft(WPRectColor), CtlTop(WPRectColor), WPRectColor->width(), WPRectColor->height()};
    in.check = {CtlLeft(WPcbFilled), CtlTop(WPcbFilled), WPcbFilled->width(), WPcbFilled->height()};
    in.print = {CtlLeft(WPbnPrint), CtlTop(WPbnPrint), WPbnPrint->width(), WPbnPrint->height()};
    in.cancel = {CtlLeft(WPbnCancel), CtlTop(WPbnCancel), WPbnCancel->width(), WPbnCancel->height()};
    in.widthOf = [&measurer, font](std::string_view t) {
        return measurer.StringWidth(QString::fromUtf8(t.data(), static_cast<int>(t.size())), font);
    };
    const PrintDialogLayout::Layout L = PrintDialogLayout::Compute(in);

    WPcbFilled->setVisible(L.checkVisible);
    // A hidden box keeps its old text size, but it is still placed below.
    if (L.checkVisible) SetCtlTextSize(WPcbFilled, font);
    SetCtlTextSize(WPbnPrint, font);
    SetCtlTextSize(WPbnCancel, font);
    Place(WPRectColor, L.rect);
    Place(WPcbFilled, L.check);
    Place(WPbnPrint, L.print);
    Place(WPbnCancel, L.cancel);
    Place(WPCanvas, L.canvas);
    Swatches::PlaceButtons(WPCanvas, WPrbColor, font);
    WPCanvas->Refresh();
    // Clamped so that an out-of-range stored value still selects one of the three buttons. If that
    // button was not already checked, its toggle writes the clamped index back to Preferences.
    const int darkness = std::clamp(Preferences.PrintColor, 0, 2);
    WPrbColor[darkness]->setChecked(true);
}

void wndPrint::WPCanvas_Paint(QPainter& g) {
    Graphics surface(g, WPCanvas->width(), WPCanvas->height());
    Swatches::Paint(surface, WPCanvas, WPrbColor, Preferences.MainFont);
}

void wndPrint::WPrbColor_Action(int index) { Preferences.PrintColor = index; }

void wndPrint::WPbnPrint_Action() {
    // The entries box is read now, while the dialog is still open.
    const bool withEntries = !WPcbFilled->isHidden() && WPcbFilled->isChecked();
    wndMain().PrintKakuro(withEntries);
    // Ends exec, after which ShowModal deletes the dialog.
    close();
}

void wndPrint::WPbnCancel_Action() { close(); }
