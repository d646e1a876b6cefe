#include "create/CreationRequest.h"

namespace CreationRequest {

Request& Current() {
    static Request request;
    return request;
}

bool SymmetricalFor(int difficulty, int lastRow, int lastCol) {
    if (lastRow == 7 && lastCol == 7) return false;
    if (difficulty == 0 && lastRow == 7 && lastCol == 9) return false;
    return true;
}

}  // namespace CreationRequest
