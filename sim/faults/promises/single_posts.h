// The first half of the third promise: no POST reaches the server twice.
// The network here never repeats a request, so a second one could only be the client's own doing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "sim/faults/books.h"
#include "sim/faults/hands.h"
#include "sim/faults/promises/broken_promise.h"
#include "sim/faults/screen.h"

namespace baize::faults {

class SinglePosts {
 public:
  SinglePosts(const VirtualClock& clock, const Hands& hands, const Screen& screen, const Books& books)
      : clock_(clock), hands_(hands), screen_(screen), books_(books) {}

  // Sees each request leave the client, once its fate is decided.
  void Watch(const HttpExchange& exchange);
  // After every frame. Watch runs inside the client, which would swallow what it threw.
  void Check() const;

 private:
  // Null when the request is in order.
  const char* FaultOf(const HttpExchange& exchange);
  const char* FaultOfSubmission(const HttpExchange& exchange, bool clicked);

  const VirtualClock& clock_;
  const Hands& hands_;
  const Screen& screen_;
  const Books& books_;
  std::optional<BrokenPromise> broken_;

  int spent_click_ = 0;
  // These two are visits with a round.
  std::set<std::pair<int, std::int64_t>> automatic_submissions_;
  std::map<std::string, std::pair<int, std::int64_t>> occasions_by_request_id_;
  // By visit and URL, when the client learns what became of the last POST.
  std::map<std::pair<int, std::string>, double> open_until_;
};

}  // namespace baize::faults
