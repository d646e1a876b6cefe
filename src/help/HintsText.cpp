/*
 * Splits a help page's stored text into lines and joins such lines back into the text a page
 * shows. PageLines cuts the page text at each '\n', keeps at most kMaxLines of them and turns
 * empty ones into kBlankLine. JoinLines applies the mark-up and writes line breaks as carriage
 * returns, which the window turns into real line breaks.
 */
#include "help/HintsText.h"

#include <string_view>

#include "HelpTexts.h"

namespace Hints {

namespace {

constexpr char kReturn = '\r';

// Returns a view into s, not a copy. Input that is empty or all white space gives an empty view,
// so "  > " gives ">".
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kSpace);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::vector<std::string> PageLines(int page) {
    std::vector<std::string> lines;
    std::string_view text = CorvaneData::HelpPageText(page);
    while (!text.empty() && static_cast<int>(lines.size()) < kMaxLines) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The data files mark a paragraph's end with an empty line, which
        // editors keep more reliably than a line holding a lone blank.
        lines.emplace_back(line.empty() ? std::string_view(kBlankLine) : line);
        // A last line with no '\n' ends the loop here. Text ending in '\n' leaves nothing behind
        // it, so no empty line is added at the end.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string JoinLines(std::span<const std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        const std::string_view t = Trimmed(line);
        if (t == ">") {
            text += kReturn;
        } else if (line.starts_with("++")) {
            text += "     ";
            text.append(line, 2);
        } else {
            text += t;
            text += ' ';
        }
        // kBlankLine trims to empty and so reaches the last branch first: it adds one blank, then
        // the two carriage returns.
        if (t.empty()) text.append(2, kReturn);
    }
    return text;
}

}  // namespace Hints
