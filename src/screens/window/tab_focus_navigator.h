// Moves the keyboard through whatever input fields are on screen, in reading order: Tab forwards, Shift+Tab back.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace baize {

class TabFocusNavigator final : public Component, public Updatable {
 public:
  // Of the component's pivot. Every canvas covers the screen, with a camera or without.
  static Vec2 ScreenPosition(const Component& component);

  void Update() override;
};

}  // namespace baize
