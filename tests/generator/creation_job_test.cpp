// The creation job with scripted generator steps: refusals, progress values,
// the three filling tries, Killer jobs, and the points where Cancel is seen.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "generator/CreationJob.h"
#include "model/KakuroTables.h"
#include "model/Puzzle.h"

using namespace KakuroCreate;

namespace {

// Counts include row 0 and column 0, so rows 10 gives LastRow 9; symmetry is on unless a test
// turns it off.
TPuzzleInfo Request(int difficulty, int rows, int cols, bool zeros = false, bool symmetrical = true) {
    TPuzzleInfo info;
    info.Difficulty = static_cast<std::int8_t>(difficulty);
    info.LastRow = static_cast<std::int8_t>(rows - 1);
    info.LastCol = static_cast<std::int8_t>(cols - 1);
    info.ZerosAllowed = zeros;
    info.Symmetrical = symmetrical;
    return info;
}

// One recorded step call: the step's name, the request it was given, a copy of the job's Checks at
// that moment, the template flag, and for accept the page and slot.
struct Seen {
    std::string step;
    TPuzzleInfo info;
    TChecks checks;
    bool templateFlag;
    std::int32_t page, index;
};

// Each step takes its outcome from its own queue, front first. The tests read 0 as "go on" and any
// other value as a failure the job retries.
class ScriptedSteps : public CreationSteps {
public:
    explicit ScriptedSteps(GeneratorJob& job) : job_(job) {}
    // Outcomes for the coming layout, fill and accept calls; a test scripts only the calls that
    // differ from the fallback.
    std::deque<std::int32_t> layoutOuts, fillOuts, acceptOuts;
    // What layout returns once layoutOuts is empty; fill and accept fall back to 0.
    std::int32_t layoutDefault = 0;
    bool storedOk = true;
    bool storedWhite = true;  // false: the store gives an all-black grid
    std::vector<Seen> seen;
    // Runs after every recorded call, so a test can set Cancel at an exact call count.
    std::function<void(std::size_t)> afterCall;  // with the number of calls made

    // Step names in call order, compared whole against an expected list.
    std::vector<std::string> Calls() const {
        std::vector<std::string> v;
        for (const Seen& s : seen) v.push_back(s.step);
        return v;
    }
    // The outcome is written before the call is recorded, so a cancel set in afterCall comes after
    // a complete step.
    void Layout(bool templateFlag, TPuzzleInfo info, TKakuroGrid&, std::int32_t& out) override {
        out = Next(layoutOuts, layoutDefault);
        Record("layout", info, templateFlag, 0, 0);
    }
    void Fill(TPuzzleInfo info, TKakuroGrid&, std::int32_t& out) override {
        out = Next(fillOuts, 0);
        Record("fill", info, false, 0, 0);
    }
    void Accept(std::int32_t page, std::int32_t index, TPuzzleInfo info, TKakuroGrid&, std::int32_t& out) override {
        out = Next(acceptOuts, 0);
        Record("accept", info, false, page, index);
    }
    // Paints the whole playing area black and then whites square (1,1) unless storedWhite is
    // false. The job therefore gets a grid with or without a white square, and the return value is
    // storedOk.
    bool StoredPuzzle(TPuzzleInfo info, TKakuroGrid& grid) override {
        Record("stored", info, false, 0, 0);
        for (int r = 0; r <= info.LastRow; ++r) {
            for (int c = 0; c <= info.LastCol; ++c) grid[r][c].Colour = 1;
        }
        if (storedWhite) grid[1][1].Colour = 2;
        return storedOk;
    }

private:
    // An empty queue yields fallback rather than failing.
    static std::int32_t Next(std::deque<std::int32_t>& q, std::int32_t fallback) {
        if (q.empty()) return fallback;
        const std::int32_t v = q.front();
        q.pop_front();
        return v;
    }
    void Record(const char* step, TPuzzleInfo info, bool templateFlag, std::int32_t page, std::int32_t index) {
        seen.push_back({step, info, job_.Checks, templateFlag, page, index});
        if (afterCall) afterCall(seen.size());
    }
    GeneratorJob& job_;
};

// Keeps the last maximum (-1 if never set), every shown value in order, and the last try count.
class RecordingSink : public CreationProgressSink {
public:
    std::int32_t maximum = -1;
    std::vector<std::int32_t> shown;
    std::int32_t tries = 0;
    void SetMaximum(std::int32_t m) override { maximum = m; }
    void Show(std::int32_t v) override { shown.push_back(v); }
    void Tries(std::int32_t n) override { tries = n; }
};

class CreationJobTest : public ::testing::Test {
protected:
    // Seeding with 1 makes the job's draws repeat in every test. The fixture is rebuilt per test,
    // but not between loop iterations inside one test.
    void SetUp() override {
        BuildFixedTables();
        job.Target = target.get();
        rnd.Seed(1);
    }
    // Hands the scripted steps to the job; pages, per-page count and the print flag go into the
    // request unchanged.
    CreationResult Run(TPuzzleInfo info, int pages = 1, int perPage = 1, bool forPrint = false) {
        CreationRequest request;
        request.Info = info;
        request.nPages = pages;
        request.nPuzzlesPerPage = perPage;
        request.ForPrint = forPrint;
        return RunCreationJob(request, rnd, cancel, sink, job, &steps);
    }
    std::unique_ptr<TPuzzle> target = std::make_unique<TPuzzle>();
    GeneratorJob job;
    TRandom rnd;
    std::atomic<bool> cancel{false};
    RecordingSink sink;
    ScriptedSteps steps{job};
};

using Calls = std::vector<std::string>;

}  // namespace

