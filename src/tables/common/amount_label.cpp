#include "tables/common/amount_label.h"

#include "session/text_format.h"

namespace baize {

void AmountLabel::SetValue(double amount) {
  Value = amount;
  Text->Content = TextFormat::FormatMoney(amount);
}

}  // namespace baize
