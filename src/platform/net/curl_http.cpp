#include <curl/curl.h>

#include <cstdlib>
#include <list>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/net/network_ports.h"

namespace baize {
namespace {

constexpr std::size_t kLargestReplyBytes = 4 << 20;

// The user's proxy is honoured, but it cannot reach a server on this machine.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string hosts = listed ? listed : "";
  return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

// One request, from its sending to its end.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, HttpPort::Completion completion)
      : multi_(multi), completion_(std::move(completion)) {
    // Given no scheme, libcurl would choose plain HTTP.
    ended_ = !easy_ || !Contains(request.Url, "://") || !SetHeaders(request);
    if (ended_) return;
    SetPolicy();
    SetRequest(request);
    ended_ = curl_multi_add_handle(multi_, easy_) != CURLM_OK;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Uses(const CURL* easy) const { return easy == easy_; }
  bool HasEnded() const { return ended_; }

  void End(CURLcode result) {
    ended_ = true;
    if (result != CURLE_OK) return;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_ = HttpResponse{status, std::move(body_)};
  }

  void Complete() { completion_(std::move(response_)); }

 private:
  // Taking less than was offered ends the transfer with an error.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->body_;
    if (body.size() + count > kLargestReplyBytes) return 0;
    body.append(bytes, count);
    return count;
  }

  bool SetHeaders(const HttpRequest& request) {
    // Without "Expect" there is no 417, which libcurl would answer by sending the request again.
    headers_ = curl_slist_append(headers_, "Expect:");
    for (const auto& [name, value] : request.Headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    return curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_) == CURLE_OK;
  }

  void SetPolicy() {
    // libcurl sends a request again when a reused connection dies before the reply, or when an HTTP/2 stream is
    // refused. A transfer of money would be paid twice, so every request gets an HTTP/1.1 connection of its own.
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));

    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Neither a time-out nor the end of the program waits for a name server that does not answer.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  }

  void SetRequest(const HttpRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * 1000));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (!request.Body) return;
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.Body->data());
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  HttpPort::Completion completion_;
  std::string body_;
  std::optional<HttpResponse> response_;
  bool ended_ = false;
};

class CurlHttp final : public HttpPort {
 public:
  CurlHttp() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("The HTTP library cannot start");
  }

  ~CurlHttp() override {
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Send(HttpRequest request, Completion completion) override {
    transfers_.emplace_back(multi_, request, std::move(completion));
    // Bets go out at the close of a round, so connecting does not wait for the next frame.
    Advance();
  }

  void Poll() override {
    if (transfers_.empty()) return;
    Advance();

    // Completions may send, so those that have ended leave the list first.
    std::list<Transfer> ended;
    for (auto next = transfers_.begin(); next != transfers_.end();) {
      const auto transfer = next++;
      if (transfer->HasEnded()) ended.splice(ended.end(), transfers_, transfer);
    }
    for (Transfer& transfer : ended) RunGuarded([&] { transfer.Complete(); });
  }

 private:
  void Advance() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
      for (Transfer& transfer : transfers_) {
        if (message->msg == CURLMSG_DONE && transfer.Uses(message->easy_handle)) transfer.End(message->data.result);
      }
    }
  }

  CURLM* multi_ = nullptr;
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<HttpPort> MakeHttpPort() { return std::make_unique<CurlHttp>(); }

}  // namespace baize
