/*
 * Reads and writes the developer tools' grid text. A Reader walks the stream line by line and
 * turns each "puzzle" header into an Entry through ReadPuzzle, which checks in order the header,
 * size line, optional zeros line, grid rows, optional solution block and "end". Any failure goes
 * through Fail, which records the reason with the current line number and skips ahead to the
 * puzzle's end. A "puzzle" line read too far is kept in pending_, and Next hands it back first so
 * the following puzzle starts from it. Write emits the same layout, using CellText for each cell's
 * token.
 */
#include "common/GridText.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <sstream>

namespace GridText {

// Every cell starts as a Cell default, a black square without totals, until the reader or a caller
// fills it in.
GridPuzzle::GridPuzzle(std::string n, int r, int c, bool z)
    : name(std::move(n)), rows(r), cols(c), zeros(z), cells(static_cast<std::size_t>(r * c)) {}

namespace {

// Splits on any whitespace, so a blank or all-space line gives an empty vector.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool ValidName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char ch) {
        return std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.';
    });
}

// A whole decimal number of at most three digits; nullopt otherwise.
std::optional<int> Number(const std::string& s) {
    if (s.empty() || s.size() > 3) return std::nullopt;
    int v = 0;
    for (unsigned char ch : s) {
        if (!std::isdigit(ch)) return std::nullopt;
        v = v * 10 + (ch - '0');
    }
    return v;
}

// An empty side means no total (0) and leaves ok alone; otherwise it must be 1..45. Both sides of
// a cell share one ok, so either one failing rejects the cell: "16\" gives down 16 and across 0,
// "\46" fails.
std::optional<int> Total(const std::string& s, bool& ok) {
    if (s.empty()) return 0;
    const auto v = Number(s);
    if (!v || *v < 1 || *v > 45) {
        ok = false;
        return std::nullopt;
    }
    return v;
}

// One puzzle cell; false for a text that is no cell.
bool ParseCell(const std::string& text, Cell& cell) {
    if (text == ".") {
        cell = Cell{false, 0, 0};
        return true;
    }
    if (text == "#") {
        cell = Cell{true, 0, 0};
        return true;
    }
    const auto slash = text.find('\\');
    // Exactly one backslash is allowed, so "3\4\5" is no cell.
    if (slash == std::string::npos || text.find('\\', slash + 1) != std::string::npos) return false;
    bool ok = true;
    const auto down = Total(text.substr(0, slash), ok);
    const auto across = Total(text.substr(slash + 1), ok);
    if (!ok) return false;
    // Both optionals hold values here, because Total returns nullopt only after clearing ok.
    cell = Cell{true, *down, *across};
    return true;
}

// Holds the stream position for one pass: lineNo_ counts the physical lines read, and pending_
// holds at most one line pushed back for the next puzzle.
class Reader {
public:
    explicit Reader(std::istream& in) : in_(in) {}

    std::vector<Entry> Run() {
        std::vector<Entry> out;
        std::string line;
        while (Next(line)) {
            const auto w = Words(line);
            // Indexing w[0][0] is sound because w is non-empty; any line whose first word starts
            // with '#' is a comment, such as the "# ms=..." lines the generator writes.
            if (w.empty() || w[0][0] == '#') continue;
            if (w[0] != "puzzle") {
                // Stray text still gets an entry, named after its line and without a puzzle, so
                // reading goes on.
                out.push_back({"line-" + std::to_string(lineNo_), std::nullopt, "text outside a puzzle"});
                continue;
            }
            out.push_back(ReadPuzzle(w));
        }
        return out;
    }

private:
    bool Next(std::string& line) {
        // A pushed-back line was counted when first read, so lineNo_ is not advanced again.
        if (!pending_.empty()) {
            line = pending_;
            pending_.clear();
            return true;
        }
        if (!std::getline(in_, line)) return false;
        // Drops the carriage return of CRLF files so that words such as "end" compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lineNo_;
        return true;
    }

    // The next non-blank line of a puzzle; false at the end of the stream.
    bool NextInPuzzle(std::vector<std::string>& words) {
        std::string line;
        while (Next(line)) {
            words = Words(line);
            if (words.empty()) continue;
            if (words[0] == "puzzle") {
                // The next puzzle begins: this one lacks its end.
                pending_ = line;
                return false;
            }
            return true;
        }
        return false;
    }

    // The line number reported is the one where the problem was found. An "end" carrying extra
    // words does not stop the skip.
    Entry Fail(Entry e, const std::string& why) {
        e.error = why + " (line " + std::to_string(lineNo_) + ")";
        e.puzzle.reset();
        // Skip the rest of the puzzle; a new "puzzle" line starts the next one.
        std::string line;
        while (Next(line)) {
            const auto w = Words(line);
            if (w.empty()) continue;
            if (w[0] == "end" && w.size() == 1) break;
            if (w[0] == "puzzle") {
                pending_ = line;
                break;
            }
        }
        return e;
    }

