// What the roulette table shows beyond the common frame: its spots, the winning one, and the wheel.
#pragma once

#include <string>
#include <vector>

#include "tables/common/game_view.h"
#include "tables/roulette_card/roulette/roulette_bet_spot.h"
#include "tables/roulette_card/roulette/roulette_result_history.h"
#include "tables/roulette_card/roulette/spine_result_player.h"

namespace baize {

class RouletteGameView final : public GameView {
 public:
  Ref<ChipBadge> ChipBadgePrefab;
  Ref<RouletteHistoryItem> HistoryItemPrefab;
  std::vector<Ref<Button>> SpotButtons;
  Ref<SpineResultPlayer> WheelPlayer;

  // The glint, which never rests, and the hub, whose lamps run during a spin.
  Ref<Image> IdleImage;
  std::vector<Sprite> IdleFrames;
  Ref<SpriteRenderer> WheelRenderer;
  Sprite WheelRestSprite;
  std::vector<Sprite> SpinFrames;
  // A frame shows for half of this.
  float FrameTime = 0.2f;
  RoutineHandle WheelSpinHandle;

  // Optional. The label's parent and the object are hidden at the start, the companion once the buttons are set.
  Ref<Text> ExtraLabel;
  Ref<Node> ExtraObject;
  Ref<Node> ConfirmCompanion;

  // It blinks in step with the winner marker.
  Ref<RouletteBetSpot> WinnerSpot;

  const Ref<Node>& NoticePanel() const { return NoticeObject; }
  const Ref<Node>& TimerBlinkObject() const { return TimerWarnObject; }

  static std::string FormatLimitMessage();
  std::vector<RouletteBetSpot*> GetSpots() const;

  void SetPendingReminder(bool on) override { SetBlink(PendingReminder, ReminderPulse, on); }
  void SetConfirmOrRebet(bool staked, bool rebet_offered) override;
  // Also opens or locks the collect button. Without a spot only the marker blinks.
  void ShowWinner(bool on, RouletteBetSpot* spot);
  void SetWheelSpinning(bool on);

  void Start() override;

 private:
  void SetBlink(const Ref<Node>& marker, RoutineHandle& handle, bool on) {
    ToggleEffect(marker, handle, on, Effect::Blink);
  }
  void LightWinner(bool on) const;
  Routine SpotBlinkRoutine();
  Routine WheelSpinRoutine();
  Routine IdleFramesRoutine();
};

}  // namespace baize
