// The card table's screen: a countdown bar, several winning spots at once, and a dealer who comes and goes.
#pragma once

#include <string_view>
#include <vector>

#include "tables/common/game_view.h"
#include "tables/roulette_card/card/card_bet_spot.h"
#include "tables/roulette_card/card/card_face.h"
#include "tables/roulette_card/card/dealer/character_sprite_animator.h"

namespace baize {

class CardGameView final : public GameView {
 public:
  using SpotList = std::vector<Ref<CardBetSpot>>;

  static constexpr Color UrgentColour{0.9f, 0.1f, 0.1f, 1};
  static constexpr std::string_view kLeftMarkerName = "LeftMarker";
  static constexpr std::string_view kRightMarkerName = "RightMarker";

  Ref<CharacterSpriteAnimator> Dealer;
  // The parent of the dealer's figure.
  Ref<Node> DealerStage;
  Ref<CardChipBadge> ChipBadgePrefab;
  Ref<CardFace> CardFaceTemplate;
  Ref<Image> TimerFill;
  SpotList Spots;
  // They light the pile that won, and are told apart by their names.
  std::vector<Ref<Node>> SideMarkers;
  // They swell in turn for as long as the table is open.
  Ref<Node> PulseObjectA;
  Ref<Node> PulseObjectB;
  // Hidden from the start.
  Ref<Component> ExtraObject;
  Ref<Node> ExtraMarker;

  SpotList WinnerSpots;
  std::vector<Ref<Node>> WinnerMarkers;

  const Ref<Node>& NoticePanel() const { return NoticeObject; }
  const Ref<Node>& PendingMarker() const { return PendingReminder; }
  const Ref<Node>& CollectMarker() const { return WinnerMarker; }
  static void SetObjectVisible(const Ref<Node>& object, float alpha, bool active) { SetAlpha(object, alpha, active); }
  static void SetShown(const Ref<Node>& object, bool on) { SetVisible(object, on); }

  SpotList GetSpots() const;

  using GameView::SetTimer;
  // The bar is full at the total.
  void SetTimer(int seconds, int total_seconds);
  // Here undo and clear are there only while they have something to take back.
  void SetBettingEnabled(bool betting, bool pending) override;
  // He talks while he is there.
  void SetDealerShown(bool on);

  void ShowWinners(SpotList spots, std::string_view special);
  void SetWinnersShown(bool on);
  void ClearWinners();
  bool AnyWinnerHighlighted() const;
  // Ends with the winners cleared.
  Routine WinBlinkRoutine(float seconds);

  void Awake() override;
  void Start() override;

 private:
  void OnWinnerPulse(bool high) override { SetWinnersShown(high); }
  Routine ScalePulseRoutine();

  Color timer_fill_colour_;
};

}  // namespace baize
