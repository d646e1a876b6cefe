// The shipped layout templates: every class the program can request holds
// templates 1..N, each in the notation, of the right length, point-symmetric
// (8 x 8 Easy excepted: it is never mirrored), different from the others of its
// class, and a layout that keeps the whole-layout check and the run limits of
// its class. Each can be made again from the seed in its file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "TemplateRules.h"
#include "model/KakuroTables.h"

namespace {

const std::string& TableEntry(bool easy, int cls, int n) {
    return easy ? KakuroCreate::EasyGrid(cls, n) : KakuroCreate::OtherGrid(cls, n);
}

class ShippedTemplates : public ::testing::Test {
protected:
    void SetUp() override { KakuroCreate::BuildFixedTables(); }
};

}  // namespace

TEST_F(ShippedTemplates, EveryRequestedClassIsCompleteAndKeepsTheRules) {
    ASSERT_EQ(Templates::RequestedClasses().size(), 29u);
    int easyTotal = 0, otherTotal = 0;
    for (const Templates::TemplateClass& c : Templates::RequestedClasses()) {
        SCOPED_TRACE(Templates::FileName(c));
        std::set<std::string> seen;
        for (int n = 1; n <= c.count; ++n) {
            const std::string& text = TableEntry(c.easy, c.cls, n);
            ASSERT_FALSE(text.empty()) << "template " << n;
            const std::string why = Templates::CheckTemplate(c, text);
            EXPECT_TRUE(why.empty()) << "template " << n << ": " << why;
            EXPECT_TRUE(seen.insert(text).second) << "template " << n << " repeats an earlier one";
        }
        EXPECT_TRUE(TableEntry(c.easy, c.cls, c.count + 1).empty());
        (c.easy ? easyTotal : otherTotal) += c.count;
    }
    EXPECT_EQ(easyTotal, 7872);
    EXPECT_EQ(otherTotal, 6000);
}

TEST_F(ShippedTemplates, ClassesNeverRequestedStayEmpty) {
    for (const int cls : {4, 9, 19}) EXPECT_TRUE(KakuroCreate::EasyGrid(cls, 1).empty()) << cls;
    for (const int cls : {5, 8, 14}) EXPECT_TRUE(KakuroCreate::OtherGrid(cls, 1).empty()) << cls;
}

TEST_F(ShippedTemplates, FilesMatchTheProgramAndTheirSeeds) {
    for (const Templates::TemplateClass& c : Templates::RequestedClasses()) {
        SCOPED_TRACE(Templates::FileName(c));
        std::ifstream in(std::string(CORVANE_TEMPLATE_DIR) + "/" + Templates::FileName(c));
        ASSERT_TRUE(in) << "file missing";
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            Templates::TemplateLine entry;
            ASSERT_TRUE(Templates::ParseTemplateLine(line, entry));
            ASSERT_EQ(entry.number, ++n);
            EXPECT_EQ(entry.text, TableEntry(c.easy, c.cls, n));
            // Making every template again takes minutes; the first and last of
            // each class show that the seeds still make what was shipped.
            if (n == 1 || n == c.count) {
                EXPECT_EQ(Templates::MakeTemplate(c, entry.seed), entry.text) << "template " << n;
            }
        }
        EXPECT_EQ(n, c.count);
    }
}

TEST(TemplateNotation, CompressionExpandsBack) {
    for (const std::string& s : {std::string("0"), std::string("1"), std::string(23, '0'), std::string(21, '1'),
                                std::string("0011100001111111111111000000000001")}) {
        EXPECT_EQ(KakuroCreate::ExpandTemplate(Templates::CompressTemplate(s)), s);
    }
    EXPECT_EQ(Templates::CompressTemplate("00100001"), "J1G1");
}

TEST(TemplateRulesCheck, FindsBrokenTemplates) {
    const Templates::TemplateClass* c = Templates::FindClass(false, 10);  // Advanced 14 x 14
    ASSERT_NE(c, nullptr);
    KakuroCreate::BuildFixedTables();
    const std::string good = KakuroCreate::OtherGrid(10, 1);
    EXPECT_TRUE(Templates::CheckTemplate(*c, good).empty());
    EXPECT_FALSE(Templates::CheckTemplate(*c, "").empty());
    EXPECT_FALSE(Templates::CheckTemplate(*c, good + "0").empty());
    EXPECT_FALSE(Templates::CheckTemplate(*c, std::string(169, '0')).empty());
    std::string expanded = KakuroCreate::ExpandTemplate(good);
    expanded[0] = expanded[0] == '0' ? '1' : '0';  // no longer point-symmetric
    EXPECT_FALSE(Templates::CheckTemplate(*c, expanded).empty());
}

TEST(TemplateRulesCheck, MeasuresBlackBlocksAndAreas) {
    // 3 x 5 playing area: a 2 x 3 black area holding two blocks, and a lone
    // black square that touches it only at a corner.
    const std::string expanded = "11100"
                                 "11101"
                                 "00010";
    const Templates::BlackShapes shapes = Templates::MeasureBlackShapes(expanded, 3, 5);
    EXPECT_EQ(shapes.blocks, 2);
    EXPECT_EQ(shapes.largestArea, 6);
}

TEST(TemplateRulesCheck, EasyTemplatesRefuseBlackBlocksAndLargeAreas) {
    KakuroCreate::BuildFixedTables();
    const Templates::TemplateClass* c = Templates::FindClass(true, 18);  // Easy 14 x 20
    ASSERT_NE(c, nullptr);
    const std::string good = KakuroCreate::EasyGrid(18, 1);
    ASSERT_TRUE(Templates::CheckTemplate(*c, good).empty());
    EXPECT_LE(Templates::MeasureBlackShapes(KakuroCreate::ExpandTemplate(good), 13, 19).blocks, 1);
    // The same layout with a black 2 x 2 block in two opposite corners (kept
    // point-symmetric): every other rule may hold, the shape rule does not.
    std::string expanded = KakuroCreate::ExpandTemplate(good);
    for (const int at : {0, 1, 19, 20}) {
        expanded[static_cast<std::size_t>(at)] = '1';
        expanded[expanded.size() - 1 - static_cast<std::size_t>(at)] = '1';
    }
    EXPECT_FALSE(Templates::CheckTemplate(*c, Templates::CompressTemplate(expanded)).empty());
}
