/*
 * Each effect works out its state from the clock at every update and keeps no phase of its own, so
 * one that was inactive rejoins the swing where the others are.
 */
#include "tables/number_digit/effects/pulses.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ease.h"

namespace baize {
namespace {

constexpr float kShortestFade = 0.05f;
constexpr double kFadeLead = 0.7;
constexpr double kScaleLeadRadians = 1.7;

// The lower bound keeps a fade time of zero from dividing by zero.
double FadesSoFar(float fade_seconds) { return Time::Now() / std::max(fade_seconds, kShortestFade); }

}  // namespace

void AlphaPulse::Update() {
  if (Target) Target->Tint.A = PingPong(FadesSoFar(FadeSeconds));
}

void GroupAlphaPulse::CacheGraphics() {
  Graphics.clear();
  // A missing target still takes a place, so the indices, and with them the leads, stay those of
  // Targets.
  for (const Ref<Node>& target : Targets) Graphics.emplace_back(target ? target->Get<Graphic>() : nullptr);
}

void GroupAlphaPulse::Update() {
  for (int i = 0; i < std::ssize(Graphics); ++i) {
    if (Graphics[i]) Graphics[i]->Tint.A = Lerp(MinAlpha, MaxAlpha, PingPong(kFadeLead * i + FadesSoFar(FadeSeconds)));
  }
}

void ScalePulse::Update() {
  const float largest = std::max(MinScale, MaxScale);
  for (int i = 0; i < std::ssize(Targets); ++i) {
    if (!Targets[i]) continue;
    const double swing = std::sin(kScaleLeadRadians * i + Time::Now() * Speed);
    const float scale = Lerp(MinScale, MaxScale, static_cast<float>(swing + 1) / 2);
    Targets[i]->Scale = {scale, scale};
    // Fixed at the larger bound, whichever of the two that is, so it does not change as the scale
    // swings.
    Targets[i]->RasterScale = Vec2{largest, largest};
  }
}

}  // namespace baize
