#pragma once
// The generator's records: the request of a generation job, one square of a
// black and white layout, one square of the working grid; and the digit-set
// lookup of a run.
#include <array>
#include <cstdint>
#include <stdexcept>

namespace KakuroCreate {

// The request of one generation job, passed by value.
struct TPuzzleInfo {
    std::int8_t Difficulty = 0;  // 0 Easy, 1 Medium, 2 Hard, 3 Advanced, 4 Killer (-1 entered by hand)
    std::int8_t LastRow = 0;     // rows - 1 (border row included)
    std::int8_t LastCol = 0;     // columns - 1
    bool ZerosAllowed = false;   // digits 0..9 instead of 1..9
    bool Symmetrical = false;    // square (r, c) mirrors (LastRow + 1 - r, LastCol + 1 - c)
};

// One square of a black and white layout under construction.
struct TBWSquare {
    std::int8_t Colour = 0;       // 0 undecided, 1 black, 2 white
    std::int8_t AcrossCount = 0;
    std::int8_t DownCount = 0;
    bool Fixed = false;
};

// A signed 8-bit array field with checked element access: an index outside
// 0..N-1 throws std::out_of_range and reads or writes nothing.
template <int N>
class TInt8Field {
public:
    std::int32_t Get(std::int32_t index) const { return values_[Checked(index)]; }
    // Stores the low 8 bits of value.
    void Set(std::int32_t index, std::int32_t value) {
        values_[Checked(index)] = static_cast<std::int8_t>(value);
    }
    static constexpr int Size() { return N; }
    friend bool operator==(const TInt8Field&, const TInt8Field&) = default;

private:
    static std::size_t Checked(std::int32_t index) {
        if (index < 0 || index >= N) throw std::out_of_range("field index out of range");
        return static_cast<std::size_t>(index);
    }
    std::array<std::int8_t, N> values_{};
};

// One square of the generator's working grid.
struct TKakuroSquare {
    TInt8Field<2> Total;          // black: run total, 0 across / 1 down; 0 = no run
    TInt8Field<2> SeqNr;          // black: run length
    TInt8Field<2> NoFilled;       // black: count of decided squares (reset only)
    bool NumberFixed = false;     // white: digit decided
    std::int8_t StartRow = 0;     // white: row of the head of its down run
    std::int8_t StartCol = 0;     // white: column of the head of its across run
    TInt8Field<10> Possibilities; // white: 1 = digit still a candidate
    std::int8_t Colour = 0;       // 1 black, 2 white, 0 not written yet
    std::int8_t ActualNumber = 0; // white: digit, -1 while undecided
    friend bool operator==(const TKakuroSquare&, const TKakuroSquare&) = default;
};

inline constexpr int kGridSize = 28;  // indexes 0..27
using TKakuroGrid = std::array<std::array<TKakuroSquare, kGridSize>, kGridSize>;
using TBWGrid = std::array<std::array<TBWSquare, kGridSize>, kGridSize>;

// Digit flags of a run of `length` distinct digits adding up to `total` (with
// the 0 when the request allows zeros). status 0 on success; 1, and digits
// untouched, for a length outside 1..9, a total outside 0..45, or a total of 0
// without zeros.
void GetNumberData(std::int32_t length, std::int32_t total, TPuzzleInfo info,
                   std::array<std::int32_t, 10>& digits, std::int32_t& status);

}  // namespace KakuroCreate
