// The stakes on a table by key: those chosen but not yet sent, those the server accepted, and one step of undo.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

// Whether a stake opens a new undo step or belongs to the one before, as the stakes of one group press do.
enum class UndoStep { New, Same };

struct Stake {
  std::string Key;
  float Amount = 0;
};

class StakeLedger {
 public:
  using Amounts = std::map<std::string, float, std::less<>>;

  // Below this, what is left of a stake is rounding noise.
  static constexpr float kTolerance = 1e-4f;

  // An amount as it is sent to the server: to two decimals, with ties to even.
  static double RoundForServer(float amount);

  const Amounts& Pending() const { return pending_; }
  const Amounts& Confirmed() const { return confirmed_; }
  const std::vector<std::vector<Stake>>& UndoGroups() const { return undo_groups_; }

  float PendingOf(std::string_view key) const;
  float StakeOf(std::string_view key) const;
  float PendingTotal() const;
  float ConfirmedTotal() const;
  bool HasPending() const { return !pending_.empty(); }
  bool CanUndo() const { return !undo_groups_.empty() && HasPending(); }

  void AddStake(const Stake& stake, UndoStep step);
  // Takes back the newest step and forgets all older ones. Gives what it took from each key.
  std::vector<Stake> Undo();
  // Takes back the key's pending stake, and gives its amount.
  float RemoveStake(std::string_view key);
  void ClearPending();
  void ConfirmPending();
  // Replaces the confirmed stakes. Stakes on one key add up.
  void LoadConfirmed(const std::vector<Stake>& stakes);
  void ClearAll() { *this = {}; }
  // Enters a stake in the undo history alone; AddStake does this for every stake it adds.
  void RecordUndo(const Stake& stake, UndoStep step);

 private:
  Amounts pending_;
  Amounts confirmed_;
  std::vector<std::vector<Stake>> undo_groups_;
};

}  // namespace baize
