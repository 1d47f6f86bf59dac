/*
 * Parses what clients send and reads typed members from it, refusing whatever does not fit.
 * ParseMessage bounds the size and depth of a message first, and the readers then fetch members
 * through Member, which checks presence and type before any conversion. They judge form only, and
 * leave it to the table whether a bet is on offer.
 */
#include <algorithm>

#include "devserver/house/refusal.h"
#include "devserver/house/wire.h"

namespace baize::house {
namespace {

// A stake on each of the 1110 numbers takes about a sixth of this.
constexpr std::size_t kLongestMessage = 256 * 1024;
constexpr int kDeepestNesting = 16;

void Require(bool well_formed) {
  if (!well_formed) throw Refusal(kInvalidRequest, "The server could not understand that request.");
}

bool NestsWithin(const Json& json, int levels) {
  if (!json.is_structured()) return true;
  // Plain values cost no level. With one level left, [1] passes and [[]] does not.
  return levels > 0 &&
         std::all_of(json.begin(), json.end(), [levels](const Json& child) { return NestsWithin(child, levels - 1); });
}

const Json& Member(const Json& object, const char* name, bool (Json::*has_right_type)() const) {
  const auto member = object.find(name);
  // In a value that is not an object, find comes back empty-handed, so that is refused here too.
  Require(member != object.end() && ((*member).*has_right_type)());
  return *member;
}

Cents ReadAmount(const Json& object, Reason reason) {
  const std::optional<Cents> amount = ToCents(ReadNumber(object, "amount"));
  // ToCents accepts zero, so it is excluded here. An amount of 12.345 fails because no whole
  // number of cents converts back to it.
  if (!amount || *amount == 0) throw Refusal(reason, "That amount is not valid. Use at most two decimals.");
  return *amount;
}

bool FitsUuid(char character, char pattern) {
  // Letters must be lowercase.
  return (pattern == '-' ? std::string_view("-") : "0123456789abcdef").find(character) != std::string_view::npos;
}

}  // namespace

Json ParseMessage(std::string_view text) {
  Require(text.size() <= kLongestMessage);
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  // A failed parse yields a discarded value, which is not structured, so it is refused here along
  // with bare numbers and strings.
  Require(json.is_structured() && NestsWithin(json, kDeepestNesting));
  return json;
}

std::string ReadText(const Json& object, const char* name) { return Member(object, name, &Json::is_string); }

std::vector<std::string> ReadTexts(const Json& object, const char* name) {
  const Json& list = Member(object, name, &Json::is_array);
  // Checked before the conversion, which would throw the library's own exception instead of a
  // Refusal.
  for (const Json& text : list) Require(text.is_string());
  return list;
}

double ReadNumber(const Json& object, const char* name) { return Member(object, name, &Json::is_number); }

std::string ReadRequestId(const Json& body) {
  constexpr std::string_view kUuid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  std::string id = ReadText(body, "requestId");
  // Comparing whole ranges also refuses an id that is shorter or longer than the pattern.
  Require(std::ranges::equal(id, kUuid, FitsUuid));
  return id;
}

std::vector<Entry> ReadEntries(const Json& body) {
  std::vector<Entry> entries;
  // An empty list passes, and the table refuses it later.
  for (const Json& entry : Member(body, "bets", &Json::is_array)) {
    Keys keys = ReadTexts(entry, "keys");
    const Cents amount = ReadAmount(entry, kInvalidBet);
    entries.push_back({std::move(keys), amount});
  }
  return entries;
}

Cents ReadTransferAmount(const Json& body) { return ReadAmount(body, kInvalidRequest); }

}  // namespace baize::house
