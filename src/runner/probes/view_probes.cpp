/*
 * Reads the open table through members that its view shares with the other tables. The text
 * getters are the base: the countdown, phase and betting predicates are worked out from the
 * displayed strings, not from the game's internal state. Without a view the strings are empty, so
 * the predicates built on them come out false.
 */
#include "runner/probes/view_probes.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "runner/input/finders.h"
#include "runner/output.h"
#include "session/text_format.h"
#include "tables/common/amount_label.h"
#include "tables/common/bet_board.h"
#include "tables/common/table_texts.h"

namespace baize::runner {

GameView* FindActiveView() { return FindComponent<GameView>(); }

std::string GetViewPhaseText() { return TextOf(GetMember(&GameView::MessageText)); }
std::string GetViewText() { return TextOf(GetMember(&GameView::WinText)); }
std::string GetViewStakeText() { return TextOf(GetMember(&GameView::StakeText)); }
std::string GetViewBalanceText() { return TextOf(GetMember(&AmountLabel::Text)); }
std::string GetViewTimerText() { return std::string(Trim(TextOf(GetMember(&GameView::TimerText)))); }
int GetViewTimerSeconds() { return ParseCountdown(GetViewTimerText()); }

// "01:05" gives 1 * 60 + 5 = 65, and "45", having no colon, is taken as seconds. Parts after the
// second are ignored.
int ParseCountdown(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() < 2) return ParseInt(text).value_or(-1);
  const std::optional<int> minutes = ParseInt(parts[0]);
  const std::optional<int> seconds = ParseInt(parts[1]);
  return minutes && seconds ? *minutes * 60 + *seconds : -1;
}

bool PhaseStartsWith(std::string_view prefix) { return GetViewPhaseText().starts_with(prefix); }

bool IsViewCollectEnabled() { return IsInteractable(GetMember(&GameView::CollectButton)); }

// An unreadable countdown is -1 and so fails for a seconds_left of zero or more, whatever the
// message says.
bool IsBetting(int seconds_left) {
  return GetViewTimerSeconds() >= seconds_left &&
         (PhaseStartsWith(kOpenBettingPrefix) || PhaseStartsWith(kBettingPromptPrefix));
}

bool IsFreshBetting(int seconds_left) {
  return IsBetting(seconds_left) && !IsViewCollectEnabled() && GetViewStakeText() == kZeroStakeText;
}

// Without a marker the result is "(none)"; a marker that is switched off or has no Image gives
// "off"; otherwise it is the alpha, such as "0.50".
std::string GetCollectHighlightState() {
  const Ref<Node> marker = GetMember(&GameView::WinnerMarker);
  if (!marker) return kNoneMarker;
  const Image* image = marker->Get<Image>();
  return image && marker->IsActiveSelf() ? AlphaOf(image) : kInactiveMarker;
}

std::string GetViewStatusLine() {
  return fmt::format("countdown {}, balance {}, win {}, stake {}, \"{}\"", GetViewTimerText(), GetViewBalanceText(),
                     GetViewText(), GetViewStakeText(), GetViewPhaseText());
}

std::string GetPendingBetKeys() {
  const BetBoard* board = FindComponent<BetBoard>();
  if (!board) return kNoneMarker;
  std::vector<std::string> stakes;
  for (const BetEntry& entry : board->GetPendingEntries()) {
    // A stake covering keys 1 and 2 starts with "1-2=", followed by its amount.
    stakes.push_back(Join(entry.Keys, "-") + "=" + TextFormat::FormatNumber(entry.Amount));
  }
  // Plain text order, in which "10=" comes before "2=". It need not be numeric, only the same for
  // the same stakes.
  std::ranges::sort(stakes);
  return ListOf(stakes);
}

}  // namespace baize::runner
