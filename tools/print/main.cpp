// corvane-print: the program's own printing, to a PDF file on US Letter with
// 18 pt margins in place of the print dialog.
//
//   corvane-print batch --size 0|1|2 --pages N --difficulty D [--zeros] [--answers]
//                       [--darkness 0|1|2] [--seed S] -o OUT.pdf
//       makes a batch with the creation job (no window) and prints it as the
//       "Create for print" tab's "Create/print puzzles" does;
//   corvane-print puzzle FILE [--entries] [--darkness 0|1|2] -o OUT.pdf
//       prints a saved puzzle file as the Solve tab's "Print" does.
//
// D is 0..4 or easy, medium, hard, advanced, killer. --help prints the usage
// and exits 0; a missing or malformed argument prints it and exits 2, a
// refused request or an unreadable file exits 2 with the reason, and a failed
// print exits 1.
#include <QApplication>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/ToolArgs.h"
#include "generator/CreationJob.h"
#include "model/KakuroTables.h"
#include "model/Preferences.h"
#include "model/Puzzle.h"
#include "model/UserInterface.h"
#include "print/PrintPageLayout.h"
#include "print/PrintPages.h"
#include "print/Printing.h"

namespace {

constexpr const char* kUsage =
    "usage: corvane-print batch --size 0|1|2 --pages N --difficulty D [--zeros] [--answers]\n"
    "                           [--darkness 0|1|2] [--seed S] -o OUT.pdf\n"
    "       corvane-print puzzle FILE [--entries] [--darkness 0|1|2] -o OUT.pdf\n"
    "       corvane-print --help\n"
    "D is 0..4 or easy, medium, hard, advanced, killer.\n";

int Usage() { return ToolArgs::ShowUsage(kUsage, false); }

int Refuse(const std::string& why) {
    std::cerr << "corvane-print: " << why << "\n";
    return 2;
}

// The command line after the mode: flags without a value, options with one,
// and at most one plain word.
struct Args {
    std::map<std::string, std::string> options;
    std::map<std::string, bool> flags;
    std::optional<std::string> word;
};

bool Parse(int argc, char** argv, const std::map<std::string, bool>& known, Args& out) {
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto k = known.find(a);
        if (k == known.end()) {
            if (a.rfind("-", 0) == 0 || out.word) return false;
            out.word = a;
        } else if (k->second) {
            if (i + 1 >= argc) return false;
            out.options[a] = argv[++i];
        } else {
            out.flags[a] = true;
        }
    }
    return true;
}

