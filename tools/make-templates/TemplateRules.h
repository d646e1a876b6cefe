#pragma once
// The layout templates that the program ships: which classes exist, how each
// template is made from its own seed, and the rules every template must keep.
// Shared by make-templates and by the test that checks the shipped data.
#include <cstdint>
#include <string>
#include <string_view>

#include "generator/GeneratorRecords.h"
#include "generator/Layout.h"

namespace Templates {

struct TemplateClass {
    bool easy = true;    // EasyGrid or OtherGrid
    int cls = 0;         // template class (first index of the table)
    int rows = 0;        // rows and columns counting the border
    int cols = 0;
    int difficulty = 0;  // 0 Easy .. 3 Advanced
    int count = 0;       // templates 1..count
    bool symmetric = true;  // point-symmetric, read alike with and without mirroring
};

// Every class that a request of the program can reach, Easy first.
const std::vector<TemplateClass>& RequestedClasses();
// The class of a table and number, or null when it is not requested.
const TemplateClass* FindClass(bool easy, int cls);

// File name of a class in data/templates: "easy-5.txt", "other-10.txt".
std::string FileName(const TemplateClass& c);

// One line of a class file: "<number> <seed> <template>".
struct TemplateLine {
    int number = 0;
    std::uint32_t seed = 0;
    std::string text;
};
// False when the line does not hold the three fields.
bool ParseTemplateLine(const std::string& line, TemplateLine& out);

// Easy has no limits in the program, since its layouts always come from
// templates. Ours make easy puzzles: runs of at most 4 squares (5 in one
// template of four), no all-white block beyond 3 x 2 or 2 x 3 (4 x 2 and 2 x 4
// with the second string), and more black squares than Medium.
inline constexpr const char* kEasyChecks1 = "432100000";
inline constexpr const char* kEasyChecks2 = "532110000";
bool EasyBlackBounds(int lastRow, int lastCol, std::int32_t& minBlack, std::int32_t& maxBlack);

// The limits a template of the class is made under (first and second string,
// black-square bounds).
void ClassLimits(const TemplateClass& c, std::string& first, std::string& second, std::int32_t& minBlack,
                 std::int32_t& maxBlack);

// The request a template is made for: full size, point-symmetric.
KakuroCreate::TPuzzleInfo ClassRequest(const TemplateClass& c, bool symmetrical = true);

// The seed of template `number` of a class; `salt` > 0 when an earlier seed
// gave a template that the class already holds.
std::uint32_t TemplateSeed(const TemplateClass& c, int number, int salt);

// Makes the template of one seed: a layout built row by row under the class's
// limits (the check string drawn from the seed as the program draws it),
// repeated until one keeps every rule. An Easy layout has its black blocks and
// large black areas opened first: black squares (with their mirrors) turn
// white, drawn from the seed, wherever the layout rules still hold; then a
// walk of single changes that keep every rule spreads the layouts. Empty only
// when no layout came within a generous number of attempts.
std::string MakeTemplate(const TemplateClass& c, std::uint32_t seed);

// Writes an expanded layout ("0" white, "1" black) in the template notation.
std::string CompressTemplate(std::string_view expanded);

// Black shapes of an expanded layout ("0" white, "1" black) of the playing
// area: all-black 2 x 2 blocks, and the largest area of black squares joined
// side to side.
struct BlackShapes {
    int blocks = 0;
    int largestArea = 0;
};
BlackShapes MeasureBlackShapes(std::string_view expanded, int lastRow, int lastCol);

// Easy templates look like published easy puzzles: black squares spread out,
// at most one all-black 2 x 2 block (the centre one of a point-symmetric
// layout) and no black area beyond 16 squares. The 8 x 10 class is the
// exception: it holds 500 templates, and its small point-symmetric layouts
// with short runs come in only about 300 kinds with at most one block; it
// allows two mirrored pairs.
int EasyMostBlocks(const TemplateClass& c);
inline constexpr int kEasyLargestBlackArea = 16;

// The rules of a template of the class; empty when it keeps them all, else the
// first broken rule.
std::string CheckTemplate(const TemplateClass& c, std::string_view text);

}  // namespace Templates
