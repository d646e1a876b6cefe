// The main window itself: the accessor, construction with its controls,
// lookups and the window frame.
#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <stdexcept>

#include "manual/ManualCheck.h"

namespace {
// The one window, set by the constructor itself rather than after `new` returns, so Instance() and
// Exists() already see it while controls are built and while Event_Open runs; it is cleared by
// DestroyInstance and by the destructor of that same window.
MainWindow* instance = nullptr;

// Design positions of the sixteen size circles, by index.
constexpr int kSizeCircle[16][2] = {
    {201, 137}, {221, 137}, {241, 137}, {261, 137},  //
    {221, 157}, {241, 157}, {261, 157}, {281, 157},  //
    {241, 177}, {261, 177}, {281, 177}, {301, 177},  //
    {261, 197}, {281, 197}, {301, 197}, {322, 197},
};
}  // namespace

// ---------------------------------------------------------------- accessor

MainWindow& MainWindow::Instance() {
    // Only the first call builds the window; a nested call made from AddMenuHandlers or Event_Open
    // finds the pointer already set and returns the window under construction instead of building
    // a second one.
    if (!instance) {
        instance = new MainWindow();  // registers itself before Open runs
        instance->AddMenuHandlers(instance);
        // Open runs last, once every control exists, since handlers reach controls by name and the
        // lookups throw for any name not yet registered.
        instance->Event_Open();
    }
    return *instance;
}

bool MainWindow::Exists() { return instance != nullptr; }

// The pointer is cleared before the delete, so the destructor's own check finds nothing to clear
// and Exists() is already false while the window's children are torn down.
void MainWindow::DestroyInstance() {
    MainWindow* w = instance;
    instance = nullptr;
    delete w;
}

// The registry is bound to this window before any control is made; Layout sets the frame first,
// then CreateControls builds and registers every control.
MainWindow::MainWindow() : QWidget(nullptr), registry_(this) {
    instance = this;
    PuzzlePaused = false;
    OldTab = -1;
    // The window is designed without live resize: while the user drags its
    // edge nothing is laid out, and the layout follows once the size settles.
    resizeSettle_.setSingleShot(true);
    // Single-shot and restarted by each platform resize event, so a drag that sends many events
    // runs Event_Resized once, 120 ms after the last of them.
    resizeSettle_.setInterval(120);
    connect(&resizeSettle_, &QTimer::timeout, this, [this] { Event_Resized(); });
    Layout();
    CreateControls();
}

MainWindow::~MainWindow() {
    // A check of the Manual input tab still under way stops before the window goes.
    manualCheck_.reset();
    // Only the registered window clears the pointer; after DestroyInstance it is already null, and
    // any other window leaves it alone.
    if (instance == this) instance = nullptr;
}

void MainWindow::Layout() {
    setWindowTitle(QStringLiteral("Corvane"));
    setMinimumSize(780, 520);
    setMaximumSize(2000, 2000);
    // Qt bounds a requested size by the minimum and maximum, so the window starts 780 wide, not
    // 765, and 579 high.
    resize(765, 579);
}

void MainWindow::AddMenuHandlers(QWidget*) {
    // The program has no menu commands of its own.
}

// ---------------------------------------------------------------- controls

QWidget* MainWindow::ParentWidget(const std::string& parentName, int tabPanelIndex) const {
    // An empty parent name means the control sits directly on the window.
    if (parentName.empty()) return const_cast<MainWindow*>(this);
    const ControlEntry* parent = registry_.Find(parentName);
    // Parents must be registered before their children, which is why each rectangle or canvas is
    // made ahead of the controls placed on it.
    if (!parent) throw std::logic_error("parent control missing: " + parentName);
    if (parent->kind == ControlKind::TabPanel) {
        // Tab pages are numbered from 1 here but from 0 by the panel: page kCreatePage (2)
        // resolves to Page(1).
        return static_cast<TabPanel*>(parent->object)->Page(tabPanelIndex - 1);
    }
    // Any other parent, such as a rectangle or canvas, holds the control directly, and the page
    // number plays no part in finding it.
    return parent->Widget();
}