// Difficulties -1 and 5, and sizes the tabs do not offer, must be refused before any step runs or
// any progress value is shown.
TEST_F(CreationJobTest, RequestsTheTabsDoNotOfferAreRefused) {
    for (const TPuzzleInfo info : {Request(-1, 10, 10), Request(5, 10, 10), Request(1, 9, 9), Request(1, 16, 16),
                                   Request(1, 8, 16), Request(1, 14, 12), Request(0, 24, 24)}) {
        // Cleared per case, so each case's emptiness checks see only its own run.
        steps.seen.clear();
        sink.shown.clear();
        const CreationResult r = Run(info);
        EXPECT_EQ(r.Outcome, CreationOutcome::Refused) << int(info.Difficulty) << " " << int(info.LastRow);
        EXPECT_FALSE(r.Reason.empty());
        EXPECT_TRUE(steps.seen.empty());
        EXPECT_TRUE(sink.shown.empty());
    }
    // Six pages is refused even though the puzzle size on its own is offered.
    EXPECT_EQ(Run(Request(1, 8, 10), 6, 1).Outcome, CreationOutcome::Refused) << "six pages";
    // 12x20 Advanced is accepted as a print job of two puzzles on one page.
    EXPECT_EQ(Run(Request(3, 12, 20), 1, 2, true).Outcome, CreationOutcome::Finished) << "the print size";
}

// Layout fails once and fill fails twice. Each failure is retried and counted, giving Layouts 2
// and Fills 3. The shown values must match this exact sequence, ending at the Medium maximum of
// 400.
TEST_F(CreationJobTest, ProgressOfOnePuzzle) {
    steps.layoutOuts = {1, 0};
    steps.fillOuts = {1, 1, 0};
    const CreationResult r = Run(Request(2, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::Finished);
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "layout", "fill", "fill", "fill", "accept"}));
    EXPECT_EQ(sink.maximum, 400);
    EXPECT_EQ(sink.shown, (std::vector<std::int32_t>{0, 0, 1, 2, 3, 4, 100, 200, 300, 400}));
    EXPECT_EQ(r.Layouts, 2);
    EXPECT_EQ(r.Fills, 3);
}

// After three failed fills on one layout the job takes a new layout instead of a fourth fill.
// Fills counts all four fill calls.
TEST_F(CreationJobTest, ThreeFailedFillsTakeANewLayout) {
    steps.fillOuts = {1, 1, 1, 0};
    const CreationResult r = Run(Request(1, 8, 8, false, false));
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "fill", "fill", "layout", "fill", "accept"}));
    EXPECT_EQ(sink.tries, 4) << "the tries go on counting over the layouts of one puzzle";
    EXPECT_EQ(sink.shown, (std::vector<std::int32_t>{0, 0, 1, 2, 100, 200, 300, 301, 302, 400, 400}));
    EXPECT_EQ(r.Fills, 4);
}

// A rejected puzzle goes back to a new layout, not to another fill of the old one.
TEST_F(CreationJobTest, RejectedPuzzleStartsAgainWithANewLayout) {
    steps.acceptOuts = {1, 0};
    Run(Request(3, 10, 12));
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "accept", "layout", "fill", "accept"}));
}

