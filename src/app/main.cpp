#include "app/App.h"
#include "app/MainWindow.h"
#include "app/QtUserInterface.h"
#include "model/UserInterface.h"

int main(int argc, char** argv) {
    App app(argc, argv);
    QtUserInterface ui;
    InstallUserInterface(&ui);

    // Created and opened by its accessor; shown once its Open work is done.
    MainWindow& window = wndMain();
    window.show();
    const int status = app.exec();

    MainWindow::DestroyInstance();
    InstallUserInterface(nullptr);
    return status;
}
