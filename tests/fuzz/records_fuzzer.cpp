#include "session/record_json.h"
#include "session/records.h"
#include "tests/fuzz/fuzzer.h"

namespace baize {
namespace {

// A text is refused with a RecordError, or gives a record that survives being written and read again.
template <typename Record>
void ReadAs(std::string_view input) {
  std::optional<Record> record;
  try {
    record = FromJson<Record>(input);
  } catch (const RecordError&) {
    return;
  }
  if (!record) return;
  const std::string written = ToJson(*record);
  Promise(ToJson(FromJson<Record>(written).value()) == written);
}

}  // namespace

// Between them, these hold every kind of member.
void Fuzz(std::string_view input) {
  ReadAs<ApiErrorBody>(input);
  ReadAs<LoginResponse>(input);
  ReadAs<GameState>(input);
  ReadAs<RoundResult>(input);
  ReadAs<TransferListsResponse>(input);
  ReadAs<LocationReportBody>(input);
}

}  // namespace baize
