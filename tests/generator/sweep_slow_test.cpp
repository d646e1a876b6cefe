// The longer property sweep: five more seeds for every request, each made twice.
#include "SweepSupport.h"

class OfferedRequestSeeds : public ::testing::TestWithParam<Sweep::Request> {};

TEST_P(OfferedRequestSeeds, MakesValidRepeatablePuzzles) {
    for (std::uint32_t seed = 1; seed <= 5; ++seed) Sweep::CheckRequest(GetParam(), seed * 7919u, true);
}

INSTANTIATE_TEST_SUITE_P(Generator, OfferedRequestSeeds, ::testing::ValuesIn(Sweep::OfferedRequests()),
                         [](const auto& p) { return p.param.Name(); });
