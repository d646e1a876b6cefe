#pragma once
// Small layouts drawn as text for the generator tests.
#include <string>
#include <string_view>
#include <vector>

#include "generator/CreationJob.h"
#include "generator/GeneratorRecords.h"
#include "generator/Layout.h"

namespace GenTest {

using KakuroCreate::LayoutBuilder;
using KakuroCreate::TBWGrid;
using KakuroCreate::TChecks;
using KakuroCreate::TPuzzleInfo;

inline TPuzzleInfo Info(int lastRow, int lastCol, bool symmetrical = false, int difficulty = 1, bool zeros = false) {
    return KakuroCreate::RequestInfo(difficulty, lastRow, lastCol, zeros, symmetrical);
}

// The playing area, row 1 first: '#' black and '.' white (both decided),
// '?' undecided. Rows may be shorter than LastCol: the rest stays undecided.
inline TBWGrid Layout(const TPuzzleInfo& info, const std::vector<std::string_view>& rows) {
    TBWGrid bw{};
    LayoutBuilder::BWInitialize(info, bw);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            auto& sq = bw[i + 1][j + 1];
            if (rows[i][j] == '#') {
                sq.Colour = 1;
                sq.Fixed = true;
            } else if (rows[i][j] == '.') {
                sq.Colour = 2;
                sq.Fixed = true;
            }
        }
    }
    return bw;
}

// The playing area back as text ('#', '.', '?').
inline std::vector<std::string> Picture(const TPuzzleInfo& info, const TBWGrid& bw) {
    std::vector<std::string> out;
    for (int r = 1; r <= info.LastRow; ++r) {
        std::string row;
        for (int c = 1; c <= info.LastCol; ++c) {
            row += bw[r][c].Colour == 1 ? '#' : bw[r][c].Colour == 2 ? '.' : '?';
        }
        out.push_back(row);
    }
    return out;
}

inline TChecks Checks(std::string_view s) {
    TChecks checks{};
    KakuroCreate::ChecksFromString(s, checks);
    return checks;
}

}  // namespace GenTest
