// A picture that turns by going through its frames, in step with something else or by the clock.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/image.h"

namespace baize {

// One that is not ready ignores every operation. Frames out of range count as the nearest one.
class SpriteFrameSpinner final : public Component {
 public:
  // Rounds take turns among these frames to land on.
  static constexpr std::array ResultFrames{0, 10, 20};

  Ref<baize::Image> Image;
  // In turning order.
  std::vector<Sprite> Frames;
  float StepSeconds = 0.05f;
  int ExtraTurns = 4;
  int CurrentFrame = 0;
  RoutineHandle CycleHandle;

  // Where a spinner last came to rest, or -1. It outlives the scene, so that the next visit finds the same picture.
  static int& LastFrame();
  static int FrameForResult(std::int64_t round_number, int count);

  bool IsReady() const { return Image && !Frames.empty(); }
  void RestoreFrame();
  // Comes to rest on the frame at once.
  void SetFrame(int frame);
  // Follows the progress from 0 to 1, and comes to rest on the target once it is finished.
  Routine SpinToTargetRoutine(int target, std::function<float()> progress, std::function<bool()> finished);
  Routine StepToFrameRoutine(int target);
  void StartCycle();

  void Start() override { RestoreFrame(); }

 private:
  int FrameCount() const { return static_cast<int>(Frames.size()); }
  int Clamped(int frame) const;
  // Wraps around after the last frame.
  void Show(int frame);
  Routine CycleRoutine();
};

}  // namespace baize
