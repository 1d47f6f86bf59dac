// Just enough JSON to take an envelope apart and to put one together. What it holds stays text, for others to read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

// True for more arrays and objects inside each other than any honest message has.
bool NestsTooDeeply(std::string_view json);

// The texts of an array's elements, which are not checked any further. Nothing when the text is no whole array.
std::optional<std::vector<std::string_view>> JsonElements(std::string_view array);

// The text of the value of one of an object's own members.
std::optional<std::string_view> JsonMember(std::string_view object, std::string_view name);

// What stands between the quotes of a string, with its escapes as they are.
std::optional<std::string_view> JsonUnquote(std::string_view string);
std::string JsonQuote(std::string_view text);

}  // namespace baize
