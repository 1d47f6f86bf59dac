/*
 * Keeps a numbered history of the house's balances, collected wins and transfers, against which an
 * amount on the client's screen can be checked. After an accepted POST, a top-up or a reset,
 * NoteChanges stamps the present state with the next number. HasHad, Includes and FindTransfer
 * answer from that history, while Business adds the bets that the tables hold to the counts of
 * requests.
 */
#include "sim/faults/books.h"

#include <utility>

#include "session/game_session.h"
#include "session/record_json.h"
#include "session/wire.h"

namespace baize::faults {
namespace {

constexpr house::Cents kDryBelow = house::Whole(50);
// Far apart, so that the one's balance cannot pass for the other's, and the second often cannot afford a stake.
constexpr house::Cents kTopUps[] = {house::Whole(100'000), house::Whole(500)};

constexpr std::pair<std::string_view, const char*> kCountedPosts[] = {
    {kLoginPath, "sign-ins"},
    {kLogoutPath, "sign-outs"},
    {kTransfersPath, "transfers sent"},
    {kAcceptAction, "transfer lists accepted"},
    {kDeclineAction, "transfer lists declined"},
    {kCancelAction, "transfer lists cancelled"},
};

}  // namespace

Books::Books(Simulator& sim) : sim_(sim) {
  for (const house::Account& account : house::DefaultAccounts()) {
    accounts_.push_back(&sim_.House.Accounts().AccountOf(account.Phone));
  }
  player_ = accounts_.front();
  NoteChanges();
}

void Books::Record(const HttpRequest& request, const HttpResponse& reply) {
  if (request.Method != "POST") return;
  if (reply.Status != 200) {
    ++served_["POSTs refused by the house"];
    return;
  }
  for (const auto& [path, name] : kCountedPosts) {
    if (request.Url.ends_with(path)) ++served_[name];
  }
  if (request.Url.ends_with(kLoginPath)) {
    const std::string token = FromJson<LoginResponse>(reply.Body)->Token;
    holders_by_token_[token] = sim_.House.Accounts().Holder(token);
  }
  NoteChanges();
}

void Books::NoteChanges() {
  ++change_;
  for (const house::Account* account : accounts_) {
    // try_emplace keeps the first number, so a balance that comes back later still has its old
    // one.
    first_had_.try_emplace({account, account->Balance}, change_);
    for (const house::Table& table : sim_.House.Tables()) {
      const auto bets = table.BetsOf(account->Phone);
      if (!bets.empty() && bets.back().Collected) collected_by_request_id_.try_emplace(bets.back().RequestId, change_);
    }
  }
  for (const house::Transfer& transfer : sim_.House.Accounts().WaitingTransfers()) {
    // The copy stays after the transfer has left the waiting list, in the state in which it was
    // first seen.
    transfers_.try_emplace(transfer.Id, transfer);
  }
}

void Books::FollowSession() {
  if (GameSession::IsLoggedIn()) player_ = holders_by_token_.at(GameSession::Token());
}

void Books::ForgetThePast() {
  first_had_.clear();
  // The present balances get a number no lower than that of any win noted so far, so Includes then
  // holds for all of those wins.
  NoteChanges();
}

void Books::TopUp() {
  for (std::size_t i = 0; i < std::size(kTopUps); ++i) {
    if (accounts_[i]->Balance < kDryBelow) accounts_[i]->Balance += kTopUps[i];
  }
  NoteChanges();
}

bool Books::HasHad(const house::Account& account, house::Cents balance) const {
  return first_had_.contains({&account, balance});
}

bool Books::Includes(house::Cents balance, const house::Bet& bet) const {
  const auto had = first_had_.find({player_, balance});
  // A win and the balance it leads to are noted under the same number, hence >=. With a win
  // collected at change 7, a balance first had at 7 or 9 includes it, and one first had at 3 does
  // not. Collected is tested before the lookup, because at throws for a bet whose win was never
  // noted.
  return bet.Collected && had != first_had_.end() && had->second >= collected_by_request_id_.at(bet.RequestId);
}

const house::Transfer* Books::FindTransfer(const std::string& id) const {
  const auto found = transfers_.find(id);
  return found == transfers_.end() ? nullptr : &found->second;
}

Tally Books::Business() const {
  Tally business = served_;
  for (const house::Table& table : sim_.House.Tables()) {
    for (const house::Account* account : accounts_) {
      for (const house::Bet& bet : table.BetsOf(account->Phone)) {
        ++business["bets accepted at " + table.Rules().Key];
        if (bet.Collected) ++business["wins collected at " + table.Rules().Key];
      }
    }
  }
  return business;
}

}  // namespace baize::faults
