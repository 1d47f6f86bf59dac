// Sends the REST requests: one JSON request, sent once, and one reply record or one failure.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routines/task.h"
#include "session/api_exception.h"
#include "session/record_json.h"
#include "session/records.h"
#include "session/wire.h"

namespace baize {

// A task fails with an ApiException, or with a RecordError when the body cannot be written or a successful reply cannot
// be read. A successful reply without a body gives no result.
class ApiClient {
 public:
  template <typename Reply>
  static Task<Reply> Get(std::string_view path) {
    return SendAsync<Reply>("GET", path, std::nullopt);
  }

  template <typename Reply, typename Body = EmptyRequestBody>
  static Task<Reply> Post(std::string_view path, const Body& body = {}) {
    try {
      return SendAsync<Reply>("POST", path, ToJson(body));
    } catch (const RecordError& error) {
      const Task<Reply> task;
      task.Fail(error);
      return task;
    }
  }

  // The stored override, else the build's server-address resource, else the build's default.
  static std::string BaseAddress();
  static std::string ApiRoot();
  static void SetBaseAddressOverride(std::string_view address);

 private:
  template <typename Reply>
  static Task<Reply> SendAsync(std::string_view method, std::string_view path, std::optional<std::string> body) {
    const Task<Reply> task;
    const auto succeed = [task](const std::string& reply) {
      try {
        task.Succeed(reply.empty() ? std::nullopt : FromJson<Reply>(reply));
      } catch (const RecordError& error) {
        task.Fail(error);
      }
    };
    Exchange(method, path, std::move(body), succeed, [task](const ApiException& error) { task.Fail(error); });
    return task;
  }

  static void Exchange(std::string_view method, std::string_view path, std::optional<std::string> body,
                       std::function<void(const std::string&)> succeed, std::function<void(const ApiException&)> fail);
};

}  // namespace baize
