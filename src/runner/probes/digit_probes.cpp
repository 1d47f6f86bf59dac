/*
 * Reads the digit table, clicks its keys and checks the table on entry. The readers look their
 * objects up afresh on each call and hold nothing between calls. The entry routine takes a status
 * on the first frame, watches the emblem if the round leaves time for it, and then checks the
 * history and the countdown after a pause.
 */
#include "runner/probes/digit_probes.h"

#include "engine/core/strings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "tables/number_digit/digit/digit_round_controller.h"

namespace baize::runner {
namespace {

constexpr double kBettingDeadline = 80;
constexpr double kCountdownDeadline = 75;
// With less left of the round, the wheel may start while the emblem is watched.
constexpr int kRestingSeconds = 5;

std::string DigitText(Ref<Text> GameView::*member) { return TextOf(GetMemberOf<DigitGameView>(member)); }

}  // namespace

std::string GetDigitTimerText() { return std::string(Trim(DigitText(&GameView::TimerText))); }
std::string GetDigitPhaseText() { return DigitText(&GameView::MessageText); }
std::string GetDigitStakeText() { return DigitText(&GameView::StakeText); }
std::string GetDigitWinText() { return DigitText(&GameView::WinText); }
// The balance reader is not tied to one table, so the digit view is looked for first.
std::string GetDigitBalanceText() { return FindComponent<DigitGameView>() ? GetViewBalanceText() : ""; }
bool IsDigitCollectEnabled() { return IsInteractable(GetMemberOf<DigitGameView>(&GameView::CollectButton)); }

std::string GetDigitSpinnerSprite() {
  const auto spinner = GetMember(&DigitGameView::Spinner);
  return spinner ? SpriteNameOf(spinner->Image) : kNoneMarker;
}

// The count tells two plays of the same clip apart: "(effect 3)" becomes "(effect 4)" though the
// name stays the same.
std::string GetDigitSoundText() {
  const auto* audio = FindComponent<DigitGameAudio>();
  return audio ? fmt::format("{} (effect {})", audio->LastClipName, audio->PlayCount) : kNoneMarker;
}

std::string GetDigitStatusLine() {
  return fmt::format("countdown {}, balance {}, win {}, stake {}, {}, \"{}\"", GetDigitTimerText(),
                     GetDigitBalanceText(), GetDigitWinText(), GetDigitStakeText(), GetDigitSpinnerSprite(),
                     GetDigitPhaseText());
}

std::size_t GetDigitHistoryCount() {
  const Ref<Node> rows = GetMember(&ResultHistoryList::Container);
  return rows ? rows->Children().size() : 0;
}

Node* GetFirstDigitHistoryRow() {
  // A count above zero proves that the list, its container and a first child exist, so the rest of
  // the line needs no checks of its own.
  return GetDigitHistoryCount() > 0 ? Required<ResultHistoryList>().Container->Children().front().get() : nullptr;
}

// Skips empty slots and returns the first key with that id. The pointer does not own the key.
DigitBetKey* FindDigitKey(std::string_view id) {
  for (const auto& key : GetMember(&DigitGameView::Keys)) {
    if (key && key->Id == id) return key.Get();
  }
  return nullptr;
}

std::string GetDigitKeyText(std::string_view id) {
  const DigitBetKey* key = FindDigitKey(id);
  return key ? TextOf(key->Label) : "";
}

std::string GetDigitKeySprite(std::string_view id) {
  const DigitBetKey* key = FindDigitKey(id);
  return key ? SpriteNameOf(key->Image) : kNoneMarker;
}

void ClickDigitKey(std::string_view id) {
  const DigitBetKey* key = FindDigitKey(id);
  if (!key) return LogFail("The digit table has no key {}", id);
  ClickObject(key->Button, fmt::format("digit key {}", id));
}

Routine EnterDigitGameRoutine(std::string label) {
  // The result is not used. If the table never opened, the checks on the history and the countdown
  // below fail instead.
  co_await ArriveAtTableRoutine(DigitCase(), 20);
  // Status and sprite are taken before any further wait, so that they describe the table's first
  // frame.
  const std::string first_status = GetDigitStatusLine();
  const std::string first_frame = GetDigitSpinnerSprite();
  Capture("Digits: entry " + label);
  // An empty optional compares as less than any number, so an unreadable countdown skips the
  // emblem check, as does a countdown of 4. With 5 it runs, unless the phase text shows a reveal.
  if (ParseInt(GetDigitTimerText()) >= kRestingSeconds && !PhaseStartsWith(kRevealingPrefix)) {
    co_await CheckChangesRoutine(label + ": the emblem", &GetDigitSpinnerSprite, Expect::Steady);
    // The watch above only sees changes from its own start. Comparing with the first frame also
    // catches an emblem that changed before that and then stood still.
    CheckEqual(label + ": the emblem", GetDigitSpinnerSprite(), first_frame);
  }

  // Counted before the pause, so results that only show up during the two seconds do not help the
  // check below.
  const std::size_t results = GetDigitHistoryCount();
  co_await Seconds(2);
  Log("{}: entered with {}; {} results; now {}", label, first_status, results, GetDigitStatusLine());
  Check(results > 0, label + ": the history shows results");
  Check(ParseInt(GetDigitTimerText()).has_value(), label + ": the countdown shows", GetDigitTimerText());
}

// Hands back the shared wait as it is, without being a coroutine itself. The status function lets
// that wait ask for the table's state at the time it needs it.
Routine WaitDigitBettingRoutine(int seconds_left) {
  return WaitFreshBettingRoutine(seconds_left, kBettingDeadline, &GetDigitStatusLine);
}

Routine WaitDigitCountdownEqualsRoutine(int seconds_left) {
  return WaitTimerEqualsRoutine(seconds_left, kCountdownDeadline);
}

}  // namespace baize::runner
