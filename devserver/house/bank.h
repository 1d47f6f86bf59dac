// The accounts, who is signed in to them, and the money that is on its way between them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/account.h"
#include "devserver/house/dice.h"

namespace baize::house {

struct Transfer {
  std::string Id;
  Account* Sender = nullptr;
  Account* Recipient = nullptr;
  Cents Amount = 0;
  std::int64_t SentMs = 0;
};

enum class TransferAction { Accept, Decline, Cancel };

class Bank {
 public:
  Bank(std::vector<Account> accounts, Dice dice) : accounts_(std::move(accounts)), dice_(dice) {}
  Bank(const Bank&) = delete;
  Bank& operator=(const Bank&) = delete;

  // By its eight digits; throws when there is none. The operations below take phones as they travel, with the prefix.
  Account& AccountOf(std::string_view phone);

  // Returns a new token.
  std::string SignIn(std::string_view phone, std::string_view password);
  void SignOut(const std::string& token) { sessions_.erase(token); }
  void SignOutEveryone() { sessions_.clear(); }
  // Null for a dead token.
  Account* Holder(std::string_view token) const;

  const Transfer& Send(Account& sender, std::string_view phone, Cents amount, std::string_view pin,
                       std::int64_t now_ms);
  // Settles all of the transfers or none, and returns their sum.
  Cents Settle(const Account& player, TransferAction action, const std::vector<std::string>& ids);
  // Newest first.
  const std::vector<Transfer>& WaitingTransfers() const { return waiting_; }

 private:
  Account* FindByWirePhone(std::string_view phone);

  std::vector<Account> accounts_;
  Dice dice_;
  std::map<std::string, Account*, std::less<>> sessions_;
  std::vector<Transfer> waiting_;
};

}  // namespace baize::house