void MainWindow::AddControl(QObject* control, ControlKind kind, const std::string& name,
                            int index, const std::string& parentName, int tabPanelIndex) {
    // The object name carries the index when there is one, e.g. "CKrbSize(3)", while the entry
    // keeps name and index apart for Find(name, index).
    control->setObjectName(QString::fromStdString(
        index == kNoIndex ? name : name + "(" + std::to_string(index) + ")"));
    ControlEntry e;
    e.name = name;
    e.index = index;
    e.kind = kind;
    e.object = control;
    e.parentName = parentName;
    // The page is recorded even for controls nested in a rectangle or canvas, which lets
    // CreateControls tell which tab they belong to.
    e.tabPanelIndex = tabPanelIndex;
    registry_.Add(e);
}

template <typename T>
T* MainWindow::Make(ControlKind kind, const std::string& name, int index,
                    const std::string& parent, int page, int left, int top, int width,
                    int height) {
    // The control is constructed already parented, so Qt's parent-child ownership deletes it with
    // the window.
    auto* c = new T(ParentWidget(parent, page));
    // Controls placed straight on the window keep page 0, so they never match a tab page in the
    // focus pass of CreateControls.
    AddControl(c, kind, name, index, parent, parent.empty() ? 0 : page);
    PlaceCtl(c, left, top, width, height);
    SetCtlTextSize(c, 0);
    // Shown explicitly, since a child added to a parent that is already visible stays hidden until
    // shown.
    c->setVisible(true);
    return c;
}

namespace {
// Pages are numbered from 1 in the order of the tab captions given to the panel; ParentWidget
// subtracts 1 to reach the panel's own page.
constexpr int kSolvePage = 1;
constexpr int kCreatePage = 2;
constexpr int kPrintPage = 3;
constexpr int kManualPage = 4;

// Controls that are only clicked: the buttons, boxes and arrows, and the
// read-only fields that merely show a value (the clock, the counts).
bool OnlyClicked(const ControlEntry& e) {
    switch (e.kind) {
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
        case ControlKind::UpDownArrows:
            return true;
        case ControlKind::EditField:
            // An edit field counts only when its object is a QLineEdit that is read-only, as the
            // clock and count fields are; the writable typing box SKedKey does not count.
            if (const auto* field = qobject_cast<const QLineEdit*>(e.object)) return field->isReadOnly();
            return false;
        default:
            return false;
    }
}
}  // namespace

void MainWindow::CreateControls() {
    // All three parts run before the focus pass below, which walks the full registry and so
    // reaches every control they made.
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // On the Solve and Manual input tabs keys are typed into the grid, and
    // "Create for print" has no keys at all: a click on one of their controls
    // leaves the focus where it was (in the typing box, on the manual grid),
    // so the next digit is not lost and Space, Enter or an arrow cannot work
    // the control again.
    for (const ControlEntry& e : registry_.Entries()) {
        // Only pages 1, 3 and 4 take part; the Create tab (2) keeps normal focus, and the timer,
        // the tab panel and anything else with page 0 are skipped before Widget() is asked for.
        const bool page = e.tabPanelIndex == kSolvePage || e.tabPanelIndex == kPrintPage ||
                          e.tabPanelIndex == kManualPage;
        // E.g. the Solve tab's "Check" button and its read-only clock field SKedTimer lose focus,
        // while the Create tab's "Create new Kakuro" button keeps it.
        if (page && OnlyClicked(e)) e.Widget()->setFocusPolicy(Qt::NoFocus);
    }
}

