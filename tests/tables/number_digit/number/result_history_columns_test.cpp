/*
 * Drives the history columns with results listed newest first and reads each column back as one
 * comma-joined string. One helper builds a column of text cells, the other wraps plain values as
 * history entries. Because reading goes from the first cell to the last, the newest result is
 * expected at the end of the string.
 */
#include "tables/number_digit/number/result_history_columns.h"

#include "engine/ui/text.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class ResultHistoryColumnsTest : public EngineFixture {
 protected:
  static Node& ColumnOfCells(int cells) {
    Node& column = Node::Create("Column");
    for (int cell = 0; cell < cells; ++cell) column.AddChild("Cell").Add<Text>();
    return column;
  }

  static std::vector<HistoryEntry> Results(std::initializer_list<std::string> newest_first) {
    std::vector<HistoryEntry> history;
    for (const std::string& value : newest_first) history.push_back({0, RoundOutcome{.Value = value}});
    return history;
  }
};

TEST_F(ResultHistoryColumnsTest, TheNewestResultFillsTheLastCellOfEachColumn) {
  ResultHistoryColumns& columns = Node::Create("History").Add<ResultHistoryColumns>();
  columns.OneDigitColumn = ColumnOfCells(10);
  columns.TwoDigitColumn = ColumnOfCells(10);
  columns.ThreeDigitColumn = ColumnOfCells(10);
  columns.FillAll(Results({"789", "456", "12", "123"}));
  // "12" has too few digits, so its cell stays blank in all three columns instead of letting 123
  // move up beside 456.
  EXPECT_EQ(columns.GetColumnText(3), ",,,,,,123,,456,789");
  EXPECT_EQ(columns.GetColumnText(2), ",,,,,,23,,56,89");
  EXPECT_EQ(columns.GetColumnText(1), ",,,,,,3,,6,9");
}

// The newest results take the cells that there are, and a child without a text is no cell.
TEST_F(ResultHistoryColumnsTest, ChildrenWithoutATextAndMissingColumnsAreHarmless) {
  ResultHistoryColumns& columns = Node::Create("History").Add<ResultHistoryColumns>();
  Node& column = ColumnOfCells(2);
  column.AddChild("Rule");
  columns.ThreeDigitColumn = column;
  columns.FillAll(Results({"555", "444", "333"}));
  // 333 finds no cell left, and the empty last field is the Rule child, which is read back but not
  // filled.
  EXPECT_EQ(columns.GetColumnText(3), "444,555,");
  EXPECT_EQ(columns.GetColumnText(1), "");
  EXPECT_EQ(columns.GetColumnText(2), "");
}

}  // namespace
}  // namespace baize
