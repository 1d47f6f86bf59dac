// The texts, buttons and markers that every table has. It shows what it is told, and decides nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "session/scene_names.h"

namespace baize {

class GameView : public Component {
 public:
  using Buttons = std::vector<Ref<Button>>;

  Ref<Text> StakeText;
  Ref<Text> WinText;
  Ref<Text> MessageText;
  Ref<Text> TimerText;

  Ref<Button> BackButton;
  Ref<Button> ConfirmButton;
  Ref<Button> RebetButton;
  Ref<Button> CollectButton;
  Ref<Button> EraserButton;
  Ref<Button> UndoButton;
  Ref<Button> ClearButton;
  Buttons ChipButtons;

  // Stays hidden: a balance that is too low is reported on the message line.
  Ref<Node> NoticeObject;
  // Markers are nodes with an image. They call attention to the last seconds, to stakes not yet sent and to winnings.
  Ref<Node> TimerWarnObject;
  Ref<Node> PendingReminder;
  Ref<Node> WinnerMarker;
  RoutineHandle TimerBlink;
  RoutineHandle ReminderPulse;
  RoutineHandle WinnerPulse;

  std::string LobbySceneName{kLobbyScene};

  static std::string FormatMinStakeMessage(double amount);
  static std::string FormatLimitMessage(float limit);

  virtual Buttons GetUndoButtons() const { return {UndoButton}; }
  virtual Buttons GetClearButtons() const { return {ClearButton}; }

  void SetMessage(std::string_view message);
  void SetWinText(double amount);
  void SetStakeText(double amount);
  // Plain seconds, with the warning marker blinking while it is urgent.
  virtual void SetTimer(int seconds, bool urgent);

  // The rebet button takes the confirm button's place while there is an offer and nothing is staked.
  virtual void SetConfirmOrRebet(bool staked, bool rebet_offered);
  virtual void SetBettingEnabled(bool betting, bool pending);
  void SetUndoEnabled(bool enabled);
  virtual void SetPendingReminder(bool on);
  // Also pulses the winner marker, and with it calls OnWinnerPulse.
  void SetCollectEnabled(bool on);

  Routine HideNoticeRoutine();

  // All three pass over a missing marker.
  static void SetAlpha(const Ref<Node>& marker, float alpha, bool active = true);
  static void SetVisible(const Ref<Node>& marker, bool visible) { SetAlpha(marker, visible ? 1 : 0, visible); }
  static bool IsVisible(const Ref<Node>& marker);

  // Fades the marker in and out twice a second, and reports each time it passes half-way.
  static Routine PulseRoutine(Ref<Node> marker, std::function<void(bool high)> on_change);
  // Shows and hides the marker in turn, for half a second each.
  static Routine BlinkRoutine(Ref<Node> marker);

  // Here rather than in Start, so that it cannot undo what a round controller's Start has shown.
  void Awake() override;

 protected:
  enum class Effect { Blink, Pulse };

  // Keeps one effect running on the marker while it is on, and hides the marker when it goes off.
  void ToggleEffect(const Ref<Node>& marker, RoutineHandle& handle, bool on, Effect effect);
  Routine CreateWinnerPulse();
  virtual void OnWinnerPulse(bool /*high*/) {}
};

}  // namespace baize
