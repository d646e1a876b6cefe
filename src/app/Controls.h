#pragma once
// The program's own small control layer over Qt Widgets.
//
// Every control of a window is created once, registered under a name (and an
// index for the members of a control array) and found again by that name at
// every use; names match without regard to case. Geometry is given in WINDOW
// coordinates whatever the control's parent: the layer maps it to the parent
// widget. Text sizes are pixel sizes (0 = the system's standard size), as in
// Graphics.h.
//
// Events reach one handler per control array; the handler receives the
// sender's index. MouseDown and KeyDown handlers return True to take the
// click or key.
//
// Keys reach KeyDown handlers as a one-character string: the typed text for
// printable keys, and for the others Tab "\t" (also Shift+Tab), Return and
// Enter "\r", Backspace "\b", Escape "\x1b", Delete "\x7f", and the arrows
// Left "\x1c", Right "\x1d", Up "\x1e", Down "\x1f". Keys that give nothing
// of these (Shift alone, F1, ...) are not passed on.
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QKeyEvent;
class QPainter;
class QTabBar;
class QToolButton;

// The index of a control that is not a member of an array.
inline constexpr int kNoIndex = INT_MIN;

enum class ControlKind {
    TabPanel,
    Rectangle,
    Canvas,
    StaticText,
    EditField,
    PushButton,
    RadioButton,
    CheckBox,
    UpDownArrows,
    Timer,
};

const char* ControlKindName(ControlKind kind);

// ---------------------------------------------------------------- geometry
// Window coordinates of a control (its top-left corner relative to the
// client area of its top-level window), and setters that take them.
int CtlLeft(const QWidget* c);
int CtlTop(const QWidget* c);
void SetCtlLeft(QWidget* c, int left);
void SetCtlTop(QWidget* c, int top);
void SetCtlWidth(QWidget* c, int width);
void SetCtlHeight(QWidget* c, int height);
void PlaceCtl(QWidget* c, int left, int top, int width, int height);

// Text face, pixel size (0 = standard) and bold of a control's text.
void SetCtlTextFont(QWidget* c, const QString& face);
void SetCtlTextSize(QWidget* c, int size);
void SetCtlBold(QWidget* c, bool bold);
int CtlTextSize(const QWidget* c);

// The mouse event being handled is a contextual click (right button, or
// Control with the left button). Valid inside MouseDown handlers.
bool IsContextualClick();

// A QKeyEvent in the one-character form above; empty when the key has none.
std::string KeyString(const QKeyEvent* event);

// ---------------------------------------------------------------- controls

// The five-page tab panel. Pages are transparent children covering the whole
// panel (so window coordinates map to a page by the panel's position alone);
// the tab bar lies above them at the top.
//
// Value semantics: assigning Value from code runs Change at once, nested in
// the assigning code, whenever the value differs from the current one. The
// user changes tabs with the mouse, the wheel or the keyboard; each of these
// is first offered to MouseDown (with the position, or -1, -1 for keys), and
// True blocks it.
class TabPanel : public QWidget {
    Q_OBJECT
public:
    TabPanel(const QStringList& captions, QWidget* parent);

    int Value() const { return value_; }
    void SetValue(int value);
    int PageCount() const;
    QWidget* Page(int value) const;  // page of tab value 0..n-1
    QStringList Captions() const;
    QTabBar* TabBar() const { return bar_; }
    // Text size of the tab captions (pixels, 0 = standard).
    void SetTextSize(int size);
    // Repaint; the background is always erased.
    void Refresh(bool eraseBackground = true);

    std::function<void()> Change;
    std::function<bool(int x, int y)> MouseDown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Relayout();
    void ShowPage(int value);
    void OnBarChanged(int index);

    QTabBar* bar_ = nullptr;
    std::vector<QWidget*> pages_;
    int value_ = 0;
};

