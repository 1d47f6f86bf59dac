// The application's one socket connection. It outlives scenes, and is in at most one game's room.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/net/socket_io_client.h"
#include "engine/scene/component.h"
#include "session/record_json.h"
#include "session/records.h"

namespace baize {

class SocketClient final : public Component, public Updatable {
 public:
  // These pass on whatever the server sent: a subscriber checks that the game id is its own.
  Event<const RoundInfo&> RoundStarted;
  Event<const RoundResult&> RoundResultReceived;
  Event<const Payout&> PayoutReceived;
  // True after every connection and reconnection, false after every loss. Disconnect raises nothing.
  Event<bool> ConnectionChanged;

  static SocketClient& GetOrCreate();
  static Ref<SocketClient> Instance();

  // Connects in the background with the present token, unless there is a socket already or it is switched off.
  void Connect();
  // Also forgets the room. Nothing that the old socket brought is raised afterwards.
  void Disconnect();
  bool IsConnected() const { return Socket && Socket->IsConnected(); }

  // The room is remembered, and joined again after every reconnection.
  void JoinRoom(std::string_view game_id);
  void LeaveRoom();

  // Queues an action for the next DrainQueue. The socket is polled, so everything here is on the main thread.
  static void Post(std::function<void()> action);

  void Update() override;
  void OnDestroy() override { Disconnect(); }

 private:
  void DrainQueue();
  void OnNotice(const SocketIoNotice& notice);
  void OnServerEvent(const SocketIoNotice& received);
  void EmitJoin();

  template <typename Record>
  void HandleEvent(std::string_view name, const SocketIoNotice& received, const Event<const Record&>& event);

  template <typename Record>
  static std::optional<Record> ParsePayload(const SocketIoNotice& received) {
    return FromJson<Record>(received.Argument);
  }

  std::unique_ptr<SocketIoClient> Socket;
  std::string CurrentRoom;
};

}  // namespace baize
