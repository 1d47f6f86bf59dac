// A graphic made of bones, around its node's centre, with one track on which clips play in turn.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/playback.h"
#include "engine/skeleton/animation.h"
#include "engine/ui/visual.h"

namespace baize {

// One playing of a clip. It is destroyed when the next takes over.
struct TrackEntry : Object {
  Animation Clip;
  Playback Mode = Playback::Once;
  float TrackTime = 0;
  float MixSeconds = 0;
  // Raised when the clip reaches its end for the first time.
  Event<> Completed;
};

class Skeleton final : public Graphic {
 public:
  explicit Skeleton(SkeletonData data);

  const SkeletonData& Data() const { return data_; }

  // Replaces whatever plays or waits. A clip that ends with none behind it holds its last pose.
  TrackEntry& SetAnimation(Animation clip, Playback mode);
  TrackEntry& QueueAnimation(Animation clip, Playback mode);
  TrackEntry* Current() const { return track_.empty() ? nullptr : track_.front().get(); }

  // The engine calls it every frame, also while the skeleton is hidden. A step of 0 shows a new clip's pose at once.
  void Advance(float seconds);

  const BonePose& Pose(int bone) const { return poses_.at(bone); }
  // Both in the skeleton's own space. The rotation runs from -180 to 180.
  Affine BoneTransform(int bone) const;
  float WorldRotation(int bone) const { return BoneTransform(bone).RotationDegrees(); }

  void Draw(const DrawState& state, DrawList& frame) const override;

 private:
  void BeginMix();
  void ApplyPose();
  float BoneAlpha(int bone) const;

  SkeletonData data_;
  std::deque<std::shared_ptr<TrackEntry>> track_;
  bool completion_raised_ = false;
  std::vector<BonePose> poses_;
  std::vector<BonePose> mix_offsets_;
};

}  // namespace baize
