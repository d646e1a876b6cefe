/*
 * Adapts Qt widgets into controls that are positioned in window coordinates and report events
 * through optional callback members, each of which is called only when it is set. Geometry
 * functions convert between window and parent coordinates by adding up the positions of the
 * parents. The text face, size and bold setting are stored as widget properties, so each setter
 * changes one of them and then rebuilds the font from all three. Key events become one-character
 * strings through KeyString. The registry looks controls up by name and index without regard to
 * case, and radio buttons that share a name are placed in one exclusive group.
 */
#include "app/Controls.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cctype>

#include "app/Graphics.h"

namespace {

// True only while a canvas's MouseDown callback runs, and only when the click was contextual;
// IsContextualClick reads it.
bool contextualClick = false;

QWidget* TopWindow(const QWidget* w) { return w ? w->window() : nullptr; }

// Position of the widget's top-left corner in its window's client area,
// summed from the parents' positions (valid also before the window shows).
QPoint WindowPos(const QWidget* w) {
    QPoint p(0, 0);
    const QWidget* top = TopWindow(w);
    // Stops at the top window, so the window's own screen position is not added. A widget at (5,
    // 5) inside a child at (10, 20) of the window gives (15, 25).
    for (const QWidget* c = w; c && c != top; c = c->parentWidget()) p += c->pos();
    return p;
}

QPoint ParentOrigin(const QWidget* c) {
    const QWidget* parent = c->parentWidget();
    // A window, or a widget with no parent, has origin (0, 0), so the coordinates given are passed
    // to move or setGeometry unchanged.
    if (!parent || c->isWindow()) return QPoint(0, 0);
    return WindowPos(parent);
}

}  // namespace

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::TabPanel: return "TabPanel";
        case ControlKind::Rectangle: return "Rectangle";
        case ControlKind::Canvas: return "Canvas";
        case ControlKind::StaticText: return "StaticText";
        case ControlKind::EditField: return "EditField";
        case ControlKind::PushButton: return "PushButton";
        case ControlKind::RadioButton: return "RadioButton";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::UpDownArrows: return "UpDownArrows";
        case ControlKind::Timer: return "Timer";
    }
    return "?";
}

// ---------------------------------------------------------------- geometry

int CtlLeft(const QWidget* c) { return WindowPos(c).x(); }
int CtlTop(const QWidget* c) { return WindowPos(c).y(); }

// Turns a window coordinate into a parent coordinate. If the parent sits at x = 100 in the window,
// a left of 130 moves the control to 30.
void SetCtlLeft(QWidget* c, int left) { c->move(left - ParentOrigin(c).x(), c->y()); }
void SetCtlTop(QWidget* c, int top) { c->move(c->x(), top - ParentOrigin(c).y()); }
// A negative size becomes 0.
void SetCtlWidth(QWidget* c, int width) { c->resize(std::max(0, width), c->height()); }
void SetCtlHeight(QWidget* c, int height) { c->resize(c->width(), std::max(0, height)); }

void PlaceCtl(QWidget* c, int left, int top, int width, int height) {
    const QPoint o = ParentOrigin(c);
    // Sets all four values in one setGeometry call, which avoids the separate move and resize
    // calls of the single setters.
    c->setGeometry(left - o.x(), top - o.y(), std::max(0, width), std::max(0, height));
}

namespace {
const char* kFaceProperty = "corvaneTextFace";
const char* kSizeProperty = "corvaneTextSize";
const char* kBoldProperty = "corvaneTextBold";

// Builds the font again from all three stored properties. The face is "System" when none was ever
// set. A size of 0 or less means the application's standard size: the font is first made at 12 and
// then given the standard font's pixel size, or its point size when it has no pixel size.
void ApplyFont(QWidget* c) {
    const QString face = c->property(kFaceProperty).isValid()
                             ? c->property(kFaceProperty).toString()
                             : QStringLiteral("System");
    const int size = c->property(kSizeProperty).toInt();
    const bool bold = c->property(kBoldProperty).toBool();
    QFont f = GraphicsFont(face, size > 0 ? size : 12, bold);
    if (size <= 0) {
        // The system's standard size.
        const QFont standard = QApplication::font();
        // pixelSize is -1 when the standard font was set in points, so this check picks whichever
        // unit that font uses.
        if (standard.pixelSize() > 0) {
            f.setPixelSize(standard.pixelSize());
        } else {
            f.setPointSizeF(standard.pointSizeF());
        }
    }
    c->setFont(f);
}
}  // namespace

