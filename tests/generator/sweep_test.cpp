// Property sweep: one seed for every request the tabs can make.
#include "SweepSupport.h"

class OfferedRequest : public ::testing::TestWithParam<Sweep::Request> {};

TEST_P(OfferedRequest, MakesAValidPuzzleThatLogicSolves) {
    const Sweep::Request& q = GetParam();
    const std::uint32_t seed = static_cast<std::uint32_t>(q.rows * 1000 + q.cols * 10 + q.difficulty);
    // The repeat run doubles the time: every third request is made twice.
    Sweep::CheckRequest(q, seed, (q.rows + q.cols / 2 + q.difficulty) % 3 == 0);
}

INSTANTIATE_TEST_SUITE_P(Generator, OfferedRequest, ::testing::ValuesIn(Sweep::OfferedRequests()),
                         [](const auto& p) { return p.param.Name(); });
