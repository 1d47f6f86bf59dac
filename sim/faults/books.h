// The house's books as the promises need them: whose session the client holds, and what each account has been.
// A screen may lag behind the house, so an amount is held against the past as well as the present.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/faults/tally.h"
#include "sim/simulator.h"

namespace baize::faults {

class Books {
 public:
  explicit Books(Simulator& sim);

  // Notes what the house did about a request.
  void Record(const HttpRequest& request, const HttpResponse& reply);
  // Notes a new sign-in of the client. Call it after every frame.
  void FollowSession();
  // For when the client has caught up with the house: from here on, nothing older is an excuse.
  void ForgetThePast();
  // Pays into the accounts that have run dry, so that the play goes on.
  void TopUp();

  const std::vector<house::Account*>& Accounts() const { return accounts_; }
  // The account that the client was last signed in to; before the first sign-in, the first.
  const house::Account& Player() const { return *player_; }
  const house::Account& OtherPlayer() const { return *accounts_[player_ == accounts_[0] ? 1 : 0]; }
  house::Table& TableOf(std::string_view game) const { return sim_.House.TableOf(game); }

  bool HasHad(const house::Account& account, house::Cents balance) const;
  // Whether the player had this balance only after the bet's win had been paid into it.
  bool Includes(house::Cents balance, const house::Bet& bet) const;
  // Null for a transfer that was never made.
  const house::Transfer* FindTransfer(const std::string& id) const;

  // What the house has accepted and paid.
  Tally Business() const;

 private:
  void NoteChanges();

  Simulator& sim_;
  std::vector<house::Account*> accounts_;
  const house::Account* player_ = nullptr;
  std::map<std::string, const house::Account*> holders_by_token_;
  std::map<std::string, house::Transfer> transfers_;
  Tally served_;

  // Changes are numbered. These say with which one an account first had a balance, and a bet's win was collected.
  int change_ = 0;
  std::map<std::pair<const house::Account*, house::Cents>, int> first_had_;
  std::map<std::string, int> collected_by_request_id_;
};

}  // namespace baize::faults
