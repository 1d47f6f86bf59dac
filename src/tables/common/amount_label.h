// A text that shows an amount of money, such as a table's balance.
#pragma once

#include "engine/ui/text.h"

namespace baize {

class AmountLabel : public Component {
 public:
  Ref<baize::Text> Text;
  // The amount last set.
  double Value = 0;

  virtual void SetValue(double amount);
};

}  // namespace baize