    Entry ReadPuzzle(const std::vector<std::string>& head) {
        Entry e;
        // Without a name the header's line labels the entry, so even a failed puzzle has a name.
        e.name = head.size() > 1 ? head[1] : "line-" + std::to_string(lineNo_);
        if (head.size() != 2 || !ValidName(head[1])) return Fail(e, "bad puzzle line");

        std::vector<std::string> w;
        if (!NextInPuzzle(w)) return Fail(e, "missing end");
        if (w.size() != 3 || w[0] != "size") return Fail(e, "missing size line");
        const auto rows = Number(w[1]);
        const auto cols = Number(w[2]);
        if (!rows || !cols || *rows < 2 || *cols < 2 || *rows > kMaxSize || *cols > kMaxSize)
            return Fail(e, "size outside 2..24");
        GridPuzzle p(e.name, *rows, *cols, false);

        if (!NextInPuzzle(w)) return Fail(e, "missing end");
        // The zeros line is optional. Without it, w already holds row 0, which is why the row loop
        // reads a new line only for r > 0.
        if (w[0] == "zeros") {
            if (w.size() != 2 || (w[1] != "0" && w[1] != "1")) return Fail(e, "bad zeros line");
            p.zeros = w[1] == "1";
            if (!NextInPuzzle(w)) return Fail(e, "missing end");
        }
        for (int r = 0; r < p.rows; ++r) {
            if (r > 0 && !NextInPuzzle(w)) return Fail(e, "missing end");
            if (static_cast<int>(w.size()) != p.cols)
                return Fail(e, "row " + std::to_string(r) + " has " + std::to_string(w.size()) +
                                   " cells, not " + std::to_string(p.cols));
            for (int c = 0; c < p.cols; ++c) {
                if (!ParseCell(w[static_cast<std::size_t>(c)], p.At(r, c)))
                    return Fail(e, "bad cell '" + w[static_cast<std::size_t>(c)] + "' at " +
                                       std::to_string(r) + "," + std::to_string(c));
                // The border row and column hold only black squares, as totals can sit there but
                // no digits.
                if ((r == 0 || c == 0) && !p.At(r, c).black)
                    return Fail(e, "white square in row 0 or column 0");
            }
        }
        if (!NextInPuzzle(w)) return Fail(e, "missing end");
        // Without a solution block, w must already be the "end" line checked below.
        if (w.size() == 1 && w[0] == "solution") {
            p.solution.assign(p.cells.size(), -1);
            for (int r = 0; r < p.rows; ++r) {
                if (!NextInPuzzle(w)) return Fail(e, "missing end");
                if (static_cast<int>(w.size()) != p.cols)
                    return Fail(e, "solution row " + std::to_string(r) + " has the wrong width");
                for (int c = 0; c < p.cols; ++c) {
                    const std::string& t = w[static_cast<std::size_t>(c)];
                    const bool black = t == "#";
                    const bool digit = t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0]));
                    if (!black && !digit) return Fail(e, "bad solution cell '" + t + "'");
                    // The solution must put its black squares exactly where the grid does, so
                    // Digit returns -1 only at black squares.
                    if (black != p.At(r, c).black)
                        return Fail(e, "solution does not match the grid at " + std::to_string(r) +
                                           "," + std::to_string(c));
                    p.solution[static_cast<std::size_t>(r * p.cols + c)] = black ? -1 : t[0] - '0';
                }
            }
            if (!NextInPuzzle(w)) return Fail(e, "missing end");
        }
        if (w.size() != 1 || w[0] != "end") return Fail(e, "expected end");
        e.puzzle = std::move(p);
        return e;
    }

    std::istream& in_;
    std::string pending_;
    int lineNo_ = 0;
};

}  // namespace

std::vector<Entry> ReadAll(std::istream& in) { return Reader(in).Run(); }

// Only the first entry is kept; an empty or comment-only text gives an unnamed entry with the
// error "no puzzle".
Entry ReadOne(const std::string& text) {
    std::istringstream in(text);
    auto all = ReadAll(in);
    if (all.empty()) return Entry{"", std::nullopt, "no puzzle"};
    return all.front();
}

// The inverse of ParseCell: down 16 and across 0 give "16\", down 0 and across 7 give "\7", and a
// black square with neither gives "#".
std::string CellText(const Cell& cell) {
    if (!cell.black) return ".";
    if (cell.down == 0 && cell.across == 0) return "#";
    std::string s;
    if (cell.down > 0) s += std::to_string(cell.down);
    s += '\\';
    if (cell.across > 0) s += std::to_string(cell.across);
    return s;
}

void Write(std::ostream& out, const GridPuzzle& p) {
    out << "puzzle " << p.name << "\n"
        << "size " << p.rows << " " << p.cols << "\n"
        << "zeros " << (p.zeros ? 1 : 0) << "\n";
    for (int r = 0; r < p.rows; ++r) {
        std::string line;
        for (int c = 0; c < p.cols; ++c) {
            std::string t = CellText(p.At(r, c));
            // Each token but the last is padded to at least six characters with at least one
            // trailing space, so "16\" becomes "16\" plus three spaces and the columns line up.
            if (c + 1 < p.cols) t.resize(std::max<std::size_t>(t.size() + 1, 6), ' ');
            line += t;
        }
        out << line << "\n";
    }
    // The solution block is written only when present, in the form ReadPuzzle accepts back.
    if (p.HasSolution()) {
        out << "solution\n";
        for (int r = 0; r < p.rows; ++r) {
            for (int c = 0; c < p.cols; ++c) {
                const int d = p.Digit(r, c);
                out << (c ? " " : "") << (d < 0 ? std::string("#") : std::to_string(d));
            }
            out << "\n";
        }
    }
    out << "end\n";
}

}  // namespace GridText
