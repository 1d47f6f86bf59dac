// A stopwatch, and the sums that are made of its readings.
#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <utility>
#include <vector>

namespace baize::bench {

// In milliseconds.
using Timings = std::vector<double>;

// It reads the processor time of the whole process: other programs do not count, and a library's threads count in full.
class Stopwatch {
 public:
  // The milliseconds since the last lap, or since the stopwatch was made.
  double Lap() {
    const std::clock_t start = std::exchange(start_, std::clock());
    return 1000.0 * static_cast<double>(start_ - start) / CLOCKS_PER_SEC;
  }

 private:
  std::clock_t start_ = std::clock();
};

inline double Total(const Timings& timings) { return std::accumulate(timings.begin(), timings.end(), 0.0); }

inline double Percentile(Timings timings, int percent) {
  std::ranges::sort(timings);
  return timings.at((timings.size() * percent + 99) / 100 - 1);
}

inline double Median(const Timings& timings) { return Percentile(timings, 50); }
inline double Longest(const Timings& timings) { return Percentile(timings, 100); }

}  // namespace baize::bench
