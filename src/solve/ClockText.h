#pragma once
// The solve clock's text. Qt-free.
#include <string>

namespace SolvePlay {

// hh:mm:ss, each part at least two digits; hours are not limited
// (100 hours give "100:00:00").
std::string ClockText(int seconds);

}  // namespace SolvePlay
