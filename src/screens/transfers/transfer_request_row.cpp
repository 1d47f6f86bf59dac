#include "screens/transfers/transfer_request_row.h"

#include "engine/scene/clone_map.h"
#include "engine/ui/button.h"
#include "session/text_format.h"

namespace baize {

void TransferRequestRow::SetData(const TransferRecord& record) {
  id_ = record.Id;
  CaptionText->Content = record.Caption;
  AmountText->Content = TextFormat::FormatMoney(record.Amount);
  DetailText->Content = record.Detail;
  CheckMark = GetNode().FindChild(kCheckMarkName);
  SetSelected(false);

  Button* button = GetNode().Get<Button>();
  if (!button) button = &GetNode().Add<Button>();
  button->HoverVeil = button->PressedVeil = kClear;
  button->Clicked.Subscribe(*this, &TransferRequestRow::Toggle);
}

void TransferRequestRow::SetSelected(bool selected) {
  selected_ = selected;
  if (CheckMark) CheckMark->SetActive(selected);
  SelectionChanged.Raise(*this);
}

void TransferRequestRow::Relink(const CloneMap& copies) {
  copies.Relink(CaptionText);
  copies.Relink(AmountText);
  copies.Relink(DetailText);
}

}  // namespace baize
