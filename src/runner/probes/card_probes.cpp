/*
 * Looks up parts of the open card table by type or by view member, and turns them into texts,
 * numbers and flags. The readers keep no state, so each call shows the table as it is at that
 * moment. The status line joins several of them, and the betting wait takes it as a function.
 */
#include "runner/probes/card_probes.h"

#include "engine/core/strings.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "tables/roulette_card/card/card_bet_board.h"
#include "tables/roulette_card/card/card_game_view.h"
#include "tables/roulette_card/card/card_hand_view.h"

namespace baize::runner {
namespace {

constexpr double kBettingDeadline = 120;

}  // namespace

std::string GetCardCountdownText() {
  return std::string(Trim(TextOf(GetMemberOf<CardGameView>(&GameView::TimerText))));
}

// A countdown that reads "12" gives 12. The -1 lies below any real countdown, so a comparison such
// as "at least 5" fails on it.
int GetCardCountdownSeconds() { return ParseInt(GetCardCountdownText()).value_or(-1); }

std::string GetCardPhaseText() { return TextOf(GetMemberOf<CardGameView>(&GameView::MessageText)); }

std::string GetCardStakeText() { return TextOf(GetMemberOf<CardGameView>(&GameView::StakeText)); }

std::string GetCardWinText() { return TextOf(GetMemberOf<CardGameView>(&GameView::WinText)); }

bool IsCardCollectEnabled() { return IsInteractable(GetMemberOf<CardGameView>(&GameView::CollectButton)); }

std::string GetCardHandText() {
  const CardHandView* hand = FindComponent<CardHandView>();
  return hand ? hand->DescribeShownCards() : "";
}

// Pile A is reported as the left one and pile B as the right one.
std::string GetDealerSpriteNames() {
  const auto dealer = GetMember(&CardGameView::Dealer);
  if (!dealer) return "";
  return fmt::format("card [{}], left [{}], right [{}]", dealer->GetCardSpriteName(), dealer->GetPileASpriteName(),
                     dealer->GetPileBSpriteName());
}

// False also when there is no dealer, so it does not prove that the table is open.
bool IsDealerDealing() {
  const auto dealer = GetMember(&CardGameView::Dealer);
  return dealer && dealer->IsDealing;
}

std::string GetCardStatusLine() {
  return fmt::format("countdown {}, win {}, stake {}, {}, \"{}\"", GetCardCountdownText(), GetCardWinText(),
                     GetCardStakeText(), GetDealerSpriteNames(), GetCardPhaseText());
}

void ClickCardSpot(std::string_view key) {
  const CardBetBoard* board = FindComponent<CardBetBoard>();
  const CardBetSpot* spot = board ? board->GetSpot(key) : nullptr;
  // A missing board and an unknown key both end here, with the same message.
  if (!spot) return LogFail("The card table has no spot {}", key);
  ClickObject(spot, fmt::format("card spot {}", key));
}

Routine WaitCardBettingRoutine(int seconds_left) {
  // The status is passed as a function, so its text is made when it is called and not when the
  // wait begins.
  return WaitFreshBettingRoutine(seconds_left, kBettingDeadline, &GetCardStatusLine);
}

}  // namespace baize::runner
