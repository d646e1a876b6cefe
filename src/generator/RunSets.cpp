/*
 * Builds lookup tables of digit masks (bit d is digit d) on first use, grouped by zeros flag,
 * digit count and digit sum. Sets and Digits range-check their arguments and then read the
 * buckets, and MaskSums exposes the per-mask digit sums. Only TheTable constructs the table.
 */
#include "generator/RunSets.h"

#include <bit>
#include <vector>

namespace KakuroCreate::RunSets {

namespace {

struct Table {
    std::array<int, 1024> sum{};
    // [zeros][length][total]: the sets, and their union.
    std::array<std::array<std::array<std::vector<std::uint16_t>, 46>, 11>, 2> sets;
    std::array<std::array<std::array<std::uint16_t, 46>, 11>, 2> digits{};
    Table() {
        for (int m = 0; m < 1024; ++m) {
            for (int d = 0; d <= 9; ++d) {
                // Adds each digit whose bit is set. For example, mask 0b1010 sums to 1 + 3 = 4.
                if (m & (1 << d)) sum[static_cast<std::size_t>(m)] += d;
            }
        }
        for (int z = 0; z <= 1; ++z) {
            for (int m = 1; m < 1024; ++m) {
                // With z == 0, masks holding digit 0 are skipped, so those buckets use only 1..9.
                // For example, mask 0b110 lands in sets[0][2][3].
                if (z == 0 && (m & 1)) continue;
                const auto len = static_cast<std::size_t>(std::popcount(static_cast<unsigned>(m)));
                const auto s = static_cast<std::size_t>(sum[static_cast<std::size_t>(m)]);
                sets[static_cast<std::size_t>(z)][len][s].push_back(static_cast<std::uint16_t>(m));
                digits[static_cast<std::size_t>(z)][len][s] |= static_cast<std::uint16_t>(m);
            }
        }
    }
};

const Table& TheTable() {
    // The function-local static is built once on the first call and is thread-safe under C++11.
    static const Table table;
    return table;
}

// Ten distinct digits at most, and 0 + 1 + ... + 9 = 45, which keeps both indices inside the 11 x
// 46 arrays.
bool InRange(int length, int total) { return length >= 1 && length <= 10 && total >= 0 && total <= 45; }

}  // namespace

const std::array<int, 1024>& MaskSums() { return TheTable().sum; }

std::span<const std::uint16_t> Sets(bool zeros, int length, int total) {
    if (!InRange(length, total)) return {};
    return TheTable().sets[zeros ? 1u : 0u][static_cast<std::size_t>(length)][static_cast<std::size_t>(total)];
}

std::uint16_t Digits(bool zeros, int length, int total) {
    if (!InRange(length, total)) return 0;
    return TheTable().digits[zeros ? 1u : 0u][static_cast<std::size_t>(length)][static_cast<std::size_t>(total)];
}

}  // namespace KakuroCreate::RunSets
