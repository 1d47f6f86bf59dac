// Puts the house on a port of this machine: REST and the socket share it.
#pragma once

#include <QHttpServer>
#include <QWebSocket>
#include <cstdint>
#include <memory>
#include <optional>

#include "devserver/house/house.h"

namespace baize::house {

class LoopbackFront {
 public:
  explicit LoopbackFront(House& house);

  // Port 0 picks a free one. Returns the port, or nothing when it cannot be had.
  std::optional<std::uint16_t> Listen(std::uint16_t port);

 private:
  void AnswerRequest(const QHttpServerRequest& request, QHttpServerResponder& responder);
  void Adopt(std::unique_ptr<QWebSocket> pending);

  House& house_;
  QHttpServer server_;
};

}  // namespace baize::house
