#include "solver/DeductionCore.h"

#include <climits>

#include "model/KakuroTables.h"

namespace Deduction {

namespace {

// Character k + 1 of a table entry; a character beyond the end counts as 0, so
// the empty total-0 entries are never read past their end.
int EntryFlag(const std::string& entry, int k) {
    return static_cast<std::size_t>(k) < entry.size() && entry[static_cast<std::size_t>(k)] == '1' ? 1 : 0;
}

}  // namespace

bool LookupDigitSet(int length, int total, bool zerosAllowed, DigitSet& digits) {
    // With zeros a run may hold all ten digits; the table itself stops at
    // nine squares, so a ten-square run is read as a nine-square run plus the 0.
    const int longest = zerosAllowed ? 10 : 9;
    if (length < 1 || length > longest || total < 0 || total > 45) return false;
    if (total == 0 && !zerosAllowed) return false;
    static const std::string kNoDigits = "0000000000";
    const std::string& entry = length <= 9 ? KakuroCreate::KakuroData(length, total) : kNoDigits;
    DigitSet result{};
    for (int k = 0; k <= 9; ++k) result[k] = EntryFlag(entry, k);
    if (zerosAllowed && length > 1) {
        // A run holding the 0 is a run of one digit fewer with the same sum.
        const std::string& shorter = KakuroCreate::KakuroData(length - 1, total);
        if (shorter != "0000000000") result[0] = 1;
        for (int k = 0; k <= 9; ++k)
            if (EntryFlag(shorter, k) == 1) result[k] = 1;
    }
    digits = result;
    return true;
}

CompletionSearch::CompletionSearch(int count, const CandidateTable& table)
    : count_(count), table_(table) {
    // Suffix bounds for positions 1..count-1; a position with no candidate
    // gets bounds that no remaining sum can meet.
    const int last = count - 1;
    int lo = 0;
    int hi = 0;
    bool dead = false;
    for (int p = 9; p >= 1; --p) {
        if (p > last) {
            minSuffix_[p] = 0;
            maxSuffix_[p] = 0;
            continue;
        }
        int rowMin = -1;
        int rowMax = -1;
        for (int d = 0; d <= 9; ++d) {
            if (table_[p][d] == 1) {
                if (rowMin < 0) rowMin = d;
                rowMax = d;
            }
        }
        if (rowMin < 0) dead = true;
        if (!dead) {
            lo += rowMin;
            hi += rowMax;
        }
        minSuffix_[p] = dead ? INT_MAX : lo;
        maxSuffix_[p] = dead ? INT_MIN : hi;
    }
}

void CompletionSearch::Run(DigitSet& used, int remaining, int position, bool& found) const {
    if (found || position < 1 || position + 1 > count_ || position > 9) return;
    if (remaining < minSuffix_[position] || remaining > maxSuffix_[position]) return;
    const auto& row = table_[position];
    for (int k = 0; k <= 9 && !found; ++k) {
        if (row[k] != 1 || used[k] == 1) continue;
        if (position + 1 == count_) {
            if (remaining == k) found = true;
        } else {
            used[k] = 1;
            Run(used, remaining - k, position + 1, found);
            if (!found) used[k] = 0;
        }
    }
}

void FixNextNumber(int count, const CandidateTable& table, DigitSet& used, int remaining,
                   int position, bool& found) {
    CompletionSearch(count, table).Run(used, remaining, position, found);
}

}  // namespace Deduction
