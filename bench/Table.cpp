/*
 * Prints each figure as a padded line and flushes it at once, so that a long run can be followed.
 * Rows with a target also raise the counts that the closing line sums up.
 */
#include "Table.h"

#include <fmt/core.h>

namespace Bench {
namespace {

void PrintLine(std::string_view name, std::string_view figure, std::string_view unit, std::string_view target) {
    std::string line = fmt::format("{:<66}{:>9} {:<5}{}", name, figure, unit, target);
    // For a line of spaces only, npos + 1 wraps to 0 and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

} // namespace

Table::Table() {
    PrintLine("", "measured", "", "target");
}

void Table::Section(std::string_view title) {
    fmt::print("{}\n", title);
}

void Table::Row(std::string_view name, double figure, Unit unit, std::optional<Target> target) {
    const std::string printed = fmt::format("{:.{}f}", figure, unit.Decimals);
    std::string verdict;
    if (target) {
        // Reading the text back keeps verdict and figure in step: 1.004 at two decimals becomes
        // 1.00 and meets an upper limit of 1.
        const double rounded = std::stod(printed);
        const bool isMet = target->IsUpperLimit ? rounded <= target->Limit : rounded >= target->Limit;
        verdict = fmt::format("{} {:<6}{}", target->IsUpperLimit ? "<=" : ">=", target->Limit, isMet ? "ok" : "MISSED");
        ++_targetsCount;
        _missedCount += !isMet;
    }
    PrintLine(fmt::format("  {}", name), printed, unit.Name, verdict);
}

void Table::Close() const {
    fmt::print("{} of {} targets met\n", _targetsCount - _missedCount, _targetsCount);
}

} // namespace Bench
