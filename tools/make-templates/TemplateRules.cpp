#include "TemplateRules.h"

#include <sstream>
#include <vector>

#include "model/KakuroTables.h"
#include "model/Random.h"

namespace Templates {

using KakuroCreate::LayoutBuilder;
using KakuroCreate::TBWGrid;
using KakuroCreate::TChecks;
using KakuroCreate::TPuzzleInfo;

const std::vector<TemplateClass>& RequestedClasses() {
    static const std::vector<TemplateClass> classes = [] {
        std::vector<TemplateClass> v;
        for (const int cls : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
            const int rows = 8 + 2 * (cls / 5);
            const int cols = rows + 2 * (cls % 5);
            // 8 x 8 is only ever read without mirroring, and there are too few
            // point-symmetric easy 8 x 8 layouts for 500 different templates.
            v.push_back({true, cls, rows, cols, 0, KakuroCreate::TemplateCount(true, cls), cls != 0});
        }
        struct Other { int cls, rows, cols, difficulty; };
        for (const Other o : {Other{0, 12, 18, 1}, {1, 12, 20, 1}, {2, 14, 16, 1}, {3, 14, 18, 1}, {4, 14, 20, 1},
                              {6, 12, 20, 2}, {7, 14, 20, 2},
                              {9, 12, 20, 3}, {10, 14, 14, 3}, {11, 14, 16, 3}, {12, 14, 18, 3}, {13, 14, 20, 3}}) {
            v.push_back({false, o.cls, o.rows, o.cols, o.difficulty, KakuroCreate::TemplateCount(false, o.cls), true});
        }
        return v;
    }();
    return classes;
}

const TemplateClass* FindClass(bool easy, int cls) {
    for (const TemplateClass& c : RequestedClasses()) {
        if (c.easy == easy && c.cls == cls) return &c;
    }
    return nullptr;
}

std::string FileName(const TemplateClass& c) {
    return std::string(c.easy ? "easy-" : "other-") + std::to_string(c.cls) + ".txt";
}

bool ParseTemplateLine(const std::string& line, TemplateLine& out) {
    std::istringstream fields(line);
    return static_cast<bool>(fields >> out.number >> out.seed >> out.text);
}

bool EasyBlackBounds(int lastRow, int lastCol, std::int32_t& minBlack, std::int32_t& maxBlack) {
    const int rows = lastRow + 1;
    const int k = (lastCol - lastRow) / 2;
    switch (rows) {
        case 8: minBlack = 17 + 5 * k; maxBlack = 24 + 5 * k; return true;
        case 10: minBlack = 30 + 6 * k; maxBlack = 36 + 6 * k; return true;
        case 12: minBlack = 44 + 8 * k; maxBlack = 51 + 8 * k; return true;
        case 14: minBlack = 61 + 10 * k; maxBlack = 69 + 10 * k; return true;
        default: return false;
    }
}

void ClassLimits(const TemplateClass& c, std::string& first, std::string& second, std::int32_t& minBlack,
                 std::int32_t& maxBlack) {
    if (c.difficulty == 0) {
        first = kEasyChecks1;
        second = kEasyChecks2;
        EasyBlackBounds(c.rows - 1, c.cols - 1, minBlack, maxBlack);
        return;
    }
    KakuroCreate::CheckStringsFor(c.difficulty, first, second);
    KakuroCreate::BlackBoundsFor(c.difficulty, c.rows - 1, c.cols - 1, minBlack, maxBlack);
}

TPuzzleInfo ClassRequest(const TemplateClass& c, bool symmetrical) {
    TPuzzleInfo info;
    info.Difficulty = static_cast<std::int8_t>(c.difficulty);
    info.LastRow = static_cast<std::int8_t>(c.rows - 1);
    info.LastCol = static_cast<std::int8_t>(c.cols - 1);
    info.ZerosAllowed = false;
    info.Symmetrical = symmetrical;
    return info;
}

std::uint32_t TemplateSeed(const TemplateClass& c, int number, int salt) {
    // Readable and unique per entry: table, class, number, salt.
    return (c.easy ? 1u : 2u) * 1000000000u + static_cast<std::uint32_t>(c.cls) * 10000000u +
           static_cast<std::uint32_t>(number) * 1000u + static_cast<std::uint32_t>(salt);
}

std::string CompressTemplate(std::string_view expanded) {
    std::string out;
    std::size_t i = 0;
    while (i < expanded.size()) {
        const char ch = expanded[i];
        std::size_t run = 1;
        while (i + run < expanded.size() && expanded[i + run] == ch) ++run;
        i += run;
        while (run > 0) {
            const std::size_t piece = run > 10 ? 10 : run;
            run -= piece;
            if (piece == 1) {
                out += ch;
            } else if (ch == '0') {
                out += piece == 2 ? 'J' : static_cast<char>('A' + (10 - piece));
            } else {
                out += static_cast<char>('P' + (10 - piece));
            }
        }
    }
    return out;
}

namespace {

std::string ExpandedOf(const TBWGrid& bw, const TPuzzleInfo& info) {
    std::string s;
    for (int r = 1; r <= info.LastRow; ++r) {
        for (int c = 1; c <= info.LastCol; ++c) s += bw[r][c].Colour == 1 ? '1' : '0';
    }
    return s;
}

}  // namespace

std::string MakeTemplate(const TemplateClass& c, std::uint32_t seed) {
    TRandom rnd;
    rnd.Seed(seed);
    std::string first, second;
    std::int32_t minBlack = 0, maxBlack = 0;
    ClassLimits(c, first, second, minBlack, maxBlack);
    TChecks checks{};
    KakuroCreate::ChecksFromString(rnd.InRange(0, 3) <= 2 ? first : second, checks);
    LayoutBuilder builder(rnd, checks, minBlack, maxBlack);
    const TPuzzleInfo info = ClassRequest(c, c.symmetric);
    for (int attempt = 0; attempt < 2000000; ++attempt) {
        TBWGrid bw{};
        std::int32_t out = 0;
        builder.CreateLayout(false, info, bw, out);
        if (out != 0) continue;
        const std::string text = CompressTemplate(ExpandedOf(bw, info));
        if (CheckTemplate(c, text).empty()) return text;
    }
    return {};
}

std::string CheckTemplate(const TemplateClass& c, std::string_view text) {
    for (const char ch : text) {
        const bool ok = ch == '0' || ch == '1' || (ch >= 'A' && ch <= 'H') || ch == 'J' || (ch >= 'P' && ch <= 'X');
        if (!ok) return std::string("character '") + ch + "' is not in the template notation";
    }
    const std::string expanded = KakuroCreate::ExpandTemplate(text);
    const int lastRow = c.rows - 1;
    const int lastCol = c.cols - 1;
    if (expanded.size() != static_cast<std::size_t>(lastRow * lastCol)) {
        return "expands to " + std::to_string(expanded.size()) + " squares instead of " +
               std::to_string(lastRow * lastCol);
    }
    if (c.symmetric) {
        for (std::size_t i = 0; i < expanded.size(); ++i) {
            if (expanded[i] != expanded[expanded.size() - 1 - i]) return "not point-symmetric";
        }
    }

    // The symmetrical and the plain reading give the same layout.
    TBWGrid plain{}, mirrored{};
    const TPuzzleInfo plainInfo = ClassRequest(c, false);
    const TPuzzleInfo symInfo = ClassRequest(c, true);
    LayoutBuilder::BWInitialize(plainInfo, plain);
    LayoutBuilder::BWInitialize(symInfo, mirrored);
    if (!LayoutBuilder::ReadTemplate(text, plainInfo, plain) || !LayoutBuilder::ReadTemplate(text, symInfo, mirrored)) {
        return "cannot be read";
    }
    for (int r = 0; c.symmetric && r <= lastRow + 1; ++r) {
        for (int col = 0; col <= lastCol + 1; ++col) {
            if (plain[r][col].Colour != mirrored[r][col].Colour) return "symmetrical and plain readings differ";
        }
    }

    std::string first, second;
    std::int32_t minBlack = 0, maxBlack = 0;
    ClassLimits(c, first, second, minBlack, maxBlack);
    for (const TPuzzleInfo& info : {plainInfo, symInfo}) {
        std::int32_t out = 0;
        LayoutBuilder::CheckWholeLayout(minBlack, maxBlack, info, plain, out);
        if (out != 0) return "fails the whole-layout check (" + std::to_string(out) + ")";
    }
    // The run and block limits: those of one of the class's two check strings.
    bool limitsKept = false;
    for (const std::string& s : {first, second}) {
        TChecks checks{};
        KakuroCreate::ChecksFromString(s, checks);
        std::int32_t out = 0;
        LayoutBuilder::BWCheckSquares(checks, plainInfo, plain, out);
        if (out == 0) limitsKept = true;
    }
    if (!limitsKept) return "breaks the run and block limits of its class";
    return {};
}

}  // namespace Templates
