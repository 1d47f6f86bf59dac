/*
 * Converts records to JSON text and back by means of one table of fields per record type. ToJson
 * and FromJson go through Mapping, whose general form walks the FieldsOf table; each Field then
 * calls the Mapping of its member's type, so nested records, lists and optionals are handled by
 * recursion. A value of the wrong kind or range ends the conversion with a RecordError. The
 * BAIZE_RECORD lines at the end supply the tables and instantiate both functions, since their
 * templates are defined only here.
 */
#include "session/record_json.h"

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/net/json_text.h"
#include "session/records.h"

namespace baize {
namespace {

using Json = nlohmann::json;

// One member of a record under its wire name.
template <typename Record>
struct Field {
  // Deduces the member's type from the pointer and hides it behind the two std::function members,
  // so that fields of different types fit into one vector.
  template <typename Member>
  Field(const char* name, Member Record::*member);

  // Kept as a pointer and not copied, so the text has to outlive the table, as a string literal
  // does.
  const char* Name;
  std::function<void(const Json&, Record&)> Read;
  std::function<Json(const Record&)> Write;
};

// Has no general definition: a record type without a BAIZE_RECORD line does not build.
template <typename Record>
const std::vector<Field<Record>>& FieldsOf();

void Require(bool condition) {
  if (!condition) throw RecordError("A member of the record has a value that it cannot hold");
}

// How one kind of value is read and written. Whatever has no rule of its own below is a record.
template <typename Record>
struct Mapping {
  // Starts from a default record and overwrites only the members that are present: a RoundOutcome
  // without "count" keeps its Count of 1. A member that is present but null is still read, and a
  // number or a bool throws for it.
  static Record Read(const Json& json) {
    Require(json.is_object());
    Record record;
    for (const auto& field : FieldsOf<Record>()) {
      if (const auto member = json.find(field.Name); member != json.end()) field.Read(*member, record);
    }
    return record;
  }

  static Json Write(const Record& record) {
    // A default Json is null, so starting from an object makes a record without fields come out as
    // {}.
    Json json = Json::object();
    for (const auto& field : FieldsOf<Record>()) json[field.Name] = field.Write(record);
    return json;
  }
};

template <>
struct Mapping<bool> {
  static bool Read(const Json& json) {
    Require(json.is_boolean());
    return json.get<bool>();
  }

  static Json Write(bool value) { return value; }
};

template <std::floating_point Number>
struct Mapping<Number> {
  static Number Read(const Json& json) {
    // The range is checked as a double before narrowing. 1e39 fits a double but not a float, whose
    // maximum is about 3.4e38, so it throws for a float member and does not become infinity.
    Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<Number>::max());
    return json.get<Number>();
  }

  static Json Write(Number value) {
    // JSON has no NaN or infinity, and the library would quietly write null for them.
    Require(std::isfinite(value));
    return value;
  }
};

template <std::signed_integral Integer>
struct Mapping<Integer> {
  // JSON has one kind of number, so 60.0 is as whole as 60.
  static Integer Read(const Json& json) {
    // The minimum is a power of two and so exact as a double, while the 64-bit maximum would be
    // rounded. For a 32-bit int the limit is 2147483648: 2147483647 passes and 2147483648 throws.
    // The strict comparison refuses the minimum itself too.
    constexpr double kLimit = -static_cast<double>(std::numeric_limits<Integer>::min());
    // Rejects whatever is not a number before the tests below. Mapping<double> does not depend on
    // Integer, so the floating-point rule has to stand above this one.
    const double value = Mapping<double>::Read(json);
    Require(value == std::trunc(value) && std::abs(value) < kLimit);
    // Converts from the JSON value and not from the double, which would lose digits above 2^53:
    // 9007199254740993 would come out as 9007199254740992.
    return json.get<Integer>();
  }

  static Json Write(Integer value) { return value; }
};

template <>
struct Mapping<std::string> {
  static std::string Read(const Json& json) {
    // A null text reads as an empty one, the same result as for a member that is left out.
    if (json.is_null()) return {};
    Require(json.is_string());
    return json.get<std::string>();
  }

  static Json Write(const std::string& text) { return text; }
};

template <typename Element>
struct Mapping<std::vector<Element>> {
  static std::vector<Element> Read(const Json& json) {
    // Iterating over a null runs the loop zero times, which gives an empty list. An object has to
    // be refused here, because the loop would take its values for elements.
    Require(json.is_array() || json.is_null());
    std::vector<Element> list;
    for (const Json& element : json) {
      if (!element.is_null()) list.push_back(Mapping<Element>::Read(element));
    }
    return list;
  }

  static Json Write(const std::vector<Element>& list) {
    Json json = Json::array();
    for (const Element& element : list) json.push_back(Mapping<Element>::Write(element));
    return json;
  }
};

template <typename Value>
struct Mapping<std::optional<Value>> {
  static std::optional<Value> Read(const Json& json) {
    // Decided before the inner rule is asked, since a null text would otherwise become an empty
    // string and no longer differ from a given one.
    if (json.is_null()) return std::nullopt;
    return Mapping<Value>::Read(json);
  }

  // Nothing is written as an explicit null, so the member's name still appears in the text.
  static Json Write(const std::optional<Value>& value) { return value ? Mapping<Value>::Write(*value) : Json(); }
};

// The lambdas keep only the member pointer and are given the record at each call, so one static
// table serves every record of its type.
template <typename Record>
template <typename Member>
Field<Record>::Field(const char* name, Member Record::*member)
    : Name(name),
      Read([member](const Json& json, Record& record) { record.*member = Mapping<Member>::Read(json); }),
      Write([member](const Record& record) { return Mapping<Member>::Write(record.*member); }) {}

}  // namespace

