#pragma once
// The application object: Qt's, adding nothing.
#include <QApplication>

class App : public QApplication {
public:
    using QApplication::QApplication;
};
