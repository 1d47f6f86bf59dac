// The strip of the latest results, which ends with the newest.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "session/records.h"

namespace baize {

class RouletteHistoryItem final : public Component {
 public:
  static constexpr Color RedColour{0.86f, 0.08f, 0.08f, 1};
  static constexpr std::string_view kRedKey = "red";

  Ref<Text> Label;

  void Set(std::string_view value, std::string_view colour_key);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RouletteHistoryItem>(*this); }
  void Relink(const CloneMap& copies) override;
};

class RouletteResultHistory final : public Component {
 public:
  Ref<Node> Container;
  int MaxItems = 5;

  // The history comes newest first.
  void Build(const std::vector<HistoryEntry>& history, const RouletteHistoryItem& item_template);
};

}  // namespace baize
