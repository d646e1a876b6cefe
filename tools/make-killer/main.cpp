// make-killer: makes the store of ready-made Killer puzzles.
//
//   make-killer [--jobs N] [--work DIR] [--out DIR] [--classes K,K,...] [--zero Z]
//       Makes every entry that the work file does not hold yet, on N threads
//       (default: all cores), then writes each complete (size class, zero
//       index) to OUT/kKK-zZ.txt, 250 lines "<number> <seed> <text>" in
//       number order.
//       Stopped at any time (Ctrl-C), it carries on where it left off.
//   make-killer --entry K Z N
//       Makes one entry alone from its own seed and prints its text.
//   make-killer --assemble [--work DIR] [--out DIR]
//       Only writes the store files from the work file.
//
// Work file: DIR/results.txt, one line per finished entry:
//   <class> <zero index> <number> <seed> <layouts> <moves> <seconds> <text>
//
// --help prints the usage and exits 0; an unknown argument or a missing value
// prints it and exits 2.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "common/ToolArgs.h"
#include "generator/StoredPuzzle.h"
#include "make-killer/KillerCheck.h"
#include "make-killer/KillerMaker.h"
#include "model/KakuroTables.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: make-killer [--jobs N] [--work DIR] [--out DIR] [--classes K,K,...] [--zero Z]\n"
    "       make-killer --entry K Z N\n"
    "       make-killer --assemble [--work DIR] [--out DIR]\n"
    "       make-killer --help\n"
    "Makes the store of ready-made Killer puzzles (default: the entries not made yet,\n"
    "from killer-work into data/killer), one entry alone, or only the store files.\n";

std::atomic<bool> gStop{false};

void OnSignal(int) { gStop = true; }

using Key = std::tuple<int, int, int>;  // size class, zero index, number

std::map<Key, std::string> ReadWork(const fs::path& file) {
    std::map<Key, std::string> done;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        int k, z, n;
        std::string seed, layouts, moves, secs, text;
        // A line cut short by a stop is simply made again.
        if (ls >> k >> z >> n >> seed >> layouts >> moves >> secs >> text) done[{k, z, n}] = text;
    }
    return done;
}

const KillerCheck::SizeClass* FindClass(int k) {
    for (const auto& c : KillerCheck::StoreClasses())
        if (c.sizeClass == k) return &c;
    return nullptr;
}

int Assemble(const fs::path& work, const fs::path& out) {
    const auto done = ReadWork(work / "results.txt");
    fs::create_directories(out);
    int complete = 0;
    for (const auto& c : KillerCheck::StoreClasses()) {
        for (int z = 0; z < 2; ++z) {
            std::vector<std::string> texts;
            std::set<std::string> distinct;
            for (int n = 1; n <= KakuroCreate::kStoredPerClass; ++n) {
                auto it = done.find({c.sizeClass, z, n});
                if (it == done.end()) break;
                texts.push_back(it->second);
                distinct.insert(it->second);
            }
            char name[32];
            std::snprintf(name, sizeof name, "k%02d-z%d.txt", c.sizeClass, z);
            if (texts.size() != static_cast<size_t>(KakuroCreate::kStoredPerClass)) {
                std::cout << name << ": " << texts.size() << " of 250 made, not written\n";
                continue;
            }
            if (distinct.size() != texts.size()) {
                std::cout << name << ": a text occurs twice, not written\n";
                continue;
            }
            std::ofstream f(out / name);
            for (size_t i = 0; i < texts.size(); ++i) {
                const int n = static_cast<int>(i) + 1;
                f << n << " " << KillerMaker::EntrySeed(c.sizeClass, z, n) << " " << texts[i] << "\n";
            }
            if (!f) {
                std::cerr << "make-killer: cannot write " << (out / name) << "\n";
                return 1;
            }
            ++complete;
        }
    }
    std::cout << complete << " of " << 2 * KillerCheck::StoreClasses().size() << " store files written to " << out
              << "\n";
    return 0;
}

