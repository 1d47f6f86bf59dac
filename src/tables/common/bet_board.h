// Keeps a table's bet targets in step with its ledger. It decides nothing about rounds, balance or limits.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "session/records.h"
#include "tables/common/bet_target.h"
#include "tables/common/stake_ledger.h"

namespace baize {

// The chips of every table but the card table.
inline constexpr std::array kUsualChips{1, 5, 10, 50, 100, 500, 1000, 5000};

class BetBoard : public Component {
 public:
  static constexpr char kKeySeparator = '-';

  // The id of the target that takes the bet on these keys.
  static std::string IdOf(const std::vector<std::string>& keys);

  // What one press adds.
  float ChipValue = 0;
  Ref<Node> DefaultChipMarker;
  Ref<Node> SelectedChipMarker;

  // Raised once by every operation on the stakes.
  Event<> Changed;
  Event<bool> EraserModeChanged;

  // While it is on, the next press takes a pending stake back.
  bool EraserMode() const { return eraser_mode_; }
  void SetEraserMode(bool on);
  void SelectChipMarker(Node* marker);
  void SetInteractable(bool interactable);

  // A target was pressed, or repeats while it is held.
  virtual void RaisePressed(BetTarget& target) = 0;

  const StakeLedger& Ledger() const { return ledger_; }
  const StakeLedger::Amounts& Pending() const { return ledger_.Pending(); }
  const StakeLedger::Amounts& Confirmed() const { return ledger_.Confirmed(); }
  const std::vector<std::vector<Stake>>& UndoGroups() const { return ledger_.UndoGroups(); }
  float StakeOf(std::string_view id) const { return ledger_.StakeOf(id); }
  float PendingTotal() const { return ledger_.PendingTotal(); }
  float ConfirmedTotal() const { return ledger_.ConfirmedTotal(); }
  bool HasPending() const { return ledger_.HasPending(); }
  bool CanUndo() const { return ledger_.CanUndo(); }

  // The operations that take stakes back give the amount that is free again.
  void AddStake(const BetTarget& target, float amount, UndoStep step);
  // Lets undo take back an amount that was staked on the id some other way.
  void RecordUndo(std::string_view id, float amount, UndoStep step) {
    ledger_.RecordUndo({std::string(id), amount}, step);
  }
  float Undo();
  float RemoveStake(const BetTarget& target);
  float ClearPending();
  void ConfirmPending();
  void ClearAll();

  std::vector<BetEntry> GetPendingEntries() const;
  std::vector<BetEntry> GetConfirmedEntries() const;
  // These three pass over entries that name no registered target.
  std::vector<Stake> StakesOf(const std::vector<BetEntry>& entries) const;
  void LoadConfirmed(const std::vector<BetEntry>& entries);
  // All in one undo step. Gives the amount added.
  float AddPendingEntries(const std::vector<BetEntry>& entries);

 protected:
  // The first target with an id wins. A chip value that is not yet set becomes the default.
  template <typename Targets>
  void RegisterTargets(const Targets& targets, float default_chip) {
    for (const auto& target : targets) {
      if (target) Register(*target);
    }
    if (ChipValue <= 0) ChipValue = default_chip;
    SelectChipMarker(DefaultChipMarker.Get());
  }

  // Null for an id that is not registered.
  BetTarget* FindTarget(std::string_view id) const;
  const auto& Targets() const { return targets_; }

  // Shows the ledger's amounts on one target, and raises Changed. The chip is as in ShownStake.
  void RefreshTarget(std::string_view id, float chip = 0);
  // Raises Changed once for all the refreshes, after the last.
  void RefreshTogether(const std::function<void()>& refreshes);

 private:
  void Register(BetTarget& target);
  void RefreshTargets(const StakeLedger::Amounts& amounts);

  StakeLedger ledger_;
  std::map<std::string, Ref<BetTarget>, std::less<>> targets_;
  bool eraser_mode_ = false;
  bool Refreshing = false;
};

}  // namespace baize
