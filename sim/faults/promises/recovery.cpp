#include "sim/faults/promises/recovery.h"

#include "engine/scene/scenes.h"
#include "session/game_session.h"
#include "sim/faults/errands.h"
#include "sim/faults/promises/broken_promise.h"

namespace baize::faults {
namespace {

// Ample for a scene to load and for its requests to be answered.
constexpr double kSettleSeconds = 1;
// The start-up screen, a click that meets a submission, leaving, and signing in again after a 401.
constexpr int kMostStepsToLobby = 6;
constexpr double kTwoRoundsSeconds = 180;
// A little longer than the lobby passes its requests for the games' states on to the tables.
constexpr double kPrefetchesStaleSeconds = 3.5;
// Far longer than a spin or a deal, the wait for its payout and the pause after it.
constexpr double kLongestRevealSeconds = 30;

}  // namespace

void Recovery::Check(std::string game) {
  if (screen_.Table) {
    game = screen_.Table->GameKey;
    ExpectTableToGoOn();
  }
  if (!screen_.Table) {
    // A lobby that was open through the storm may hold states that it asked for before the last late requests landed,
    // and for a few seconds it hands them to a table as fresh. No client can know better; one that waits asks anew.
    if (screen_.Lobby) sim_.RunSeconds(kPrefetchesStaleSeconds);
    ReachLobby();
    Enter(game);
    // A session that the storm has ended leads to the login screen instead.
    if (screen_.Table) ExpectTableToAgree(game);
  }
  ReachLobby();
  ExpectEqual("the lobby's balance", screen_.Balance().value(), books_.Player().Balance);

  Enter(game);
  ExpectTableToAgree(game);
}

void Recovery::ExpectTableToAgree(std::string_view game) const {
  if (!screen_.Table || screen_.Table->Phase == RoundPhase::None) {
    throw BrokenPromise(Promise::Recovery, "the {} table does not open", game);
  }
  // The house books a win as its round ends, and the table counts it in only as the reveal ends.
  const auto revealing = [this] { return screen_.Table && screen_.Table->Phase == RoundPhase::Revealing; };
  if (!sim_.RunUntil([&] { return !revealing(); }, kLongestRevealSeconds)) {
    throw BrokenPromise(Promise::Recovery, "the {} table is stuck revealing", game);
  }
  if (!screen_.Table) throw BrokenPromise(Promise::Recovery, "the {} table closed during its reveal", game);
  ExpectEqual("the table's balance", screen_.Balance().value(), books_.Player().Balance);
  ExpectEqual("the table's win", screen_.Winnings(), books_.TableOf(game).WinningsOf(books_.Player().Phone));
}

// More than is promised: a table that has opened, for a session that is alive, finds its way back without being left.
void Recovery::ExpectTableToGoOn() {
  if (screen_.Table->Phase == RoundPhase::None || !sim_.House.Accounts().Holder(GameSession::Token())) return;
  const auto goes_on = [this] {
    return screen_.Table->Winnings > 0 ? screen_.View->CollectButton->IsInteractable() : screen_.Table->BetsOpen();
  };
  if (sim_.RunUntil(goes_on, kTwoRoundsSeconds)) return;
  throw BrokenPromise(Promise::Recovery, "the {} table is stuck at \"{}\"", screen_.Table->GameKey,
                      screen_.View->MessageText->Content);
}

void Recovery::ReachLobby() {
  for (int step = 0; step < kMostStepsToLobby && !screen_.Lobby; ++step) {
    if (screen_.Login) SignIn(hands_, screen_, books_.Player());
    if (screen_.Table) hands_.Click(screen_.View->BackButton);
    sim_.RunSeconds(kSettleSeconds);
  }
  if (!screen_.Lobby) throw BrokenPromise(Promise::Recovery, "the player cannot leave {}", Scenes::ActiveName());
}

void Recovery::Enter(std::string_view game) {
  // A round that ended just then would put the house ahead of the table for as long as the reveal takes.
  const std::int64_t left_ms = books_.TableOf(game).CurrentRound().EndMs - sim_.House.NowMs();
  if (left_ms < 2 * kSettleSeconds * 1000) sim_.RunSeconds(2 * kSettleSeconds);
  OpenTable(hands_, screen_, game);
  sim_.RunSeconds(kSettleSeconds);
}

void Recovery::ExpectEqual(std::string_view what, house::Cents shown, house::Cents booked) const {
  if (shown == booked) return;
  throw BrokenPromise(Promise::Recovery, "{} is {}, and the house has {} for {}", what, house::ToAmount(shown),
                      house::ToAmount(booked), books_.Player().Name);
}

}  // namespace baize::faults
