#pragma once

#include <vector>

namespace Driver {

// Frame times since the last summary, for `stats`.
class FrameStats {
  public:
    struct Summary {
        int frames = 0;
        double medianMs = 0.0;
        double p99Ms = 0.0;
        double maxMs = 0.0;
    };

    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    // Summarises the frames since the last call and starts afresh. Percentiles are by nearest rank.
    Summary Take();

  private:
    std::vector<double> samples_;
};

// The resident memory of this process in MiB; 0 where the system does not tell.
double ResidentMegabytes();

}  // namespace Driver
