// The digit table's latest results, as rows that end with the newest.
#pragma once

#include <vector>

#include "session/records.h"
#include "tables/number_digit/digit/text_label.h"

namespace baize {

class ResultHistoryList final : public Component {
 public:
  Ref<Node> Container;
  int MaxItems = 10;

  // The history comes newest first. Without a template the list is left empty.
  void Fill(const std::vector<HistoryEntry>& history, const TextLabel* row_template) const;
};

}  // namespace baize