// job is not reset between cases. The Easy case must therefore come first, to show that Easy
// leaves the preset bounds 7 and 8 alone, while the later cases overwrite them. Those later cases
// show the bounds, the template flag and the maximum (200 for difficulties 0 and 1, 400 for 2 and
// 3) following difficulty and size, and MinPoss following the zeros setting.
TEST_F(CreationJobTest, SetUpByRequest) {
    struct Case { TPuzzleInfo info; bool templateFlag; std::int32_t minBlack, maxBlack, maximum; };
    job.MinBlack = 7;
    job.MaxBlack = 8;
    for (const Case k : {Case{Request(0, 14, 14, true), true, 7, 8, 200},  // Easy keeps the bounds
                         Case{Request(1, 12, 16), false, 53, 59, 200}, Case{Request(2, 10, 10), false, 20, 25, 400},
                         Case{Request(3, 14, 14), true, 31, 38, 400}, Case{Request(1, 12, 18), true, 61, 67, 200},
                         Case{Request(2, 14, 20), true, 66, 73, 400}}) {
        steps.seen.clear();
        Run(k.info);
        ASSERT_FALSE(steps.seen.empty());
        EXPECT_EQ(steps.seen[0].templateFlag, k.templateFlag);
        EXPECT_EQ(job.MinBlack, k.minBlack);
        EXPECT_EQ(job.MaxBlack, k.maxBlack);
        EXPECT_EQ(sink.maximum, k.maximum);
        EXPECT_EQ(job.MinPoss, k.info.ZerosAllowed ? 0 : 1);
        // For Easy, every check digit is still 0 when the first layout is made.
        if (k.info.Difficulty == 0) {
            EXPECT_EQ(steps.seen[0].checks, TChecks{});
        }
    }
}

// With the random draws scripted, the check digits seen at each of the four layouts differ between
// puzzles, so they are drawn anew per puzzle. The accepted slots are numbered from 1, page by
// page.
TEST_F(CreationJobTest, CheckDigitsAreDrawnForEveryPuzzle) {
    rnd.Script({3, 0, 2, 3});
    Run(Request(1, 8, 10), 2, 2, true);
    std::vector<TChecks> atLayout;
    std::vector<std::pair<int, int>> slots;
    for (const Seen& s : steps.seen) {
        if (s.step == "layout") atLayout.push_back(s.checks);
        if (s.step == "accept") slots.push_back({s.page, s.index});
    }
    const TChecks second{0, 9, 3, 2, 1, 1, 1, 1, 1, 1};
    const TChecks first{0, 6, 3, 2, 1, 1, 1, 0, 0, 0};
    EXPECT_EQ(atLayout, (std::vector<TChecks>{second, first, first, second}));
    EXPECT_EQ(slots, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(sink.maximum, 1600);
    EXPECT_EQ(sink.shown.back(), 1600);
}

// Difficulty 4 first lays out and fills a grid requested as difficulty 3, with check digit 7 or 9
// at index 1. It then reads a stored puzzle and accepts it as difficulty 4.
TEST_F(CreationJobTest, KillerTunesOnAnAdvancedLayoutThenTakesAStoredPuzzle) {
    const CreationResult r = Run(Request(4, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::Finished);
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "stored", "accept"}));
    EXPECT_EQ(steps.seen[0].info.Difficulty, 3);
    EXPECT_EQ(steps.seen[0].checks[1] == 7 || steps.seen[0].checks[1] == 9, true);
    EXPECT_EQ(steps.seen[3].info.Difficulty, 4);
    EXPECT_EQ(sink.shown, (std::vector<std::int32_t>{0, 0, 1, 2, 100, 110, 120, 400}));
}

// In a print job the layout and fill happen once; each of the three puzzles then costs only a
// stored read and an accept.
TEST_F(CreationJobTest, KillerPrintJobTunesOnlyOnce) {
    Run(Request(4, 12, 12), 1, 3, true);
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "stored", "accept", "stored", "accept", "stored", "accept"}));
}

