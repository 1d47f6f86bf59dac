// Keeps the server address out of plain sight in the executable. It hides from a glance; it is not encryption.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace baize {

class StringScrambler {
 public:
  static constexpr std::string_view kMarker = "scrambled:";

  // A text that lacks the marker, or is not Base64 after it, comes back as it is.
  static std::string Decode(std::string_view text);
  static std::string Encode(std::string_view text);

  static std::array<std::uint8_t, 13> BuildKey();
};

}  // namespace baize
