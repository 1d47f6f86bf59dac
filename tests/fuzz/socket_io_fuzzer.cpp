#include <nlohmann/json.hpp>

#include "engine/net/json_text.h"
#include "engine/net/socket_io_packet.h"
#include "tests/fuzz/fuzzer.h"

namespace baize {

void Fuzz(std::string_view input) {
  using Json = nlohmann::json;
  const SocketIoPacket packet = ParseSocketIoPacket(input);
  if (packet.What == SocketIoPacket::Kind::Open) Promise(packet.LongestSilenceSeconds >= 0);

  // An event that a full JSON parser accepts must be taken apart as that parser would.
  if (!input.starts_with("42[") || NestsTooDeeply(input)) return;
  const Json event = Json::parse(input.substr(2), nullptr, /*allow_exceptions=*/false);
  if (!event.is_array() || event.empty() || !event[0].is_string()) return;
  // That parser takes a NUL for the end of the text.
  if (input.find('\0') != std::string_view::npos) return;
  Promise(packet.What == SocketIoPacket::Kind::Event);
  Promise(Json::parse('"' + packet.Text + '"') == event[0]);
  Promise(event.size() > 1 ? Json::parse(packet.Argument) == event[1] : packet.Argument.empty());
}

}  // namespace baize
