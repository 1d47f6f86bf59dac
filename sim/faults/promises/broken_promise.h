// What ends a run: the client did something that it promises never to do.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace baize::faults {

enum class Promise { NoCrash = 1, TrueAmounts, OnceAndOwn, Recovery };

class BrokenPromise : public std::runtime_error {
 public:
  template <typename... Args>
  BrokenPromise(Promise which, fmt::format_string<Args...> seen, Args&&... args)
      : std::runtime_error(fmt::format(seen, std::forward<Args>(args)...)), Which(which) {}

  Promise Which;
};

}  // namespace baize::faults
