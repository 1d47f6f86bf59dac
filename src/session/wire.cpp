#include "session/wire.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>

#include "engine/engine.h"
#include "engine/ports/device_port.h"

namespace baize {
namespace {

// The full stop is left out because ".." would climb out of the path.
bool IsSafeInPath(char character) {
  return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
         (character >= 'A' && character <= 'Z') || character == '-' || character == '_' || character == '~';
}

std::string GamePath(std::string_view game_id, std::string_view operation) {
  std::string segment;
  for (const char character : game_id) {
    if (IsSafeInPath(character)) {
      segment += character;
    } else {
      segment += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
  }
  return fmt::format("/games/{}/{}", segment, operation);
}

}  // namespace

std::string StatePath(std::string_view game_id) { return GamePath(game_id, "state"); }

std::string BetsPath(std::string_view game_id) { return GamePath(game_id, "bets"); }

std::string CollectPath(std::string_view game_id) { return GamePath(game_id, "collect"); }

std::string TransferActionPath(std::string_view action) { return fmt::format("{}/{}", kTransfersPath, action); }

std::string NewRequestId() {
  std::array<std::uint32_t, 4> bits;
  for (std::uint32_t& word : bits) word = Platform().Device.RandomBits();
  // The fixed 4 and the two top bits of the next group say that the rest is random.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xfff,
                     0x8000 | (bits[2] >> 18), bits[2] & 0xffff, bits[3]);
}

}  // namespace baize
