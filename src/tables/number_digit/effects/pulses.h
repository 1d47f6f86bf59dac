// Effects that swing for as long as their node is active. They follow the game clock, so equal ones are in step.
#pragma once

#include <vector>

#include "engine/ui/visual.h"

namespace baize {

// Fades a graphic in and out.
class AlphaPulse final : public Component, public Updatable {
 public:
  Ref<Graphic> Target;
  float FadeSeconds = 0.8f;

  void Update() override;
};

// Fades several graphics, each a little ahead of the one before, so that they ripple.
class GroupAlphaPulse final : public Component, public Updatable {
 public:
  std::vector<Ref<Node>> Targets;
  float MinAlpha = 0.2f;
  float MaxAlpha = 1;
  float FadeSeconds = 0.3f;
  // The graphic of each target, looked up once.
  std::vector<Ref<Graphic>> Graphics;

  void CacheGraphics();

  void Start() override { CacheGraphics(); }
  void Update() override;
};

// Grows and shrinks several nodes, each a little ahead of the one before.
class ScalePulse final : public Component, public Updatable {
 public:
  std::vector<Ref<Node>> Targets;
  float MinScale = 0.7f;
  float MaxScale = 1.3f;
  // Radians per second.
  float Speed = 3;

  void Update() override;
};

}  // namespace baize
