/*
 * Sums game seconds by label and tallies fights in running totals that are never reset, then
 * formats both as a table; time since the mark is found by subtracting the copy of the sums kept
 * there.
 */
#include "tools/bot/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Bot {

void Ledger::Spend(const std::string& what, double seconds) {
    // Zero or negative time adds no label, so the table gets no empty row from it.
    if (seconds > 0.0) spent_[what] += seconds;
}

void Ledger::Fought(int experience, bool won) {
    ++fights_;
    won_ += won ? 1 : 0;
    gainless_ += experience <= 0 ? 1 : 0;
    experience_ += std::max(experience, 0);
}

// A label not yet there at the mark counts from zero: 40 s then and 100 s now give 60. With
// nothing grown since, the name is empty and the time 0.
std::pair<std::string, double> Ledger::MostSinceMark() const {
    std::pair<std::string, double> most;
    for (const auto& [what, spent] : spent_) {
        const auto before = marked_.find(what);
        const double since = spent - (before == marked_.end() ? 0.0 : before->second);
        if (since > most.second) most = {what, since};
    }
    return most;
}

void Ledger::Stood(const std::string& what, double seconds) {
    auto& [times, spent] = stands_[what];
    ++times;
    spent += seconds;
}

std::string Ledger::Report(double seconds) const {
    std::vector<std::pair<std::string, double>> rows(spent_.begin(), spent_.end());
    // The map hands the rows over by name, and the stable sort keeps that order among equal times.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // At least one second, so that no rate divides by zero.
    const double hours = std::max(seconds, 1.0) / 3600.0;
    std::string out = fmt::format("time spent over {:.0f} s:", seconds);
    for (const auto& [what, spent] : rows)
        out += fmt::format("\n    {:>7.0f} s {:>3.0f}%  {}", spent, 100.0 * spent / std::max(seconds, 1.0), what);
    out += fmt::format(
        "\n    {} fights, {} won, {} gave nothing; {} experience: {:.1f} a fight, {:.0f} a game hour, {:.1f} fights an "
        "hour",
        fights_, won_, gainless_, experience_, fights_ ? static_cast<double>(experience_) / fights_ : 0.0,
        static_cast<double>(experience_) / hours, fights_ / hours);
    for (const auto& [what, stand] : stands_)
        out += fmt::format("\n    broken off for want of progress: {} {}, {:.0f} s in all, mostly on {}", stand.first,
                           stand.first == 1 ? "stretch" : "stretches", stand.second, what);
    return out;
}

}  // namespace Bot
