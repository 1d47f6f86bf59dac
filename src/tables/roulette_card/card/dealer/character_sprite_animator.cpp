/*
 * Puts the dealer's poses, the big card and the two piles on screen, and runs three timed routines
 * over them: the card cycle, the deal and the talk. The deal and the talk both write the figure's
 * picture, so a deal stops the talk first and a talk does not start during a deal. PlayDeal ends
 * the cycle through ShowCard, clears the piles and then starts the sequence, which lands the cards
 * one by one and reports through callbacks.
 */
#include "tables/roulette_card/card/dealer/character_sprite_animator.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "tables/roulette_card/card/card_sprite_library.h"
#include "tables/roulette_card/card/dealer/dealer_art.h"

namespace baize {
namespace {

constexpr float kShortestCycleStep = 0.03f;
constexpr double kTalkStepSeconds = 0.35;
constexpr Vec2 kSlideFrom{0, 56};
constexpr float kSlideSeconds = 0.14f;

std::string NameOf(const Ref<Image>& image) { return image ? image->Picture.Name() : std::string(); }

// Hide only switches the node off and leaves the picture in place, so a name alone would not tell
// whether a card is on show.
std::string NameIfShown(const Ref<Image>& pile) { return pile && pile->GetNode().IsActiveSelf() ? NameOf(pile) : ""; }

void Hide(const Ref<Component>& component) {
  if (component) component->GetNode().SetActive(false);
}

// The last stretch of a card's way, from the dealer's hand to the pile.
void SlideIn(Node& card) {
  // The card must be at rest when this is called, since the place it has now is taken as the end
  // of the move.
  const Vec2 home = card.WorldPosition();
  card.SetWorldPosition(home + kSlideFrom);
  Tween::Move(card, home, kSlideSeconds);
}

}  // namespace

void CharacterSpriteAnimator::Awake() {
  Hide(HiddenObjectA);
  // The second object may be the figure itself, and hiding that would take the dealer off the
  // stage.
  if (HiddenObjectB.Get() != Figure.Get()) Hide(HiddenObjectB);
  if (CardImage) card_scale_ = CardImage->GetNode().Scale;
  if (Frames.empty()) Frames = LoadFrames();
  ShowFrame(Frames, 0);
  HidePiles();
}

std::vector<Sprite> CharacterSpriteAnimator::LoadFrames() { return DealerPoseSprites(); }

void CharacterSpriteAnimator::ShowFrame(const std::vector<Sprite>& frames, int index) {
  // The clamp lets TalkRoutine ask for frame 1 of a list with a single frame and get frame 0. An
  // empty list must be ruled out first, as its upper bound would be -1.
  if (Figure && !frames.empty()) Figure->Picture = frames[std::clamp(index, 0, static_cast<int>(frames.size()) - 1)];
}

void CharacterSpriteAnimator::ShowCard(std::string_view rank, std::string_view suit) {
  // Has to come first, because ending a cycle turns the card face down and would wipe out the
  // picture set below.
  StopCardCycle();
  const Sprite picture = CardSpriteLibrary::GetDealerSprite(rank, suit);
  if (CardImage && picture) CardImage->Picture = picture;
}

void CharacterSpriteAnimator::SetPileCard(const Ref<Image>& pile, std::string_view code) {
  const Sprite picture = CardSpriteLibrary::GetDealerSpriteForCode(code);
  if (!pile || !picture) return;
  pile->Picture = picture;
  pile->GetNode().SetActive(true);
}

void CharacterSpriteAnimator::ShowPiles(const CardCodes& cards) {
  if (cards.empty()) return HidePiles();
  // Cards alternate between the piles, so the last two are the tops: of five cards, 3 goes to
  // PileB and 4 to PileA. The test for fewer than two keeps the unsigned subtraction from
  // wrapping.
  for (std::size_t i = cards.size() < 2 ? 0 : cards.size() - 2; i < cards.size(); ++i)
    SetPileCard(PileFor(i), cards[i]);
}

void CharacterSpriteAnimator::HidePiles() {
  Hide(PileA);
  Hide(PileB);
}

void CharacterSpriteAnimator::StartCardCycle() {
  if (std::exchange(IsCycling, true)) return;
  HidePiles();
  cycle_ = StartRoutine(CardCycleRoutine());
}

void CharacterSpriteAnimator::StopCardCycle() {
  cycle_.Stop();
  // The old value is kept because ShowCard comes through here every time, and a card that no cycle
  // touched must keep its face.
  const bool was_cycling = std::exchange(IsCycling, false);
  if (!CardImage) return;
  CardImage->GetNode().Scale = card_scale_;
  // The card that the cycle happens to stop on must never pass for the drawn one.
  if (was_cycling) CardImage->Picture = CardBackSprite();
}

Routine CharacterSpriteAnimator::CardCycleRoutine() {
  for (std::size_t step = 0;; ++step) {
    if (CardImage) CardImage->Picture = CycleFrames.empty() ? RandomCard() : CycleFrames[step % CycleFrames.size()];
    co_await Seconds(std::max(kShortestCycleStep, CycleInterval));
  }
}

Sprite CharacterSpriteAnimator::RandomCard() {
  const int rank = std::uniform_int_distribution(1, kRankCount)(random_);
  const std::size_t suit = std::uniform_int_distribution<std::size_t>(0, SuitCodes.size() - 1)(random_);
  return CardSpriteLibrary::GetDealerSprite(std::to_string(rank), SuitCodes[suit]);
}

void CharacterSpriteAnimator::PlayDeal(std::string_view rank, std::string_view suit, CardCodes cards, Action on_card,
                                       Action on_done) {
  ShowCard(rank, suit);
  HidePiles();
  deal_.Stop();
  // The routine outlives this call, so it owns the codes and the callbacks instead of referring to
  // the caller's.
  deal_ = StartRoutine(DealSequenceRoutine(std::move(cards), std::move(on_card), std::move(on_done)));
}

Routine CharacterSpriteAnimator::DealSequenceRoutine(CardCodes cards, Action on_card, Action on_done) {
  IsDealing = true;
  StopTalking();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Ref<Image>& pile = PileFor(i);
    // Holds references into this routine's own frame, which stays alive while the step is awaited.
    // The callback is called for a card without a picture too, so it counts every card.
    const Action land_card = [&] {
      SetPileCard(pile, cards[i]);
      if (pile) SlideIn(pile->GetNode());
      if (on_card) on_card();
    };
    TurnTowards(pile);
    co_await DealStepRoutine(land_card);
  }
  TurnTowards(PileB);
  ShowFrame(Frames, 0);
  // Cleared before the callback, so that on_done can start the talk, which SetTalking refuses
  // during a deal. An empty list of cards gets here at once.
  IsDealing = false;
  if (on_done) on_done();
}

