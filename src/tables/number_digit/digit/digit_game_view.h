// The digit table's screen: to what all tables have, it adds the keys, the wheel and the lamps around it.
#pragma once

#include "tables/common/game_view.h"
#include "tables/number_digit/digit/digit_bet_key.h"
#include "tables/number_digit/digit/spine_clip_player.h"
#include "tables/number_digit/digit/sprite_frame_spinner.h"
#include "tables/number_digit/digit/text_label.h"

namespace baize {

class DigitGameView final : public GameView {
 public:
  DigitKeys Keys;
  Ref<SpineClipPlayer> ClipPlayer;
  Ref<SpriteFrameSpinner> Spinner;
  Ref<TextLabel> HistoryItemPrefab;

  // The two sets of lamps. The first is lit at rest, and after a reveal they take turns.
  Ref<Node> IdleStateObject, FlashStateObject;
  RoutineHandle StateBlink;

  // Hidden as the table opens, and never shown.
  Ref<Component> StartHiddenPanel;
  Ref<Node> SpareMarkerA, SpareMarkerB;

  // It blinks against the winner marker.
  Ref<DigitBetKey> ShownWinner;

  const Ref<Node>& WinnerPulseObject() const { return WinnerMarker; }
  DigitKeys GetKeys() const;

  void ShowWinners(bool on, DigitBetKey* key);
  void StartStateBlink(float seconds);
  void SetStateObjects(bool flash) const;

  static Routine TimerBlinkRoutine(Ref<Node> marker) { return BlinkRoutine(std::move(marker)); }

  void Awake() override;

 private:
  void OnWinnerPulse(bool high) override;
  Routine StateBlinkRoutine(float seconds);
};

}  // namespace baize
