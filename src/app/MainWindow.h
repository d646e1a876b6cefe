#pragma once
// wndMain: the program's main window. One instance, reached through
// wndMain(), created on first use. It holds the five-tab panel MainTabs and
// every control of the tabs, the state the tabs share, and the handlers of
// all control events. Each handler's body lives with its subsystem
// (src/solve, src/create, src/manual, src/print, src/help); the shell's own
// methods are in src/app.
//
// Controls are reached by name (and index) at every use, through the typed
// lookups below; geometry and text helpers are in app/Controls.h. Handlers
// of control arrays receive the sender's index.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Controls.h"
#include "app/WindowPlacement.h"

class Graphics;
class ManualCheckRunner;
class TextMeasurer;
class QPainter;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The accessor: the one main window, created (and opened) on first use.
    // While the window is being created and its Open event runs, the
    // accessor already returns it.
    static MainWindow& Instance();
    static bool Exists();
    // Tests: close and delete the window so that the next Instance() builds a
    // fresh one. The Close event does not run.
    static void DestroyInstance();

    ~MainWindow() override;

    // ------------------------------------------------------------ controls
    const ControlRegistry& Controls() const { return registry_; }
    // Any control; throws std::logic_error when there is none of that name
    // and index (a programming error).
    QWidget* Control(std::string_view name, int index = kNoIndex) const;
    TabPanel& MainTabs() const;
    ClockTimer& PuzzleTimer() const;
    QPushButton* PushButton(std::string_view name, int index = kNoIndex) const;
    QRadioButton* RadioButton(std::string_view name, int index = kNoIndex) const;
    QCheckBox* CheckBox(std::string_view name, int index = kNoIndex) const;
    QLabel* StaticText(std::string_view name, int index = kNoIndex) const;
    EditField* EditFieldCtl(std::string_view name, int index = kNoIndex) const;
    CanvasControl* Canvas(std::string_view name, int index = kNoIndex) const;
    RectangleControl* Rectangle(std::string_view name, int index = kNoIndex) const;
    UpDownArrows* UpDown(std::string_view name, int index = kNoIndex) const;

    // ------------------------------------------------------------ window frame
    // Client-area position and size in screen coordinates. Once the window
    // has opened, the setters run Event_Resized at once whenever the size
    // they ask for differs from the current one, also when the platform
    // clamps it or sends its own event later (that later pass changes
    // nothing).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int MinWidth() const { return minimumWidth(); }
    int MinHeight() const { return minimumHeight(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void SetTitle(const std::string& title);
    std::string Title() const;

    // ------------------------------------------------------------ shell
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void AddMenuHandlers(QWidget* window);
    void Event_Open();
    void Event_Close();
    void Event_Resized();
    void MainTabs_Change();
    bool MainTabs_MouseDown(int x, int y);
    void CheckResize(int newLeft, int newWidth, int newTop, int newHeight, bool forceChange);
    // The text measurer layout code uses (QFontMetricsF unless a test sets one).
    const TextMeasurer& Measurer() const;
    void SetMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }

    // ------------------------------------------------------------ Solve view (src/solve)
    void UpdateSolve();
    void ResizeGrid();
    void CreateGridNums();
    void SKCanvas_Paint(QPainter& g);
    void SKCanvasLeft_Paint(QPainter& g);
    void SKCanvasZeros_Paint(QPainter& g);

    // ------------------------------------------------------------ Solve play (src/solve)
    void SKrbKeyMouse_Action(int index);
    void SKbnMain_Action(int index);
    bool SKCanvas_MouseDown(int x, int y);
    void SKedKey_TextChange();
    bool SKedKey_KeyDown(const std::string& key);
    void PuzzleTimer_Action();
    void ApplyTotal();
    void ClickCanvas(int x, int y);
    void InitClick();
    int CheckFilled();
    void TimerPause();
    void TimerRestart();
    void TimerStop();
    void TimerReset();
    void InitSave();
    void IncSave();

    // ------------------------------------------------------------ Create tab (src/create)
    void UpdateCreateNew();
    void CKCanvas_Paint(QPainter& g);
    void CKrbSize_Action(int index);
    void CKrbKeyMouse_Action(int index);
    void CKrbDiff_Action(int index);
    void CKbnCreate_Action();
    void CKbnHelp_Action();
    void CKcbTimer_Action();
    void CKcbZeros_Action();

    // ------------------------------------------------------------ Manual input (src/manual)
    void UpdateManualInput();
    void ResizeManual();
    void MNCanvasLeft_Paint(QPainter& g);
    void MNCanvas_Paint(QPainter& g);
    void MNCanvasZeros_Paint(QPainter& g);
    bool MNCanvas_MouseDown(int x, int y);
    bool MNCanvas_KeyDown(const std::string& key);
    void MNbn_Action(int index);
    void MNspn_Down(int index);
    void MNspn_Up(int index);
    void MNrb_Action(int index);
    void MNcbZeros_Action();
    bool CheckManualStep1(bool showValid);
    // Judges complete totals away from the interface thread: the panel says
    // "Checking puzzle" until the verdict comes back through the event loop.
    void CheckManualStep2();
    // A check under way is void once the grid, the zeros setting or the tab
    // changes: it stops soon and its verdict is never shown.
    void VoidManualCheck();
    // A worker of a check, void or not, is still running.
    bool ManualCheckWorking() const;
    void ManualNext();

    // ------------------------------------------------------------ Printing (src/print)
    void UpdateCreatePrint();
    void CPCanvas_Paint(QPainter& g);
    void CPrbDiff_Action(int index);
    void CPrbSize_Action(int index);
    void CPrbColor_Action(int index);
    void CPcbZeros_Action();
    void CPcbAnswers_Action();
    void CPspn_Down();
    void CPspn_Up();
    void CPbnCreate_Action();
    void CPbnHelp_Action();
    void PrintMult();
    // Prints the current puzzle and its solution; the player's entries too
    // when withEntries.
    void PrintKakuro(bool withEntries);

    // ------------------------------------------------------------ Help window (src/help)
    void ShowTheHints();

    // ------------------------------------------------------------ shared state
    bool HintsShowing = false;
    int HalfFont = 0;
    std::array<int, 22> ColStartPos{};  // 0..21
    std::array<int, 22> RowStartPos{};  // 0..21
    int ThirdFont = 0;
    int FullFont = 0;
    std::array<bool, 10> PossArr{};     // 0..9
    std::string HeaderA;
    std::string HeaderD;
    int PossFont = 0;
    int SelectedRow = 0;
    int SelectedCol = 0;
    bool SelectedAcross = false;
    std::array<bool, 10> LArray{};      // 0..9
    bool CheckMode = false;
    std::array<int, 11> NumFont{};      // 0..10
    std::array<int, 11> EdHeight{};     // 0..10
    bool PuzzlePaused = false;  // the clock is held: by "Pause" or for a dialog
    bool PausedByPlayer = false;  // "Pause" until "Resume": the pause screen shows
    int OldHeight = 0;
    int OldTop = 0;
    int OldTab = -1;
    bool ThisInitClick = false;
    QImage GridNums;                          // the pre-drawn grid picture
    std::shared_ptr<Graphics> GridNumsG;      // its drawing surface
    int LeftFont = 0;
    int CircleRadius = 0;
    int TempInt = 0;

    // Undo: the snapshots themselves live in the Solve tab's own history;
    // the window keeps their count and the entry mode of each slot.
    static constexpr int kUndoSlots = 1001;
    std::array<bool, kUndoSlots> SaveKey{};
    int SaveIdx = 0;

    // Manual input state.
    bool ManualStep1 = false;
    int TopOff = 0;
    int ManualState = 0;
    int ManualSelCol = 0;
    int ManualSelRow = 0;
    bool ManualSelAcross = false;

    bool CreateCanceled = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MainWindow();
    void AddControl(QObject* control, ControlKind kind, const std::string& name, int index,
                    const std::string& parentName, int tabPanelIndex);
    QWidget* ParentWidget(const std::string& parentName, int tabPanelIndex) const;
    template <typename T>
    T* Make(ControlKind kind, const std::string& name, int index, const std::string& parent,
            int page, int left, int top, int width, int height);
    template <typename T>
    T* Typed(std::string_view name, int index) const;
    void ApplyFrame(const WindowFrame& frame);
    void SetFrameAndNotify(int left, int top, int width, int height);
    // The primary screen's area free of panels and docks; empty without a screen.
    static ScreenArea AvailableArea();

    ControlRegistry registry_;
    int resizedDepth_ = 0;  // nesting of Event_Resized
    bool opened_ = false;   // Event_Open has finished
    const TextMeasurer* measurer_ = nullptr;
    QTimer resizeSettle_;   // the platform's resize events, taken once they stop
    std::unique_ptr<ManualCheckRunner> manualCheck_;  // created at the first check
};

// The accessor under the name the rest of the program uses.
inline MainWindow& wndMain() { return MainWindow::Instance(); }

// Help window service the shell and the Solve tab call (src/help): turns an
// open help window to a page at once (its HintsTab value 0..5), which builds
// that page. Without an open help window it does nothing.
void SelectHintsTab(int value);

// Help window service of the tabs' Help buttons (src/help): writes the page
// (0..5) the help window shows when it next activates (its ShowIdx),
// creating the window hidden when none exists. It never shows the window;
// the button then calls ShowTheHints.
void SetHintsShowIdx(int page);