Routine CharacterSpriteAnimator::DealStepRoutine(Action land_card) {
  std::vector<Sprite> frames = Frames;
  frames.insert(frames.end(), DealFrames.begin(), DealFrames.end());
  // One slot more than there are frames, to hold the last one after the card has landed. Three
  // poses and four deal frames split 0.5 s into 8 slots of 0.0625 s, and the card lands after
  // 0.4375 s.
  const double frame_seconds = DealStepDuration / static_cast<double>(frames.size() + 1);
  // Counted from the start, so that waits rounded up to whole display frames do not add up.
  double due = Time::Now();
  for (int i = 0; i < std::ssize(frames); ++i) {
    ShowFrame(frames, i);
    due += frame_seconds;
    co_await Seconds(due - Time::Now());
  }
  land_card();
  co_await Seconds(due + frame_seconds - Time::Now());
  ShowFrame(Frames, 0);
}

void CharacterSpriteAnimator::TurnTowards(const Ref<Image>& pile) {
  if (Figure) Figure->GetNode().Scale.X = pile == PileB ? 1.0f : -1.0f;
}

void CharacterSpriteAnimator::SetTalking(bool talking) {
  if (!talking) return StopTalking();
  // A talk already running is not restarted, and a request made during a deal is dropped, not kept
  // for later.
  if (!talk_ && !IsDealing) talk_ = StartRoutine(TalkRoutine());
}

Routine CharacterSpriteAnimator::TalkRoutine() {
  for (int frame = 0;; frame = 1 - frame) {
    ShowFrame(Frames, frame);
    co_await Seconds(kTalkStepSeconds);
  }
}

std::string CharacterSpriteAnimator::GetFigureSpriteName() const { return NameOf(Figure); }

std::string CharacterSpriteAnimator::GetCardSpriteName() const { return NameOf(CardImage); }

std::string CharacterSpriteAnimator::GetPileASpriteName() const { return NameIfShown(PileA); }

std::string CharacterSpriteAnimator::GetPileBSpriteName() const { return NameIfShown(PileB); }

}  // namespace baize
