#include "sim/faults/promises/own_account.h"
#include "session/game_session.h"
#include "session/game_state_cache.h"

#include <algorithm>

#include "screens/transfers/transfer_requests_panel.h"
#include "sim/faults/promises/broken_promise.h"

namespace baize::faults {

void OwnAccount::Check() {
  // A screen that finds nobody signed in shows no figures on its way to the login screen.
  const std::optional<house::Cents> balance = screen_.Balance();
  if (!balance) return;
  CheckBalance(*balance);
  if (!screen_.Lobby) return;
  CheckLobby();
  CheckCache();
}

void OwnAccount::CheckBalance(house::Cents shown) {
  if (books_.HasHad(books_.Player(), shown)) {
    last_true_balance_ = shown;
  } else if (!IsCountingIn(shown)) {
    throw BrokenPromise(Promise::OnceAndOwn, "{} is shown a balance of {}, which is {}", books_.Player().Name,
                        house::ToAmount(shown),
                        books_.HasHad(books_.OtherPlayer(), shown) ? "the other account's" : "nobody's");
  }
}

// While winnings pour in, the figure is on its way from one true balance to another.
bool OwnAccount::IsCountingIn(house::Cents shown) const {
  if (!screen_.Table || screen_.Table->Winnings <= 0) return false;
  const house::Cents goal = InCents(screen_.Table->Balance);
  const auto [low, high] = std::minmax(last_true_balance_, goal);
  return books_.HasHad(books_.Player(), goal) && low <= shown && shown <= high;
}

void OwnAccount::CheckLobby() const {
  const house::Account& player = books_.Player();
  const std::string& name = screen_.Lobby->NameText->Content;
  if (name != player.Name) throw BrokenPromise(Promise::OnceAndOwn, "{} is greeted as {}", player.Name, name);

  const auto check_list = [&](const TransferRequestsPanel::Rows& rows, house::Account* house::Transfer::*party) {
    for (const Ref<TransferRequestRow>& row : rows) {
      const house::Transfer* transfer = books_.FindTransfer(row->Id());
      if (transfer && transfer->*party == &player) continue;
      throw BrokenPromise(Promise::OnceAndOwn, "{} is shown the transfer \"{}\"", player.Name,
                          row->CaptionText->Content);
    }
  };
  check_list(screen_.Lobby->RecordsPanel->FirstRows, &house::Transfer::Recipient);
  check_list(screen_.Lobby->RecordsPanel->SecondRows, &house::Transfer::Sender);
}

// The cached state is the first thing that the next table shows, so it need not be seen there to be a leak.
void OwnAccount::CheckCache() const {
  for (const GameConfig& game : GameSession::Games()) {
    const auto state = GameStateCache::GetCached(game.Id);
    if (!state || books_.HasHad(books_.Player(), InCents(state->Balance))) continue;
    throw BrokenPromise(Promise::OnceAndOwn, "the {} state that is cached for {} is somebody else's", game.Key,
                        books_.Player().Name);
  }
}

}  // namespace baize::faults
