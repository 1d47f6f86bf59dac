// Shows another node for as long as its own is hidden. Whichever of the two appears fades in.
#pragma once

#include "engine/ui/visual.h"

namespace baize {

class StandIn final : public Component {
 public:
  // The other node and this component's own each need a CanvasGroup.
  explicit StandIn(Node& other) : other_(other) {}

  void OnEnable() override { Swap(GetNode(), false); }
  void OnDisable() override { Swap(other_, true); }

 private:
  void Swap(const Ref<Node>& appearing, bool other_shown);
  static Routine FadeInRoutine(Ref<CanvasGroup> group);

  Ref<Node> other_;
  RoutineHandle fade_;
};

}  // namespace baize
