// Every stored Killer puzzle: the only solution is the stored one (exhaustive
// count), logic alone does not find it, and the logic solver does within its
// trial limit. Spread over all cores; labelled slow.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KillerPuzzles.h"
#include "make-killer/KillerCheck.h"
#include "model/KakuroTables.h"

TEST(StoreFull, EveryTextIsUniqueBeyondLogicAndWithinTheSolversReach) {
    KakuroCreate::BuildFixedTables();
    struct Item {
        KillerCheck::SizeClass c;
        int z;
        int n;
        const char* text;
    };
    std::vector<Item> items;
    for (const auto& c : KillerCheck::StoreClasses())
        for (int z = 0; z < 2; ++z) {
            const auto texts = CorvaneData::KillerPuzzleTexts(c.sizeClass, z);
            for (size_t i = 0; i < texts.size(); ++i) items.push_back({c, z, static_cast<int>(i) + 1, texts[i]});
        }
    std::atomic<size_t> next{0};
    std::mutex mu;
    std::vector<std::string> failures;
    auto work = [&] {
        for (size_t i; (i = next++) < items.size();) {
            const Item& it = items[i];
            std::string why;
            if (!KillerCheck::CheckAll(it.text, it.c.rows, it.c.cols, it.z == 0, why)) {
                std::lock_guard<std::mutex> lock(mu);
                failures.push_back("class " + std::to_string(it.c.sizeClass) + " zero index " +
                                   std::to_string(it.z) + " number " + std::to_string(it.n) + ": " + why);
            }
        }
    };
    std::vector<std::thread> threads;
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
    for (auto& t : threads) t.join();
    EXPECT_GT(items.size(), 0u);
    for (const auto& f : failures) ADD_FAILURE() << f;
}
