// Why a request failed: the server refused it, or no usable reply arrived.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/routines/task.h"

namespace baize {

inline constexpr std::string_view kNetworkErrorMessage = "Cannot reach the server. Check your connection.";
inline constexpr std::string_view kGenericErrorMessage = "Something went wrong. Please try again.";
// For a failure that the server had no say in, such as a reply that cannot be read.
inline constexpr std::string_view kRequestFailedMessage = "The request failed. Please try again.";

class ApiException : public std::runtime_error {
 public:
  ApiException(std::int64_t status_code, std::string_view message, std::optional<std::string> error_code)
      : std::runtime_error(std::string(message)), StatusCode(status_code), ErrorCode(std::move(error_code)) {}

  bool IsUnauthorized() const { return StatusCode == 401; }

  // 0 when no usable reply arrived.
  std::int64_t StatusCode;
  std::optional<std::string> ErrorCode;
};

// What to tell the player about a failed request: the ApiException's message, or the caller's text when there is none.
template <typename T>
std::string FailureMessage(const Task<T>& request, std::string_view fallback) {
  const auto* failure = request.template ErrorAs<ApiException>();
  const std::string_view message = failure ? failure->what() : "";
  return std::string(message.empty() ? fallback : message);
}

// True when the request failed because the server no longer knows the session.
template <typename T>
bool FailedUnauthorized(const Task<T>& request) {
  const auto* failure = request.template ErrorAs<ApiException>();
  return failure && failure->IsUnauthorized();
}

// True when the server turned the request down, so that it surely changed nothing. After any other failure, and after
// a reply without a body, the request may or may not have taken effect.
template <typename T>
bool WasRefused(const Task<T>& request) {
  const auto* failure = request.template ErrorAs<ApiException>();
  return failure && failure->StatusCode >= 400 && failure->StatusCode < 500;
}

// True when the server refused the request with this error code.
template <typename T>
bool FailedWithCode(const Task<T>& request, std::string_view code) {
  const auto* failure = request.template ErrorAs<ApiException>();
  return failure && failure->ErrorCode == code;
}

}  // namespace baize