void MainWindow::_CreateControls0() {
    const std::string tabs = "MainTabs";
    // 1: the tab panel on the window itself.
    {
        // The captions fix the page order that kSolvePage to kManualPage refer to; the fifth
        // caption has no page constant, and none of the controls made below sits on it.
        auto* panel = new TabPanel({QStringLiteral("Solve Kakuro"), QStringLiteral("Create Kakuro"),
                                    QStringLiteral("Create for print"),
                                    QStringLiteral("Manual input"), QStringLiteral("Load from file")},
                                   this);
        // The panel sits on the window itself, so its page is recorded as 0.
        AddControl(panel, ControlKind::TabPanel, tabs, kNoIndex, "", 0);
        PlaceCtl(panel, 45, 10, 675, 455);
        panel->Change = [this] { MainTabs_Change(); };
        panel->MouseDown = [this](int x, int y) { return MainTabs_MouseDown(x, y); };
    }

    auto radio = [&](const std::string& name, int index, const char* caption,
                     const std::string& parent, int page, int l, int t, int w, int h,
                     void (MainWindow::*handler)(int)) {
        auto* rb = Make<QRadioButton>(ControlKind::RadioButton, name, index, parent, page, l, t, w, h);
        rb->setText(QString::fromUtf8(caption));
        // Every radio starts unchecked, so no choice is shown until code or the user picks one.
        rb->setChecked(false);
        // toggled fires when a button turns off as well as on, and also when code calls
        // setChecked; only the turn-on calls the handler, with the sender's index, so moving from
        // one radio to a sibling runs the handler once.
        connect(rb, &QAbstractButton::toggled, this, [this, handler, index](bool on) {
            if (on) (this->*handler)(index);
        });
        return rb;
    };
    auto button = [&](const std::string& name, int index, const char* caption,
                      const std::string& parent, int page, int l, int t, int w, int h,
                      std::function<void()> action) {
        auto* bn = Make<QPushButton>(ControlKind::PushButton, name, index, parent, page, l, t, w, h);
        bn->setText(QString::fromUtf8(caption));
        // Neither auto-default nor default, so no push button becomes the one that Enter would
        // press.
        bn->setAutoDefault(false);
        bn->setDefault(false);
        // The action is copied into the connection, so it outlives this lambda call.
        connect(bn, &QAbstractButton::clicked, this, [action] { action(); });
        return bn;
    };
    auto solveButton = [&](int index, const char* caption, int l, int t, int w, int h) {
        // All Solve buttons share the name SKbnMain and differ by index, which SKbnMain_Action
        // receives to tell them apart.
        button("SKbnMain", index, caption, tabs, kSolvePage, l, t, w, h,
               [this, index] { SKbnMain_Action(index); });
    };
    auto rect = [&](const std::string& name, const std::string& parent, int page, int l, int t,
                    int w, int h) {
        Make<RectangleControl>(ControlKind::Rectangle, name, kNoIndex, parent, page, l, t, w, h);
    };
    auto label = [&](const std::string& name, int index, const char* caption, int l, int t, int w,
                     int h, int page) {
        // Labels made by this helper always sit on a page of MainTabs, never inside a rectangle.
        auto* tx = Make<QLabel>(ControlKind::StaticText, name, index, tabs, page, l, t, w, h);
        // Plain text, so a caption is never read as rich text.
        tx->setTextFormat(Qt::PlainText);
        tx->setText(QString::fromUtf8(caption));
        tx->setWordWrap(false);
        return tx;
    };

    // 2-22: the first part of the Create tab.
    rect("CKRectSize", tabs, kCreatePage, 125, 101, 294, 181);
    {
        // The canvas is a child of the CKRectSize rectangle, and the sixteen size radios below are
        // children of the canvas, so the rectangle must come first and the canvas second.
        auto* cv = Make<CanvasControl>(ControlKind::Canvas, "CKCanvas", kNoIndex, "CKRectSize",
                                       kCreatePage, 184, 125, 214, 94);
        cv->Paint = [this](QPainter& g) { CKCanvas_Paint(g); };
    }
    // The radios are created in this listed order, but each takes its position from kSizeCircle by
    // its own index, so index 3 is created first yet still sits at the fourth design position.
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 1, 0, 12, 13, 14, 15}) {
        radio("CKrbSize", i, "", "CKCanvas", kCreatePage, kSizeCircle[i][0], kSizeCircle[i][1], 18,
              18, &MainWindow::CKrbSize_Action);
    }
    rect("CKRectOptions", tabs, kCreatePage, 125, 303, 294, 100);
    rect("CKRectDiff", tabs, kCreatePage, 460, 103, 132, 179);
    rect("CKRectKey", tabs, kCreatePage, 460, 304, 132, 99);

    // 23-36: the Solve tab.
    radio("SKrbKeyMouse", 0, "Use keyboard", tabs, kSolvePage, 69, 60, 112, 20,
          &MainWindow::SKrbKeyMouse_Action);
    // Index 6, "New puzzle", is not among these; it is made last, in _CreateControls1.
    solveButton(0, "Check", 57, 168, 90, 20);
    solveButton(1, "Fill all", 156, 168, 90, 20);
    solveButton(2, "Clear all", 57, 194, 90, 20);
    solveButton(3, "Undo", 156, 194, 90, 20);
    solveButton(4, "Print", 57, 224, 90, 20);
    solveButton(5, "Save", 155, 224, 90, 20);
    solveButton(7, "Help", 155, 250, 90, 20);
    solveButton(8, "Pause", 129, 425, 90, 20);
    // The second keyboard/mouse radio, index 1, is created after the Solve buttons but sits
    // directly below index 0 (top 84 against 60).
    radio("SKrbKeyMouse", 1, "Use mouse", tabs, kSolvePage, 69, 84, 100, 20,
          &MainWindow::SKrbKeyMouse_Action);
    {
        auto* cv = Make<CanvasControl>(ControlKind::Canvas, "SKCanvasLeft", kNoIndex, tabs,
                                       kSolvePage, 57, 282, 100, 100);
        cv->Paint = [this](QPainter& g) { SKCanvasLeft_Paint(g); };
    }
    {
        // Read-only, so OnlyClicked treats the clock as a display and the focus pass takes its
        // focus away.
        auto* ed = Make<EditField>(ControlKind::EditField, "SKedTimer", kNoIndex, tabs, kSolvePage,
                                   51, 425, 70, 22);
        ed->SetReadOnly(true);
        ed->SetBorder(true);
        ed->SetAlignment(2);
        ed->SetLimitText(0);
        ed->SetTextColor(QColor(0x00, 0x00, 0x00));
        ed->SetBackColor(QColor(0xFF, 0xFF, 0xFF));
        ed->SetAcceptTabs(false);
    }
    {
        // The Solve grid paints itself and takes mouse clicks; typed keys go to the SKedKey field
        // placed on it.
        auto* cv = Make<CanvasControl>(ControlKind::Canvas, "SKCanvas", kNoIndex, tabs, kSolvePage,
                                       258, 84, 367, 368);
        cv->Paint = [this](QPainter& g) { SKCanvas_Paint(g); };
        cv->MouseDown = [this](int x, int y) { return SKCanvas_MouseDown(x, y); };
    }
    {
        // A child of SKCanvas, so it moves with the grid canvas; it stays writable, so the focus
        // pass leaves it focusable and typed digits reach it.
        auto* ed = Make<EditField>(ControlKind::EditField, "SKedKey", kNoIndex, "SKCanvas",
                                   kSolvePage, 267, 99, 80, 22);
        ed->SetReadOnly(false);
        ed->SetBorder(false);
        ed->SetAlignment(2);
        ed->SetLimitText(10);
        SetCtlTextFont(ed, QStringLiteral("Times New Roman"));
        ed->SetTextColor(QColor(0x00, 0x00, 0x00));
        ed->SetBackColor(QColor(0xFE, 0xFC, 0x6D));
        ed->SetAcceptTabs(false);
        ed->TextChange = [this] { SKedKey_TextChange(); };
        ed->KeyDown = [this](const std::string& key) { return SKedKey_KeyDown(key); };
    }

    // 37-46: the rest of the Create tab's first part.
    radio("CKrbKeyMouse", 0, " Use keyboard", tabs, kCreatePage, 468, 326, 116, 20,
          &MainWindow::CKrbKeyMouse_Action);
    const char* diffs[5] = {" Easy", " Medium", " Hard", " Advanced", " Killer"};
    for (int i = 0; i < 5; ++i) {
        // Five difficulty radios, indices 0 to 4, stacked 26 apart: index 4, "Killer", sits at top
        // 143 + 26 × 4 = 247.
        radio("CKrbDiff", i, diffs[i], tabs, kCreatePage, 476, 143 + 26 * i, 100, 20,
              &MainWindow::CKrbDiff_Action);
    }
    radio("CKrbKeyMouse", 1, " Use mouse", tabs, kCreatePage, 468, 350, 116, 20,
          &MainWindow::CKrbKeyMouse_Action);
    button("CKbnCreate", kNoIndex, "Create new Kakuro", tabs, kCreatePage, 296, 415, 186, 32,
           [this] { CKbnCreate_Action(); });
    // Both size captions share the name CKtxSize, with indices 0 and 1.
    label("CKtxSize", 0, " # rows ", 129, 173, 50, 20, kCreatePage);
    label("CKtxSize", 1, "# columns", 238, 105, 74, 20, kCreatePage);

    // 47-48: the paused label and "Resume".
    label("SKPaused", kNoIndex, "Puzzle paused", 207, 288, 215, 20, kSolvePage)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Resume is index 9 of the same SKbnMain family, so SKbnMain_Action handles it too.
    solveButton(9, "Resume", 156, 386, 70, 27);
}

