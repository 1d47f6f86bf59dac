/*
 * Text helpers that work on bytes, apart from the two character steps, which know UTF-8. The
 * number parsers share one strict template that gives nullopt for anything but a whole, finite
 * number. Trim and Split return views into the caller's text, which must outlive them.
 */
#include "engine/core/strings.h"

#include <charconv>
#include <cmath>

namespace baize {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so "+5" loses its sign here. "+-5" keeps it and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Text left over, as in "12px", fails, and so does a value out of range. The finite test rejects
  // "inf" and "nan", which from_chars accepts for a double.
  if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is added even when empty, so "a," gives two pieces and empty text gives one.
  pieces.push_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  // Compares addresses, not contents, so a later piece equal to the first still gets its
  // separator.
  for (const std::string& piece : pieces) text.append(&piece == &pieces.front() ? "" : separator).append(piece);
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string Replace(std::string text, std::string_view part, std::string_view replacement) {
  // Goes on behind the inserted text, so replacing "a" with "aa" does not match its own result.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size())) {
    text.replace(at, part.size(), replacement);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) { return Parse<std::uint64_t>(text); }

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
  // Steps back one byte, then on to the lead byte: from 3, behind a two-byte character that starts
  // at 1, it goes to 2 and then 1. Offset 0 stays.
  if (offset > 0) --offset;
  while (offset > 0 && IsContinuationByte(text[offset])) --offset;
  return offset;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && IsContinuationByte(text[offset])) ++offset;
  return offset;
}

}  // namespace baize
