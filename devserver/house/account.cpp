/*
 * Turns a JSON list into accounts, and throws at the first entry that is not sound. ParseAccounts
 * reads each entry with ReadAccount and then looks for a phone that occurs twice; DefaultAccounts
 * does the same with a text that is compiled into the program.
 */
#include "devserver/house/account.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "devserver/house/digits.h"
#include "devserver/house/refusal.h"

namespace baize::house {
namespace {

constexpr std::size_t kPhoneDigits = 8;
constexpr std::string_view kDefaultAccounts =
#include "default_accounts.inc"
    ;

// A missing member makes at() throw, and so does the conversion of a phone that is not a string.
Account ReadAccount(const nlohmann::json& json) {
  const std::string phone = json.at("phone");
  if (phone.size() != kPhoneDigits || !AllDigits(phone)) throw std::runtime_error(phone + " is not eight digits");
  const std::optional<Cents> balance = ToCents(json.at("balance"));
  if (!balance) throw std::runtime_error("The balance of " + phone + " is not an amount of money");
  return {phone, json.at("password"), json.at("pin"), json.at("name"), *balance};
}

}  // namespace

void Account::Withdraw(Cents amount) {
  // The whole balance may go: 500 from 500 leaves 0.
  if (amount > Balance) throw Refusal(kInsufficientBalance, "Your balance is too low for that.");
  Balance -= amount;
}

std::vector<Account> ParseAccounts(std::string_view text) {
  const auto list = nlohmann::json::parse(text);
  if (!list.is_array()) throw std::runtime_error("The accounts must be a list");
  std::vector<Account> accounts;
  for (const auto& json : list) {
    const Account& account = accounts.emplace_back(ReadAccount(json));
    // The new account is already in the list and counts itself, so a repeat shows as 2.
    if (std::ranges::count(accounts, account.Phone, &Account::Phone) > 1) {
      throw std::runtime_error(account.Phone + " is listed twice");
    }
  }
  return accounts;
}

std::vector<Account> DefaultAccounts() { return ParseAccounts(kDefaultAccounts); }

}  // namespace baize::house
