// The possibilities panel with the longest list (20 sets): columns, entry
// modes and greyed sets. Text is judged by the darkest pixel of a whole text
// band: black text reaches black, grey text never gets darker than 0x939393.
#include <QImage>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/Graphics.h"
#include "model/Puzzle.h"
#include "solve/PossPainter.h"

namespace {

constexpr unsigned kGrey = 0xE8E8E8, kYellow = 0xFFFF66, kRed = 0xFF0000;

// Twenty five-digit sets (9 characters each), usable when k % 3 != 0.
void FillTwenty(std::array<std::string, 21>& list, std::array<bool, 21>& usable)
{
    for (int k = 0; k < 20; ++k) {
        list[static_cast<std::size_t>(k)] = "0,1,2," + std::to_string(3 + k % 5) + "," + std::to_string(8 + k % 2);
        usable[static_cast<std::size_t>(k)] = k % 3 != 0;
    }
    list[20].clear();
}

std::unique_ptr<TPuzzle> Lists(int countD)
{
    auto p = std::make_unique<TPuzzle>();
    p->ZeroIdx = 0;
    FillTwenty(p->PossStrsA, p->UsePossStrsA);
    for (int k = 0; k < 21; ++k)
        p->PossStrsD[static_cast<std::size_t>(k)] = k < countD ? "1,2,3,4,5,6,7" : "";
    p->UsePossStrsD.fill(true);
    return p;
}

PossPainter::State Selected(bool keyboard)
{
    PossPainter::State st;
    st.keyboardMode = keyboard;
    st.selectedRow = 1;
    st.headerA = "Across : 23 in 5";
    st.headerD = keyboard ? "Down : 28 in 7" : "";
    st.possFont = 14;
    st.leftFont = 12;
    st.mainFont = 14;
    return st;
}

// Set CORVANE_VIEW_PNG_DIR to keep the renderings as PNG files.
QImage Render(const TPuzzle& p, const PossPainter::State& st, int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    {
        Graphics g(image);
        PossPainter::Paint(g, p, st);
    }
    if (const char* dir = std::getenv("CORVANE_VIEW_PNG_DIR")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        static int count = 0;
        image.save(QString("%1/panel-%2-%3.png").arg(dir, test->name()).arg(++count));
    }
    return image;
}

unsigned At(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Darkest grey level of each band of text rows between x0 and x1 (exclusive),
// from y = top down; red frame pixels and the background are ignored.
std::vector<int> BandDarkness(const QImage& image, int x0, int x1, int top)
{
    std::vector<int> bands;
    int current = -1;
    for (int y = top; y < image.height(); ++y) {
        int darkest = 256;
        for (int x = x0; x < x1; ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) < 0xE0)
                darkest = std::min(darkest, qRed(c));
        }
        if (darkest < 256) {
            current = current < 0 ? darkest : std::min(current, darkest);
        } else if (current >= 0) {
            bands.push_back(current);
            current = -1;
        }
    }
    if (current >= 0)
        bands.push_back(current);
    return bands;
}

bool IsGreyText(int darkest)
{
    return darkest >= 0x90 && darkest <= 0x96;
}

TEST(PossPainter, NothingSelectedGivesAnEmptyPanel)
{
    auto p = Lists(2);
    for (bool keyboard : {true, false}) {
        auto st = Selected(keyboard);
        st.selectedRow = -1;
        const QImage image = Render(*p, st, 207, 453);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 5)
                ASSERT_EQ(At(image, x, y), kGrey) << x << "," << y;
    }
}

TEST(PossPainter, KeyboardEntryFitsTwentySetsInOneColumnWhenRowsAreHighEnough)
{
    auto p = Lists(2);
    const QImage image = Render(*p, Selected(true), 207, 453);
    const int W = 207;
    EXPECT_EQ(At(image, 0, 10), kRed);  // frame of the across block
    bool divider = false;
    for (int y = 40; y < 300; ++y)
        divider = divider || At(image, 1 + W / 2, y) == kRed;
    EXPECT_FALSE(divider);
    // Heading, 20 sets, heading, 2 sets; the sets of the across list alternate
    // with their flags: grey exactly where k % 3 == 0.
    const auto bands = BandDarkness(image, 3, W - 3, 0);
    ASSERT_EQ(bands.size(), 24u);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(IsGreyText(bands[static_cast<std::size_t>(k + 1)]), k % 3 == 0) << k;
    EXPECT_LT(bands[0], 0x50);
    EXPECT_LT(bands[22], 0x50);
}

