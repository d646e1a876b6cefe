// The main window's side of the help window: docking it below the main
// window, and the services through which the tabs choose its page.
#include "app/MainWindow.h"
#include "help/HintsPlacement.h"
#include "help/HintsWindow.h"

void MainWindow::ShowTheHints() {
    OldHeight = Height();
    OldTop = Top();
    const ScreenArea area = AvailableArea();

    wndHints& help = wndHints::Instance();
    TabPanel& pages = help.HintsTab();
    // Hidden until the window stands in its place, so that its pages are
    // not laid out and drawn at every step of the move.
    pages.setVisible(false);
    help.SetLeft(Left());
    help.SetWidth(Width());

    const Hints::DockPlan plan = Hints::PlanDock(area, WindowFrame{Left(), Top(), Width(), Height()}, MinHeight());
    if (plan.movesMain) SetTop(plan.mainTop);
    // A window system keeps a title bar within the available area; the
    // program's own rule for that (the one its Resized handling applies, as
    // it does when the window is made lower below) puts the window there at
    // once, so that the top read back next is where it really stands.
    if (plan.dockCase == Hints::DockCase::B2) CheckResize(Left(), Width(), Top(), Height(), false);
    if (plan.lowersMain) SetHeight(plan.mainHeight);
    help.SetHeight(plan.helpHeight);
    help.SetTop(Hints::DockedHelpTop(plan, area, Top(), Height(), help.Height()));

    help.ShowAndActivate();
    pages.setVisible(true);
}

void SelectHintsTab(int value) {
    if (wndHints::IsOpen()) wndHints::Instance().HintsTab().SetValue(value);
}

void SetHintsShowIdx(int page) {
    if (page < 0 || page >= Hints::kPageCount) return;
    wndHints::Instance().ShowIdx = page;
}
