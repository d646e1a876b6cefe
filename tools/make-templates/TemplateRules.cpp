/*
 * Defines the template classes of the Easy and Other tables, and makes and checks a layout
 * template for one class from a single seed. RequestedClasses builds the class table once, and the
 * other functions look classes up in it. MakeTemplate seeds a TRandom, picks one of the class's
 * two check strings and repeats LayoutBuilder::CreateLayout until a layout passes. Easy layouts
 * are then thinned by OpenBlackShapes and spread by WalkLayouts before being run-length encoded by
 * CompressTemplate. CheckTemplate applies the rules in LayoutRulesBroken, which is declared ahead
 * of its definition because the Easy helpers call it, and adds the Easy shape limits from
 * MeasureBlackShapes.
 */
#include "TemplateRules.h"

#include <algorithm>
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
    // The lambda runs once, on the first call, and its result stays alive for the rest of the
    // program, so pointers returned by FindClass remain valid.
    static const std::vector<TemplateClass> classes = [] {
        std::vector<TemplateClass> v;
        for (const int cls : {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18}) {
            // Easy sizes come from the class number: cls 13 gives rows 8 + 2 * 2 = 12 and cols 12
            // + 2 * 3 = 18. Classes 4 and 9 are not in the list, and rows stop at 14, so
            // EasyBlackBounds always has a case for them.
            const int rows = 8 + 2 * (cls / 5);
            const int cols = rows + 2 * (cls % 5);
            // 8 x 8 is only ever read without mirroring, and there are too few
            // point-symmetric easy 8 x 8 layouts for 500 different templates.
            v.push_back({true, cls, rows, cols, 0, KakuroCreate::TemplateCount(true, cls), cls != 0});
        }
        // Other classes give their sizes and difficulty (1..3) directly, and all of them are
        // point-symmetric.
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

// Linear search over the static table; it returns null for a table and class pair that the table
// does not hold.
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
    // Each field is read up to whitespace, so a template can hold no spaces, and anything after
    // the third field is ignored.
    return static_cast<bool>(fields >> out.number >> out.seed >> out.text);
}

bool EasyBlackBounds(int lastRow, int lastCol, std::int32_t& minBlack, std::int32_t& maxBlack) {
    const int rows = lastRow + 1;
    // k is half the number of extra columns. For 12 x 18, rows is 12 and k = (17 - 11) / 2 = 3,
    // which gives bounds 37 + 24 = 61 and 51 + 24 = 75. Other row counts leave both outputs
    // untouched.
    const int k = (lastCol - lastRow) / 2;
    // The lower bounds are Medium's: opening the black blocks of a layout
    // takes a few black squares away.
    switch (rows) {
        case 8: minBlack = 16 + 5 * k; maxBlack = 24 + 5 * k; return true;
        case 10: minBlack = 25 + 6 * k; maxBlack = 36 + 6 * k; return true;
        case 12: minBlack = 37 + 8 * k; maxBlack = 51 + 8 * k; return true;
        case 14: minBlack = 52 + 10 * k; maxBlack = 69 + 10 * k; return true;
        default: return false;
    }
}

void ClassLimits(const TemplateClass& c, std::string& first, std::string& second, std::int32_t& minBlack,
                 std::int32_t& maxBlack) {
    // Difficulty 0 is Easy, which uses this file's own check strings and bounds in place of the
    // program's tables.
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
    // rows and cols count the border, so the last index is one less.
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
            // Runs are written in pieces of at most 10. A single square stays a literal digit.
            // White pieces of 3..10 become 'H'..'A' and a white pair becomes 'J', so 'I' is never
            // written. Black pieces of 2..10 become 'X'..'P'. For example, "0000011" becomes "FX",
            // and 13 whites become "AH".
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

// Only the 8 x 10 class allows four blocks; every other class allows one.
int EasyMostBlocks(const TemplateClass& c) { return c.rows == 8 && c.cols == 10 ? 4 : 1; }

// The string is read row-major over the lastRow x lastCol playing area without its border. It must
// hold at least that many characters.
BlackShapes MeasureBlackShapes(std::string_view expanded, int lastRow, int lastCol) {
    BlackShapes shapes;
    auto black = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < lastRow && c < lastCol &&
               expanded[static_cast<std::size_t>(r * lastCol + c)] == '1';
    };
    // Blocks are counted by their top-left corner, so they overlap: a 3 x 3 black square counts as
    // 4.
    for (int r = 0; r + 1 < lastRow; ++r) {
        for (int c = 0; c + 1 < lastCol; ++c) {
            if (black(r, c) && black(r + 1, c) && black(r, c + 1) && black(r + 1, c + 1)) ++shapes.blocks;
        }
    }
    std::vector<char> seen(static_cast<std::size_t>(lastRow * lastCol), 0);
    std::vector<int> stack;
    for (int start = 0; start < lastRow * lastCol; ++start) {
        if (seen[static_cast<std::size_t>(start)] || !black(start / lastCol, start % lastCol)) continue;
        int area = 0;
        seen[static_cast<std::size_t>(start)] = 1;
        stack.assign(1, start);
        // Iterative flood fill over side neighbours. Squares are marked when pushed, so each is
        // counted once and the stack cannot grow past the area.
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++area;
            const int r = at / lastCol, c = at % lastCol;
            for (const auto& [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int next = (r + dr) * lastCol + c + dc;
                if (black(r + dr, c + dc) && !seen[static_cast<std::size_t>(next)]) {
                    seen[static_cast<std::size_t>(next)] = 1;
                    stack.push_back(next);
                }
            }
        }
        shapes.largestArea = std::max(shapes.largestArea, area);
    }
    return shapes;
}

