#pragma once
// For tests of writes that could wait for ever (a pipe that nothing reads):
// a test that would hang the whole suite ends its program at the deadline
// instead (SIGALRM), which fails it.
#include <unistd.h>

class HangGuard {
public:
    explicit HangGuard(unsigned seconds) { ::alarm(seconds); }
    ~HangGuard() { ::alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
