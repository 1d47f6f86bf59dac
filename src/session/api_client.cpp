#include "session/api_client.h"

#include <algorithm>
#include <utility>

#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ports/http_port.h"
#include "session/game_session.h"
#include "session/server_settings.h"
#include "session/string_scrambler.h"

namespace baize {
namespace {

constexpr std::string_view kAddressKey = "server_address";
constexpr std::string_view kApiSuffix = "/api";
constexpr std::string_view kJsonMediaType = "application/json";
constexpr double kTimeoutSeconds = 15;

std::string TidyAddress(std::string_view address) {
  address = Trim(address);
  while (address.ends_with('/')) address.remove_suffix(1);
  return std::string(address);
}

// A line break would let the token write headers of its own. Left out, it earns a 401, which ends the session.
bool FitsInHeader(std::string_view token) {
  return std::none_of(token.begin(), token.end(), [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
}

ApiException RefusalOf(const HttpResponse& response) {
  ApiErrorBody body;
  try {
    body = FromJson<ApiErrorBody>(response.Body).value_or(ApiErrorBody{});
  } catch (const RecordError&) {
    // A proxy's error page, say. The status is all there is to report.
  }
  return {response.Status, body.Message ? *body.Message : kGenericErrorMessage, body.Code};
}

}  // namespace

std::string ApiClient::BaseAddress() {
  const std::string stored = Settings::GetText(kAddressKey);
  if (!Trim(stored).empty()) return TidyAddress(stored);

  const std::string_view resource = Trim(kServerAddressResource);
  if (!resource.empty()) return TidyAddress(StringScrambler::Decode(resource));
  return std::string(kDefaultServerAddress);
}

std::string ApiClient::ApiRoot() { return BaseAddress().append(kApiSuffix); }

void ApiClient::SetBaseAddressOverride(std::string_view address) { Settings::SetText(kAddressKey, Trim(address)); }

void ApiClient::Exchange(std::string_view method, std::string_view path, std::optional<std::string> body,
                         std::function<void(const std::string&)> succeed,
                         std::function<void(const ApiException&)> fail) {
  HttpRequest request{.Method = std::string(method),
                      .Url = ApiRoot().append(path),
                      .Body = std::move(body),
                      .TimeoutSeconds = kTimeoutSeconds};
  if (request.Body) request.Headers.emplace_back("Content-Type", kJsonMediaType);
  request.Headers.emplace_back("Accept", kJsonMediaType);
  if (GameSession::IsLoggedIn() && FitsInHeader(GameSession::Token())) {
    request.Headers.emplace_back("Authorization", "Bearer " + GameSession::Token());
  }

  Platform().Http.Send(std::move(request), [succeed, fail](const std::optional<HttpResponse>& response) {
    if (!response) {
      fail({0, kNetworkErrorMessage, std::nullopt});
    } else if (response->Status >= 200 && response->Status <= 299) {
      succeed(response->Body);
    } else {
      fail(RefusalOf(*response));
    }
  });
}

}  // namespace baize
