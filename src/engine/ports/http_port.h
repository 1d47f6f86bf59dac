// Sends HTTP requests, each exactly once, and follows no redirect.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace baize {

struct HttpRequest {
  std::string Method;
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::optional<std::string> Body;
  // For the whole exchange.
  double TimeoutSeconds = 0;
};

struct HttpResponse {
  std::int64_t Status = 0;
  std::string Body;
};

class HttpPort {
 public:
  // Receives no response when none arrived whole and in time.
  using Completion = std::function<void(std::optional<HttpResponse>)>;

  virtual ~HttpPort() = default;

  virtual void Send(HttpRequest request, Completion completion) = 0;
  // Called once a frame. Completions run here and nowhere else, and may send further requests.
  virtual void Poll() = 0;
};

}  // namespace baize
