/*
 * Puts a smaller copy of the chosen chip's picture on a canvas and moves it to the target, or does
 * nothing if a piece is missing.
 */
#include "tables/roulette_card/card/fly_to_target_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tables/common/table_names.h"

namespace baize {
namespace {

constexpr float kCopyScale = 0.6f;

// Climbs to the root and searches downward from there, so the canvas need not lie above the node.
Canvas* FirstCanvasAround(Node& node) {
  return node.Parent() ? FirstCanvasAround(*node.Parent()) : node.GetInChildren<Canvas>();
}

}  // namespace

void FlyToTargetEffect::SelectSource(const Component* chip) {
  if (chip && chip->GetNode().Name.starts_with(kChipNamePrefix)) Source = chip->GetNode();
}

void FlyToTargetEffect::Play(const Node* target) {
  if (!Source || !target || !CanvasAnchor) return;
  const Image* chip = Source->GetInChildren<Image>();
  const Canvas* canvas = FirstCanvasAround(*CanvasAnchor);
  if (!chip || !canvas) return;

  Node& copy = canvas->GetNode().AddChild(std::string(kCopyName));
  copy.PlaceAt({}, chip->GetNode().Size() * kCopyScale);
  copy.SetWorldPosition(chip->GetNode().WorldPosition());
  copy.Add<Image>(chip->Picture);
  // The callback takes its own copy of the delay and so needs nothing from this component later.
  Tween::Move(copy, target->WorldPosition(), Duration).OnComplete([&copy, delay = DestroyDelay] {
    copy.Destroy(delay);
  });
}

}  // namespace baize