// A false return from the store ends the job with NoStored and a reason.
TEST_F(CreationJobTest, KillerWithoutStoredPuzzlesStops) {
    steps.storedOk = false;
    const CreationResult r = Run(Request(4, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::NoStored);
    EXPECT_FALSE(r.Reason.empty());
}

// A stored grid without a white square ends the same way, and accept is never called.
TEST_F(CreationJobTest, KillerStoreWithoutWhiteSquaresIsNoPuzzle) {
    steps.storedWhite = false;
    const CreationResult r = Run(Request(4, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::NoStored);
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "stored"})) << "nothing handed over";
}

// Every layout returns kBrokenTemplate; the job must stop with NoLayout after exactly
// kBrokenTemplateLimit layouts.
TEST_F(CreationJobTest, BrokenTemplatesEndTheJobInsteadOfLoopingForever) {
    steps.layoutDefault = kBrokenTemplate;
    const CreationResult r = Run(Request(0, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::NoLayout);
    EXPECT_EQ(r.Layouts, kBrokenTemplateLimit);
    EXPECT_FALSE(r.Reason.empty());
}

// Here 250 broken templates alternate with failures of another kind, and layout 501 takes the
// default 0 and succeeds. Broken templates mixed with other failures must not end the job.
TEST_F(CreationJobTest, OtherLayoutFailuresAreRetried) {
    for (int i = 0; i < 500; ++i) steps.layoutOuts.push_back(i % 2 == 0 ? kBrokenTemplate : 1);
    const CreationResult r = Run(Request(0, 10, 10));
    EXPECT_EQ(r.Outcome, CreationOutcome::Finished);
    EXPECT_EQ(r.Layouts, 501);
}

// cancelAfterCall is the recorded-call count at which Cancel is set. expected is the whole call
// list, so any step after the cancelling one fails the test.
struct CancelCase {
    const char* name;
    std::size_t cancelAfterCall;
    std::deque<std::int32_t> layoutOuts, fillOuts, acceptOuts;
    int pages, perPage;
    Calls expected;
};

class CancelPoints : public CreationJobTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelPoints, NoStepAfterCancel) {
    const CancelCase& k = GetParam();
    steps.layoutOuts = k.layoutOuts;
    steps.fillOuts = k.fillOuts;
    steps.acceptOuts = k.acceptOuts;
    steps.afterCall = [&](std::size_t n) {
        if (n == k.cancelAfterCall) cancel = true;
    };
    // A job of more than one puzzle is run as a print job.
    const CreationResult r = Run(Request(2, 10, 14), k.pages, k.perPage, k.pages * k.perPage > 1);
    EXPECT_EQ(r.Outcome, CreationOutcome::Cancelled);
    EXPECT_EQ(steps.Calls(), k.expected);
    // Even a cancelled job leaves its last shown value at the maximum.
    EXPECT_EQ(sink.shown.back(), sink.maximum) << "the bar still runs to its end";
}

// The cases stop the job at different points: a failed layout, a successful layout (no fill
// follows), a failed fill (no third fill), a rejected accept (no new layout), and the rejected
// second puzzle of four.
INSTANTIATE_TEST_SUITE_P(
    Job, CancelPoints,
    ::testing::Values(
        CancelCase{"DuringAFailedLayout", 1, {1}, {}, {}, 1, 1, {"layout"}},
        CancelCase{"DuringASuccessfulLayout", 1, {0}, {}, {}, 1, 1, {"layout"}},
        CancelCase{"DuringAFailedFill", 3, {0}, {1, 1}, {}, 1, 1, {"layout", "fill", "fill"}},
        CancelCase{"DuringARejectedCheck", 3, {0}, {0}, {1}, 1, 1, {"layout", "fill", "accept"}},
        CancelCase{"DuringTheSecondOfFourPuzzles", 6, {}, {}, {0, 1}, 2, 2,
                   {"layout", "fill", "accept", "layout", "fill", "accept"}}),
    [](const auto& p) { return std::string(p.param.name); });

// Cancel is set at call 6, the second accept, which rejects. The job then still makes two stored
// reads but no further accept.
TEST_F(CreationJobTest, CancelledKillerJobStillReadsItsStoredPuzzles) {
    steps.acceptOuts = {0, 1};
    steps.afterCall = [&](std::size_t n) {
        if (n == 6) cancel = true;
    };
    Run(Request(4, 10, 10), 1, 4, true);
    EXPECT_EQ(steps.Calls(), (Calls{"layout", "fill", "stored", "accept", "stored", "accept", "stored", "stored"}));
}
