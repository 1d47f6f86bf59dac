/*
 * Turns an emblem by swapping the picture of one Image. Spinning, stepping and cycling all go
 * through Show, which wraps the frame number, and all share CurrentFrame, so the other movements
 * stop the cycle first. Coming to rest records the frame in LastFrame, from which RestoreFrame
 * starts the next time.
 */
#include "tables/number_digit/digit/sprite_frame_spinner.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace baize {
namespace {

struct RestingPlace {
  int Frame = -1;
};

}  // namespace

int& SpriteFrameSpinner::LastFrame() { return AppState<RestingPlace>().Frame; }

int SpriteFrameSpinner::FrameForResult(std::int64_t round_number, int count) {
  constexpr std::int64_t kChoices = ResultFrames.size();
  // More than one result lands on frame 0. Otherwise round 7 gives index 1 and frame 10, and the
  // added kChoices keeps a negative number in range: -1 gives index 2.
  return count > 1 ? 0 : ResultFrames[(round_number % kChoices + kChoices) % kChoices];
}

void SpriteFrameSpinner::RestoreFrame() {
  if (!IsReady()) return;
  if (LastFrame() >= 0) return Show(Clamped(LastFrame()));
  // With nothing remembered, it goes on from the picture that the image already has, or from frame
  // 0 if that is not among the frames.
  const auto shown = std::ranges::find(Frames, Image->Picture);
  Show(shown == Frames.end() ? 0 : static_cast<int>(shown - Frames.begin()));
}

void SpriteFrameSpinner::SetFrame(int frame) {
  if (!IsReady()) return;
  CycleHandle.Stop();
  Show(Clamped(frame));
  LastFrame() = CurrentFrame;
}

Routine SpriteFrameSpinner::SpinToTargetRoutine(int target, std::function<float()> progress,
                                                std::function<bool()> finished) {
  if (!IsReady()) co_return;
  CycleHandle.Stop();
  const int start = CurrentFrame;
  // Forwards only: from frame 20 to 10 of 30 it is 20 steps, plus 4 * 30 for the extra turns, 140
  // in all.
  const int steps = (Clamped(target) - start + FrameCount()) % FrameCount() + ExtraTurns * FrameCount();
  while (!finished()) {
    Show(start + static_cast<int>(std::nearbyint(static_cast<float>(steps) * std::clamp(progress(), 0.0f, 1.0f))));
    co_await NextFrame();
  }
  SetFrame(target);
}

Routine SpriteFrameSpinner::StepToFrameRoutine(int target) {
  if (!IsReady()) co_return;
  CycleHandle.Stop();
  // Clamping the target is what lets the loop end, as Show never reaches a frame out of range.
  while (CurrentFrame != Clamped(target)) {
    Show(CurrentFrame + 1);
    co_await Seconds(StepSeconds);
  }
  LastFrame() = CurrentFrame;
}

void SpriteFrameSpinner::StartCycle() {
  if (IsReady() && !CycleHandle) CycleHandle = StartRoutine(CycleRoutine());
}

Routine SpriteFrameSpinner::CycleRoutine() {
  while (true) {
    Show(CurrentFrame + 1);
    co_await Seconds(StepSeconds);
  }
}

int SpriteFrameSpinner::Clamped(int frame) const { return std::clamp(frame, 0, FrameCount() - 1); }

void SpriteFrameSpinner::Show(int frame) {
  CurrentFrame = frame % FrameCount();
  Image->Picture = Frames[CurrentFrame];
}

}  // namespace baize
