#pragma once
// A table that is filled once at start-up and only read afterwards. Every read
// is bounds-checked: an index outside the table yields the empty entry, so a
// run of 10 squares or a damaged total can never reach past the end.
#include <array>
#include <cstddef>
#include <vector>

template <typename T, int... Extents>
class FixedTable {
    static_assert(sizeof...(Extents) > 0);

public:
    FixedTable() : cells_(Size()) {}

    static constexpr int Rank() { return static_cast<int>(sizeof...(Extents)); }
    // Extent of dimension d: indexes run 0 .. Extent(d) - 1.
    static constexpr int Extent(int d) {
        constexpr std::array<int, sizeof...(Extents)> e{Extents...};
        return e[static_cast<std::size_t>(d)];
    }

    // The entry at the indexes, or the empty entry when any index is outside.
    template <typename... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == sizeof...(Extents), "wrong number of indexes");
        const std::ptrdiff_t at = Offset(static_cast<long long>(idx)...);
        return at < 0 ? Empty() : cells_[static_cast<std::size_t>(at)];
    }

    template <typename... I>
    bool Contains(I... idx) const {
        return Offset(static_cast<long long>(idx)...) >= 0;
    }

    // For the builders only. Writes outside the table are dropped.
    template <typename... I>
    void Set(const T& value, I... idx) {
        static_assert(sizeof...(I) == sizeof...(Extents), "wrong number of indexes");
        const std::ptrdiff_t at = Offset(static_cast<long long>(idx)...);
        if (at >= 0) cells_[static_cast<std::size_t>(at)] = value;
    }

    void Clear() { cells_.assign(Size(), T{}); }

private:
    static constexpr std::size_t Size() { return (std::size_t{1} * ... * static_cast<std::size_t>(Extents)); }

    static std::ptrdiff_t Offset(auto... idx) {
        constexpr std::array<long long, sizeof...(Extents)> ext{Extents...};
        const std::array<long long, sizeof...(Extents)> in{idx...};
        long long at = 0;
        for (std::size_t d = 0; d < ext.size(); ++d) {
            if (in[d] < 0 || in[d] >= ext[d]) return -1;
            at = at * ext[d] + in[d];
        }
        return static_cast<std::ptrdiff_t>(at);
    }

    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    std::vector<T> cells_;
};
