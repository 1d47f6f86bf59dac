/*
 * Gives the checks and the random player one view of the current scene. Follow() looks its parts
 * up once, and the readers then take the figures from the texts at each call, in whole cents.
 */
#include "sim/faults/screen.h"

#include <cmath>
#include <string>

#include "engine/core/strings.h"
#include "engine/scene/search.h"

namespace baize::faults {
namespace {

std::optional<house::Cents> Read(const Text& text) {
  std::string figure = text.Content;
  // "1,234.50" loses its comma and gives 123450 cents; a text that is no number gives nothing.
  std::erase(figure, ',');
  const std::optional<double> amount = ParseDouble(figure);
  return amount ? std::optional(InCents(*amount)) : std::nullopt;
}

}  // namespace

// Rounds, because 0.29 * 100 falls just below 29 and would be cut to 28.
house::Cents InCents(double amount) { return std::llround(amount * 100); }

void Screen::Follow() {
  // Relies on the handles turning empty when their scene goes. While none of the three exists,
  // each call searches again and raises Visit, so Visit tells scenes apart but does not count
  // them.
  if (Login || Lobby || Table) return;
  const std::vector<BetTarget*> targets = FindComponents<BetTarget>(Search::IncludeInactive);
  *this = {FindComponent<LoginScreen>(),
           FindComponent<LobbyScreen>(),
           FindComponent<RoundController>(),
           FindComponent<GameView>(),
           FindComponent<BetBoard>(),
           {targets.begin(), targets.end()},
           Visit + 1};
}

std::optional<house::Cents> Screen::Balance() const {
  if (Lobby) return Read(*Lobby->BalanceText);
  const auto free = Table ? Read(*Table->BalanceLabel->Text) : std::nullopt;
  // A label of 80.00 with 20.00 pending gives 10000 cents.
  return free ? std::optional(*free + InCents(Board->PendingTotal())) : std::nullopt;
}

// Needs a table whose text is a number, as value() throws otherwise.
house::Cents Screen::Winnings() const { return Read(*View->WinText).value(); }

house::Cents Screen::StakeTotal() const { return Read(*View->StakeText).value(); }

}  // namespace baize::faults
