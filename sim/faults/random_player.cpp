// The player's habits, and what the player does away from the tables. The rest is in random_table_play.cpp.
#include "sim/faults/random_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "screens/transfers/transfer_form.h"
#include "screens/transfers/transfer_requests_panel.h"
#include "sim/faults/errands.h"

namespace baize::faults {

RandomPlayer::RandomPlayer(Simulator& sim, Hands& hands, const Screen& screen, const Books& books, Chance chance)
    : sim_(sim), hands_(hands), screen_(screen), books_(books), chance_(chance) {}

// At most one screen decides the move. While the client starts and shows none of the three, the
// player only lets time pass.
void RandomPlayer::Act(const std::vector<std::string>& games) {
  games_ = games;
  if (screen_.Table) {
    ActAtTable();
  } else if (screen_.Lobby) {
    ActInLobby();
  } else if (screen_.Login) {
    SignIn();
  }
  sim_.RunFrames();
  // Pick() sets the upper limit and Pause() draws from zero up to it, so the next move may come at
  // once or after replies have landed.
  Pause(chance_.Pick({0.1, 0.5, 2.0}));
}

void RandomPlayer::MakeOneOf(std::initializer_list<Move> moves) {
  int total = 0;
  for (const Move& move : moves) total += move.Weight;
  int lot = chance_.Count(1, total);
  // Takes each weight off the lot until nothing is left of it. In the lobby the weights add up to
  // 38: a lot of 23 loses 20 to the tiles and 6 to the transfer forms, which makes -3 and picks
  // the forms. The predicate changes the lot, so the moves must be tried in order.
  const Move& move = *std::ranges::find_if(moves, [&](const Move& each) { return (lot -= each.Weight) <= 0; });
  ++moves_[move.Name];
  (this->*move.Make)();
}

void RandomPlayer::Click(Ref<const Component> control) {
  hands_.Click(control);
  if (chance_.OneIn(5)) hands_.Click(control);
}

void RandomPlayer::Pause(double longest_seconds) { sim_.RunSeconds(chance_.Between(0, longest_seconds)); }

void RandomPlayer::SignIn() {
  // Three times in four this takes the books' other player, so a login mostly changes the account.
  // The wait below may run out while the login is still busy, and the next move then meets it half
  // done.
  faults::SignIn(hands_, screen_, chance_.OneIn(4) ? books_.Player() : books_.OtherPlayer());
  (void)sim_.RunUntil([this] { return !screen_.Login || !screen_.Login->Busy; }, chance_.Between(0, 20));
}

void RandomPlayer::ActInLobby() {
  CloseDialogs(hands_, screen_);
  // The moves below use screen_.Lobby without a test, so it must still be there once the dialogs
  // are closed.
  if (!screen_.Lobby) return;
  MakeOneOf({
      {"tiles", 20, &RandomPlayer::OpenTable},
      {"transfer forms", 6, &RandomPlayer::SendMoney},
      {"transfer lists", 6, &RandomPlayer::SettleTransfers},
      {"refreshes", 2, &RandomPlayer::Refresh},
      {"sign-outs", 3, &RandomPlayer::SignOut},
      {"restarts", 1, &RandomPlayer::Restart},
  });
}

// Mostly the last one again, because that is where something may be left over.
void RandomPlayer::OpenTable() {
  // A last game that is not among games_, or none yet, forces a new draw.
  if (chance_.OneIn(3) || std::ranges::count(games_, last_game_) == 0) last_game_ = chance_.Pick(games_);
  faults::OpenTable(hands_, screen_, last_game_);
}

void RandomPlayer::SendMoney() {
  // The handles are taken before the first click, because screen_.Lobby may be empty once frames
  // have run. The form is tested again before each field for the same reason.
  const Ref<TransferForm> form = screen_.Lobby->SendForm;
  const Ref<Button> send = screen_.Lobby->FormSubmitButton;
  const std::string amount = fmt::format("{:.2f}", chance_.Between(0, 400));
  hands_.Click(screen_.Lobby->ImageButtons[LobbyScreen::kSendMoneyButton]);
  if (form) hands_.Fill(form->RecipientField, books_.OtherPlayer().Phone);
  if (form) hands_.Fill(form->PinField, (chance_.OneIn(10) ? books_.OtherPlayer() : books_.Player()).Pin);
  if (form) hands_.Fill(form->AmountField, amount);
  // Only the submission goes through Click() and may be doubled, which puts the rule of single
  // POSTs to the test.
  Click(send);
}

void RandomPlayer::SettleTransfers() {
  const Ref<TransferRequestsPanel> panel = screen_.Lobby->RecordsPanel;
  hands_.Click(screen_.Lobby->OpenSecondPanelButton);
  Pause(2);
  if (!panel) return;
  const bool incoming = !chance_.OneIn(3);
  const Ref<Button> answer = chance_.OneIn(3) ? panel->FirstListActionBButton : panel->FirstListActionAButton;
  const Ref<Button> action = incoming ? answer : panel->SecondListActionButton;
  const TransferRequestsPanel::Rows& rows = incoming ? panel->FirstRows : panel->SecondRows;
  // An empty list always gets its select-all, and the action is then clicked with no row to act
  // on.
  if (!rows.empty() && chance_.OneIn(2)) {
    hands_.Click(rows.front());
  } else {
    hands_.Click(incoming ? panel->FirstSelectAll : panel->SecondSelectAll);
  }
  Click(action);
}

void RandomPlayer::Refresh() { Click(screen_.Lobby->ImageButtons[LobbyScreen::kRefreshButton]); }

void RandomPlayer::SignOut() { Click(screen_.Lobby->ImageButtons[LobbyScreen::kSignOutButton]); }

// As fast as it can be done, so that replies meant for the one account arrive under the other.
void RandomPlayer::ChangeAccounts() {
  constexpr double kPatienceSeconds = 5;
  Leave();
  if (screen_.Lobby) SignOut();
  // Without a lobby right after leaving, nobody signs out, and the move ends here unless the login
  // screen comes up in time.
  if (!sim_.RunUntil([this] { return static_cast<bool>(screen_.Login); }, kPatienceSeconds)) return;
  SignIn();
  Pause(4);
  // Goes straight back to the same game, without the draw in OpenTable().
  faults::OpenTable(hands_, screen_, last_game_);
}

}  // namespace baize::faults