// A framing rectangle: filled, with a one-pixel border, holding controls.
class RectangleControl : public QWidget {
public:
    explicit RectangleControl(QWidget* parent);
    QColor FillColor{0xE8, 0xE8, 0xE8};
    int BorderWidth = 1;
    QColor TopLeftColor{0, 0, 0};
    QColor BottomRightColor{0, 0, 0};

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A canvas: painted by its Paint handler, with mouse and key handlers.
class CanvasControl : public QWidget {
public:
    explicit CanvasControl(QWidget* parent);

    // The canvas takes the keyboard focus on a click (AcceptFocus) and gets
    // the Tab key itself instead of moving the focus (AcceptTabs).
    void SetAcceptFocus(bool accept);
    void SetAcceptTabs(bool accept) { acceptTabs_ = accept; }
    bool AcceptTabs() const { return acceptTabs_; }
    bool EraseBackground = true;
    void Refresh(bool eraseBackground = true);
    void RefreshRect(int x, int y, int w, int h);

    std::function<void(QPainter& g)> Paint;
    std::function<bool(int x, int y)> MouseDown;
    std::function<bool(const std::string& key)> KeyDown;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptTabs_ = false;
};

// A one-line edit field.
class EditField : public QLineEdit {
public:
    explicit EditField(QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    void SetBorder(bool border);
    // 0 the field's standard alignment (left), 1 left, 2 centre, 3 right.
    void SetAlignment(int alignment);
    // Most characters the user can type; 0 = no limit.
    void SetLimitText(int limit);
    void SetTextColor(const QColor& c);
    void SetBackColor(const QColor& c);
    QColor BackColor() const;
    void SetAcceptTabs(bool accept) { acceptTabs_ = accept; }

    std::function<void()> TextChange;
    std::function<bool(const std::string& key)> KeyDown;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool acceptTabs_ = false;
};

// Up/down arrows: two small buttons, one above the other.
class UpDownArrows : public QWidget {
public:
    explicit UpDownArrows(QWidget* parent);
    std::function<void()> Up;
    std::function<void()> Down;
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

// The window's timer. Mode 0 off, 2 multiple (Action every Period ms).
// Setting the mode to 2, or a new period while running, restarts the count.
// Action runs on the user-interface thread.
class ClockTimer : public QObject {
public:
    explicit ClockTimer(QObject* parent);
    int Mode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int ms);
    int Index = kNoIndex;
    std::function<void()> Action;

private:
    QTimer timer_;
    int mode_ = 0;
    int period_ = 100;
};

// ---------------------------------------------------------------- registry

struct ControlEntry {
    std::string name;        // as added (e.g. "MNed")
    int index = kNoIndex;    // kNoIndex for a single control
    ControlKind kind = ControlKind::Canvas;
    QObject* object = nullptr;    // the control (a QWidget for all but the timer)
    std::string parentName;  // name of the InitialParent control; "" for none
    int tabPanelIndex = 0;   // page of MainTabs (1..5), 0 on the window itself

    QWidget* Widget() const { return qobject_cast<QWidget*>(object); }
    // The control's caption or text ("" for kinds without one; the five
    // captions joined with "|" for a tab panel).
    std::string Caption() const;
};

// Controls by name (case-insensitive) and index. Radio buttons added with an
// index form one exclusive group per array name.
class ControlRegistry {
public:
    explicit ControlRegistry(QObject* groupOwner) : groupOwner_(groupOwner) {}
    void Add(const ControlEntry& entry);
    const ControlEntry* Find(std::string_view name, int index = kNoIndex) const;
    const std::vector<ControlEntry>& Entries() const { return entries_; }
    QButtonGroup* GroupOf(std::string_view arrayName) const;

private:
    QObject* groupOwner_;
    std::vector<ControlEntry> entries_;
    std::vector<std::pair<std::string, QButtonGroup*>> groups_;
};

// Names match without regard to ASCII letter case.
bool SameControlName(std::string_view a, std::string_view b);
