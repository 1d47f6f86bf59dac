#include "platform/paint/frame_diff.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace baize {
namespace {

using Matches = std::vector<std::optional<std::size_t>>;

// Few items share a place, which is all that is needed to find the candidates for a match.
std::uint64_t PlaceOf(const DrawItem& item) { return std::bit_cast<std::uint64_t>(item.Transform.Origin); }

// Keeps the longest chain of matches whose indexes ascend.
void DropReordered(Matches& matches) {
  // The best last link of a chain of each length, and the link before each link.
  std::vector<std::size_t> ends;
  Matches previous(matches.size());
  for (std::size_t i = 0; i < matches.size(); ++i) {
    if (!matches[i]) continue;
    const auto end = std::ranges::lower_bound(ends, *matches[i], {}, [&](std::size_t link) { return *matches[link]; });
    if (end != ends.begin()) previous[i] = *(end - 1);
    if (end == ends.end()) {
      ends.push_back(i);
    } else {
      *end = i;
    }
  }
  if (ends.empty()) return;
  Matches chain(matches.size());
  for (std::optional link = ends.back(); link; link = previous[*link]) chain[*link] = matches[*link];
  matches = std::move(chain);
}

}  // namespace

Matches MatchItems(const DrawList& before, const DrawList& after) {
  Matches matches(after.size());
  std::vector<std::pair<std::uint64_t, std::size_t>> unmatched;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (i < after.size() && before[i] == after[i]) {
      matches[i] = i;
    } else {
      unmatched.emplace_back(PlaceOf(before[i]), i);
    }
  }
  std::ranges::sort(unmatched);

  bool any_shifted = false;
  std::vector<bool> taken(before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (matches[i]) continue;
    const auto candidates = std::ranges::equal_range(unmatched, PlaceOf(after[i]), {}, [](auto e) { return e.first; });
    for (const auto& [place, index] : candidates) {
      if (taken[index] || before[index] != after[i]) continue;
      matches[i] = index;
      taken[index] = any_shifted = true;
      break;
    }
  }
  if (any_shifted) DropReordered(matches);
  return matches;
}

}  // namespace baize
