#include "create/HintsAccess.h"

#include <QApplication>
#include <QWidget>

namespace HintsAccess {

void Close() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(kWindowName) && w->isVisible()) w->close();
    }
}

}  // namespace HintsAccess
