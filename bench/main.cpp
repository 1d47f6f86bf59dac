// baize-bench [FIGURE...]: prints a line of name, value and unit for each figure, or for those that are named.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "bench/figures.h"

int main(int argc, char** argv) {
  using namespace baize::bench;
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  try {
    for (const std::string_view name : wanted) {
      if (std::ranges::count(AllFigures(), name, &Figure::Name) > 0) continue;
      throw std::invalid_argument(fmt::format("There is no figure called {}", name));
    }
    for (const Figure& figure : AllFigures()) {
      if (!wanted.empty() && std::ranges::count(wanted, figure.Name) == 0) continue;
      fmt::print("{} {:.3f} {}\n", figure.Name, figure.Measure(), figure.Unit);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "baize-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
