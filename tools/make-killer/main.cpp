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
// N of --jobs is 1..1024, K a size class of the store, Z 0 or 1, N of --entry
// 1..250. --help prints the usage and exits 0; an unknown argument, a missing
// value or one out of range, or an option that the mode does not take prints
// it and exits 2. A folder that cannot be used or made, or a work file that
// cannot be read or written, exits 1 with the reason before anything is made.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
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
#include "common/ToolFolder.h"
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
    "from killer-work into data/killer), one entry alone, or only the store files.\n"
    "N of --jobs is 1..1024, K a size class of the store, Z 0 or 1, N of --entry 1..250.\n";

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

const KillerCheck::SizeClass* FindClass(long long k) {
    for (const auto& c : KillerCheck::StoreClasses())
        if (c.sizeClass == k) return &c;
    return nullptr;
}

// Every folder and the work file are asked about before anything is made, so
// that a mistyped --work or --out ends no work and leaves nothing behind.
bool CanUse(const fs::path& dir, ToolFolder::Use use) {
    const std::string why = ToolFolder::WhyNot(dir, use);
    if (!why.empty()) std::cerr << "make-killer: cannot use " << dir << " as a folder: " << why << "\n";
    return why.empty();
}

// The work file can be read, or, when it may be missing, is missing.
bool CanRead(const fs::path& file, bool mayBeMissing) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (mayBeMissing && st.type() == fs::file_type::not_found) return true;
    // A folder opens for reading too, and then reads as no entries at all.
    std::string why = fs::is_directory(st) ? "it is a folder" : "";
    if (why.empty() && !std::ifstream(file)) why = std::strerror(errno);
    if (!why.empty()) std::cerr << "make-killer: cannot read " << file << ": " << why << "\n";
    return why.empty();
}

bool MakeFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) std::cerr << "make-killer: cannot make the folder " << dir << ": " << ec.message() << "\n";
    return !ec;
}

int Assemble(const fs::path& work, const fs::path& out) {
    if (!CanUse(work, ToolFolder::Use::Read) || !CanUse(out, ToolFolder::Use::Make) ||
        !CanRead(work / "results.txt", false) || !MakeFolder(out))
        return 1;
    const auto done = ReadWork(work / "results.txt");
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

int MakeOne(const KillerCheck::SizeClass& c, int z, int n) {
    const int k = c.sizeClass;
    const auto start = std::chrono::steady_clock::now();
    const auto r = KillerMaker::MakeEntry(k, c.rows, c.cols, z, n, gStop);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!r.ok) return 1;
    std::cout << k << " " << z << " " << n << " " << KillerMaker::EntrySeed(k, z, n) << " " << r.layouts << " "
              << r.moves << " " << secs << " " << r.text << "\n";
    return 0;
}

int MakeAll(int jobs, const fs::path& work, const fs::path& out, const std::set<int>& classes, int onlyZero) {
    const fs::path file = work / "results.txt";
    if (!CanUse(work, ToolFolder::Use::Make) || !CanUse(out, ToolFolder::Use::Make) || !CanRead(file, true) ||
        !MakeFolder(work))
        return 1;
    const auto done = ReadWork(file);
    std::ofstream log(file, std::ios::app);
    if (!log) {
        std::cerr << "make-killer: cannot write " << file << "\n";
        return 1;
    }
    if (!MakeFolder(out)) return 1;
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

    std::mutex mu;
    std::atomic<bool> lost{false};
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
            if (!log) {
                // A full disk: what is made from here on would be lost.
                lost = true;
                gStop = true;
                return;
            }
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
    if (lost) {
        std::cerr << "make-killer: cannot write " << file << "\n";
        return 1;
    }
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
    long long entryK = -1, entryZ = 0, entryN = 0;
    // The options given, so that one the chosen mode does not take is refused
    // rather than ignored.
    std::set<std::string> given;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size()) std::exit(ToolArgs::ShowUsage(kUsage, false));
            return args[++i];
        };
        // A value out of range would otherwise run nothing, or everything, and
        // still exit 0.
        auto bad = [&](const std::string& v) {
            std::cerr << "make-killer: bad value \"" << v << "\" after " << a << "\n";
            return ToolArgs::ShowUsage(kUsage, false);
        };
        long long number = 0;
        if (a == "--jobs") {
            const std::string v = value();
            if (!ToolArgs::ParseInt(v, 1, 1024, number)) return bad(v);
            jobs = static_cast<int>(number);
        } else if (a == "--work" || a == "--out") {
            const std::string v = value();
            if (v.empty()) return bad(v);
            (a == "--work" ? work : out) = v;
        } else if (a == "--zero") {
            const std::string v = value();
            if (!ToolArgs::ParseInt(v, 0, 1, number)) return bad(v);
            onlyZero = static_cast<int>(number);
        } else if (a == "--classes") {
            const std::string v = value();
            // "1," would otherwise read as "1" alone, and "" as every class.
            if (v.empty() || v.back() == ',') return bad(v);
            std::stringstream ss(v);
            std::string part;
            classes.clear();
            while (std::getline(ss, part, ',')) {
                if (!ToolArgs::ParseInt(part, 0, 99, number) || !FindClass(number)) return bad(v);
                classes.insert(static_cast<int>(number));
            }
        } else if (a == "--assemble") {
            assembleOnly = true;
        } else if (a == "--entry") {
            // A second entry would be made in place of the first.
            if (given.count(a)) {
                std::cerr << "make-killer: one --entry at a time\n";
                return ToolArgs::ShowUsage(kUsage, false);
            }
            const std::string vk = value(), vz = value(), vn = value();
            if (!ToolArgs::ParseInt(vk, 0, 99, entryK) || !FindClass(entryK)) return bad(vk);
            if (!ToolArgs::ParseInt(vz, 0, 1, entryZ)) return bad(vz);
            if (!ToolArgs::ParseInt(vn, 1, KakuroCreate::kStoredPerClass, entryN)) return bad(vn);
        } else {
            return ToolArgs::ShowUsage(kUsage, false);
        }
        given.insert(a);
    }
    const bool entry = given.count("--entry") != 0;
    if (entry && !ToolArgs::OnlyOptionsOfMode("make-killer", "--entry", given, {"--entry"}))
        return ToolArgs::ShowUsage(kUsage, false);
    if (assembleOnly && !entry &&
        !ToolArgs::OnlyOptionsOfMode("make-killer", "--assemble", given, {"--assemble", "--work", "--out"}))
        return ToolArgs::ShowUsage(kUsage, false);
    if (entry) return MakeOne(*FindClass(entryK), static_cast<int>(entryZ), static_cast<int>(entryN));
    if (assembleOnly) return Assemble(work, out);
    return MakeAll(jobs, work, out, classes, onlyZero);
}
