// HTTP on the virtual clock, to a server in the same process.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ports/http_port.h"
#include "sim/ports/virtual_clock.h"

namespace baize {

// What will become of one request.
struct HttpExchange {
  HttpRequest Request;
  // How long each way takes. When the two outlast the request's time-out, the client hears nothing until then.
  double RequestSeconds = 0;
  double ReplySeconds = 0;
  // How often the request reaches the server. With 0 the connection fails; the client gets the first reply.
  int Copies = 1;
  // May change the reply, supply one, or reset it, which makes the connection die before the reply.
  std::function<void(std::optional<HttpResponse>&)> EditReply;

  // True when the request has this method and its URL ends so.
  bool Is(std::string_view method, std::string_view url_end) const;
  // The server never sees the request, and the client gets this reply.
  void AnswerWith(HttpResponse reply);
  // The server acts on the request, but the connection dies before the reply.
  void LoseReply();
};

class VirtualHttp : public HttpPort {
 public:
  // Without a server, or without a reply from it, the connection fails.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> Server;
  // Sees each request as the client sends it.
  std::function<void(HttpExchange&)> Intercept;
  // One way.
  double LatencySeconds = 0;
  // What reached the server, oldest first.
  std::vector<HttpRequest> Delivered;

  explicit VirtualHttp(VirtualClock& clock) : clock_(clock) {}

  void Send(HttpRequest request, Completion completion) override;
  void Poll() override;

  std::vector<HttpRequest> DeliveredTo(std::string_view method, std::string_view url_end) const;
  // For when the client ends: its requests travel on, but nobody hears the replies.
  void ForgetCompletions() { waiting_.clear(); }

 private:
  struct Ending {
    int Id = 0;
    std::optional<HttpResponse> Reply;
  };

  std::optional<HttpResponse> Deliver(const HttpExchange& exchange);
  void EndAfter(double seconds, Ending ending);

  VirtualClock& clock_;
  int last_id_ = 0;
  std::map<int, Completion> waiting_;
  std::vector<Ending> ended_;
};

}  // namespace baize
