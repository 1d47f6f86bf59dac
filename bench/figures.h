// The figures by which the client's speed is judged. Each is taken from a client that has just been started.
#pragma once

#include <span>
#include <string_view>

namespace baize::bench {

struct Figure {
  std::string_view Name;
  std::string_view Unit;
  // May explain its result on the standard error stream.
  double (*Measure)();
};

std::span<const Figure> AllFigures();

}  // namespace baize::bench
