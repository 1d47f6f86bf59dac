// Reads whichever table is open, through what the four tables have in common. Without one, texts are empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/search.h"
#include "runner/probes/object_probes.h"
#include "tables/common/game_view.h"

namespace baize::runner {

// What a stake or a win reads when it is nothing.
inline constexpr std::string_view kZeroStakeText = "0";

GameView* FindActiveView();

// A member of the open view, as in GetMember(&GameView::BackButton) or GetMember(&DigitGameView::Spinner).
// Empty when no view of that kind is open.
template <typename Member, typename View>
Member GetMember(Member View::*member) {
  const View* view = FindComponent<View>();
  return view ? view->*member : Member();
}

// A member that all views have, as in GetMemberOf<CardGameView>(&GameView::WinText). Another table's does not count.
template <typename View, typename Member>
Member GetMemberOf(Member GameView::*member) {
  return GetMember<Member, View>(member);
}

// A component that a scenario cannot go on without. When there is none, the scenario ends with a failed check.
template <typename T>
T& Required() {
  return *Ref<T>(FindComponent<T>());
}

std::string GetViewPhaseText();
// The winnings.
std::string GetViewText();
std::string GetViewStakeText();
std::string GetViewBalanceText();
std::string GetViewTimerText();
// From "45" or "01:05". -1 when the countdown is neither.
int GetViewTimerSeconds();
int ParseCountdown(std::string_view text);

bool PhaseStartsWith(std::string_view prefix);
bool IsViewCollectEnabled();
// The table invites stakes, with at least that many seconds left.
bool IsBetting(int seconds_left);
// As IsBetting, with nothing staked and no winnings waiting.
bool IsFreshBetting(int seconds_left);

// The highlight's alpha while it shows.
std::string GetCollectHighlightState();
std::string GetViewStatusLine();
// The same text for the same pending stakes, in whatever order they were placed.
std::string GetPendingBetKeys();

}  // namespace baize::runner
