// Turns the records of records.h into JSON text and back.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace baize {

// Its message never quotes the text, which may hold a token or a password.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws RecordError when a text of the record is not UTF-8 or a number is not finite.
template <typename Record>
std::string ToJson(const Record& record);

// Nothing for the text "null". Unknown members and the nulls in a list are skipped; missing members keep their
// defaults. Throws RecordError when the text is not JSON or a member has the wrong type.
template <typename Record>
std::optional<Record> FromJson(std::string_view text);

}  // namespace baize