namespace {

bool ShapesLikePublished(const TemplateClass& c, const BlackShapes& shapes) {
    return shapes.blocks <= EasyMostBlocks(c) && shapes.largestArea <= kEasyLargestBlackArea;
}

std::string LayoutRulesBroken(const TemplateClass& c, std::string_view text);

// Turns black squares (with their mirrors) white, one at a time and only where
// the layout rules still hold, until the Easy layout has no more black blocks
// or large black areas than ShapesLikePublished allows. Empty when it gets stuck.
std::string OpenBlackShapes(const TemplateClass& c, std::string expanded, TRandom& rnd) {
    const int lastRow = c.rows - 1, lastCol = c.cols - 1;
    const int size = lastRow * lastCol;
    auto black = [&](int r, int col) {
        return r >= 0 && col >= 0 && r < lastRow && col < lastCol &&
               expanded[static_cast<std::size_t>(r * lastCol + col)] == '1';
    };
    // Each round that continues has made at least one black square white, so size rounds are
    // always enough.
    for (int round = 0; round < size; ++round) {
        const BlackShapes shapes = MeasureBlackShapes(expanded, lastRow, lastCol);
        if (ShapesLikePublished(c, shapes)) return expanded;
        // The squares of the blocks first; once they are gone, every black
        // square, since a large area may be cut anywhere.
        std::vector<int> candidates;
        for (int i = 0; i < size; ++i) {
            const int r = i / lastCol, col = i % lastCol;
            if (!black(r, col)) continue;
            bool inBlock = false;
            // Tests the four 2 x 2 windows that contain the square.
            for (const int dr : {-1, 0}) {
                for (const int dc : {-1, 0}) {
                    inBlock |= black(r + dr, col + dc) && black(r + dr + 1, col + dc) && black(r + dr, col + dc + 1) &&
                               black(r + dr + 1, col + dc + 1);
                }
            }
            // While there are too many blocks, only squares in a block are candidates. After that,
            // every black square is one, so a large area can be cut anywhere.
            if (inBlock || shapes.blocks <= EasyMostBlocks(c)) candidates.push_back(i);
        }
        // Fisher-Yates shuffle driven by rnd, so the order of the cuts, and with it the result,
        // follows from the seed alone.
        for (std::size_t i = candidates.size(); i > 1; --i) {
            std::swap(candidates[i - 1], candidates[static_cast<std::size_t>(rnd.InRange(0, static_cast<int>(i) - 1))]);
        }
        bool opened = false;
        for (const int i : candidates) {
            std::string trial = expanded;
            trial[static_cast<std::size_t>(i)] = '0';
            // size - 1 - i is the point reflection of i: on the 7 x 9 area of 8 x 10, square 0
            // pairs with 62.
            if (c.symmetric) trial[static_cast<std::size_t>(size - 1 - i)] = '0';
            const BlackShapes after = MeasureBlackShapes(trial, lastRow, lastCol);
            // A cut must help: fewer blocks, or a smaller largest area once the blocks are gone.
            const bool helps = after.blocks < shapes.blocks ||
                               (shapes.blocks <= EasyMostBlocks(c) && after.largestArea < shapes.largestArea);
            // The first helpful cut that still keeps the layout rules is taken. The rules are
            // tested on the compressed form because LayoutRulesBroken reads template notation.
            if (helps && LayoutRulesBroken(c, CompressTemplate(trial)).empty()) {
                expanded = std::move(trial);
                opened = true;
                break;
            }
        }
        // With no usable cut the layout is dropped, and MakeTemplate builds a new one.
        if (!opened) return {};
    }
    return {};
}

// A walk over the layouts that keep every rule: squares drawn from the seed
// change colour (with their mirrors) wherever the result still keeps them.
// The row path gives few different Easy layouts once their black blocks are
// opened; the walk spreads them out.
std::string WalkLayouts(const TemplateClass& c, std::string expanded, TRandom& rnd) {
    const int lastRow = c.rows - 1, lastCol = c.cols - 1;
    const int size = lastRow * lastCol;
    for (int step = 0; step < size; ++step) {
        // On an odd-sized area the centre square is its own mirror, and both writes then hit the
        // same index.
        const int i = rnd.InRange(0, size - 1);
        std::string trial = expanded;
        const char flipped = trial[static_cast<std::size_t>(i)] == '1' ? '0' : '1';
        trial[static_cast<std::size_t>(i)] = flipped;
        if (c.symmetric) trial[static_cast<std::size_t>(size - 1 - i)] = flipped;
        // A change is kept only when it passes both the Easy shape limits and the layout rules, so
        // a valid input stays valid at every step.
        if (ShapesLikePublished(c, MeasureBlackShapes(trial, lastRow, lastCol)) &&
            LayoutRulesBroken(c, CompressTemplate(trial)).empty()) {
            expanded = std::move(trial);
        }
    }
    return expanded;
}

std::string ExpandedOf(const TBWGrid& bw, const TPuzzleInfo& info) {
    std::string s;
    // Reads rows 1..LastRow and columns 1..LastCol, which skips the border at index 0 and gives
    // the same row-major order that MeasureBlackShapes expects. Colour 1 is black.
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
    // The first string is used when the draw from 0..3 is at most 2, that is, three draws in four.
    KakuroCreate::ChecksFromString(rnd.InRange(0, 3) <= 2 ? first : second, checks);
    LayoutBuilder builder(rnd, checks, minBlack, maxBlack);
    const TPuzzleInfo info = ClassRequest(c, c.symmetric);
    for (int attempt = 0; attempt < 2000000; ++attempt) {
        TBWGrid bw{};
        std::int32_t out = 0;
        builder.CreateLayout(false, info, bw, out);
        // A nonzero out means the builder produced no layout, so the loop tries again.
        if (out != 0) continue;
        std::string expanded = ExpandedOf(bw, info);
        if (c.difficulty == 0) {
            expanded = OpenBlackShapes(c, std::move(expanded), rnd);
            // Easy layouts whose black shapes cannot be opened are discarded.
            if (expanded.empty()) continue;
            expanded = WalkLayouts(c, std::move(expanded), rnd);
        }
        const std::string text = CompressTemplate(expanded);
        // The final CheckTemplate makes a returned template keep every rule. After 2000000 failed
        // attempts the result is empty.
        if (CheckTemplate(c, text).empty()) return text;
    }
    return {};
}

std::string CheckTemplate(const TemplateClass& c, std::string_view text) {
    std::string why = LayoutRulesBroken(c, text);
    // Classes other than Easy have no shape limits, so the layout rules are their whole check.
    if (!why.empty() || c.difficulty != 0) return why;
    const BlackShapes shapes = MeasureBlackShapes(KakuroCreate::ExpandTemplate(text), c.rows - 1, c.cols - 1);
    if (shapes.blocks > EasyMostBlocks(c)) return std::to_string(shapes.blocks) + " all-black 2 x 2 blocks";
    if (shapes.largestArea > kEasyLargestBlackArea) {
        return "a black area of " + std::to_string(shapes.largestArea) + " squares";
    }
    return {};
}

namespace {

// Every rule but the black shapes of Easy templates.
std::string LayoutRulesBroken(const TemplateClass& c, std::string_view text) {
    for (const char ch : text) {
        // The accepted characters are exactly those CompressTemplate can write.
        const bool ok = ch == '0' || ch == '1' || (ch >= 'A' && ch <= 'H') || ch == 'J' || (ch >= 'P' && ch <= 'X');
        if (!ok) return std::string("character '") + ch + "' is not in the template notation";
    }
    const std::string expanded = KakuroCreate::ExpandTemplate(text);
    const int lastRow = c.rows - 1;
    const int lastCol = c.cols - 1;
    // For 12 x 18 the expansion must have 11 * 17 = 187 squares.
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
    // Both grids are reset before reading, so their borders compare alike.
    LayoutBuilder::BWInitialize(plainInfo, plain);
    LayoutBuilder::BWInitialize(symInfo, mirrored);
    if (!LayoutBuilder::ReadTemplate(text, plainInfo, plain) || !LayoutBuilder::ReadTemplate(text, symInfo, mirrored)) {
        return "cannot be read";
    }
    // The comparison covers the border rows and columns too, and runs only for symmetric classes.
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
        // The whole-layout check is run under both requests, with the black bounds of the class.
        LayoutBuilder::CheckWholeLayout(minBlack, maxBlack, info, plain, out);
        if (out != 0) return "fails the whole-layout check (" + std::to_string(out) + ")";
    }
    // The run and block limits: those of one of the class's two check strings.
    bool limitsKept = false;
    // Either string is enough, since MakeTemplate builds under one of the two.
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

}  // namespace

}  // namespace Templates
