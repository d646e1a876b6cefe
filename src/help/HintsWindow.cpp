#include "help/HintsWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "app/Controls.h"
#include "app/MainWindow.h"
#include "model/Preferences.h"

namespace {

wndHints* g_instance = nullptr;

constexpr const char* kCaptions[Hints::kPageCount] = {
    "Overview", "Solve (keyboard)", "Solve (mouse)", "Create Kakuro", "Create for print", "Manual Input",
};

// The text fields start this far below the tab panel's top, below its tabs.
constexpr int kFieldTopOffset = 40;

// The main window, when it still exists: the help window may outlive its
// events while the main window is being destroyed.
MainWindow* Main() { return MainWindow::Exists() ? &wndMain() : nullptr; }

}  // namespace

wndHints& wndHints::Instance() {
    if (!g_instance) g_instance = new wndHints(&wndMain());
    return *g_instance;
}

bool wndHints::IsOpen() { return g_instance != nullptr; }

void wndHints::DestroyInstance() {
    wndHints* w = g_instance;
    g_instance = nullptr;
    delete w;
}

wndHints::wndHints(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wndHints"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Leaving the program for another one ends the floating window's active
    // time, whichever of the program's windows had the focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) BecomeInactive();
    });
}

wndHints::~wndHints() {
    if (g_instance == this) g_instance = nullptr;
}

void wndHints::Layout() {
    // A tool window stays in front of the main window, its owner.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Corvane Hints"));
    setMinimumSize(700, 160);
    setMaximumSize(2000, 2000);
    resize(744, 256);
}

void wndHints::CreateControls() { _CreateControls0(); }

void wndHints::_CreateControls0() {
    QStringList captions;
    for (const char* caption : kCaptions) captions << QString::fromUtf8(caption);
    tabs_ = new TabPanel(captions, this);
    tabs_->setObjectName(QStringLiteral("HintsTab"));
    PlaceCtl(tabs_, 13, 19, 718, 213);
    tabs_->Change = [this] { HintsTab_Change(); };

    // The fields in the window's own creation order.
    for (const int i : {0, 1, 2, 3, 5, 4}) {
        auto* field = new QPlainTextEdit(tabs_->Page(i));
        field->setObjectName(QStringLiteral("edHints(%1)").arg(i));
        field->setReadOnly(true);
        field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setTabChangesFocus(true);
        field->setFrameShape(QFrame::StyledPanel);
        QPalette pal = field->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        field->setPalette(pal);
        SetCtlTextSize(field, 0);
        PlaceCtl(field, 0, kFieldTopOffset, 355, 62);
        fields_[static_cast<std::size_t>(i)] = field;
    }
}

void wndHints::AddMenuHandlers() {
    // The help window has no menu commands.
}

QPlainTextEdit* wndHints::edHints(int index) const {
    if (index < 0 || index >= Hints::kPageCount) return nullptr;
    return fields_[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------- frame

int wndHints::Left() const { return geometry().x(); }
int wndHints::Top() const { return geometry().y(); }
int wndHints::Width() const { return geometry().width(); }
int wndHints::Height() const { return geometry().height(); }
void wndHints::SetLeft(int left) { setGeometry(left, Top(), Width(), Height()); }
void wndHints::SetTop(int top) { setGeometry(Left(), top, Width(), Height()); }
void wndHints::SetWidth(int width) { setGeometry(Left(), Top(), width, Height()); }
void wndHints::SetHeight(int height) { setGeometry(Left(), Top(), Width(), height); }

// ---------------------------------------------------------------- activation

void wndHints::ShowAndActivate() {
    show();
    raise();
    activateWindow();
    // A tool window may be shown without becoming active (the platform
    // decides, and may refuse or be late): its page must not stay empty.
    BecomeActive();
}

void wndHints::BecomeActive() {
    // A closed window waits for its deletion; activation the platform still
    // had on its way for it must not claim the main window's flag.
    if (active_ || closed_ || !isVisible()) return;
    active_ = true;
    Event_Activate();
}

void wndHints::BecomeInactive() {
    if (!active_) return;
    active_ = false;
    Event_Deactivate();
}

bool wndHints::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
            BecomeActive();
            break;
        case QEvent::WindowDeactivate:
            // Another window of the program taking the focus (the main
            // window, a message box) leaves a floating window active; only
            // the program losing it as a whole does not.
            if (!QApplication::activeWindow()) BecomeInactive();
            break;
        default: break;
    }
    return QWidget::event(e);
}

