/*
 * Keeps the Socket.IO connection on a persistent node and turns what arrives on it into typed
 * events. Update polls the socket, queues each notice behind the actions already posted, and then
 * drains the queue. OnNotice reports connection changes and joins the remembered room again, while
 * OnServerEvent chooses the record type by the event's name and HandleEvent parses the argument
 * and raises the event.
 */
#include "session/socket_client.h"

#include <queue>
#include <utility>

#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "session/api_client.h"
#include "session/game_session.h"

namespace baize {
namespace {

constexpr std::string_view kSocketOffSwitch = "--no-socket";
constexpr std::string_view kRoundStartedEvent = "round:started";
constexpr std::string_view kRoundResultEvent = "round:result";
constexpr std::string_view kPayoutEvent = "round:payout";
constexpr std::string_view kJoinRoomEvent = "room:join";
constexpr std::string_view kLeaveRoomEvent = "room:leave";
constexpr double kFirstReconnectSeconds = 1;
constexpr double kLongestReconnectSeconds = 5;
constexpr bool kLogsEvents = BAIZE_DEVELOPMENT_BUILD;

// Lives apart from the component, so Post works before a SocketClient exists; the actions then
// wait for its first Update.
struct ActionQueue {
  std::queue<std::function<void()>> Actions;
};

}  // namespace

SocketClient& SocketClient::GetOrCreate() {
  auto& instance = AppState<Ref<SocketClient>>();
  if (!instance) instance = Node::CreatePersistent("SocketClient").Add<SocketClient>();
  return *instance;
}

Ref<SocketClient> SocketClient::Instance() { return AppState<Ref<SocketClient>>(); }

void SocketClient::Connect() {
  // A socket that exists keeps the token it was made with. A new token takes effect only after
  // Disconnect and another Connect.
  if (Socket || CommandLine::Has(kSocketOffSwitch)) return;
  const SocketIoOptions options{.Auth = {{"token", GameSession::Token()}},
                                .FirstDelaySeconds = kFirstReconnectSeconds,
                                .LongestDelaySeconds = kLongestReconnectSeconds};
  Socket = std::make_unique<SocketIoClient>(ApiClient::BaseAddress(), options);
}

void SocketClient::Disconnect() {
  CurrentRoom.clear();
  Socket.reset();
}

void SocketClient::JoinRoom(std::string_view game_id) {
  // Stored before the emit, so a call made while offline sends nothing now and is made up for when
  // the Connected notice arrives.
  CurrentRoom = game_id;
  EmitJoin();
}

void SocketClient::LeaveRoom() {
  // Cleared also while offline, or the next connection would join the room that was left.
  CurrentRoom.clear();
  if (IsConnected()) Socket->Emit(kLeaveRoomEvent);
}

void SocketClient::Post(std::function<void()> action) { AppState<ActionQueue>().Actions.push(std::move(action)); }

void SocketClient::Update() {
  if (Socket) {
    for (SocketIoNotice& notice : Socket->Poll()) {
      // An earlier action may disconnect, and the next player must not get this one's payout.
      Post([this, source = Ref(*Socket), notice = std::move(notice)] {
        // False once the socket that brought the notice is gone, which drops the rest of its
        // notices even if a new socket has taken its place.
        if (source) OnNotice(notice);
      });
    }
  }
  DrainQueue();
}

// An action that throws ends this frame's drain; the rest stay queued.
void SocketClient::DrainQueue() {
  auto& actions = AppState<ActionQueue>().Actions;
  // Tested again after each action, so whatever an action posts still runs in this drain. An
  // action that always posts itself again would keep the loop from ending.
  while (!actions.empty()) {
    // Taken out of the queue before it runs, so an action that throws is not run a second time in
    // the next frame.
    const auto action = std::move(actions.front());
    actions.pop();
    action();
  }
}

void SocketClient::OnNotice(const SocketIoNotice& notice) {
  switch (notice.What) {
    case SocketIoNotice::Kind::Connected:
      Log::Info("Socket connected");
      ConnectionChanged.Raise(true);
      if (!CurrentRoom.empty()) EmitJoin();
      break;
    case SocketIoNotice::Kind::Disconnected:
      Log::Info("Socket disconnected: {}", notice.Text);
      ConnectionChanged.Raise(false);
      break;
    case SocketIoNotice::Kind::Error:
      Log::Warning("Socket error: {}", notice.Text);
      break;
    case SocketIoNotice::Kind::ReconnectAttempt:
      Log::Info("Socket reconnect attempt {}", notice.Text);
      break;
    case SocketIoNotice::Kind::Event:
      OnServerEvent(notice);
      break;
  }
}

void SocketClient::OnServerEvent(const SocketIoNotice& received) {
  // A name that matches none of the three is dropped without a log entry.
  if (received.Text == kRoundStartedEvent) HandleEvent(kRoundStartedEvent, received, RoundStarted);
  if (received.Text == kRoundResultEvent) HandleEvent(kRoundResultEvent, received, RoundResultReceived);
  if (received.Text == kPayoutEvent) HandleEvent(kPayoutEvent, received, PayoutReceived);
}

void SocketClient::EmitJoin() {
  // Does nothing while offline; OnNotice calls this again once the socket is connected.
  if (IsConnected()) Socket->Emit(kJoinRoomEvent, ToJson(RoomRequestBody{CurrentRoom}));
}

template <typename Record>
void SocketClient::HandleEvent(std::string_view name, const SocketIoNotice& received,
                               const Event<const Record&>& event) {
  // A payload that cannot be read costs only this one event. Exceptions other than RecordError go
  // on to DrainQueue and end its drain.
  try {
    const std::optional<Record> record = ParsePayload<Record>(received);
    if (kLogsEvents) Log::Info("Socket received {}: {}", name, received.Argument);
    // The payload "null" parses without an error but gives no record, so nothing is raised for it.
    if (record) event.Raise(*record);
  } catch (const RecordError& error) {
    Log::Warning("Socket skipped {}: {}", name, error.what());
  }
}

}  // namespace baize
