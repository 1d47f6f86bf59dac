/*
 * Plays each request as entries on the virtual clock: it reaches the server after one delay, and
 * its ending is queued after another. Completions wait under an id until Poll matches them with
 * the queued endings, so the client is called back only from there.
 */
#include "sim/ports/virtual_http.h"

#include <utility>

namespace baize {
namespace {

bool Matches(const HttpRequest& request, std::string_view method, std::string_view url_end) {
  return request.Method == method && request.Url.ends_with(url_end);
}

}  // namespace

bool HttpExchange::Is(std::string_view method, std::string_view url_end) const {
  return Matches(Request, method, url_end);
}

void HttpExchange::AnswerWith(HttpResponse reply) {
  Copies = 0;
  EditReply = [reply = std::move(reply)](std::optional<HttpResponse>& original) { original = reply; };
}

void HttpExchange::LoseReply() {
  EditReply = [](std::optional<HttpResponse>& reply) { reply.reset(); };
}

void VirtualHttp::Send(HttpRequest request, Completion completion) {
  const int id = ++last_id_;
  waiting_[id] = std::move(completion);

  HttpExchange exchange{std::move(request), LatencySeconds, LatencySeconds};
  // Runs before anything is scheduled, so changes to the delays, the time-out or the copies all
  // take effect.
  if (Intercept) Intercept(exchange);

  // Whichever comes first, the reply or the time-out, takes the completion.
  if (exchange.Request.TimeoutSeconds > 0) EndAfter(exchange.Request.TimeoutSeconds, {id});
  // With a time-out of 4 s and 2 s each way, both endings fall due at 4 s. The time-out was
  // scheduled first, so it wins.
  clock_.After(exchange.RequestSeconds, [this, id, exchange] {
    EndAfter(exchange.ReplySeconds, {id, Deliver(exchange)});
  });
}

void VirtualHttp::Poll() {
  // The queue is emptied first, so endings that a completion causes wait for the next Poll.
  for (Ending& ending : std::exchange(ended_, {})) {
    if (const auto waiting = waiting_.extract(ending.Id)) waiting.mapped()(std::move(ending.Reply));
  }
}

std::vector<HttpRequest> VirtualHttp::DeliveredTo(std::string_view method, std::string_view url_end) const {
  std::vector<HttpRequest> requests;
  for (const HttpRequest& request : Delivered) {
    if (Matches(request, method, url_end)) requests.push_back(request);
  }
  return requests;
}

std::optional<HttpResponse> VirtualHttp::Deliver(const HttpExchange& exchange) {
  std::optional<HttpResponse> first_reply;
  // With 3 copies the server acts three times, but only the first reply is kept. EditReply runs
  // even when no copy arrived.
  for (int copy = 0; Server && copy < exchange.Copies; ++copy) {
    Delivered.push_back(exchange.Request);
    std::optional<HttpResponse> reply = Server(exchange.Request);
    if (copy == 0) first_reply = std::move(reply);
  }
  if (exchange.EditReply) exchange.EditReply(first_reply);
  return first_reply;
}

void VirtualHttp::EndAfter(double seconds, Ending ending) {
  clock_.After(seconds, [this, ending = std::move(ending)] { ended_.push_back(ending); });
}

}  // namespace baize
