// make-templates: makes the layout templates that the program ships, one file
// per template class in data/templates, one template a line:
//   <number> <seed> <template>
// Each template is made from its own seed alone (see TemplateRules.h), so any
// entry can be made again and compared.
//
//   make-templates [--out DIR] [--jobs N]     make every class
//   make-templates --check [--out DIR]        check the files against the rules
//   make-templates --class easy-5 --seed S    print the template of one seed
//
// --jobs takes 1..1024 threads. --help prints the usage and exits 0; an
// unknown argument, a missing or malformed value, a class without its seed
// (or the other way round) or an option that the mode does not take prints it
// and exits 2. A folder that is missing, or that cannot be written when the
// templates are made, exits 1 with the reason before any template is made.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TemplateRules.h"
#include "common/ToolArgs.h"
#include "common/ToolFolder.h"
#include "model/KakuroTables.h"

namespace {

constexpr const char* kUsage =
    "usage: make-templates [--out DIR] [--jobs N]\n"
    "       make-templates --check [--out DIR]\n"
    "       make-templates --class easy-N|other-N --seed S\n"
    "       make-templates --help\n"
    "Makes the layout templates in DIR (default data/templates), checks the files\n"
    "there against the rules, or prints the template that one seed makes.\n"
    "--jobs N: 1..1024 threads.\n";

int Usage() { return ToolArgs::ShowUsage(kUsage, false); }

const Templates::TemplateClass* ParseClass(const std::string& s) {
    const bool easy = s.rfind("easy-", 0) == 0;
    const bool other = s.rfind("other-", 0) == 0;
    if (!easy && !other) return nullptr;
    const std::string num = s.substr(easy ? 5 : 6);
    if (num.empty() || num.find_first_not_of("0123456789") != std::string::npos || num.size() > 2) return nullptr;
    return Templates::FindClass(easy, std::stoi(num));
}

struct Entry {
    std::uint32_t seed = 0;
    std::string text;
};

int MakeAll(const std::string& dir, int jobs) {
    const auto& classes = Templates::RequestedClasses();
    std::vector<std::vector<Entry>> made(classes.size());
    std::vector<std::pair<std::size_t, int>> work;
    for (std::size_t k = 0; k < classes.size(); ++k) {
        made[k].resize(static_cast<std::size_t>(classes[k].count) + 1);
        for (int n = 1; n <= classes[k].count; ++n) work.push_back({k, n});
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t) {
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < work.size(); i = next++) {
                const auto [k, n] = work[i];
                const std::uint32_t seed = Templates::TemplateSeed(classes[k], n, 0);
                made[k][static_cast<std::size_t>(n)] = {seed, Templates::MakeTemplate(classes[k], seed)};
            }
        });
    }
    for (auto& t : threads) t.join();

    for (std::size_t k = 0; k < classes.size(); ++k) {
        const Templates::TemplateClass& c = classes[k];
        std::set<std::string> seen;
        std::ostringstream file;
        for (int n = 1; n <= c.count; ++n) {
            Entry& e = made[k][static_cast<std::size_t>(n)];
            // A template the class already holds is made again from the next seed.
            for (int salt = 1; e.text.empty() || seen.count(e.text) != 0; ++salt) {
                if (salt > 999) {
                    std::cerr << "make-templates: " << Templates::FileName(c) << " number " << n
                              << ": no new template\n";
                    return 1;
                }
                e.seed = Templates::TemplateSeed(c, n, salt);
                e.text = Templates::MakeTemplate(c, e.seed);
            }
            seen.insert(e.text);
            file << n << ' ' << e.seed << ' ' << e.text << '\n';
        }
        std::ofstream out(dir + "/" + Templates::FileName(c));
        out << file.str();
        if (!out) {
            std::cerr << "make-templates: cannot write " << dir << "/" << Templates::FileName(c) << "\n";
            return 1;
        }
        std::cout << Templates::FileName(c) << ": " << c.count << " templates\n";
    }
    return 0;
}