void SetCtlTextFont(QWidget* c, const QString& face) {
    c->setProperty(kFaceProperty, face);
    ApplyFont(c);
}

void SetCtlTextSize(QWidget* c, int size) {
    c->setProperty(kSizeProperty, size);
    ApplyFont(c);
}

void SetCtlBold(QWidget* c, bool bold) {
    c->setProperty(kBoldProperty, bold);
    ApplyFont(c);
}

// Gives 0 when no size was ever set, and 0 stands for the standard size.
int CtlTextSize(const QWidget* c) { return c->property(kSizeProperty).toInt(); }

bool IsContextualClick() { return contextualClick; }

// Tab and Backtab both become "\t", Return and Enter both become "\r", and the arrow keys become
// the four control characters 0x1c..0x1f. Any other key gives the first character of its text if
// that character is printable, and an empty string otherwise, for example for a key press that is
// only a modifier.
std::string KeyString(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return "\t";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "\r";
        case Qt::Key_Backspace: return "\b";
        case Qt::Key_Escape: return "\x1b";
        case Qt::Key_Delete: return "\x7f";
        case Qt::Key_Left: return "\x1c";
        case Qt::Key_Right: return "\x1d";
        case Qt::Key_Up: return "\x1e";
        case Qt::Key_Down: return "\x1f";
        default: break;
    }
    const QString text = e->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return {};
    return text.left(1).toStdString();
}

// ---------------------------------------------------------------- TabPanel

TabPanel::TabPanel(const QStringList& captions, QWidget* parent) : QWidget(parent) {
    // Each page fills the whole panel, including the strip under the bar, and only page 0 starts
    // out visible.
    for (int i = 0; i < captions.size(); ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        page->setVisible(i == 0);
        pages_.push_back(page);
    }
    bar_ = new QTabBar(this);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    for (const QString& caption : captions) bar_->addTab(caption);
    bar_->setCurrentIndex(0);
    // The filter lets a MouseDown callback swallow clicks, wheel turns and key presses on the bar
    // before the bar acts on them.
    bar_->installEventFilter(this);
    // Tab changes made by the user arrive through OnBarChanged.
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) { OnBarChanged(index); });
    Relayout();
}

int TabPanel::PageCount() const { return static_cast<int>(pages_.size()); }

QWidget* TabPanel::Page(int value) const {
    // Any index outside 0..PageCount() - 1 gives nullptr.
    if (value < 0 || value >= PageCount()) return nullptr;
    return pages_[static_cast<std::size_t>(value)];
}

QStringList TabPanel::Captions() const {
    QStringList list;
    for (int i = 0; i < bar_->count(); ++i) list << bar_->tabText(i);
    return list;
}

void TabPanel::SetTextSize(int size) {
    SetCtlTextSize(bar_, size);
    Relayout();
}

void TabPanel::Refresh(bool) { update(); }

void TabPanel::ShowPage(int value) {
    for (int i = 0; i < PageCount(); ++i) pages_[static_cast<std::size_t>(i)]->setVisible(i == value);
    // The bar is raised each time because the pages overlap it.
    bar_->raise();
}

void TabPanel::SetValue(int value) {
    // Out-of-range values are ignored, and so is the current value, so Change does not fire for
    // them.
    if (value < 0 || value >= PageCount() || value == value_) return;
    value_ = value;
    {
        // Blocking the signal stops currentChanged from reaching OnBarChanged, so Change runs only
        // once, from this function.
        const QSignalBlocker block(bar_);
        bar_->setCurrentIndex(value);
    }
    ShowPage(value);
    if (Change) Change();
}

void TabPanel::OnBarChanged(int index) {
    // The bar reports -1 when it has no tabs.
    if (index < 0 || index == value_) return;
    value_ = index;
    ShowPage(index);
    if (Change) Change();
}

