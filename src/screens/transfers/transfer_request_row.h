// One transfer in a list. A click selects it for the next action.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/text.h"
#include "session/records.h"

namespace baize {

class TransferRequestRow final : public Component {
 public:
  // The row's child of this name shows while the row is selected.
  static constexpr std::string_view kCheckMarkName = "CheckMark";

  Ref<Text> CaptionText;
  Ref<Text> AmountText;
  Ref<Text> DetailText;
  Event<TransferRequestRow&> SelectionChanged;

  const std::string& Id() const { return id_; }
  bool IsSelected() const { return selected_; }

  // Once for each row: a new list has new rows.
  void SetData(const TransferRecord& record);
  void SetSelected(bool selected);
  void Toggle() { SetSelected(!selected_); }

  std::unique_ptr<Component> Clone() const override { return std::make_unique<TransferRequestRow>(*this); }
  void Relink(const CloneMap& copies) override;

 private:
  Ref<Node> CheckMark;
  std::string id_;
  bool selected_ = false;
};

}  // namespace baize
