#include "session/string_scrambler.h"

#include <algorithm>
#include <optional>

#include "session/server_settings.h"

namespace baize {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) text += kAlphabet[bits >> (count - 6) & 63];
  }
  if (count > 0) text += kAlphabet[bits << (6 - count) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char character : text) {
    const std::size_t value = kAlphabet.find(character);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
  }
  return bytes;
}

std::string XorWithKey(std::string_view text) {
  const auto key = StringScrambler::BuildKey();
  std::string bytes(text);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

}  // namespace

std::string StringScrambler::Decode(std::string_view text) {
  const auto bytes = text.starts_with(kMarker) ? FromBase64(text.substr(kMarker.size())) : std::nullopt;
  return bytes ? XorWithKey(*bytes) : std::string(text);
}

std::string StringScrambler::Encode(std::string_view text) {
  return text.empty() ? "" : std::string(kMarker) + ToBase64(XorWithKey(text));
}

std::array<std::uint8_t, 13> StringScrambler::BuildKey() {
  std::array<std::uint8_t, 13> key;
  auto end = std::copy(kKeyPiece1.begin(), kKeyPiece1.end(), key.begin());
  end = std::copy(kKeyPiece2.begin(), kKeyPiece2.end(), end);
  std::copy(kKeyPiece3.begin(), kKeyPiece3.end(), end);
  for (std::uint8_t& byte : key) byte ^= kKeyMask;
  return key;
}

}  // namespace baize
