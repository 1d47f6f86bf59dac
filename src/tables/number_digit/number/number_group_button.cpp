/*
 * Turns a click on a row, column or page button into an event that carries the button itself, from
 * which the listener asks the keys of the numbers to stake.
 */
#include "tables/number_digit/number/number_group_button.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/engine.h"

namespace baize {

Event<const NumberGroupButton&>& NumberGroupButton::Clicked() { return AppState<Event<const NumberGroupButton&>>(); }

std::vector<std::string> NumberGroupButton::GetKeys() const {
  // A base that is no number counts as 0.
  const int base = ParseInt(BaseNumber).value_or(0);
  std::vector<std::string> keys;
  for (int i = 0; i < (WholePage ? 100 : 10); ++i) {
    // Base "40" gives 40 to 49 as a row, and base "07" gives 07, 17 up to 97 as a column. With
    // ThreeDigit and Page 3, that row becomes 340 to 349.
    const int number = WholePage ? i : IsColumn ? base % 10 + 10 * i : base / 10 % 10 * 10 + i;
    keys.push_back(ThreeDigit || WholePage ? fmt::format("{:03}", Page * 100 + number) : fmt::format("{:02}", number));
  }
  return keys;
}

void NumberGroupButton::Start() {
  if (!Button) Button = GetNode().Get<baize::Button>();
  Button->Clicked.Subscribe(*this, [this] { Clicked().Raise(*this); });
  if (PressMarker) PressMarker->SetActive(false);
}

void NumberGroupButton::OnPointerDown(const PointerEvent&) {
  if (PressMarker && Button && Button->IsInteractable()) PressMarker->SetActive(true);
}

void NumberGroupButton::OnPointerUp(const PointerEvent&) {
  if (PressMarker) PressMarker->SetActive(false);
}

}  // namespace baize
