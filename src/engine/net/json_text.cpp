/*
 * Finds its way through JSON by counting brackets and watching quotes, without building a tree.
 * JsonElements and JsonMember take off the outer brackets with Between, then let SplitTopLevel cut
 * what is inside. The results are views into the caller's text, which must outlive them. JsonQuote
 * goes the other way and makes a new string.
 */
#include "engine/net/json_text.h"

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace baize {
namespace {

constexpr int kDeepestNesting = 64;

// Follows a text character by character, and knows how deep inside brackets and whether inside a string it is.
class Scanner {
 public:
  void Take(char character) {
    if (escaped_) {
      escaped_ = false;
    } else if (in_string_) {
      // A backslash shields just the one character after it, so an escaped quote does not end the
      // string.
      escaped_ = character == '\\';
      in_string_ = character != '"';
    } else if (character == '"') {
      in_string_ = true;
    } else if (character == '[' || character == '{') {
      ++depth_;
    } else if (character == ']' || character == '}') {
      --depth_;
    }
  }

  int Depth() const { return depth_; }
  bool AtTopLevel() const { return depth_ == 0 && !in_string_; }

 private:
  int depth_ = 0;
  bool in_string_ = false;
  bool escaped_ = false;
};

std::optional<std::string_view> Between(std::string_view text, char open, char close) {
  text = Trim(text);
  // A lone quote would otherwise pass for both ends of a string.
  if (text.size() < 2 || text.front() != open || text.back() != close) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

// Splits at the separators outside strings and brackets. Nothing when one of those is left open.
std::optional<std::vector<std::string_view>> SplitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  Scanner scanner;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    scanner.Take(text[i]);
    // The inside of [1],[2] is 1],[2, which balances in the end but closes a bracket that it never
    // opened.
    if (scanner.Depth() < 0) return std::nullopt;
    if (text[i] != separator || !scanner.AtTopLevel()) continue;
    parts.push_back(Trim(text.substr(start, i - start)));
    start = i + 1;
  }
  if (!scanner.AtTopLevel()) return std::nullopt;
  // A blank text gives no parts, so [] has no elements, while a comma at the end leaves an empty
  // last part.
  if (!Trim(text).empty()) parts.push_back(Trim(text.substr(start)));
  return parts;
}

}  // namespace

bool NestsTooDeeply(std::string_view json) {
  Scanner scanner;
  for (const char character : json) {
    scanner.Take(character);
    if (scanner.Depth() > kDeepestNesting) return true;
  }
  return false;
}

std::optional<std::vector<std::string_view>> JsonElements(std::string_view array) {
  const auto inside = Between(array, '[', ']');
  return inside ? SplitTopLevel(*inside, ',') : std::nullopt;
}

std::optional<std::string_view> JsonMember(std::string_view object, std::string_view name) {
  const auto inside = Between(object, '{', '}');
  const auto members = inside ? SplitTopLevel(*inside, ',') : std::nullopt;
  if (!members) return std::nullopt;
  for (const std::string_view member : *members) {
    const auto pair = SplitTopLevel(member, ':');
    // Colons inside strings and nested values do not split, so an address as the value still
    // leaves two parts. Of two members with the same name, the first counts.
    if (pair && pair->size() == 2 && JsonUnquote(pair->front()) == name) return pair->back();
  }
  return std::nullopt;
}

std::optional<std::string_view> JsonUnquote(std::string_view string) { return Between(string, '"', '"'); }

std::string JsonQuote(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    if (character == '"' || character == '\\') quoted += '\\';
    // Where char is signed, the bytes of UTF-8 characters beyond ASCII are negative, and without
    // the cast they would count as control characters.
    if (static_cast<unsigned char>(character) < ' ') {
      quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
      quoted += character;
    }
  }
  return quoted + '"';
}

}  // namespace baize
