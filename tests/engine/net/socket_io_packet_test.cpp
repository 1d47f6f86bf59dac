/*
 * Checks how a text frame is split into its kind, event name and first argument, and that unusable
 * frames are ignored. The argument stays raw JSON text.
 */
#include "engine/net/socket_io_packet.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

using Kind = SocketIoPacket::Kind;

TEST(SocketIoPacket, FindsAnEventsNameAndFirstArgument) {
  // Brackets, commas and escaped quotes inside a string must not end the argument. The 17 is an
  // acknowledgement id, and "/," names the default namespace.
  const std::pair<const char*, const char*> cases[] = {
      {R"(42["e"])", ""},
      {R"(42[ "e" , {"a":[1,2]} , 3 ])", R"({"a":[1,2]})"},
      {R"(42["e","],\"\\",4])", R"("],\"\\")"},
      {R"(4217["e",1])", "1"},
      {R"(42/,["e",1])", "1"},
  };
  for (const auto& [frame, argument] : cases) {
    const SocketIoPacket packet = ParseSocketIoPacket(frame);
    EXPECT_EQ(packet.What, Kind::Event) << frame;
    EXPECT_EQ(packet.Text, "e") << frame;
    EXPECT_EQ(packet.Argument, argument) << frame;
  }
}

TEST(SocketIoPacket, TakesThePingTimesFromTheHandshakesOwnMembers) {
  // The nested pingInterval and the lookalike inside sid must be passed over: (300 + 200) ms = 0.5
  // s.
  const char* frame = R"(0{"x":{"pingInterval":1},"sid":"\"pingTimeout\":2","pingInterval": 300,"pingTimeout":200})";
  EXPECT_EQ(ParseSocketIoPacket(frame).LongestSilenceSeconds, 0.5);
}

TEST(SocketIoPacket, IgnoresWhatIsDamagedOrForSomebodyElse) {
  // Other namespaces, acknowledgements, binary events and ping times that are negative or not
  // numbers are ignored as well.
  for (const char* frame :
       {"", "4", "42", "42[]", "42[1]", R"(42["e",{"a":1])", R"(42["e","cut])", R"(42["e"]])", R"(42/admin,["e"])",
        "41/admin,", "40", R"(431["e"])", R"(451-["e",{"_placeholder":true,"num":0}])", "0{}",
        R"(0{"pingInterval":-1,"pingTimeout":5})", R"(0{"pingInterval":"1","pingTimeout":5})", "6", "\xff"}) {
    EXPECT_EQ(ParseSocketIoPacket(frame).What, Kind::Ignored) << frame;
  }
}

}  // namespace
}  // namespace baize
