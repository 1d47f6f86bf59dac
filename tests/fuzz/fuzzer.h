// What the fuzzers share. Each is one source file that defines Fuzz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace baize {

void Fuzz(std::string_view input);

// A broken promise is a crash, so that libFuzzer keeps the input.
inline void Promise(bool kept) {
  if (!kept) std::abort();
}

}  // namespace baize

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  baize::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