TEST(PossPainter, KeyboardEntryGoesToTwoColumnsPerList)
{
    // Low rows: the across list of 9-character sets takes two columns, the
    // down list of 13-character sets stays in one.
    auto p = Lists(6);
    const int W = 207, H = 300;
    const QImage image = Render(*p, Selected(true), W, H);
    int dividerRows = 0;
    for (int y = 0; y < H; ++y)
        dividerRows += At(image, 1 + W / 2, y) == kRed ? 1 : 0;
    EXPECT_GT(dividerRows, 60);  // across the ten rows of the across list
    // Left column holds even k, right column odd k.
    const auto left = BandDarkness(image, 3, W / 2 - 2, 0);
    const auto right = BandDarkness(image, W / 2 + 4, W - 3, 0);
    ASSERT_GE(left.size(), 10u);
    ASSERT_GE(right.size(), 10u);
}

TEST(PossPainter, MouseEntryDrawsTheDiagramAndOneList)
{
    auto p = Lists(2);
    auto st = Selected(false);
    st.possArr[2] = true;
    st.possArr[0] = true;
    const int W = 207, H = 600;
    const QImage image = Render(*p, st, W, H);
    const int S = W / 3, u = S / 5, L = 2 * u, T = 10;
    EXPECT_EQ(At(image, L + 2, T + 2), kYellow);           // sector 2, top-left corner
    EXPECT_EQ(At(image, L + 1, T + S / 2 + 8), kYellow);   // sector 10, digit 0
    EXPECT_EQ(At(image, L + 1, T + S / 2 - 8), kGrey);     // sector 1, not usable
    EXPECT_EQ(At(image, L + S / 2, T + S / 2), kGrey);     // the centre circle (zeros allowed)
    // One list, one column: the 20 sets below the diagram, heading first.
    const int y0 = S + 2 * T;
    EXPECT_EQ(At(image, 0, y0 + 30), kRed);
    bool divider = false;
    for (int y = y0 + 40; y < H - 40; ++y)
        divider = divider || At(image, 1 + W / 2, y) == kRed;
    EXPECT_FALSE(divider);
    const auto bands = BandDarkness(image, 3, W - 3, y0 + 1);
    ASSERT_EQ(bands.size(), 21u);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(IsGreyText(bands[static_cast<std::size_t>(k + 1)]), k % 3 == 0) << k;
}

TEST(PossPainter, MouseEntryGoesToTwoColumnsWhenRowsAreLow)
{
    auto p = Lists(2);
    const int W = 207, H = 400;
    const QImage image = Render(*p, Selected(false), W, H);
    const int y0 = W / 3 + 20;
    int dividerRows = 0;
    for (int y = y0; y < H; ++y)
        dividerRows += At(image, 1 + W / 2, y) == kRed ? 1 : 0;
    EXPECT_GT(dividerRows, 100);
    const auto left = BandDarkness(image, 3, W / 2 - 2, y0 + 30);
    ASSERT_EQ(left.size(), 10u);
    for (int row = 0; row < 10; ++row)  // the left column holds k = 0, 2, 4, ...
        EXPECT_EQ(IsGreyText(left[static_cast<std::size_t>(row)]), (2 * row) % 3 == 0) << row;
}

TEST(PossPainter, WithoutZerosTheDiagramHasNoCircle)
{
    auto p = Lists(2);
    p->ZeroIdx = 1;
    const int W = 207;
    const QImage image = Render(*p, Selected(false), W, 600);
    const int S = W / 3, L = 2 * (S / 5), T = 10;
    // The five dividing lines cross at the centre.
    EXPECT_EQ(At(image, L + S / 2, T + S / 2), 0x000000u);
}

TEST(PossPainter, EmptyListsShowNothingForThem)
{
    auto p = Lists(0);
    p->PossStrsA.fill("");
    for (bool keyboard : {true, false}) {
        const QImage image = Render(*p, Selected(keyboard), 207, 453);
        for (int y = 200; y < 453; y += 3)
            for (int x = 0; x < 207; x += 3)
                ASSERT_EQ(At(image, x, y), kGrey) << keyboard << " " << x << "," << y;
    }
    // A run of 10 has no list at all; its heading alone is not drawn either.
    auto st = Selected(false);
    st.headerA.clear();
    st.headerD.clear();
    const QImage none = Render(*p, st, 207, 453);
    EXPECT_EQ(At(none, 5, 300), kGrey);
}

TEST(PossPainter, ListLengthStopsAtTheFirstEmptyEntry)
{
    std::array<std::string, 21> list{};
    EXPECT_EQ(PossPainter::ListLength(list), 0);
    list[0] = "1,2";
    list[1] = "3,4";
    EXPECT_EQ(PossPainter::ListLength(list), 2);
    list.fill("1");
    EXPECT_EQ(PossPainter::ListLength(list), 21);
}

}  // namespace