bool TabPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && MouseDown) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* me = static_cast<QMouseEvent*>(event);
                // Positions are converted to panel coordinates before they reach MouseDown.
                const QPoint p = bar_->mapTo(this, me->position().toPoint());
                if (MouseDown(p.x(), p.y())) return true;
                break;
            }
            case QEvent::Wheel: {
                auto* we = static_cast<QWheelEvent*>(event);
                const QPoint p = bar_->mapTo(this, we->position().toPoint());
                if (MouseDown(p.x(), p.y())) return true;
                break;
            }
            case QEvent::KeyPress: {
                // A key press carries no position, so (-1, -1) is passed in its place.
                if (MouseDown(-1, -1)) return true;
                break;
            }
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TabPanel::Relayout() {
    const QSize hint = bar_->sizeHint();
    // The bar starts 8 px in and its width is capped to the panel width minus 16. A panel 300 wide
    // with a hint of 400 gives a bar 284 wide; a panel narrower than 16 px gives width 0.
    bar_->setGeometry(8, 0, std::min(hint.width(), std::max(0, width() - 16)), hint.height());
    for (QWidget* page : pages_) page->setGeometry(0, 0, width(), height());
    bar_->raise();
}

void TabPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TabPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The frame starts one pixel above the bar's bottom edge, so its top line runs beneath the
    // tabs; the bar's own base line is turned off.
    const int top = bar_->height() - 1;
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(0, top, width() - 1, height() - top - 1);
}

// ---------------------------------------------------------------- Rectangle

RectangleControl::RectangleControl(QWidget* parent) : QWidget(parent) {}

// The whole control is filled first, then bands BorderWidth pixels wide are drawn. Top and left
// use TopLeftColor; bottom and right are drawn afterwards, so they cover the corners they share
// with those. A 3 px border on a 10 × 10 control gives a bottom band covering rows 7..9.
void RectangleControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), FillColor);
    if (BorderWidth <= 0) return;
    const int w = width();
    const int h = height();
    const int b = BorderWidth;
    p.fillRect(0, 0, w, b, TopLeftColor);
    p.fillRect(0, 0, b, h, TopLeftColor);
    p.fillRect(0, h - b, w, b, BottomRightColor);
    p.fillRect(w - b, 0, b, h, BottomRightColor);
}

// ---------------------------------------------------------------- Canvas

CanvasControl::CanvasControl(QWidget* parent) : QWidget(parent) {
    // A canvas takes no focus until SetAcceptFocus(true) gives it click focus.
    setFocusPolicy(Qt::NoFocus);
}

void CanvasControl::SetAcceptFocus(bool accept) {
    setFocusPolicy(accept ? Qt::ClickFocus : Qt::NoFocus);
}

void CanvasControl::Refresh(bool) { update(); }

void CanvasControl::RefreshRect(int x, int y, int w, int h) { update(x, y, w, h); }

bool CanvasControl::event(QEvent* e) {
    // The Tab key reaches KeyDown instead of moving the focus.
    if (acceptTabs_ && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            // Handled here and marked as taken, so the focus chain never sees the key.
            keyPressEvent(ke);
            return true;
        }
    }
    return QWidget::event(e);
}

void CanvasControl::paintEvent(QPaintEvent*) {
    if (!Paint) return;
    QPainter p(this);
    Paint(p);
}

void CanvasControl::mousePressEvent(QMouseEvent* e) {
    // Focus is taken before the callback runs, so a key pressed after the click goes to this
    // canvas.
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    if (!MouseDown) {
        QWidget::mousePressEvent(e);
        return;
    }
    const bool old = contextualClick;
    // A right click, or a left click with the Meta modifier, counts as contextual.
    contextualClick = e->button() == Qt::RightButton ||
                      (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    const QPoint p = e->position().toPoint();
    const bool taken = MouseDown(p.x(), p.y());
    // The previous value is restored after the callback, so the flag is true only while the
    // callback runs.
    contextualClick = old;
    if (taken) e->accept();
}

void CanvasControl::keyPressEvent(QKeyEvent* e) {
    const std::string key = KeyString(e);
    // Empty key strings are never offered. A key the callback does not take goes on to QWidget.
    if (KeyDown && !key.empty() && KeyDown(key)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------- EditField

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    // textChanged fires for SetText as well as for typing, so TextChange runs in both cases.
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (TextChange) TextChange();
    });
}

std::string EditField::Text() const { return text().toStdString(); }