template <typename Record>
std::string ToJson(const Record& record) {
  // The library throws from dump when a string is not valid UTF-8. A RecordError from Require is
  // no Json::exception and passes through unchanged.
  try {
    return Mapping<Record>::Write(record).dump();
  } catch (const Json::exception&) {
    throw RecordError("A text of the record is not UTF-8");
  }
}

template <typename Record>
std::optional<Record> FromJson(std::string_view text) {
  // Looks at the raw text first, so that a refused one is never built into a tree.
  if (NestsTooDeeply(text)) throw RecordError("The text is nested too deeply");
  // Without exceptions a failed parse gives a discarded value. The library's exception would carry
  // part of the text in its message.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) throw RecordError("The text is not JSON");
  // Going through the optional rule turns a bare null into nothing; any other text that is not an
  // object throws.
  return Mapping<std::optional<Record>>::Read(json);
}

// Gives a record its wire names, and with them both conversions. A record comes after those that it contains.
#define BAIZE_RECORD(Record, ...)                           \
  namespace {                                               \
  template <>                                               \
  const std::vector<Field<Record>>& FieldsOf<Record>() {    \
    using R = Record;                                       \
    static const std::vector<Field<R>> fields{__VA_ARGS__}; \
    return fields;                                          \
  }                                                         \
  }                                                         \
  template std::string ToJson(const Record&);               \
  template std::optional<Record> FromJson(std::string_view);

// Each line also instantiates ToJson and FromJson, which use the tables of the contained records.
// A specialisation after such a use is an error, hence the order. The wire name need not match the
// member: "incoming" fills FirstList.
BAIZE_RECORD(ApiErrorBody, {"message", &R::Message}, {"code", &R::Code})
BAIZE_RECORD(EmptyRequestBody)
BAIZE_RECORD(UserInfo, {"id", &R::Id}, {"displayName", &R::DisplayName}, {"balance", &R::Balance})
BAIZE_RECORD(GameConfig, {"id", &R::Id}, {"key", &R::Key}, {"bettingSeconds", &R::BettingSeconds},
             {"enabled", &R::Enabled}, {"minBet", &R::MinBet})
BAIZE_RECORD(LoginRequestBody, {"phone", &R::Phone}, {"password", &R::Password}, {"deviceId", &R::DeviceId})
BAIZE_RECORD(LoginResponse, {"token", &R::Token}, {"user", &R::User}, {"games", &R::Games})
BAIZE_RECORD(ProfileResponse, {"user", &R::User}, {"balance", &R::Balance}, {"games", &R::Games})
BAIZE_RECORD(RoomRequestBody, {"gameId", &R::GameId})
BAIZE_RECORD(RoundInfo, {"gameId", &R::GameId}, {"roundNumber", &R::RoundNumber}, {"startMs", &R::StartMs},
             {"endMs", &R::EndMs}, {"closeMs", &R::CloseMs}, {"status", &R::Status}, {"serverTimeMs", &R::ServerTimeMs})
BAIZE_RECORD(RoundOutcome, {"value", &R::Value}, {"colour", &R::Colour}, {"count", &R::Count}, {"suit", &R::Suit},
             {"special", &R::Special}, {"cards", &R::Cards})
BAIZE_RECORD(HistoryEntry, {"roundNumber", &R::RoundNumber}, {"outcome", &R::Outcome})
BAIZE_RECORD(RoundResult, {"gameId", &R::GameId}, {"roundNumber", &R::RoundNumber}, {"outcome", &R::Outcome},
             {"history", &R::History})
BAIZE_RECORD(Payout, {"gameId", &R::GameId}, {"roundNumber", &R::RoundNumber}, {"outcome", &R::Outcome},
             {"amount", &R::Amount})
BAIZE_RECORD(BetEntry, {"keys", &R::Keys}, {"amount", &R::Amount})
BAIZE_RECORD(BetRecord, {"entries", &R::Entries}, {"status", &R::Status})
BAIZE_RECORD(UncollectedWin, {"roundNumber", &R::RoundNumber}, {"result", &R::Result}, {"suit", &R::Suit},
             {"special", &R::Special}, {"entries", &R::Entries})
BAIZE_RECORD(GameState, {"round", &R::Round}, {"history", &R::History}, {"bets", &R::Bets}, {"balance", &R::Balance},
             {"winnings", &R::Winnings}, {"minStake", &R::MinStake}, {"uncollectedWin", &R::UncollectedWin})
BAIZE_RECORD(PlaceBetsRequest, {"bets", &R::Bets}, {"requestId", &R::RequestId})
BAIZE_RECORD(PlaceBetsResponse, {"balance", &R::Balance})
BAIZE_RECORD(CollectResponse, {"balance", &R::Balance})
BAIZE_RECORD(TransferRecord, {"id", &R::Id}, {"caption", &R::Caption}, {"amount", &R::Amount}, {"detail", &R::Detail})
BAIZE_RECORD(TransferListsResponse, {"incoming", &R::FirstList}, {"outgoing", &R::SecondList}, {"balance", &R::Balance})
BAIZE_RECORD(TransferRequest, {"phone", &R::Phone}, {"amount", &R::Amount}, {"pin", &R::Pin})
BAIZE_RECORD(TransferResponse, {"detail", &R::Detail}, {"amount", &R::Amount}, {"balance", &R::Balance})
BAIZE_RECORD(TransferActionRequest, {"ids", &R::Ids})
BAIZE_RECORD(TransferActionResponse, {"amount", &R::Amount}, {"balance", &R::Balance})
BAIZE_RECORD(LocationReportBody, {"latitude", &R::Latitude}, {"longitude", &R::Longitude}, {"accuracy", &R::Accuracy})
BAIZE_RECORD(LocationReportResponse)

}  // namespace baize
