/*
 * Keeps two maps of amounts by key, pending and confirmed, and groups of recent pending stakes for
 * undo. AddStake feeds the pending map and the groups together, and Undo and RemoveStake take from
 * both. ConfirmPending adds the pending amounts to the confirmed ones and drops the groups, so an
 * accepted stake can't be undone.
 */
#include "tables/common/stake_ledger.h"

#include <cmath>

namespace baize {
namespace {

float AmountOf(const StakeLedger::Amounts& amounts, std::string_view key) {
  const auto found = amounts.find(key);
  return found == amounts.end() ? 0 : found->second;
}

float TotalOf(const StakeLedger::Amounts& amounts) {
  double total = 0;
  for (const auto& [key, amount] : amounts) total += amount;
  return static_cast<float>(total);
}

}  // namespace

double StakeLedger::RoundForServer(float amount) { return std::nearbyint(static_cast<double>(amount) * 100) / 100; }

float StakeLedger::PendingOf(std::string_view key) const { return AmountOf(pending_, key); }

float StakeLedger::StakeOf(std::string_view key) const { return AmountOf(confirmed_, key) + PendingOf(key); }

float StakeLedger::PendingTotal() const { return TotalOf(pending_); }

float StakeLedger::ConfirmedTotal() const { return TotalOf(confirmed_); }

void StakeLedger::AddStake(const Stake& stake, UndoStep step) {
  pending_[stake.Key] += stake.Amount;
  RecordUndo(stake, step);
}

void StakeLedger::RecordUndo(const Stake& stake, UndoStep step) {
  // Same with no group to join starts the first one.
  if (step == UndoStep::New || undo_groups_.empty()) undo_groups_.emplace_back();
  undo_groups_.back().push_back(stake);
}

std::vector<Stake> StakeLedger::Undo() {
  if (undo_groups_.empty()) return {};
  std::vector<Stake> taken = std::move(undo_groups_.back());
  // Older groups go too, so a second Undo in a row gives nothing.
  undo_groups_.clear();
  for (Stake& stake : taken) {
    // A key with nothing left is erased, not kept at zero, because HasPending looks at entries and
    // not at amounts.
    if (PendingOf(stake.Key) - stake.Amount <= kTolerance) {
      stake.Amount = RemoveStake(stake.Key);
    } else {
      pending_[stake.Key] -= stake.Amount;
    }
  }
  return taken;
}

float StakeLedger::RemoveStake(std::string_view key) {
  const float amount = PendingOf(key);
  pending_.erase(std::string(key));
  for (auto& group : undo_groups_) std::erase_if(group, [&](const Stake& stake) { return stake.Key == key; });
  std::erase_if(undo_groups_, [](const auto& group) { return group.empty(); });
  return amount;
}

void StakeLedger::ClearPending() {
  pending_.clear();
  undo_groups_.clear();
}

void StakeLedger::ConfirmPending() {
  for (const auto& [key, amount] : pending_) confirmed_[key] += amount;
  ClearPending();
}

void StakeLedger::LoadConfirmed(const std::vector<Stake>& stakes) {
  confirmed_.clear();
  for (const Stake& stake : stakes) confirmed_[stake.Key] += stake.Amount;
}

}  // namespace baize
