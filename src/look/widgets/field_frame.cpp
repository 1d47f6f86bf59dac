/*
 * Shows one of two pictures on an Image, chosen anew at each Update by where the keyboard
 * selection is.
 */
#include "look/widgets/field_frame.h"

#include "engine/ui/event_system.h"
#include "look/art/surfaces.h"
#include "look/metrics.h"
#include "look/palette.h"

namespace baize {
namespace {

constexpr ShapeStyle kFocusedStyle{kWell, kBrassLight, 2.5f};

}  // namespace

// Both pictures are made here, at the size the node has now, so it needs its place beforehand.
FieldFrame::FieldFrame(Image& ground)
    : ground_(ground),
      resting_(WellSprite(ground.GetNode().Size(), kControlRadius)),
      focused_(BoxSprite(ground.GetNode().Size(), kControlRadius, kFocusedStyle)) {
  ground.Picture = resting_;
}

void FieldFrame::Update() {
  const Node* selected = EventSystem::Current().Selected();
  // With nothing selected, the well rests.
  ground_->Picture = selected && selected->IsAtOrBelow(GetNode()) ? focused_ : resting_;
}

Node& AddFieldFrame(Node& parent, std::string name, const Rect& place) {
  Node& frame = parent.AddChild(std::move(name), place);
  frame.Add<FieldFrame>(frame.Add<Image>());
  return frame;
}

}  // namespace baize
