// The dealer: a figure that talks and deals, the big card in front of him, and the two piles.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "tables/roulette_card/card/card_identity.h"

namespace baize {

// Any of the images may be missing; the timing stays the same.
class CharacterSpriteAnimator final : public Component {
 public:
  using Action = std::function<void()>;
  using CardCodes = std::vector<std::string>;

  static constexpr auto SuitCodes = kSuitCodes;

  Ref<Image> CardImage;
  // When there are any, the cycle shows these in turn instead of random cards.
  std::vector<Sprite> CycleFrames;
  float CycleInterval = 0.03f;

  // Drawn dealing to the right, and mirrored around its pivot to deal to the left.
  Ref<Image> Figure;
  // The first is the resting pose, and the second alternates with it in talk. Left empty, they are LoadFrames.
  std::vector<Sprite> Frames;
  // A deal step runs through Frames and then through these.
  std::vector<Sprite> DealFrames;
  float DealStepDuration = 0.5f;

  // The left pile, which gets the first card, and the right one.
  Ref<Image> PileA;
  Ref<Image> PileB;

  // Their nodes are hidden from the start, though never the figure's.
  Ref<Component> HiddenObjectA;
  Ref<Component> HiddenObjectB;

  bool IsCycling = false;
  bool IsDealing = false;

  static std::vector<Sprite> LoadFrames();
  // A code without a picture leaves the pile as it is.
  static void SetPileCard(const Ref<Image>& pile, std::string_view code);

  void ShowCard(std::string_view rank, std::string_view suit);
  // The piles as they are once these cards have been dealt.
  void ShowPiles(const CardCodes& cards);
  void HidePiles();
  void ShowFrame(const std::vector<Sprite>& frames, int index);

  void StartCardCycle();
  void StopCardCycle();
  // Shows the drawn card at once, and then deals the cards to the piles in turn.
  void PlayDeal(std::string_view rank, std::string_view suit, CardCodes cards, Action on_card, Action on_done);
  // He does not talk while he deals.
  void SetTalking(bool talking);
  void StopTalking() { talk_.Stop(); }

  // Each is empty when there is no such picture, or the pile is hidden.
  std::string GetFigureSpriteName() const;
  std::string GetCardSpriteName() const;
  std::string GetPileASpriteName() const;
  std::string GetPileBSpriteName() const;

  void Awake() override;

 private:
  Routine CardCycleRoutine();
  Routine DealSequenceRoutine(CardCodes cards, Action on_card, Action on_done);
  Routine DealStepRoutine(Action land_card);
  Routine TalkRoutine();

  const Ref<Image>& PileFor(std::size_t card_index) const { return card_index % 2 == 0 ? PileA : PileB; }
  void TurnTowards(const Ref<Image>& pile);
  Sprite RandomCard();

  RoutineHandle cycle_;
  RoutineHandle deal_;
  RoutineHandle talk_;
  Vec2 card_scale_{1, 1};
  std::minstd_rand random_{std::random_device{}()};
};

}  // namespace baize
