/*
 * Fades in whichever node of the pair appears, by raising the alpha of its CanvasGroup over a
 * quarter of a second.
 */
#include "tables/roulette_card/card/dealer/stand_in.h"

#include "engine/core/ease.h"

namespace baize {
namespace {

constexpr double kFadeSeconds = 0.25;

}  // namespace

void StandIn::Swap(const Ref<Node>& appearing, bool other_shown) {
  if (!other_) return;
  other_->SetActive(other_shown);
  fade_.Stop();
  fade_ = StartRoutine(FadeInRoutine(appearing->Get<CanvasGroup>()));
}

Routine StandIn::FadeInRoutine(Ref<CanvasGroup> group) {
  const double start = Time::Now();
  // Alpha drops to 0 before the first wait, or the node could flash up in full.
  for (group->Alpha = 0; group->Alpha < 1;) {
    co_await NextFrame();
    group->Alpha = Eased(Ease::OutQuad, static_cast<float>((Time::Now() - start) / kFadeSeconds));
  }
}

}  // namespace baize