void wndHints::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    BecomeActive();
}

void wndHints::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    BecomeInactive();
}

void wndHints::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && isMinimized()) BecomeInactive();
}

void wndHints::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Event_Resized();
}

void wndHints::closeEvent(QCloseEvent* e) {
    closed_ = true;
    BecomeInactive();
    Event_Close();
    e->accept();
    // Closed means gone: the next use of the accessor builds a new window.
    if (g_instance == this) g_instance = nullptr;
}

// ---------------------------------------------------------------- events

void wndHints::Event_Activate() {
    if (MainWindow* main = Main()) main->HintsShowing = true;
    PlaceCtl(tabs_, 0, 0, Width(), Height());
    for (QPlainTextEdit* field : fields_) {
        const int top = CtlTop(tabs_) + kFieldTopOffset;
        PlaceCtl(field, 0, top, tabs_->width(), tabs_->height() - top - 2);
        SetCtlTextSize(field, Preferences.MainFont);
    }
    // Selecting the page shown already builds it again all the same.
    if (tabs_->Value() == ShowIdx) {
        GetHints();
    } else {
        tabs_->SetValue(ShowIdx);
    }
}

void wndHints::Event_Resized() {
    if (!tabs_) return;  // resized while the window is still being built
    SetCtlWidth(tabs_, Width());
    SetCtlHeight(tabs_, Height());
    for (QPlainTextEdit* field : fields_) {
        SetCtlWidth(field, tabs_->width() - 5);
        SetCtlHeight(field, tabs_->height() - CtlTop(field) - 2);
    }
}

void wndHints::Event_Close() {
    MainWindow* main = Main();
    if (!main) return;
    // Height first: restoring it may move the top to keep the window on
    // the screen, and the saved top must have the last word.
    main->SetHeight(main->OldHeight);
    main->SetTop(main->OldTop);
    main->HintsShowing = false;
}

void wndHints::Event_Deactivate() {
    if (MainWindow* main = Main()) main->HintsShowing = false;
}

void wndHints::HintsTab_Change() { GetHints(); }

// ---------------------------------------------------------------- pages

void wndHints::LoadLines(int page) {
    const std::vector<std::string> lines = Hints::PageLines(page);
    Lines = {};
    nRows = static_cast<int>(lines.size());
    for (int i = 0; i < nRows; ++i) Lines[static_cast<std::size_t>(i + 1)] = lines[static_cast<std::size_t>(i)];
}

void wndHints::GetHints0() { LoadLines(0); }
void wndHints::GetHints1() { LoadLines(1); }
void wndHints::GetHints2() { LoadLines(2); }
void wndHints::GetHints3() { LoadLines(3); }
void wndHints::GetHints4() { LoadLines(4); }
void wndHints::GetHints5() { LoadLines(5); }

void wndHints::GetHints() {
    const int page = tabs_->Value();
    switch (page) {
        case 0: GetHints0(); break;
        case 1: GetHints1(); break;
        case 2: GetHints2(); break;
        case 3: GetHints3(); break;
        case 4: GetHints4(); break;
        case 5: GetHints5(); break;
        default: return;
    }
    QPlainTextEdit* field = edHints(page);
    // The text is joined in full first and set in one go, so the field is
    // never drawn half built.
    const std::string text = Hints::JoinLines(std::span<const std::string>(Lines).subspan(1, static_cast<std::size_t>(nRows)));
    field->setPlainText(QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    field->moveCursor(QTextCursor::Start);
    field->verticalScrollBar()->setValue(0);
}