void EditField::SetText(const std::string& t) { setText(QString::fromStdString(t)); }

void EditField::SetBorder(bool border) { setFrame(border); }

void EditField::SetAlignment(int alignment) {
    // 2 centres the text, 3 aligns it right, and any other value aligns it left.
    switch (alignment) {
        case 2: setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
        case 3: setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
        default: setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    }
}

// A limit of 0 or less becomes 32767.
void EditField::SetLimitText(int limit) { setMaxLength(limit > 0 ? limit : 32767); }

void EditField::SetTextColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Text, c);
    setPalette(p);
}

void EditField::SetBackColor(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::Base, c);
    setPalette(p);
}

QColor EditField::BackColor() const { return palette().color(QPalette::Base); }

bool EditField::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) {
            // Offered to KeyDown first; taken there or kept when the field
            // accepts tabs, else it moves the focus as usual.
            const std::string key = KeyString(ke);
            if (KeyDown && KeyDown(key)) return true;
            if (acceptTabs_) {
                QLineEdit::keyPressEvent(ke);
                return true;
            }
        }
    }
    return QLineEdit::event(e);
}

void EditField::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        // Already offered to KeyDown by event().
        QLineEdit::keyPressEvent(e);
        return;
    }
    const std::string key = KeyString(e);
    if (KeyDown && !key.empty() && KeyDown(key)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- UpDownArrows

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // The arrows take no focus, so clicking them leaves focus where it was. Auto-repeat makes
        // a held button fire clicked again and again.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] {
        if (Up) Up();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (Down) Down();
    });
}

void UpDownArrows::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // With an odd height the down button gets the extra pixel: a height of 21 gives 10 for up and
    // 11 for down.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------- ClockTimer

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Action runs only while the mode is 2.
        if (mode_ == 2 && Action) Action();
    });
}

void ClockTimer::SetMode(int mode) {
    mode_ = mode;
    // Mode 2 is the only mode that runs the timer; every other mode stops it. A negative period is
    // treated as 0.
    if (mode_ == 2) {
        timer_.start(std::max(0, period_));
    } else {
        timer_.stop();
    }
}

void ClockTimer::SetPeriod(int ms) {
    period_ = ms;
    // A new period restarts the timer only if it is already running.
    if (mode_ == 2) timer_.start(std::max(0, period_));
}

// ---------------------------------------------------------------- registry

bool SameControlName(std::string_view a, std::string_view b) {
    // Compares byte by byte without regard to case, using tolower, so names of different lengths
    // never match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string ControlEntry::Caption() const {
    switch (kind) {
        case ControlKind::TabPanel:
            // The tab captions are joined with '|'. Each cast relies on the entry's kind matching
            // the type of its object.
            return static_cast<TabPanel*>(object)->Captions().join('|').toStdString();
        case ControlKind::StaticText:
            return static_cast<QLabel*>(object)->text().toStdString();
        case ControlKind::EditField:
            return static_cast<QLineEdit*>(object)->text().toStdString();
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
            return static_cast<QAbstractButton*>(object)->text().toStdString();
        // The other kinds have no caption and give an empty string.
        default:
            return {};
    }
}

void ControlRegistry::Add(const ControlEntry& entry) {
    // Entries are appended without checking for duplicates.
    entries_.push_back(entry);
    if (entry.kind == ControlKind::RadioButton) {
        // Radio buttons whose names match, ignoring case, share one exclusive group owned by
        // groupOwner_, so checking one unchecks the others.
        QButtonGroup* group = GroupOf(entry.name);
        if (!group) {
            group = new QButtonGroup(groupOwner_);
            group->setExclusive(true);
            groups_.emplace_back(entry.name, group);
        }
        group->addButton(static_cast<QRadioButton*>(entry.object));
    }
}

const ControlEntry* ControlRegistry::Find(std::string_view name, int index) const {
    for (const ControlEntry& e : entries_) {
        // Both the index and the name, compared without regard to case, must match; the earliest
        // entry added wins.
        if (e.index == index && SameControlName(e.name, name)) return &e;
    }
    return nullptr;
}

QButtonGroup* ControlRegistry::GroupOf(std::string_view arrayName) const {
    for (const auto& [name, group] : groups_) {
        if (SameControlName(name, arrayName)) return group;
    }
    return nullptr;
}