int CheckAll(const std::string& dir) {
    int bad = 0;
    for (const Templates::TemplateClass& c : Templates::RequestedClasses()) {
        std::ifstream in(dir + "/" + Templates::FileName(c));
        if (!in) {
            std::cerr << Templates::FileName(c) << ": missing\n";
            ++bad;
            continue;
        }
        std::set<std::string> seen;
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            Templates::TemplateLine entry;
            if (!Templates::ParseTemplateLine(line, entry) || entry.number != n + 1) {
                std::cerr << Templates::FileName(c) << ": bad line " << n + 1 << "\n";
                ++bad;
                break;
            }
            n = entry.number;
            const std::string why = Templates::CheckTemplate(c, entry.text);
            if (!why.empty()) {
                std::cerr << Templates::FileName(c) << " number " << n << ": " << why << "\n";
                ++bad;
            }
            if (!seen.insert(entry.text).second) {
                std::cerr << Templates::FileName(c) << " number " << n << ": repeats an earlier template\n";
                ++bad;
            }
            if (Templates::MakeTemplate(c, entry.seed) != entry.text) {
                std::cerr << Templates::FileName(c) << " number " << n << ": its seed makes another template\n";
                ++bad;
            }
        }
        if (n != c.count) {
            std::cerr << Templates::FileName(c) << ": " << n << " templates instead of " << c.count << "\n";
            ++bad;
        }
    }
    std::cout << (bad == 0 ? "all templates keep the rules\n" : "templates with faults\n");
    return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (ToolArgs::AsksForHelp(argc, argv)) return ToolArgs::ShowUsage(kUsage, true);
    std::string dir = "data/templates";
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool check = false;
    std::string cls;
    long long seed = -1;
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool takesValue = a == "--out" || a == "--jobs" || a == "--class" || a == "--seed";
        // An empty value would be no better: "--out" alone would write to the root folder.
        if (takesValue && (i + 1 >= argc || argv[i + 1][0] == '\0')) return Usage();
        auto value = [&]() -> std::string { return argv[++i]; };
        if (a == "--out") {
            dir = value();
        } else if (a == "--jobs") {
            long long n = 0;
            if (!ToolArgs::ParseInt(value(), 1, 1024, n)) return Usage();
            jobs = static_cast<int>(n);
        } else if (a == "--check") {
            check = true;
        } else if (a == "--class") {
            cls = value();
        } else if (a == "--seed") {
            const std::string v = value();
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 10) return Usage();
            seed = std::stoll(v);
        } else {
            return Usage();
        }
        given.insert(a);
    }
    if (cls.empty() != (seed < 0)) return Usage();
    // An option the chosen mode does not take is refused, not ignored.
    if (!cls.empty() && !ToolArgs::OnlyOptionsOfMode("make-templates", "--class", given, {"--class", "--seed"}))
        return Usage();
    if (cls.empty() && check && !ToolArgs::OnlyOptionsOfMode("make-templates", "--check", given, {"--check", "--out"}))
        return Usage();
    KakuroCreate::BuildFixedTables();
    if (!cls.empty()) {
        const Templates::TemplateClass* c = ParseClass(cls);
        if (c == nullptr || seed < 0 || seed > 0xffffffffll) return Usage();
        std::cout << Templates::MakeTemplate(*c, static_cast<std::uint32_t>(seed)) << "\n";
        return 0;
    }
    // The templates take a while to make: a folder that cannot take them is
    // refused first.
    const std::string why = ToolFolder::WhyNot(dir, check ? ToolFolder::Use::Read : ToolFolder::Use::Write);
    if (!why.empty()) {
        std::cerr << "make-templates: cannot use \"" << dir << "\" as a folder: " << why << "\n";
        return 1;
    }
    return check ? CheckAll(dir) : MakeAll(dir, jobs);
}
