// Changes a value over time. A tween ends silently when its target is destroyed.
#pragma once

#include <functional>

#include "engine/core/ease.h"
#include "engine/core/time.h"
#include "engine/ui/visual.h"

namespace baize {

// Each starts from where its target stands at its first step. Tweens of one target run side by side, and the later
// one has the last word. The returned reference is for setting the tween up, not for keeping.
class Tween {
 public:
  static Tween& Move(Node& node, Vec2 world_position, float seconds);
  static Tween& Scale(Node& node, Vec2 scale, float seconds);
  static Tween& Fade(Graphic& graphic, float alpha, float seconds);
  static Tween& DelayedCall(const Object& owner, float seconds, TimeBase base, std::function<void()> call);

  // Stops the target's tweens where they stand, without completing them.
  static void Kill(const Object& target);
  static bool IsRunning(const Object& target);

  // OutQuad unless set.
  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> completion);

 private:
  friend class Engine;

  static Tween& Begin(const Object& target, float seconds);
  static void StepAll();
  void Step();
  void End();

  Ref<const Object> target_;
  float seconds_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  TimeBase base_ = TimeBase::Game;
  std::function<void(float)> apply_;
  std::function<void()> tidy_up_;
  std::function<void()> completion_;
};

}  // namespace baize
