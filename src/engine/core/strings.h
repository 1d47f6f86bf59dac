// Small operations on texts that the standard library lacks. None depends on the device's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
bool Contains(std::string_view text, std::string_view part);
// One or more of 0 to 9, and nothing else.
bool IsDigits(std::string_view text);
// Every occurrence of the part, which must not be empty.
std::string Replace(std::string text, std::string_view part, std::string_view replacement);

// The whole text, apart from surrounding white space and a leading plus, must be the number.
std::optional<int> ParseInt(std::string_view text);
// As ParseInt; a number that is not finite does not count.
std::optional<double> ParseDouble(std::string_view text);
// As ParseInt, for the whole numbers from 0 that fit 64 bits.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);

// The byte offsets of the UTF-8 characters before and after the one that starts at the offset.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);
std::size_t NextCharacter(std::string_view text, std::size_t offset);

}  // namespace baize
