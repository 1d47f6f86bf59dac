#include "sim/faults/promises/single_posts.h"

#include <algorithm>

#include "session/record_json.h"
#include "session/wire.h"

namespace baize::faults {

void SinglePosts::Watch(const HttpExchange& exchange) {
  // The location is reported again and again by design.
  if (exchange.Request.Method != "POST" || exchange.Is("POST", kLocationPath)) return;
  if (const char* fault = FaultOf(exchange)) {
    broken_ = BrokenPromise(Promise::OnceAndOwn, "a POST to {} {}", exchange.Request.Url, fault);
  }
}

void SinglePosts::Check() const {
  if (broken_) throw *broken_;
}

const char* SinglePosts::FaultOf(const HttpExchange& exchange) {
  const HttpRequest& request = exchange.Request;
  const int click = hands_.ClickOfThisFrame();
  const bool clicked = click != 0 && std::exchange(spent_click_, click) != click;
  if (exchange.Is("POST", "/bets")) {
    if (const char* fault = FaultOfSubmission(exchange, clicked)) return fault;
  } else if (!clicked) {
    return "had no click of its own";
  }

  // A second click on Sign out is a second try, which can do no harm.
  if (exchange.Is("POST", kLogoutPath)) return nullptr;
  constexpr double kRounding = 1e-6;
  const double now = clock_.SteadySeconds();
  const double lasts = std::min<double>(exchange.RequestSeconds + exchange.ReplySeconds, request.TimeoutSeconds);
  const double open_until = std::exchange(open_until_[{screen_.Visit, request.Url}], now + lasts);
  return now + kRounding < open_until ? "left while the one before was still open" : nullptr;
}

// A table may send its pending stakes without a click, once in a round. But stakes that the house has taken must not go
// out again that way: if they arrive late, they are paid for a second time, in the next round.
const char* SinglePosts::FaultOfSubmission(const HttpExchange& exchange, bool clicked) {
  const std::pair occasion(screen_.Visit, screen_.Table->AwaitedRound);
  const std::string id = FromJson<PlaceBetsRequest>(*exchange.Request.Body)->RequestId;
  if (!occasions_by_request_id_.emplace(id, occasion).second) return "had the id of an earlier one";
  // No client can know of a request that reaches the house after it has been given up.
  if (exchange.RequestSeconds >= exchange.Request.TimeoutSeconds) occasions_by_request_id_[id] = {};
  if (clicked) return nullptr;
  if (!automatic_submissions_.insert(occasion).second) return "was the second automatic one of its round";

  const auto bets = books_.TableOf(screen_.Table->GameKey).BetsOf(books_.Player().Phone);
  const bool taken = !bets.empty() && occasions_by_request_id_.at(bets.back().RequestId) == occasion;
  return taken ? "repeated, without a click, stakes that the house had taken" : nullptr;
}

}  // namespace baize::faults
