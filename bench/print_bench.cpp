// Time to print to a PDF file: a 5-page batch of each size with its solution
// pages, and the current puzzle with its solution and entries. The puzzles
// are made once before the timing starts; only drawing and writing count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

#include "generator/CreationJob.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "print/PrintPageLayout.h"
#include "print/PrintPages.h"
#include "print/Printing.h"

namespace {

// Discards all progress reports, so the creation job runs without any display.
class NoProgress : public KakuroCreate::CreationProgressSink {
public:
    void SetMaximum(std::int32_t) override {}
    void Show(std::int32_t) override {}
};

// Five pages of the given batch size, Medium, made by the creation job.
std::unique_ptr<TPuzzle> MakeBatch(int size) {
    // Turns the batch size index into the last row, last column and puzzles per page used below.
    const PrintPage::BatchSize s = PrintPage::BatchSizeFor(size);
    KakuroCreate::CreationRequest request;
    // Difficulty 1 (Medium), zeros off, symmetrical, with five pages' worth of puzzles requested
    // for printing.
    request.Info = KakuroCreate::RequestInfo(1, s.lastRow, s.lastCol, false, true);
    request.ForPrint = true;
    request.nPages = 5;
    request.nPuzzlesPerPage = s.perPage;
    auto batch = std::make_unique<TPuzzle>();
    auto job = std::make_unique<KakuroCreate::GeneratorJob>();
    job->Target = batch.get();
    TRandom rnd;
    // The fixed seed means every run prints the same batch.
    rnd.Seed(7);
    std::atomic<bool> cancel{false};
    NoProgress progress;
    KakuroCreate::RunCreationJob(request, rnd, cancel, progress, *job);
    return batch;
}

// Writing and removal both call this function with the same name, so they refer to the same file
// in the temporary directory.
QString OutPath(const char* name) { return QDir::temp().filePath(QString("corvane-bench-%1.pdf").arg(name)); }

void BM_PrintBatch(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const auto batch = MakeBatch(size);
    PrintPages::BatchSettings settings;
    settings.size = size;
    settings.pages = 5;
    settings.answers = true;
    settings.difficulty = 1;
    // One provider is reused for every iteration, so each iteration overwrites the same file.
    PdfPrinterProvider pdf(OutPath("batch"));
    for (auto _ : state) {
        const PrintOutcome outcome =
            RunPrintJob(pdf, [&](PrintSurface& s) { return PrintPages::DrawBatchPages(s, settings, *batch); });
        // A failed print marks the benchmark as failed, but the loop continues.
        if (outcome.status != PrintStatus::Printed) state.SkipWithError(outcome.reason.c_str());
    }
    QFile::remove(OutPath("batch"));
}
BENCHMARK(BM_PrintBatch)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PrintCurrentPuzzle(benchmark::State& state) {
    // The largest size, every white square entered.
    const auto batch = MakeBatch(2);
    auto puzzle = std::make_unique<TPuzzle>();
    puzzle->nRows = 12;
    puzzle->nCols = 20;
    puzzle->Difficulty = 1;
    puzzle->ZeroIdx = 1;
    // Takes the layout and totals stored at index [1][1] of the batch's print arrays.
    puzzle->Black = batch->PrintBlack[1][1];
    puzzle->Across = batch->PrintAcross[1][1];
    puzzle->Down = batch->PrintDown[1][1];
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 20; ++c) puzzle->Large[r][c] = puzzle->Black[r][c] ? -1 : puzzle->Across[r][c];
    PdfPrinterProvider pdf(OutPath("puzzle"));
    for (auto _ : state) {
        const PrintOutcome outcome = RunPrintJob(pdf, [&](PrintSurface& s) {
            PrintPages::DrawCurrentPuzzlePage(s, *puzzle, 0, true);
            return true;
        });
        if (outcome.status != PrintStatus::Printed) state.SkipWithError(outcome.reason.c_str());
    }
    QFile::remove(OutPath("puzzle"));
}
BENCHMARK(BM_PrintCurrentPuzzle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Falls back to the offscreen platform when none is set, so the benchmark can run without a
    // display; a value the user sets is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication has to exist before any Qt drawing happens.
    QApplication app(argc, argv);
    // MakeBatch relies on these tables, and it runs inside the benchmarks.
    KakuroCreate::BuildFixedTables();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