// Answers the puzzle reader's file chooser with the file named on the command
// line and keeps the messages it shows.
class ToolUser : public UserInterface {
public:
    explicit ToolUser(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> ChooseSaveFile(const std::string&) override { return std::nullopt; }
    std::optional<std::string> ChooseOpenFile() override { return path_; }
    bool ShowMessage(const std::string& message, const std::string& explanation, bool) override {
        messages += message + (explanation.empty() ? "" : " " + explanation) + "\n";
        return true;
    }
    std::string messages;

private:
    std::string path_;
};

class NoProgress : public KakuroCreate::CreationProgressSink {
public:
    void SetMaximum(std::int32_t) override {}
    void Show(std::int32_t) override {}
};

int Finish(const PrintOutcome& outcome) {
    if (outcome.status == PrintStatus::Printed) return 0;
    std::cerr << "corvane-print: " << (outcome.reason.empty() ? "nothing was printed" : outcome.reason) << "\n";
    return 1;
}

int Batch(const Args& args) {
    long long size = -1, pages = -1, difficulty = 0, darkness = 0, seed = 1;
    auto option = [&](const char* name, long long lo, long long hi, long long& v) {
        const auto it = args.options.find(name);
        return it == args.options.end() || ToolArgs::ParseInt(it->second, lo, hi, v);
    };
    const auto diff = args.options.find("--difficulty");
    if (args.word || diff == args.options.end() || !args.options.count("--size") || !args.options.count("--pages") ||
        !args.options.count("-o"))
        return Usage();
    if (!option("--size", 0, 2, size)) return Refuse("the size is 0 (8 x 10), 1 (12 x 12) or 2 (12 x 20).");
    if (!option("--pages", -99, 99, pages)) return Refuse("the page count is a number from 1 to 5.");
    if (!ToolArgs::ParseDifficulty(diff->second, difficulty)) return Refuse("unknown difficulty \"" + diff->second + "\".");
    if (!option("--darkness", 0, 2, darkness)) return Refuse("the darkness is 0, 1 or 2.");
    if (!option("--seed", 0, 0xffffffffll, seed)) return Refuse("the seed is a number from 0 to 4294967295.");

    PrintPages::BatchSettings settings;
    settings.size = static_cast<int>(size);
    settings.pages = static_cast<int>(pages);
    settings.answers = args.flags.count("--answers") > 0;
    settings.zeros = args.flags.count("--zeros") > 0;
    settings.difficulty = static_cast<int>(difficulty);
    settings.darkness = static_cast<int>(darkness);

    const PrintPage::BatchSize batchSize = PrintPage::BatchSizeFor(settings.size);
    KakuroCreate::CreationRequest request;
    request.Info = KakuroCreate::RequestInfo(settings.difficulty, batchSize.lastRow, batchSize.lastCol, settings.zeros,
                                             /*symmetrical=*/true);
    request.ForPrint = true;
    request.nPages = settings.pages;
    request.nPuzzlesPerPage = batchSize.perPage;

    KakuroCreate::BuildFixedTables();
    TRandom rnd;
    rnd.Seed(static_cast<std::uint32_t>(seed));
    Preferences.RndNum.Seed(static_cast<std::uint32_t>(seed));  // stored Killer puzzles draw from it
    auto batch = std::make_unique<TPuzzle>();
    auto job = std::make_unique<KakuroCreate::GeneratorJob>();
    job->Target = batch.get();
    std::atomic<bool> cancel{false};
    NoProgress progress;
    const KakuroCreate::CreationResult made = KakuroCreate::RunCreationJob(request, rnd, cancel, progress, *job);
    if (made.Outcome == KakuroCreate::CreationOutcome::Refused) return Refuse(made.Reason);
    if (made.Outcome != KakuroCreate::CreationOutcome::Finished) {
        std::cerr << "corvane-print: " << made.Reason << "\n";
        return 1;
    }

    PdfPrinterProvider pdf(QString::fromStdString(args.options.at("-o")));
    return Finish(RunPrintJob(pdf, [&](PrintSurface& s) { return PrintPages::DrawBatchPages(s, settings, *batch); }));
}

int SinglePuzzle(const Args& args) {
    long long darkness = 0;
    if (!args.word || !args.options.count("-o")) return Usage();
    const auto dark = args.options.find("--darkness");
    if (dark != args.options.end() && !ToolArgs::ParseInt(dark->second, 0, 2, darkness))
        return Refuse("the darkness is 0, 1 or 2.");

    ToolUser user(*args.word);
    InstallUserInterface(&user);
    Preferences.Init();
    const bool read = Puzzle.ReadPuzzle();
    InstallUserInterface(nullptr);
    if (!read || Puzzle.nRows < 7)
        return Refuse("cannot read the puzzle file \"" + *args.word + "\"" +
                      (user.messages.empty() ? "." : ": " + user.messages.substr(0, user.messages.size() - 1)));

    const bool entries = args.flags.count("--entries") > 0;
    PdfPrinterProvider pdf(QString::fromStdString(args.options.at("-o")));
    return Finish(RunPrintJob(pdf, [&](PrintSurface& s) {
        PrintPages::DrawCurrentPuzzlePage(s, Puzzle, static_cast<int>(darkness), entries);
        return true;
    }));
}

}  // namespace

int main(int argc, char** argv) {
    if (ToolArgs::AsksForHelp(argc, argv)) return ToolArgs::ShowUsage(kUsage, true);
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    Args args;
    if (mode == "batch") {
        if (!Parse(argc, argv,
                   {{"--size", true}, {"--pages", true}, {"--difficulty", true}, {"--darkness", true},
                    {"--seed", true}, {"-o", true}, {"--zeros", false}, {"--answers", false}},
                   args))
            return Usage();
    } else if (mode == "puzzle") {
        if (!Parse(argc, argv, {{"--darkness", true}, {"-o", true}, {"--entries", false}}, args)) return Usage();
    } else {
        return Usage();
    }

    // Past a file-size limit a write then fails like one on a full disk, and
    // the print is reported as failed instead of the tool being killed
    // half-way with its temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // Fonts and the PDF printer need an application, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return mode == "batch" ? Batch(args) : SinglePuzzle(args);
}
