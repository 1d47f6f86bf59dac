/*
 * Checks the ledger of stakes on betting keys: pending amounts, the grouping of stakes into undo
 * steps, erasing, and rounding. A New entry opens an undo step and a Same entry joins the step
 * before it.
 */
#include "tables/common/stake_ledger.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

using Amounts = StakeLedger::Amounts;

TEST(StakeLedger, UndoReachesBackOneStepOnly) {
  StakeLedger ledger;
  ledger.AddStake({"5", 1}, UndoStep::New);
  ledger.AddStake({"5", 10}, UndoStep::New);
  ledger.AddStake({"6", 10}, UndoStep::Same);
  // The step holds the two stakes of 10, so one undo takes both and leaves the first 1.
  EXPECT_EQ(ledger.Undo().size(), 2u);
  EXPECT_FALSE(ledger.CanUndo());
  EXPECT_TRUE(ledger.Undo().empty());
  EXPECT_EQ(ledger.Pending(), (Amounts{{"5", 1}}));
}

TEST(StakeLedger, TheEraserTakesItsKeyOutOfTheUndoHistoryAndLeavesConfirmedStakes) {
  StakeLedger ledger;
  ledger.LoadConfirmed({{"1", 10}, {"1", 20}});
  ledger.AddStake({"2", 5}, UndoStep::New);
  ledger.AddStake({"1", 5}, UndoStep::New);
  EXPECT_EQ(ledger.RemoveStake("1"), 5);
  EXPECT_EQ(ledger.StakeOf("1"), 30);
  // The erased stake has left the history, so this undo reaches the 5 on "2".
  ledger.Undo();
  EXPECT_FALSE(ledger.HasPending()) << "the step before the erased one is undone";
}

// A step recorded on its own is undone like any other, and passes over keys that hold no pending stake.
TEST(StakeLedger, ARecordedStepIsUndoneAgainstThePendingStakes) {
  StakeLedger ledger;
  ledger.AddStake({"1", 5}, UndoStep::New);
  ledger.RecordUndo({"1", 2}, UndoStep::New);
  ledger.RecordUndo({"9", 4}, UndoStep::Same);
  const std::vector<Stake> taken = ledger.Undo();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[1].Amount, 0);
  EXPECT_EQ(ledger.Pending(), (Amounts{{"1", 3}}));
}

TEST(StakeLedger, RoundingLeavesNoCrumbsAndSendsTiesToEven) {
  StakeLedger ledger;
  ledger.AddStake({"1", 0.00005f}, UndoStep::New);
  ledger.AddStake({"1", 1}, UndoStep::New);
  EXPECT_FLOAT_EQ(ledger.Undo().at(0).Amount, 1.00005f);
  EXPECT_FALSE(ledger.HasPending());

  // Three of the amounts are exact ties in binary: 12.5, 37.5 and 62.5 hundredths go to 12, 38 and
  // 62.
  for (const auto& [amount, sent] : {std::pair{0.125f, 0.12}, {0.375f, 0.38}, {0.625f, 0.62}, {0.1f, 0.1}}) {
    EXPECT_EQ(StakeLedger::RoundForServer(amount), sent);
  }
}

}  // namespace
}  // namespace baize
