/*
 * Clicks go through SetOn, which ignores an unchanged value and raises Changed only once the mark
 * is up to date.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/clone_map.h"

namespace baize {

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnQuietly(on);
  Changed.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
  on_ = on;
  if (Mark) Mark->SetActive(on);
}

void Toggle::Awake() {
  Selectable::Awake();
  // Brings the mark into line with the stored value without telling listeners.
  SetOnQuietly(on_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!on_);
}

void Toggle::Relink(const CloneMap& copies) {
  Selectable::Relink(copies);
  copies.Relink(Mark);
}

}  // namespace baize
