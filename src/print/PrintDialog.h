#pragma once
// The print dialog "Print Kakuro": the darkness of the printed black squares,
// whether the player's entries are printed (offered only when there are
// some), and "Print Kakuro" or "Cancel". One instance at a time; closing it
// ends the instance, so every opening starts unticked.
#include <QDialog>
#include <array>

class CanvasControl;
class QCheckBox;
class QPainter;
class QPushButton;
class QRadioButton;
class RectangleControl;

class wndPrint : public QDialog {
    Q_OBJECT
public:
    // The open dialog, created on first use.
    static wndPrint& Instance();
    static bool IsOpen();
    // Shows the dialog application-modally and returns once it has closed.
    static void ShowModal();

    RectangleControl* WPRectColor = nullptr;
    CanvasControl* WPCanvas = nullptr;
    std::array<QRadioButton*, 3> WPrbColor{};
    QCheckBox* WPcbFilled = nullptr;
    QPushButton* WPbnPrint = nullptr;
    QPushButton* WPbnCancel = nullptr;

    void WPCanvas_Paint(QPainter& g);
    void WPrbColor_Action(int index);
    void WPbnPrint_Action();
    void WPbnCancel_Action();
    // Lays the dialog out and selects the stored darkness; runs whenever the
    // dialog shows or becomes active again.
    void Event_Activate();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    wndPrint();
    ~wndPrint() override;
};
