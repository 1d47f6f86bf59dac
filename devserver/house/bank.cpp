/*
 * Moves money between accounts in two steps. Send takes the amount from the sender at once and
 * leaves it in waiting_; Settle later pays it to the recipient or back to the sender, and removes
 * the transfer. SignIn maps a new token to an account, and Holder finds that account again.
 * Sessions and transfers hold pointers into accounts_, so no account may be added or removed while
 * the bank lives.
 */
#include "devserver/house/bank.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "devserver/house/refusal.h"

namespace baize::house {
namespace {

constexpr char kPhonePrefix[] = "+00";
constexpr int kTokenLength = 40;
constexpr int kTransferIdLength = 16;

}  // namespace

Account& Bank::AccountOf(std::string_view phone) {
  const auto found = std::ranges::find(accounts_, phone, &Account::Phone);
  if (found == accounts_.end()) throw std::out_of_range("No account has the phone " + std::string(phone));
  return *found;
}

std::string Bank::SignIn(std::string_view phone, std::string_view password) {
  Account* account = FindByWirePhone(phone);
  if (!account || account->Password != password) throw Refusal(kUnauthorized, "Wrong phone number or password.");
  return sessions_.emplace(dice_.Hex(kTokenLength), account).first->first;
}

Account* Bank::Holder(std::string_view token) const {
  const auto found = sessions_.find(token);
  return found == sessions_.end() ? nullptr : found->second;
}

const Transfer& Bank::Send(Account& sender, std::string_view phone, Cents amount, std::string_view pin,
                           std::int64_t now_ms) {
  if (pin != sender.Pin) throw Refusal(kWrongPin, "That PIN is not right.");
  Account* recipient = FindByWirePhone(phone);
  if (!recipient) throw Refusal(kUnknownRecipient, "No player has that phone number.");
  if (recipient == &sender) throw Refusal(kInvalidRequest, "You cannot send money to yourself.");
  // Comes after the other checks, and throws before it changes the balance, so a refused transfer
  // leaves no trace.
  sender.Withdraw(amount);
  // The reference that is returned holds only until waiting_ changes again.
  return *waiting_.insert(waiting_.begin(), {dice_.Hex(kTransferIdLength), &sender, recipient, amount, now_ms});
}

Cents Bank::Settle(const Account& player, TransferAction action, const std::vector<std::string>& ids) {
  if (ids.empty()) throw Refusal(kInvalidRequest, "Select a transfer first.");
  const std::set<std::string> chosen(ids.begin(), ids.end());
  const auto is_chosen = [&](const Transfer& transfer) {
    // Only the sender may cancel, and only the recipient may accept or decline.
    const Account* entitled = action == TransferAction::Cancel ? transfer.Sender : transfer.Recipient;
    return entitled == &player && chosen.contains(transfer.Id);
  };
  // An unknown id makes the numbers differ, and so does one that this player may not settle. An id
  // given twice does too: one transfer is counted against 2 ids, and the whole request is refused.
  if (std::ranges::count_if(waiting_, is_chosen) != std::ssize(ids)) {
    throw Refusal(kInvalidRequest, "One of those transfers is no longer waiting. Reload the list and try again.");
  }

  // Decline and Cancel both give the money back to the sender.
  Cents sum = 0;
  for (const Transfer& transfer : waiting_) {
    if (!is_chosen(transfer)) continue;
    (action == TransferAction::Accept ? transfer.Recipient : transfer.Sender)->Balance += transfer.Amount;
    sum += transfer.Amount;
  }
  std::erase_if(waiting_, is_chosen);
  return sum;
}

Account* Bank::FindByWirePhone(std::string_view phone) {
  for (Account& account : accounts_) {
    if (kPhonePrefix + account.Phone == phone) return &account;
  }
  return nullptr;
}

}  // namespace baize::house
