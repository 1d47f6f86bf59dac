/*
 * Tweens up to three objects between their homes and their targets. The homes are taken once,
 * before the first slide, so a slide that is interrupted cannot shift them.
 */
#include "tables/roulette_card/roulette/panel_slide_layout.h"

#include "engine/tween/tween.h"

namespace baize {

void PanelSlideLayout::Start() {
  if (HiddenAtStart) HiddenAtStart->SetActive(false);
}

void PanelSlideLayout::Capture() {
  const auto position_of = [](const Ref<Node>& object) { return object ? object->WorldPosition() : Vec2{}; };
  if (!homes_) homes_ = {position_of(First), position_of(Second), position_of(Third)};
}

void PanelSlideLayout::SetExpanded(bool on) {
  Capture();
  // Repeating the current state starts no tween. The new state must be stored before the slides,
  // because Slide reads it to choose between target and home.
  if (std::exchange(Expanded, on) == on) return;
  const auto [first_home, second_home, third_home] = *homes_;
  Slide(First, UseAltTargets ? FirstAltTarget : FirstTarget, first_home, FirstDuration);
  Slide(Second, UseAltTargets ? SecondAltTarget : SecondTarget, second_home, SecondDuration);
  Slide(Third, ThirdTarget, third_home, ThirdDuration);
}

void PanelSlideLayout::Slide(const Ref<Node>& object, const Ref<Node>& target, Vec2 home, float seconds) const {
  if (object && target) Tween::Move(*object, Expanded ? target->WorldPosition() : home, seconds);
}

}  // namespace baize
