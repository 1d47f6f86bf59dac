#include <QUrl>
#include <QWebSocket>
#include <queue>
#include <utility>

#include "platform/net/network_ports.h"

namespace baize {
namespace {

constexpr quint64 kLargestMessageBytes = 1 << 20;

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
constexpr auto kErrorSignal = &QWebSocket::errorOccurred;
#else
constexpr auto kErrorSignal = qOverload<QAbstractSocket::SocketError>(&QWebSocket::error);
#endif

class QtWebSocket final : public WebSocket {
 public:
  explicit QtWebSocket(const std::string& url) {
    socket_.setMaxAllowedIncomingFrameSize(kLargestMessageBytes);
    socket_.setMaxAllowedIncomingMessageSize(kLargestMessageBytes);

    QObject::connect(&socket_, &QWebSocket::connected, [this] { Report(Kind::Opened); });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                     [this](const QString& text) { Report(Kind::Text, text.toStdString()); });
    QObject::connect(&socket_, &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& bytes) { Report(Kind::Binary, bytes.toStdString()); });
    QObject::connect(&socket_, &QWebSocket::disconnected, [this] { Report(Kind::Closed, "the connection closed"); });
    QObject::connect(&socket_, kErrorSignal, [this] { Report(Kind::Closed, socket_.errorString().toStdString()); });

    socket_.open(QUrl(QString::fromStdString(url)));
  }

  ~QtWebSocket() override {
    closed_ = true;
    // Closing hands what was sent to the network; a connection that never opened has nobody to say goodbye to.
    if (socket_.state() == QAbstractSocket::ConnectedState) {
      socket_.close();
    } else {
      socket_.abort();
    }
  }

  void Send(std::string_view text) override {
    socket_.sendTextMessage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

  std::optional<WebSocketEvent> NextEvent() override {
    if (events_.empty()) return std::nullopt;
    WebSocketEvent event = std::move(events_.front());
    events_.pop();
    return event;
  }

 private:
  using Kind = WebSocketEvent::Kind;

  // A failure comes as an error, a disconnection or both; only the first counts.
  void Report(Kind what, std::string data = {}) {
    if (closed_) return;
    closed_ = what == Kind::Closed;
    events_.push({what, std::move(data)});
  }

  std::queue<WebSocketEvent> events_;
  bool closed_ = false;
  // Last, so that it goes first: it emits signals from its destructor, and their handlers use the members above.
  QWebSocket socket_;
};

class QtWebSockets final : public WebSocketPort {
 public:
  std::unique_ptr<WebSocket> Open(const std::string& url) override { return std::make_unique<QtWebSocket>(url); }
};

}  // namespace

std::unique_ptr<WebSocketPort> MakeWebSocketPort() { return std::make_unique<QtWebSockets>(); }

}  // namespace baize
