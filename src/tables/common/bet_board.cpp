#include "tables/common/bet_board.h"

#include "engine/core/strings.h"

namespace baize {
namespace {

std::vector<BetEntry> EntriesOf(const StakeLedger::Amounts& amounts) {
  std::vector<BetEntry> entries;
  for (const auto& [id, amount] : amounts) {
    const auto keys = Split(id, BetBoard::kKeySeparator);
    entries.push_back({std::vector<std::string>(keys.begin(), keys.end()), StakeLedger::RoundForServer(amount)});
  }
  return entries;
}

}  // namespace

std::string BetBoard::IdOf(const std::vector<std::string>& keys) { return Join(keys, std::string(1, kKeySeparator)); }

void BetBoard::SetEraserMode(bool on) {
  if (std::exchange(eraser_mode_, on) != on) EraserModeChanged.Raise(on);
}

void BetBoard::SelectChipMarker(Node* marker) {
  if (SelectedChipMarker) SelectedChipMarker->SetActive(false);
  SelectedChipMarker = marker;
  if (marker) marker->SetActive(true);
}

void BetBoard::SetInteractable(bool interactable) {
  for (const auto& [id, target] : targets_) {
    if (target && target->Button) target->Button->SetInteractable(interactable);
  }
}

void BetBoard::AddStake(const BetTarget& target, float amount, UndoStep step) {
  ledger_.AddStake({target.Id, amount}, step);
  RefreshTarget(target.Id, amount);
}

float BetBoard::Undo() {
  float refund = 0;
  RefreshTogether([&] {
    for (const Stake& taken : ledger_.Undo()) {
      refund += taken.Amount;
      RefreshTarget(taken.Key, ledger_.PendingOf(taken.Key));
    }
  });
  return refund;
}

float BetBoard::RemoveStake(const BetTarget& target) {
  // A target without a pending stake keeps its place in the undo history, and nothing moves.
  if (!Pending().contains(target.Id)) return 0;
  const float refund = ledger_.RemoveStake(target.Id);
  RefreshTarget(target.Id);
  return refund;
}

float BetBoard::ClearPending() {
  const StakeLedger before = ledger_;
  ledger_.ClearPending();
  RefreshTogether([&] { RefreshTargets(before.Pending()); });
  return before.PendingTotal();
}

void BetBoard::ConfirmPending() {
  ledger_.ConfirmPending();
  RefreshTogether([&] { RefreshTargets(ledger_.Confirmed()); });
}

void BetBoard::ClearAll() {
  const StakeLedger before = ledger_;
  ledger_.ClearAll();
  RefreshTogether([&] {
    RefreshTargets(before.Pending());
    RefreshTargets(before.Confirmed());
  });
}

std::vector<BetEntry> BetBoard::GetPendingEntries() const { return EntriesOf(ledger_.Pending()); }

std::vector<BetEntry> BetBoard::GetConfirmedEntries() const { return EntriesOf(ledger_.Confirmed()); }

std::vector<Stake> BetBoard::StakesOf(const std::vector<BetEntry>& entries) const {
  std::vector<Stake> stakes;
  for (const BetEntry& entry : entries) {
    std::string id = IdOf(entry.Keys);
    if (FindTarget(id)) stakes.push_back({std::move(id), static_cast<float>(entry.Amount)});
  }
  return stakes;
}

void BetBoard::LoadConfirmed(const std::vector<BetEntry>& entries) {
  const StakeLedger::Amounts before = ledger_.Confirmed();
  const std::vector<Stake> stakes = StakesOf(entries);
  ledger_.LoadConfirmed(stakes);
  RefreshTogether([&] {
    RefreshTargets(before);
    for (const Stake& stake : stakes) RefreshTarget(stake.Key, stake.Amount);
  });
}

float BetBoard::AddPendingEntries(const std::vector<BetEntry>& entries) {
  float added = 0;
  UndoStep step = UndoStep::New;
  RefreshTogether([&] {
    for (const Stake& stake : StakesOf(entries)) {
      ledger_.AddStake(stake, std::exchange(step, UndoStep::Same));
      RefreshTarget(stake.Key, stake.Amount);
      added += stake.Amount;
    }
  });
  return added;
}

BetTarget* BetBoard::FindTarget(std::string_view id) const {
  const auto found = targets_.find(id);
  return found == targets_.end() ? nullptr : found->second.Get();
}

void BetBoard::Register(BetTarget& target) {
  if (target.Id.empty() || !targets_.emplace(target.Id, target).second) return;
  target.Board = *this;
  RefreshTarget(target.Id);
}

void BetBoard::RefreshTarget(std::string_view id, float chip) {
  BetTarget* target = FindTarget(id);
  if (!target) return;
  target->ShowStake({ledger_.StakeOf(id), ledger_.PendingOf(id) > 0, chip});
  if (!Refreshing) Changed.Raise();
}

void BetBoard::RefreshTogether(const std::function<void()>& refreshes) {
  Refreshing = true;
  refreshes();
  Refreshing = false;
  Changed.Raise();
}

void BetBoard::RefreshTargets(const StakeLedger::Amounts& amounts) {
  for (const auto& [id, amount] : amounts) RefreshTarget(id);
}

}  // namespace baize
