// What the random player does at a table.
#include <algorithm>

#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "runner/input/finders.h"
#include "session/server_clock.h"
#include "sim/faults/random_player.h"
#include "tables/number_digit/number/number_group_button.h"

namespace baize::faults {

// Every move can come at any moment, but those that the table is waiting for come more often.
void RandomPlayer::ActAtTable() {
  // The weights are relative. With bets open, no winnings and a game still in games_, the ten
  // staking moves weigh 200 of 237; with bets closed they weigh 25 of 62. None drops to zero, so
  // moves that come at the wrong time are still made.
  const RoundController& table = *screen_.Table;
  last_game_ = table.GameKey;
  const int staking = table.BetsOpen() ? 8 : 1;
  const int collecting = table.Phase == RoundPhase::AwaitingCollect ? 20 : table.Winnings > 0 ? 4 : 1;
  // A game that Act() was not given this time is one to get away from: leaving and changing
  // accounts then weigh 45 together instead of 3 or 6.
  const bool played_out = std::ranges::count(games_, table.GameKey) == 0;
  const int leaving = table.Phase == RoundPhase::None || played_out ? 15 : table.Winnings > 0 ? 2 : 1;
  MakeOneOf({
      {"chips", 2 * staking, &RandomPlayer::ChooseChip},
      {"runs of presses", 8 * staking, &RandomPlayer::Stake},
      {"holds", 2 * staking, &RandomPlayer::Hold},
      {"holds through the close", staking, &RandomPlayer::HoldThroughTheClose},
      {"groups", 2 * staking, &RandomPlayer::StakeOnGroup},
      {"erasers", staking, &RandomPlayer::Erase},
      {"undos", staking, &RandomPlayer::Undo},
      {"clears", staking, &RandomPlayer::Clear},
      {"rebets", 3 * staking, &RandomPlayer::Rebet},
      {"confirms", 4 * staking, &RandomPlayer::Confirm},
      {"collects", 3 * collecting, &RandomPlayer::Collect},
      {"stray presses", 6, &RandomPlayer::PressAnything},
      {"pauses", 25, &RandomPlayer::Watch},
      {"leaves", 2 * leaving, &RandomPlayer::Leave},
      {"quick changes of account", leaving, &RandomPlayer::ChangeAccounts},
  });
}

Ref<BetTarget> RandomPlayer::SomeTarget() {
  if (screen_.Targets.empty()) return nullptr;
  // Screen::Follow() collects inactive targets too, so hidden ones are drawn again. The choice is
  // kept for Erase().
  do {
    last_target_ = chance_.Pick(screen_.Targets);
  } while (!runner::IsShown(last_target_));
  return last_target_;
}

// The large chips seldom, or the money would soon be gone.
void RandomPlayer::ChooseChip() {
  const GameView::Buttons& chips = screen_.View->ChipButtons;
  const int last = static_cast<int>(chips.size()) - 1;
  // With seven chips, last is 6 and the usual draw covers indexes 0 to 2; one time in six it
  // covers them all.
  Click(chips[chance_.Count(0, chance_.OneIn(6) ? last : last / 3)]);
}

void RandomPlayer::Stake() {
  // Each press draws its own target, and Click() may double it, so a run makes up to twelve
  // clicks.
  for (int presses = chance_.Count(1, 6); presses > 0; --presses) Click(SomeTarget());
}

void RandomPlayer::Hold() {
  const double seconds = chance_.Between(0.3, 2);
  hands_.Hold(SomeTarget(), seconds);
}

// The automatic submission then happens under the player's finger.
void RandomPlayer::HoldThroughTheClose() {
  constexpr double kLongestWaitSeconds = 90;
  const double lead_seconds = chance_.Between(0.1, 2);
  // True at once when the table is gone or its bets are closed. Otherwise it waits for the lead:
  // with 0.5 seconds, the press begins half a second before the close, lasts 1.5 and ends about a
  // second after it. The handle is read from screen_ each time, so a change of scene is noticed.
  const auto is_time = [&] {
    const Ref<RoundController>& table = screen_.Table;
    return !table || !table->BetsOpen() || ServerClock::ServerNowMs() + lead_seconds * 1000 >= table->BetCloseTime();
  };
  if (sim_.RunUntil(is_time, kLongestWaitSeconds)) hands_.Hold(SomeTarget(), lead_seconds + 1);
}

void RandomPlayer::StakeOnGroup() {
  const std::vector<NumberGroupButton*> groups = FindComponents<NumberGroupButton>();
  // Tables without such buttons make this move do nothing.
  if (!groups.empty()) Click(chance_.Pick(groups));
}

void RandomPlayer::Erase() {
  hands_.Click(screen_.View->EraserButton);
  const double seconds = chance_.Pick({0, 0, 1});
  // Goes to the target pressed last, where a stake is likely to lie. Two times in three it is a
  // tap of no length, otherwise a hold of one second.
  hands_.Hold(last_target_, seconds);
}

void RandomPlayer::Undo() { Click(runner::PickButton(screen_.View->GetUndoButtons())); }

void RandomPlayer::Clear() { Click(runner::PickButton(screen_.View->GetClearButtons())); }

// Some players do not stay to see the money arrive, and come straight back to look for it.
void RandomPlayer::Collect() {
  Click(screen_.View->CollectButton);
  // Only winnings that still show after the click are worth running away from; one time in three
  // the player does so.
  if (!screen_.Table || screen_.Table->Winnings <= 0 || !chance_.OneIn(3)) return;
  Pause(2);
  // The table may have closed during the pause, and Leave() needs its view.
  if (screen_.Table) Leave();
  Pause(2);
  OpenTable();
}

// Reaches the tabs, the switches and whatever else only one table has.
void RandomPlayer::PressAnything() {
  if (chance_.OneIn(2)) {
    const Vec2 point{static_cast<float>(chance_.Between(0, kCanvasSize.X)),
                     static_cast<float>(chance_.Between(0, kCanvasSize.Y))};
    return hands_.Hold(point, 0);
  }
  std::vector<Selectable*> controls = FindComponents<Selectable>();
  // Stake() and the holds already press the bet targets, which would crowd the rarer controls out
  // of the draw.
  std::erase_if(controls, [](const Selectable* control) { return control->GetNode().Get<BetTarget>(); });
  Click(chance_.Pick(controls));
}

void RandomPlayer::Watch() { Pause(chance_.OneIn(10) ? 60 : 8); }

}  // namespace baize::faults
