// Stakes a row or a column of ten numbers, or a whole page of a hundred, with one click.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"

namespace baize {

class NumberGroupButton final : public Component, public PressHandler {
 public:
  // Raised by every group button.
  static Event<const NumberGroupButton&>& Clicked();

  // Any number of the row or the column.
  std::string BaseNumber;
  bool IsColumn = false;
  // The numbers are those of the hundreds page that is shown.
  bool ThreeDigit = false;
  bool WholePage = false;
  int Page = 0;

  // Left unset, it is the node's own button.
  Ref<baize::Button> Button;
  // Shown while the button is held down.
  Ref<Node> PressMarker;

  std::vector<std::string> GetKeys() const;
  void SetPage(int page) { Page = page; }

  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace baize
