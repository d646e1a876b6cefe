/*
 * Builds the module's read-only tables at start-up and maps a request to its layout template. One
 * recursive enumerator, ForEachDigitSet, supplies the digit sets behind the run-possibility
 * strings, the KakuroData flag strings and, through Candidates, the forced-total pairs. Layout
 * templates are copied from CorvaneData text arrays. BuildFixedTables runs every builder once, in
 * a fixed order, after which the tables are only read.
 */
#include "model/KakuroTables.h"

#include <array>
#include <mutex>
#include <span>
#include <vector>

#include "LayoutTemplates.h"
#include "model/Puzzle.h"

namespace KakuroCreate {

// Cells hold T{} ("" or 0) until their builder runs, so a read before BuildFixedTables gets empty
// entries rather than an error.
FixedTable<std::string, 10, 46> KakuroData;
FixedTable<std::int8_t, 5, 7, 26, 2> TotalsEasy;
FixedTable<std::int8_t, 5, 7, 28, 2> ZTotalsEasy;
FixedTable<std::string, 20, 501> EasyGrid;
FixedTable<std::string, 15, 501> OtherGrid;

namespace {

using DigitMask = unsigned;  // bit d set = digit d

// Calls visit(mask) for every set of `length` distinct digits from `lowest`..9
// adding up to `total`, in ascending lexicographic order of the sorted digits.
template <typename Visit>
void ForEachDigitSet(int lowest, int length, int total, Visit&& visit) {
    std::array<int, 10> digits{};
    // walk puts strictly increasing digits in digits[depth], so each set is visited once and
    // sorted. Example: lowest 0, length 2, total 4 visits {0,4}, then {1,3}. With 2 first, the
    // next digit is at least 3, 2 + 3 > 4, and the loop breaks.
    auto walk = [&](auto&& self, int depth, int from, int sum) -> void {
        if (depth == length) {
            if (sum == total) {
                DigitMask mask = 0;
                for (int i = 0; i < length; ++i) mask |= 1u << digits[static_cast<std::size_t>(i)];
                visit(mask, std::span<const int>(digits.data(), static_cast<std::size_t>(length)));
            }
            return;
        }
        for (int d = from; d <= 9; ++d) {
            if (sum + d > total) break;
            digits[static_cast<std::size_t>(depth)] = d;
            self(self, depth + 1, d + 1, sum + d);
        }
    };
    walk(walk, 0, lowest, 0);
}

// Digits 1..9 that occur in some run of `length` distinct digits with this total.
DigitMask UnionOfSets(int length, int total) {
    DigitMask all = 0;
    ForEachDigitSet(1, length, total, [&](DigitMask m, std::span<const int>) { all |= m; });
    return all;
}

// Character d is '1' when digit d is in the mask, so {1,2} gives "0110000000". Masks from
// UnionOfSets never hold 0.
std::string FlagText(DigitMask mask) {
    std::string s(10, '0');
    for (int d = 0; d <= 9; ++d) {
        if (mask & (1u << d)) s[static_cast<std::size_t>(d)] = '1';
    }
    return s;
}

// The candidates of a run as the table's readers take them (digits 1..9, or
// widened for zeros: a run holding 0 is 0 and length - 1 digits with the same sum).
DigitMask Candidates(int length, int total, bool zeros) {
    DigitMask m = UnionOfSets(length, total);
    if (zeros && length >= 2) {
        const DigitMask shorter = UnionOfSets(length - 1, total);
        // Example: length 2, total 3 has {1,2}, and one digit making 3 is {3}. With zeros the mask
        // becomes {0,1,2,3}. A shorter length with no set adds nothing, not even 0.
        if (shorter != 0) m |= shorter | 1u;
    }
    return m;
}

template <int Slots>
void FillForcedPairs(FixedTable<std::int8_t, 5, 7, Slots, 2>& table, bool zeros) {
    table.Clear();
    for (int i = 2; i <= 4; ++i) {
        for (int j = i; j <= 6; ++j) {
            // k counts pairs per (i, j). The b loop stops once Slots pairs are stored, and any
            // slots left over keep the 0, 0 written by Clear.
            int k = 0;
            for (int a = 1; a <= 45; ++a) {
                const DigitMask first = Candidates(i, a, zeros);
                if (first == 0) continue;
                for (int b = 1; b <= 45 && k < Slots; ++b) {
                    const DigitMask common = first & Candidates(j, b, zeros);
                    // common & (common - 1) clears the lowest set bit, so it is 0 only for a
                    // single digit. Example without zeros: i = j = 2 and a = 3 give {1,2}, and b =
                    // 4 gives {1,3}. The common digit is 1 alone, so (3, 4) is stored as pair 0.
                    if (common != 0 && (common & (common - 1)) == 0) {  // exactly one digit
                        table.Set(static_cast<std::int8_t>(a), i, j, k, 0);
                        table.Set(static_cast<std::int8_t>(b), i, j, k, 1);
                        ++k;
                    }
                }
            }
        }
    }
}

void LoadTemplates(FixedTable<std::string, 20, 501>* easy, FixedTable<std::string, 15, 501>* other,
                   CorvaneData::TemplateKind kind, int firstClass, int lastClass) {
    for (int cls = firstClass; cls <= lastClass; ++cls) {
        const std::span<const char* const> texts = CorvaneData::LayoutTemplateTexts(kind, cls);
        // Entry i becomes template number i + 1, so number 0 is never written. Null entries leave
        // "", and Set drops a class outside the table.
        for (std::size_t i = 0; i < texts.size() && i < 500; ++i) {
            if (texts[i] == nullptr) continue;
            const int n = static_cast<int>(i) + 1;
            if (easy != nullptr) easy->Set(std::string(texts[i]), cls, n);
            if (other != nullptr) other->Set(std::string(texts[i]), cls, n);
        }
    }
}

}  // namespace

void InitPossStrs() {
    for (int zeroIdx = 0; zeroIdx <= 1; ++zeroIdx) {
        for (int length = 2; length <= 9; ++length) {
            for (int total = 0; total <= 45; ++total) {
                std::string entry;
                // zeroIdx doubles as the lowest digit, so only row 1 excludes 0. Sets are joined
                // by '/' and digits by ','. For example, length 2, total 4 at zeroIdx 0 gives
                // "0,4/1,3", and a total no set reaches stays "".
                ForEachDigitSet(zeroIdx, length, total, [&](DigitMask, std::span<const int> digits) {
                    if (!entry.empty()) entry += '/';
                    for (std::size_t i = 0; i < digits.size(); ++i) {
                        if (i > 0) entry += ',';
                        entry += static_cast<char>('0' + digits[i]);
                    }
                });
                TPuzzle::Poss.Set(entry, zeroIdx, length, total);
            }
        }
    }
}

void InitKakuroData() {
    for (int length = 1; length <= 9; ++length) {
        for (int total = 1; total <= 45; ++total) {
            KakuroData.Set(FlagText(UnionOfSets(length, total)), length, total);
        }
    }
    // The loop never writes total 0; this entry sets only character 0 for length 1.
    KakuroData.Set(std::string("1000000000"), 1, 0);
}

void InitTotalsEasy() {
    FillForcedPairs(TotalsEasy, false);
    FillForcedPairs(ZTotalsEasy, true);
}

void InitEasyGrids1() { LoadTemplates(&EasyGrid, nullptr, CorvaneData::TemplateKind::Easy, 0, 9); }
void InitEasyGrids2() { LoadTemplates(&EasyGrid, nullptr, CorvaneData::TemplateKind::Easy, 10, 19); }
void InitMedGrids() { LoadTemplates(nullptr, &OtherGrid, CorvaneData::TemplateKind::Other, 0, 5); }
void InitOtherGrids() { LoadTemplates(nullptr, &OtherGrid, CorvaneData::TemplateKind::Other, 6, 14); }

void BuildFixedTables() {
    static std::once_flag once;
    // Concurrent callers wait until the first call has run every builder, so none of them reads a
    // half-built table.
    std::call_once(once, [] {
        TPuzzle::InitKiller8();
        TPuzzle::InitKiller10();
        TPuzzle::InitKiller12();
        TPuzzle::InitKiller14();
        InitPossStrs();
        InitKakuroData();
        InitTotalsEasy();
        InitEasyGrids1();
        InitEasyGrids2();
        InitMedGrids();
        InitOtherGrids();
    });
}

std::string ExpandTemplate(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 4);
    for (const char ch : text) {
        // 'I' fails this test and falls through to the last branch, so it is copied unchanged. For
        // example, "AQ" expands to ten '0' followed by nine '1'.
        if (ch >= 'A' && ch <= 'J' && ch != 'I') {
            // A ten "0", B nine, ... H three, J two (there is no I).
            const int count = ch == 'J' ? 2 : 10 - (ch - 'A');
            out.append(static_cast<std::size_t>(count), '0');
        } else if (ch >= 'P' && ch <= 'X') {
            out.append(static_cast<std::size_t>(10 - (ch - 'P')), '1');
        } else {
            out += ch;
        }
    }
    return out;
}