int MakeOne(int k, int z, int n) {
    const auto* c = FindClass(k);
    if (!c || z < 0 || z > 1 || n < 1 || n > KakuroCreate::kStoredPerClass) {
        std::cerr << "make-killer: no such entry\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const auto r = KillerMaker::MakeEntry(k, c->rows, c->cols, z, n, gStop);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!r.ok) return 1;
    std::cout << k << " " << z << " " << n << " " << KillerMaker::EntrySeed(k, z, n) << " " << r.layouts << " "
              << r.moves << " " << secs << " " << r.text << "\n";
    return 0;
}

int MakeAll(int jobs, const fs::path& work, const fs::path& out, const std::set<int>& classes, int onlyZero) {
    fs::create_directories(work);
    const fs::path file = work / "results.txt";
    const auto done = ReadWork(file);
    std::vector<Key> todo;
    for (const auto& c : KillerCheck::StoreClasses()) {
        if (!classes.empty() && !classes.count(c.sizeClass)) continue;
        for (int z = 0; z < 2; ++z) {
            if (onlyZero >= 0 && z != onlyZero) continue;
            for (int n = 1; n <= KakuroCreate::kStoredPerClass; ++n)
                if (!done.count({c.sizeClass, z, n})) todo.push_back({c.sizeClass, z, n});
        }
    }
    std::cout << done.size() << " entries done, " << todo.size() << " to make on " << jobs << " threads\n"
              << std::flush;

    std::ofstream log(file, std::ios::app);
    std::mutex mu;
    std::atomic<size_t> next{0};
    std::atomic<int> made{0};
    const auto begin = std::chrono::steady_clock::now();
    auto worker = [&] {
        while (!gStop) {
            const size_t i = next++;
            if (i >= todo.size()) return;
            const auto [k, z, n] = todo[i];
            const auto* c = FindClass(k);
            const auto start = std::chrono::steady_clock::now();
            const auto r = KillerMaker::MakeEntry(k, c->rows, c->cols, z, n, gStop);
            if (!r.ok) return;
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::lock_guard<std::mutex> lock(mu);
            log << k << " " << z << " " << n << " " << KillerMaker::EntrySeed(k, z, n) << " " << r.layouts << " "
                << r.moves << " " << secs << " " << r.text << "\n"
                << std::flush;
            const int m = ++made;
            if (m % 50 == 0 || m == static_cast<int>(todo.size())) {
                const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
                std::cout << m << "/" << todo.size() << " made, " << static_cast<int>(all) << " s, last class " << k
                          << "\n"
                          << std::flush;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    const double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::cout << "made " << made << " entries in " << static_cast<int>(all) << " s wall time"
              << (gStop ? " (stopped)" : "") << "\n";
    return Assemble(work, out);
}

}  // namespace

int main(int argc, char** argv) {
    if (ToolArgs::AsksForHelp(argc, argv)) return ToolArgs::ShowUsage(kUsage, true);
    KakuroCreate::BuildFixedTables();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    fs::path work = "killer-work";
    fs::path out = "data/killer";
    std::set<int> classes;
    int onlyZero = -1;
    bool assembleOnly = false;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) std::exit(ToolArgs::ShowUsage(kUsage, false));
            return args[++i];
        };
        try {
            if (a == "--jobs") {
                jobs = std::max(1, std::stoi(value()));
            } else if (a == "--work") {
                work = value();
            } else if (a == "--out") {
                out = value();
            } else if (a == "--zero") {
                onlyZero = std::stoi(value());
            } else if (a == "--classes") {
                std::stringstream ss(value());
                std::string part;
                while (std::getline(ss, part, ',')) classes.insert(std::stoi(part));
            } else if (a == "--assemble") {
                assembleOnly = true;
            } else if (a == "--entry") {
                const int k = std::stoi(value());
                const int z = std::stoi(value());
                const int n = std::stoi(value());
                return MakeOne(k, z, n);
            } else {
                return ToolArgs::ShowUsage(kUsage, false);
            }
        } catch (const std::exception&) {
            std::cerr << "make-killer: bad number after " << a << "\n";
            return 2;
        }
    }
    if (assembleOnly) return Assemble(work, out);
    return MakeAll(jobs, work, out, classes, onlyZero);
}