void MainWindow::_CreateControls1() {
    const std::string tabs = "MainTabs";
    auto radio = [&](const std::string& name, int index, const char* caption,
                     const std::string& parent, int page, int l, int t, int w, int h,
                     void (MainWindow::*handler)(int)) {
        auto* rb = Make<QRadioButton>(ControlKind::RadioButton, name, index, parent, page, l, t, w, h);
        rb->setText(QString::fromUtf8(caption));
        // Same rule as in _CreateControls0: only the radio turning on calls its handler, with its
        // index.
        connect(rb, &QAbstractButton::toggled, this, [this, handler, index](bool on) {
            if (on) (this->*handler)(index);
        });
    };
    auto button = [&](const std::string& name, int index, const char* caption,
                      const std::string& parent, int page, int l, int t, int w, int h,
                      std::function<void()> action) {
        auto* bn = Make<QPushButton>(ControlKind::PushButton, name, index, parent, page, l, t, w, h);
        bn->setText(QString::fromUtf8(caption));
        bn->setAutoDefault(false);
        connect(bn, &QAbstractButton::clicked, this, [action] { action(); });
    };
    auto check = [&](const std::string& name, const char* caption, const std::string& parent,
                     int page, int l, int t, int w, int h, void (MainWindow::*handler)()) {
        auto* cb = Make<QCheckBox>(ControlKind::CheckBox, name, kNoIndex, parent, page, l, t, w, h);
        cb->setText(QString::fromUtf8(caption));
        cb->setChecked(false);
        // clicked, unlike toggled, is not sent by setChecked, so code that sets a box's state does
        // not run its handler; only a user click or click() does.
        connect(cb, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    auto canvas = [&](const std::string& name, const std::string& parent, int page, int l, int t,
                      int w, int h) {
        return Make<CanvasControl>(ControlKind::Canvas, name, kNoIndex, parent, page, l, t, w, h);
    };
    // Count fields are fixed at 29 by 22, read-only and bordered, which makes OnlyClicked count
    // them as displays on their tabs.
    auto countField = [&](const std::string& name, int index, const std::string& parent, int page,
                          int l, int t) {
        auto* ed = Make<EditField>(ControlKind::EditField, name, index, parent, page, l, t, 29, 22);
        ed->SetReadOnly(true);
        ed->SetBorder(true);
        ed->SetAlignment(0);
        ed->SetLimitText(0);
        ed->SetTextColor(QColor(0x00, 0x00, 0x00));
        ed->SetBackColor(QColor(0xFF, 0xFF, 0xFF));
        ed->SetAcceptTabs(false);
    };
    auto arrows = [&](const std::string& name, int index, const std::string& parent, int page,
                      int l, int t, std::function<void()> down, std::function<void()> up) {
        auto* ud = Make<UpDownArrows>(ControlKind::UpDownArrows, name, index, parent, page, l, t,
                                      13, 23);
        // The Down and Up callbacks are moved into the control, which calls them for its two
        // arrows.
        ud->Down = std::move(down);
        ud->Up = std::move(up);
    };
    // Manual buttons share the name MNbn and a fixed 130 by 20 size; MNbn_Action gets the index.
    auto manualButton = [&](int index, const char* caption, int l, int t) {
        button("MNbn", index, caption, tabs, kManualPage, l, t, 130, 20,
               [this, index] { MNbn_Action(index); });
    };

    // 49-51: the rest of the Create tab.
    button("CKbnHelp", kNoIndex, "Help", tabs, kCreatePage, 98, 415, 186, 32,
           [this] { CKbnHelp_Action(); });
    check("CKcbTimer", " Use timer", tabs, kCreatePage, 177, 326, 100, 20,
          &MainWindow::CKcbTimer_Action);
    check("CKcbZeros", "Allow zeros in puzzle", tabs, kCreatePage, 177, 358, 163, 20,
          &MainWindow::CKcbZeros_Action);

    // 52-53: the rest of the Solve tab but "New puzzle".
    canvas("SKCanvasSizer", tabs, kSolvePage, 171, 113, 41, 43)->setVisible(false);
    canvas("SKCanvasZeros", tabs, kSolvePage, 258, 47, 365, 25)->Paint =
        [this](QPainter& g) { SKCanvasZeros_Paint(g); };

    // 54-70: the Manual input tab.
    canvas("MNCanvasLeft", tabs, kManualPage, 147, 58, 42, 118)->Paint =
        [this](QPainter& g) { MNCanvasLeft_Paint(g); };
    manualButton(1, "Reset (to white)", 83, 382);
    manualButton(2, "Check grid", 83, 408);
    manualButton(0, "Go to Step 2", 75, 200);
    // Two arrow pairs, indices 0 and 1, each passing its own index to MNspn_Down or MNspn_Up.
    arrows("MNspn", 0, tabs, kManualPage, 112, 270, [this] { MNspn_Down(0); },
           [this] { MNspn_Up(0); });
    arrows("MNspn", 1, tabs, kManualPage, 200, 270, [this] { MNspn_Down(1); },
           [this] { MNspn_Up(1); });
    check("MNcbZeros", "Allow zeros in solution", tabs, kManualPage, 75, 238, 183, 20,
          &MainWindow::MNcbZeros_Action);
    {
        auto* cv = canvas("MNCanvas", tabs, kManualPage, 292, 76, 195, 182);
        // The manual grid takes focus and Tab keys, so keys typed on it reach MNCanvas_KeyDown;
        // the focus pass leaves canvases untouched.
        cv->SetAcceptFocus(true);
        cv->SetAcceptTabs(true);
        cv->Paint = [this](QPainter& g) { MNCanvas_Paint(g); };
        cv->MouseDown = [this](int x, int y) { return MNCanvas_MouseDown(x, y); };
        cv->KeyDown = [this](const std::string& key) { return MNCanvas_KeyDown(key); };
    }
    manualButton(5, "Solve Kakuro", 250, 408);
    // The three layout radios are created as 1, 0, 2 but placed by top as 0 (319), 1 (338), 2
    // (360); MNrb_Action receives the index, not the creation order.
    radio("MNrb", 1, "Free format", tabs, kManualPage, 87, 338, 180, 20, &MainWindow::MNrb_Action);
    radio("MNrb", 0, "Symmetrical (2 way)", tabs, kManualPage, 87, 319, 180, 20,
          &MainWindow::MNrb_Action);
    radio("MNrb", 2, "Symmetrical (4 way)", tabs, kManualPage, 87, 360, 180, 20,
          &MainWindow::MNrb_Action);
    canvas("MNCanvasZeros", tabs, kManualPage, 241, 46, 365, 25)->Paint =
        [this](QPainter& g) { MNCanvasZeros_Paint(g); };
    // Two count fields on the Manual tab at top 273, index 1 at left 172 and index 0 at left 83.
    countField("Mned", 1, tabs, kManualPage, 172, 273);
    countField("MNed", 0, tabs, kManualPage, 83, 273);  // found as Mned(0)
    manualButton(4, "Go to Step 1", 250, 376);
    manualButton(3, "Help", 83, 433);

    // 71: "New puzzle", last of the Solve tab.
    button("SKbnMain", 6, "New puzzle", tabs, kSolvePage, 57, 250, 90, 20,
           [this] { SKbnMain_Action(6); });

    // 72-94: the Create-for-print tab.
    Make<RectangleControl>(ControlKind::Rectangle, "CPRectDiff", kNoIndex, tabs, kPrintPage, 443,
                           207, 132, 179);
    const char* diffs[5] = {" Easy", " Medium", " Hard", " Advanced", " Killer"};
    for (int i = 0; i < 5; ++i) {
        // The difficulty radios are children of CPRectDiff, made just before; tops run 247 + 26 ×
        // i, e.g. 351 for "Killer".
        radio("CPrbDiff", i, diffs[i], "CPRectDiff", kPrintPage, 459, 247 + 26 * i, 100, 20,
              &MainWindow::CPrbDiff_Action);
    }
    Make<RectangleControl>(ControlKind::Rectangle, "CPRectOptions", kNoIndex, tabs, kPrintPage,
                           112, 207, 238, 164);
    // Both check boxes, the caption and the page arrows and count sit inside CPRectOptions, which
    // must exist first.
    check("CPcbZeros", " Allow zeros in puzzle", "CPRectOptions", kPrintPage, 135, 263, 163, 20,
          &MainWindow::CPcbZeros_Action);
    check("CPcbAnswers", " Print solutions to puzzles", "CPRectOptions", kPrintPage, 135, 231, 187,
          20, &MainWindow::CPcbAnswers_Action);
    {
        auto* tx = Make<QLabel>(ControlKind::StaticText, "CPText", kNoIndex, "CPRectOptions",
                                kPrintPage, 166, 299, 100, 20);
        tx->setTextFormat(Qt::PlainText);
        tx->setText(QStringLiteral("# puzzle pages"));
    }
    arrows("CPspn", kNoIndex, "CPRectOptions", kPrintPage, 229, 328, [this] { CPspn_Down(); },
           [this] { CPspn_Up(); });
    countField("CPednPages", kNoIndex, "CPRectOptions", kPrintPage, 197, 328);
    Make<RectangleControl>(ControlKind::Rectangle, "CPRectSize", kNoIndex, tabs, kPrintPage, 112,
                           49, 248, 118);
    // Size radios 0 to 2 inside CPRectSize, each passing its index to CPrbSize_Action.
    radio("CPrbSize", 0, "   8 x 10 (6 per page)", "CPRectSize", kPrintPage, 128, 89, 162, 20,
          &MainWindow::CPrbSize_Action);
    radio("CPrbSize", 1, " 12 x 12 (4 per page)", "CPRectSize", kPrintPage, 128, 115, 194, 20,
          &MainWindow::CPrbSize_Action);
    radio("CPrbSize", 2, " 12 x 20 (2 per page)", "CPRectSize", kPrintPage, 128, 141, 162, 20,
          &MainWindow::CPrbSize_Action);
    Make<RectangleControl>(ControlKind::Rectangle, "CPRectColor", kNoIndex, tabs, kPrintPage, 381,
                           57, 294, 120);
    // The colour canvas and its three radios all sit in CPRectColor.
    canvas("CPCanvas", "CPRectColor", kPrintPage, 431, 65, 55, 96)->Paint =
        [this](QPainter& g) { CPCanvas_Paint(g); };
    radio("CPrbColor", 0, "", "CPRectColor", kPrintPage, 419, 89, 20, 20,
          &MainWindow::CPrbColor_Action);
    radio("CPrbColor", 1, "", "CPRectColor", kPrintPage, 509, 119, 20, 20,
          &MainWindow::CPrbColor_Action);
    radio("CPrbColor", 2, "", "CPRectColor", kPrintPage, 599, 119, 20, 20,
          &MainWindow::CPrbColor_Action);
    button("CPbnCreate", kNoIndex, "Create/print puzzles", tabs, kPrintPage, 343, 418, 186, 32,
           [this] { CPbnCreate_Action(); });
    button("CPbnHelp", kNoIndex, "Help", tabs, kPrintPage, 149, 418, 186, 32,
           [this] { CPbnHelp_Action(); });
}

void MainWindow::_CreateControls2() {
    // The puzzle timer is a QObject and not a widget: it is registered with page 0 and no parent
    // name, so Control() would throw for it and PuzzleTimer() reads it from the registry directly.
    auto* timer = new ClockTimer(this);
    AddControl(timer, ControlKind::Timer, "PuzzleTimer", kNoIndex, "", 0);
    timer->SetMode(0);
    timer->SetPeriod(100);
    timer->Action = [this] { PuzzleTimer_Action(); };
}

// ---------------------------------------------------------------- lookups

QWidget* MainWindow::Control(std::string_view name, int index) const {
    // The lookup fails both for an unknown name and index and for an entry whose Widget() is null,
    // such as the timer; the message shows the index only when one was asked.
    const ControlEntry* e = registry_.Find(name, index);
    if (!e || !e->Widget()) {
        throw std::logic_error("no control " + std::string(name) +
                               (index == kNoIndex ? "" : "(" + std::to_string(index) + ")"));
    }
    return e->Widget();
}

template <typename T>
T* MainWindow::Typed(std::string_view name, int index) const {
    // qobject_cast yields null when the widget is not of type T, which turns a wrong-kind lookup
    // into an exception instead of a bad pointer.
    auto* c = qobject_cast<T*>(Control(name, index));
    if (!c) throw std::logic_error("control " + std::string(name) + " is of another kind");
    return c;
}

TabPanel& MainWindow::MainTabs() const { return *Typed<TabPanel>("MainTabs", kNoIndex); }

ClockTimer& MainWindow::PuzzleTimer() const {
    // Looked up by name only, with the default index, and cast without checking the registered
    // kind.
    const ControlEntry* e = registry_.Find("PuzzleTimer");
    if (!e) throw std::logic_error("no control PuzzleTimer");
    return *static_cast<ClockTimer*>(e->object);
}

QPushButton* MainWindow::PushButton(std::string_view n, int i) const { return Typed<QPushButton>(n, i); }
QRadioButton* MainWindow::RadioButton(std::string_view n, int i) const { return Typed<QRadioButton>(n, i); }
QCheckBox* MainWindow::CheckBox(std::string_view n, int i) const { return Typed<QCheckBox>(n, i); }
QLabel* MainWindow::StaticText(std::string_view n, int i) const { return Typed<QLabel>(n, i); }

// The layer's own control classes carry no Q_OBJECT, so these check the
// registered kind instead of casting through the meta-object system.
namespace {
template <typename T>
T* OfKind(const ControlRegistry& registry, std::string_view name, int index, ControlKind kind,
          const char* what) {
    // The kind stored at registration decides the match; an entry of the right name but another
    // kind throws just as a missing one does, and the message names only the name, not the index.
    const ControlEntry* e = registry.Find(name, index);
    if (!e || e->kind != kind) throw std::logic_error("no " + std::string(what) + " " + std::string(name));
    return static_cast<T*>(e->object);
}
}  // namespace

EditField* MainWindow::EditFieldCtl(std::string_view n, int i) const {
    return OfKind<EditField>(registry_, n, i, ControlKind::EditField, "edit field");
}
CanvasControl* MainWindow::Canvas(std::string_view n, int i) const {
    return OfKind<CanvasControl>(registry_, n, i, ControlKind::Canvas, "canvas");
}
RectangleControl* MainWindow::Rectangle(std::string_view n, int i) const {
    return OfKind<RectangleControl>(registry_, n, i, ControlKind::Rectangle, "rectangle");
}
UpDownArrows* MainWindow::UpDown(std::string_view n, int i) const {
    return OfKind<UpDownArrows>(registry_, n, i, ControlKind::UpDownArrows, "arrows");
}

// ---------------------------------------------------------------- window frame

int MainWindow::Left() const { return geometry().x(); }
int MainWindow::Top() const { return geometry().y(); }
int MainWindow::Width() const { return geometry().width(); }
int MainWindow::Height() const { return geometry().height(); }

void MainWindow::SetFrameAndNotify(int left, int top, int width, int height) {
    // The size before the change is what the request is compared with; a pure move, such as
    // SetLeft, keeps width and height and so does not run Event_Resized.
    const QSize before = size();
    setGeometry(left, top, width, height);
    // A size asked from code runs the resize handling at once, also when the
    // platform clamps the size or sends its event later (a second run finds
    // nothing to change).
    if (opened_ && before != QSize(width, height)) Event_Resized();
}

// Each setter takes the other three values from the current geometry, so SetWidth(900) on a window
// at (10, 20) sized 780 by 579 asks for (10, 20, 900, 579).
void MainWindow::SetLeft(int left) { SetFrameAndNotify(left, Top(), Width(), Height()); }
void MainWindow::SetTop(int top) { SetFrameAndNotify(Left(), top, Width(), Height()); }
void MainWindow::SetWidth(int width) { SetFrameAndNotify(Left(), Top(), width, Height()); }
void MainWindow::SetHeight(int height) { SetFrameAndNotify(Left(), Top(), Width(), height); }

void MainWindow::SetTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
}

std::string MainWindow::Title() const { return windowTitle().toStdString(); }

// Left default-constructed when Qt reports no primary screen.
ScreenArea MainWindow::AvailableArea() {
    ScreenArea area;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        area = {a.left(), a.top(), a.width(), a.height()};
    }
    return area;
}

void MainWindow::ApplyFrame(const WindowFrame& f) {
    SetFrameAndNotify(f.left, f.top, f.width, f.height);
}

void MainWindow::CheckResize(int newLeft, int newWidth, int newTop, int newHeight,
                             bool forceChange) {
    // The current frame, the screen's free area and the minimum size go to ComputeCheckResize,
    // which decides the new frame; the arguments run left, width, top, height.
    const WindowFrame current{Left(), Top(), Width(), Height()};
    ApplyFrame(ComputeCheckResize(AvailableArea(), current, MinWidth(), MinHeight(), newLeft, newWidth,
                                  newTop, newHeight, forceChange));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sizes set by code have run Event_Resized already; this one comes from
    // the platform (a drag, the window manager, the first show).
    if (opened_) resizeSettle_.start();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Event_Close runs first and the close is always accepted, so the handler cannot keep the
    // window open; DestroyInstance deletes the window without passing here.
    Event_Close();
    event->accept();
}
