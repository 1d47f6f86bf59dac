/*
 * Plays two rounds at the card table against a known outcome, one won and one lost.
 * CardTableScenarioRoutine enters, collects what is left over, stakes and plays the winning round,
 * then waits for betting again and loses. Both rounds go through CardRoundCycleRoutine, which
 * follows the dealer from cycling to dealing to the result and takes pictures on the way.
 * Animations are checked by sampling a small string function over time and expecting it to change
 * or to hold still, which is why so many helpers here return names and markers.
 */
#include "runner/scenarios/card_scenarios.h"

#include <algorithm>
#include <set>

#include "engine/core/strings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/card_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"
#include "tables/common/table_texts.h"
#include "tables/roulette_card/card/card_bet_board.h"
#include "tables/roulette_card/card/card_game_audio.h"
#include "tables/roulette_card/card/card_game_view.h"

namespace baize::runner {
namespace {

// Against the fixed outcome: the queen of hearts, matched on the right pile by the queen of spades.
constexpr std::string_view kDrawnCard = "12-H";
// The match falls on the right pile, so a stake on kLeftKey loses. Both the extra presses and the
// losing round rely on this.
constexpr std::string_view kRightPileCard = "12-S";
constexpr int kLosingSidePresses = 6;
// Exact totals for the presses in StakeOnEverySpot with the first chip. Changing the presses, the
// chip or the outcome means changing these as well.
constexpr std::string_view kExpectedStake = "280";
constexpr std::string_view kExpectedWin = "197";

constexpr std::string_view kCapturedFrame = "reach";
constexpr std::string_view kDealFrames[] = {"take", kCapturedFrame, "release"};
constexpr double kRoundDeadline = 90;
constexpr double kDealWatchSeconds = 4;

// Looked up anew on each call, so no reference to the view is held while a routine is suspended.
CharacterSpriteAnimator& Dealer() { return *Required<CardGameView>().Dealer; }

std::string FigureName() { return Dealer().GetFigureSpriteName(); }

std::string BigCardName() { return Dealer().GetCardSpriteName(); }

std::string CollectMarkerAlpha() { return AlphaOf(Required<CardGameView>().CollectMarker()->Get<Image>()); }

// Follows the first key of the first bet in the table's test case, and reads "on" or "off" as the
// highlight blinks.
std::string WinningSpotState() {
  return StateMarker(Required<CardBetBoard>().Spots.at(CardCase().Bets.front().Keys.front())->IsHighlighted());
}

// Must start while the dealer is dealing. Otherwise the loop ends at once, no frames are collected
// and the check fails.
Routine WatchDealRoutine(std::string name) {
  std::set<std::string> frames;
  for (const double end = Time::Now() + kDealWatchSeconds; Time::Now() < end && Dealer().IsDealing;) {
    const std::string frame = FigureName();
    // The insert succeeds only for a name not seen before, so a frame that stays up for many ticks
    // is captured once.
    if (frames.insert(frame).second && Contains(frame, kCapturedFrame)) Capture("Cards: deal " + name);
    co_await NextFrame();
  }
  const std::string seen = ListOf({frames.begin(), frames.end()});
  // Each word only has to occur somewhere in the collected names. The set sorts them, so the order
  // of the movements is not checked.
  Check(std::ranges::all_of(kDealFrames, [&](std::string_view frame) { return Contains(seen, frame); }),
        "the dealer takes, reaches out and lets go", seen);
}

// The right side is left out and the left pressed six times, so the round holds losing stakes
// beside the winning ones.
void StakeOnEverySpot() {
  for (int rank = 1; rank <= kRankCount; ++rank) ClickCardSpot(RankKey(rank));
  for (const std::string_view key : kSuitKeys) ClickCardSpot(key);
  for (const std::string_view key : {kRedKey, kBlackKey, kLowKey, kSevenKey, kHighKey}) ClickCardSpot(key);
  for (int press = 0; press < kLosingSidePresses; ++press) ClickCardSpot(kLeftKey);
}

Routine StakeRoutine() {
  const CardGameAudio& audio = Required<CardGameAudio>();
  CheckContains("the message", GetCardPhaseText(), kBettingOpenWord);
  // Taken before the chip is chosen; the check after it needs only some new sound, whichever clip
  // that was.
  const int sounds_before = audio.PlayCount;
  co_await ChipRoutine(0, 0);
  Check(audio.PlayCount != sounds_before, "choosing a chip makes a sound");

  StakeOnEverySpot();
  co_await Seconds(0.5);
  // Looks at the last clip alone, so it has to come before anything else that could make a sound,
  // such as confirming.
  CheckEqual("the sound of a stake", audio.LastClipName, audio.ChipClip.Name());
  Capture("Cards: staked");
  CheckEqual("the stake", GetCardStakeText(), kExpectedStake);
  co_await ConfirmRoutine("cards", 1.5);
  co_await CheckChangesRoutine("the talking dealer", &FigureName, Expect::Changing);
}

Routine WinningRoundRoutine() {
  co_await CardRoundCycleRoutine("won round");
  CheckContains("the big card", BigCardName(), kDrawnCard);
  CheckContains("the right pile", Dealer().GetPileBSpriteName(), kRightPileCard);
  CheckEqual("the win", GetCardWinText(), kExpectedWin);
  CheckStartsWith("the message", GetCardPhaseText(), kWonPrefix);
  Check(GetCardHandText().ends_with(kDrawnCard), "the recent cards end with the drawn one", GetCardHandText());
  // The marker and the spot are sampled before collecting, while the win is still waiting.
  co_await CheckChangesRoutine("the collect marker", &CollectMarkerAlpha, Expect::Changing);
  co_await CheckChangesRoutine("the winning spot", &WinningSpotState, Expect::Changing);

  co_await CollectRoutine(2.5);
  Check(GetCardWinText() == kZeroStakeText && GetCardStakeText() == kZeroStakeText,
        "collecting clears the win and the stakes", GetCardStatusLine());
}

Routine LosingRoundRoutine() {
  // A single stake on the left, with no confirm, so the round starts with that stake still
  // pending.
  ClickCardSpot(kLeftKey);
  co_await CardRoundCycleRoutine("lost round");
  Check(!IsCardCollectEnabled(), "a lost round leaves nothing to collect", GetCardStatusLine());
  // The winning spot blinks after a loss too. It is sampled once during the blink and again, four
  // seconds later, when it must hold still.
  co_await CheckChangesRoutine("the winning spot after a loss", &WinningSpotState, Expect::Changing);
  co_await Seconds(4);
  co_await CheckChangesRoutine("the winning spot once the blink is over", &WinningSpotState, Expect::Steady);
}

}  // namespace

Routine CardRoundCycleRoutine(std::string name) {
  // One deadline covers the whole round, and later waits get what remains. If cycling starts after
  // 60 of the 90 seconds, the wait for the deal has less than 30 left.
  const double deadline = Time::Now() + kRoundDeadline;
  const bool cycling = co_await Until([] { return Dealer().IsCycling; }, kRoundDeadline);
  // Only this wait ends the routine. The later ones go on after their time is up and leave it to
  // the checks to show what is wrong.
  if (!cycling) co_return LogFail("The dealer never started to cycle the cards: {}", GetCardStatusLine());
  Log("The card cycle started with {} s left", GetCardCountdownText());
  co_await CheckChangesRoutine("the big card", &BigCardName, Expect::Changing);
  Capture("Cards: cycle " + name);

  // The deal has to be under way before WatchDealRoutine looks, as that stops as soon as nobody is
  // dealing.
  co_await Until(&IsDealerDealing, deadline - Time::Now());
  co_await WatchDealRoutine(name);
  co_await Until([] { return !IsDealerDealing(); }, deadline - Time::Now());
  co_await Seconds(2.5);
  // The winners blink, and the picture should show them lit.
  co_await Until([] { return Required<CardGameView>().AnyWinnerHighlighted(); }, 0.5);
  Capture("Cards: result " + name);
  Log("After the {}: {}; recent cards {}", name, GetCardStatusLine(), GetCardHandText());
}

Routine CardTableScenarioRoutine() {
  co_await OpenTableRoutine(CardCase(), 25, 2);
  Capture("Cards: entry");
  Log("At the card table: {}; recent cards {}", GetCardStatusLine(), GetCardHandText());
  // Done before staking, because the expected stake and win are exact totals.
  co_await CollectLeftoversRoutine();

  Log("Waiting for a round to stake in");
  co_await WaitCardBettingRoutine(30);
  co_await StakeRoutine();
  co_await WinningRoundRoutine();

  Log("Waiting for a second round");
  co_await WaitCardBettingRoutine(25);
  co_await LosingRoundRoutine();

  ClickObject(GetMember(&GameView::BackButton), "back");
  co_await WaitForSceneRoutine(kLobbyScene, 10);
}

}  // namespace baize::runner
