/*
 * Writes the recent results into three columns of existing text cells, each showing a different
 * number of trailing digits. FillAll runs the same fill for one, two and three digits, and
 * ColumnOf picks the node; a missing column is passed over.
 */
#include "tables/number_digit/number/result_history_columns.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"

namespace baize {
namespace {

Text* TextOf(const Node& cell) { return cell.GetInChildren<Text>(Search::IncludeInactive); }

}  // namespace

void ResultHistoryColumns::FillAll(const std::vector<HistoryEntry>& history) const {
  for (const int digits : {1, 2, 3}) FillColumn(ColumnOf(digits), history, digits);
}

void ResultHistoryColumns::FillColumn(const Node* column, const std::vector<HistoryEntry>& history, int digits) {
  if (!column) return;
  std::vector<Text*> cells;
  for (const auto& child : column->Children()) {
    if (Text* text = TextOf(*child)) cells.push_back(text);
  }
  for (std::size_t age = 0; age < cells.size(); ++age) {
    // Cells beyond the end of the history, or whose entry has no outcome, are cleared, so no old
    // text remains.
    const std::string value = age < history.size() && history[age].Outcome ? history[age].Outcome->Value : "";
    // Age 0 goes into the last cell, so with six cells the newest lands at index 5. For "472" the
    // columns get "2", "72" and "472"; anything shorter than three characters shows blank.
    cells[cells.size() - 1 - age]->Content = value.size() < 3 ? "" : value.substr(3 - digits);
  }
}

std::string ResultHistoryColumns::GetColumnText(int digits) const {
  const Node* column = ColumnOf(digits);
  if (!column) return "";
  std::vector<std::string> texts;
  for (const auto& child : column->Children()) {
    const Text* text = TextOf(*child);
    texts.push_back(text ? text->Content : "");
  }
  return Join(texts, kSeparator);
}

const Node* ResultHistoryColumns::ColumnOf(int digits) const {
  return (digits == 1 ? OneDigitColumn : digits == 2 ? TwoDigitColumn : ThreeDigitColumn).Get();
}

}  // namespace baize
