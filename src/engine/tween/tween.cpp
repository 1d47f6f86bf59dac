/*
 * Runs tweens from one shared list. The factory methods append an entry, and most give it a
 * closure that applies a share of the way; StepAll then advances the entries. An empty target_
 * marks an entry as finished, whether it completed, was killed or lost its target, and StepAll
 * removes such entries after its walk.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <list>
#include <optional>

#include "engine/engine.h"

namespace baize {
namespace {

// A list, because completions start further tweens while it is being walked.
using Tweens = std::list<Tween>;

}  // namespace

Tween& Tween::Move(Node& node, Vec2 world_position, float seconds) {
  Tween& tween = Begin(node, seconds);
  // The captured reference is used only while target_ is set, because StepAll skips entries
  // without one.
  tween.apply_ = [&node, world_position, from = std::optional<Vec2>()](float share) mutable {
    if (!from) from = node.WorldPosition();
    node.SetWorldPosition(Lerp(*from, world_position, share));
  };
  return tween;
}

Tween& Tween::Scale(Node& node, Vec2 scale, float seconds) {
  Tween& tween = Begin(node, seconds);
  tween.apply_ = [&node, scale, from = std::optional<Vec2>()](float share) mutable {
    if (!from) from = node.Scale;
    node.Scale = Lerp(*from, scale, share);
    // The larger scale on each axis serves the whole motion: from 1 to 0.5, pictures are
    // rasterised at 1.
    node.RasterScale = Vec2{std::max(from->X, scale.X), std::max(from->Y, scale.Y)};
  };
  // End runs this on completion and on Kill. An entry whose target was destroyed is dropped
  // without it, so the reference is not touched then.
  tween.tidy_up_ = [&node] { node.RasterScale.reset(); };
  return tween;
}

Tween& Tween::Fade(Graphic& graphic, float alpha, float seconds) {
  Tween& tween = Begin(graphic, seconds);
  tween.apply_ = [&graphic, alpha, from = std::optional<float>()](float share) mutable {
    if (!from) from = graphic.Tint.A;
    graphic.Tint.A = Lerp(*from, alpha, share);
  };
  return tween;
}

Tween& Tween::DelayedCall(const Object& owner, float seconds, TimeBase base, std::function<void()> call) {
  Tween& tween = Begin(owner, seconds);
  tween.base_ = base;
  // Without apply_ the tween merely counts time. Killing the owner's tweens cancels the call.
  return tween.OnComplete(std::move(call));
}

void Tween::Kill(const Object& target) {
  for (Tween& tween : AppState<Tweens>()) {
    // The entry itself stays in the list, so a completion may call Kill during the walk in
    // StepAll.
    if (tween.target_.Get() == &target) tween.End();
  }
}

bool Tween::IsRunning(const Object& target) {
  return std::ranges::any_of(AppState<Tweens>(), [&](const Tween& tween) { return tween.target_.Get() == &target; });
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> completion) {
  completion_ = std::move(completion);
  return *this;
}

Tween& Tween::Begin(const Object& target, float seconds) {
  Tween& tween = AppState<Tweens>().emplace_back();
  tween.target_ = target;
  tween.seconds_ = seconds;
  return tween;
}

void Tween::StepAll() {
  Tweens& tweens = AppState<Tweens>();
  auto tween = tweens.begin();
  // Counts the tweens present at the start, so those that completions append take their first step
  // in the next pass.
  for (std::size_t left = tweens.size(); left > 0; --left, ++tween) {
    if (tween->target_) RunGuarded([&] { tween->Step(); });
  }
  tweens.remove_if([](const Tween& each) { return !each.target_; });
}

void Tween::Step() {
  elapsed_ += base_ == TimeBase::Game ? Time::Delta() : Time::UnscaledDelta();
  const bool complete = elapsed_ >= seconds_;
  // Exactly 1 at the end, however far the step overshoots. A duration of 0 completes at the first
  // step, so nothing is divided by it.
  if (apply_) apply_(complete ? 1 : Eased(ease_, elapsed_ / seconds_));
  if (!complete) return;
  // Ended before the completion runs, so IsRunning no longer counts this tween there.
  End();
  if (completion_) completion_();
}

void Tween::End() {
  target_ = nullptr;
  if (tidy_up_) tidy_up_();
}

}  // namespace baize
