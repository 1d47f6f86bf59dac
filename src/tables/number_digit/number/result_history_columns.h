// The latest results in three columns: their last digit, their last two, and all three. The newest comes last.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "session/records.h"

namespace baize {

class ResultHistoryColumns final : public Component {
 public:
  static constexpr std::string_view kSeparator = ",";

  // Each child that has a text is a cell. A missing column shows nothing.
  Ref<Node> OneDigitColumn, TwoDigitColumn, ThreeDigitColumn;

  // The history is newest first.
  void FillAll(const std::vector<HistoryEntry>& history) const;
  static void FillColumn(const Node* column, const std::vector<HistoryEntry>& history, int digits);
  // The cells' texts from the top, a child without one counting as empty.
  std::string GetColumnText(int digits) const;

 private:
  const Node* ColumnOf(int digits) const;
};

}  // namespace baize
