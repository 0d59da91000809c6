/*
 * Turns collected frame times into a summary and reads this process's resident memory from /proc.
 */
#include "tools/driver/FrameStats.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Driver {
namespace {

// The smallest sample that at least `fraction` of the samples are no greater than.
double NearestRank(const std::vector<double>& sorted, double fraction) {
    // Ranks count from 1: the median of 4 samples is rank 2, the lower middle one, and p99 of 10
    // is ceil(9.9) = 10, the maximum.
    auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

FrameStats::Summary FrameStats::Take() {
    Summary s;
    std::vector<double> sorted;
    sorted.swap(samples_);
    // NearestRank needs at least one sample, or clamp's bounds would cross.
    if (sorted.empty()) return s;
    std::sort(sorted.begin(), sorted.end());
    s.frames = static_cast<int>(sorted.size());
    s.medianMs = NearestRank(sorted, 0.5);
    s.p99Ms = NearestRank(sorted, 0.99);
    s.maxMs = sorted.back();
    return s;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace Driver
