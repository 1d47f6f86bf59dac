// A player's account, and the file that lists the accounts a server starts with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/house/money.h"

namespace baize::house {

struct Account {
  // The eight digits, without the prefix.
  std::string Phone;
  std::string Password;
  std::string Pin;
  std::string Name;
  Cents Balance = 0;

  // Throws a Refusal when the balance is too low.
  void Withdraw(Cents amount);
};

// Throws when the text is not a list of sound accounts.
std::vector<Account> ParseAccounts(std::string_view text);
// Those of devserver/accounts.json.
std::vector<Account> DefaultAccounts();

}  // namespace baize::house
