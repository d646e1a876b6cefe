/*
 * Formats a second count as zero-padded hours, minutes and seconds; a negative count shows as
 * 00:00:00.
 */
#include "solve/ClockText.h"

namespace SolvePlay {

namespace {
std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

std::string ClockText(int seconds) {
    const int t = seconds < 0 ? 0 : seconds;
    const int h = t / 3600;
    // Example: 3725 seconds gives h 1, m 2 and s 5, so "01:02:05".
    const int m = (t - 3600 * h) / 60;
    const int s = t - 3600 * h - 60 * m;
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace SolvePlay
