/*
 * Serves REST requests and web sockets on one local port. A plain request goes through
 * AnswerRequest to the house and comes back as JSON. An upgraded socket goes through Adopt, which
 * gives it a Connection with a session of its own if its address is served. From then on arriving
 * frames and a timer both lead to Flush, which sends what the session has ready. The server owns
 * the sockets, and a socket owns its Connection.
 */
#include "devserver/front/loopback_front.h"

#include <QMetaEnum>
#include <QTimer>
#include <chrono>

#include "devserver/house/rest_api.h"
#include "devserver/house/socket_session.h"

namespace baize::house {
namespace {

// How late the end of a round may be announced.
constexpr std::chrono::milliseconds kTick{20};
constexpr quint64 kLargestMessage = 1 << 20;

// Takes the name of the enumerator and puts it in capitals, so that Get becomes GET.
std::string MethodName(QHttpServerRequest::Method method) {
  return QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(method)))
      .toUpper()
      .toStdString();
}

// One socket and its session. It belongs to the socket, and so ends with it.
class Connection : public QObject {
 public:
  Connection(House& house, QWebSocket& socket) : QObject(&socket), socket_(socket), session_(house) {
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
      session_.Receive(frame.toStdString());
      Flush();
    });
    connect(&timer_, &QTimer::timeout, this, &Connection::Flush);
    timer_.start(kTick);
    // The session may have frames to send before the client has said a word, and these need not
    // wait for the first tick.
    Flush();
  }

 private:
  void Flush() {
    for (const std::string& frame : session_.TakeFrames()) socket_.sendTextMessage(QString::fromStdString(frame));
    // Asked only after the frames are sent, so that the last words of a session that has ended
    // still go out before the socket closes.
    if (session_.IsOpen()) return;
    timer_.stop();
    socket_.close();
  }

  QWebSocket& socket_;
  SocketSession session_;
  QTimer timer_;
};

}  // namespace

LoopbackFront::LoopbackFront(House& house) : house_(house) {
  // An upgrade goes through only on a path that has a route, and only when that route writes nothing.
  server_.route("/socket.io/", [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    // Any other request on this path is answered as REST. The header is compared in lower case,
    // since clients may also write WebSocket.
    if (request.value("Upgrade").toLower() != "websocket") AnswerRequest(request, responder);
  });
  server_.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    AnswerRequest(request, responder);
  });
  QObject::connect(&server_, &QHttpServer::newWebSocketConnection, &server_, [this] {
    while (server_.hasPendingWebSocketConnections()) Adopt(server_.nextPendingWebSocketConnection());
  });
}

std::optional<std::uint16_t> LoopbackFront::Listen(std::uint16_t port) {
  const std::uint16_t bound = server_.listen(QHostAddress::LocalHost, port);
  return bound == 0 ? std::nullopt : std::optional(bound);
}

void LoopbackFront::AnswerRequest(const QHttpServerRequest& request, QHttpServerResponder& responder) {
  const Reply reply = Answer(house_, {MethodName(request.method()), request.url().path().toStdString(),
                                      request.value("Authorization").toStdString(), request.body().toStdString()});
  responder.write(QByteArray::fromStdString(reply.Body), "application/json",
                  static_cast<QHttpServerResponder::StatusCode>(reply.Status));
}

void LoopbackFront::Adopt(std::unique_ptr<QWebSocket> pending) {
  QWebSocket& socket = *pending.release();
  socket.setParent(&server_);
  socket.setMaxAllowedIncomingFrameSize(kLargestMessage);
  socket.setMaxAllowedIncomingMessageSize(kLargestMessage);
  // Connected before the socket may be refused below, so that a refused socket is freed as well. A
  // Connection goes with its socket, as its child.
  QObject::connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);

  const QUrl url = socket.requestUrl();
  // The question mark is there even when the query is empty.
  if (SocketSession::Serves((url.path() + '?' + url.query()).toStdString())) {
    new Connection(house_, socket);
  } else {
    socket.close(QWebSocketProtocol::CloseCodePolicyViolated);
  }
}

}  // namespace baize::house
