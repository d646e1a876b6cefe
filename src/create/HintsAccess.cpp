#include "create/HintsAccess.h"

#include "help/HintsWindow.h"

namespace HintsAccess {

void Close() {
    // A window the Help buttons created but never showed was not docked, so
    // there is nothing of the main window to put back.
    if (wndHints::IsOpen() && wndHints::Instance().isVisible()) wndHints::Instance().close();
}

}  // namespace HintsAccess
