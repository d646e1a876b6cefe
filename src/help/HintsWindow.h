#pragma once
// wndHints: the help window. Six tabbed pages of help, one an overview and one
// for each feature area; it docks below the main window (MainWindow::
// ShowTheHints) and, while it is active, its page follows the main tab.
//
// One instance at a time, reached through Instance(), which creates it hidden:
// only ShowTheHints shows it. Closing it puts the main window's height and
// top back and destroys it; the next Instance() builds a fresh one.
//
// It behaves as a floating window: once shown it counts as active while the
// user works in any window of the program, and goes inactive only when the
// program as a whole loses activation or the window is minimised or hidden.
// That is what HintsShowing reports to the main window.
#include <QWidget>
#include <array>
#include <string>

#include "help/HintsText.h"

class QPlainTextEdit;
class TabPanel;

class wndHints : public QWidget {
    Q_OBJECT
public:
    static wndHints& Instance();
    static bool IsOpen();
    // Tests: delete the window without its Close event.
    static void DestroyInstance();

    ~wndHints() override;

    // ------------------------------------------------------------ properties
    // Lines of the page being built: Lines[1..nRows]; Lines[0] stays empty.
    int nRows = 0;
    std::array<std::string, Hints::kMaxLines + 1> Lines;
    // The page (0..5) selected when the window is next activated.
    int ShowIdx = 0;

    // ------------------------------------------------------------ controls
    TabPanel& HintsTab() const { return *tabs_; }
    QPlainTextEdit* edHints(int index) const;

    // ------------------------------------------------------------ frame
    // Client-area position and size in screen coordinates, as the main
    // window's.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);

    // Shows the window in front, asks the platform to activate it, and runs
    // the activation at once should the platform not do so.
    void ShowAndActivate();
    bool Active() const { return active_; }

    // ------------------------------------------------------------ methods
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void HintsTab_Change();
    void AddMenuHandlers();
    void Event_Activate();
    void Event_Resized();
    void Event_Close();
    void Event_Deactivate();
    void GetHints0();
    void GetHints();
    void GetHints1();
    void GetHints2();
    void GetHints3();
    void GetHints4();
    void GetHints5();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    explicit wndHints(QWidget* parent);
    void LoadLines(int page);
    void BecomeActive();
    void BecomeInactive();

    TabPanel* tabs_ = nullptr;
    std::array<QPlainTextEdit*, Hints::kPageCount> fields_{};
    bool active_ = false;
    bool closed_ = false;
};