std::int32_t EasyTemplateClass(std::int32_t lastRow, std::int32_t lastCol) {
    // Integer division truncates. For example, lastRow 9, lastCol 13 gives 5 * 2 / 2 + 4 / 2 = 7,
    // and lastRow 7, lastCol 7 gives 0.
    return 5 * (lastRow - 7) / 2 + (lastCol - lastRow) / 2;
}

std::int32_t OtherTemplateClass(std::int32_t difficulty, std::int32_t lastRow, std::int32_t lastCol) {
    // With lastRow 11, Hard maps to 6 and Advanced to 9 whatever the width. For example, Medium
    // with lastRow 9, lastCol 15 gives (15 - 15) / 2 + 2 = 2.
    const bool twelveRows = lastRow == 11;
    switch (difficulty) {
        case 1: return twelveRows ? (lastCol - 17) / 2 : (lastCol - 15) / 2 + 2;
        case 2: return twelveRows ? 6 : (lastCol - 19) / 2 + 7;
        case 3: return twelveRows ? 9 : (lastCol - 13) / 2 + 10;
        default: return -1;
    }
}

std::int32_t TemplateCount(bool easy, std::int32_t templateClass) {
    if (easy) {
        switch (templateClass) {
            case 2: return 224;
            case 3: return 447;
            case 5: return 201;
            default: break;
        }
    }
    return 500;
}

}  // namespace KakuroCreate
