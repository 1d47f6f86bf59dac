/*
 * Plays queued clips one after another and blends each from the pose it finds. Advance moves the
 * front entry's time, ApplyPose computes the poses afresh, and BeginMix records the difference
 * that fades out over MixSeconds. Poses are relative to the parent bone, so drawing combines them
 * along the chain of parents.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

#include "engine/ui/image.h"

namespace baize {
namespace {

constexpr float BonePose::*kProperties[] = {&BonePose::X, &BonePose::Y, &BonePose::Rotation, &BonePose::Scale,
                                            &BonePose::Alpha};

std::vector<BonePose> PosesAt(const SkeletonData& data, const Animation& clip, float time) {
  std::vector<BonePose> poses;
  poses.reserve(data.Bones.size());
  for (const Bone& bone : data.Bones) poses.push_back(bone.Setup);
  // Whatever no timeline sets keeps its Setup value. A bone index out of range throws.
  for (const Timeline& timeline : clip.Timelines)
    poses.at(timeline.BoneIndex).*timeline.Property = timeline.ValueAt(time);
  return poses;
}

}  // namespace

// An empty clip has no timelines, so the skeleton starts in its setup pose.
Skeleton::Skeleton(SkeletonData data) : data_(std::move(data)), poses_(PosesAt(data_, {}, 0)) {}

TrackEntry& Skeleton::SetAnimation(Animation clip, Playback mode) {
  track_.clear();
  return QueueAnimation(std::move(clip), mode);
}

TrackEntry& Skeleton::QueueAnimation(Animation clip, Playback mode) {
  TrackEntry& entry = *track_.emplace_back(std::make_shared<TrackEntry>());
  entry.Clip = std::move(clip);
  entry.Mode = mode;
  entry.MixSeconds = data_.DefaultMixSeconds;
  // Later entries begin their mix in Advance, when they reach the front.
  if (track_.size() == 1) BeginMix();
  return entry;
}

void Skeleton::Advance(float seconds) {
  if (track_.empty()) return;
  // Held here, because a completion handler may set another clip.
  const std::shared_ptr<TrackEntry> entry = track_.front();
  entry->TrackTime += seconds;
  ApplyPose();
  if (entry->TrackTime < entry->Clip.Duration) return;
  // The flag stays set until the next BeginMix, so a looping clip reports its end once.
  if (!std::exchange(completion_raised_, true)) entry->Completed.Raise();
  // A handler may have replaced the clip, and the new one must not be popped. Once past its
  // duration, even a looping clip gives way as soon as another waits. The time beyond the end is
  // not carried over.
  if (track_.size() > 1 && track_.front() == entry) {
    track_.pop_front();
    BeginMix();
  }
}

void Skeleton::BeginMix() {
  completion_raised_ = false;
  mix_offsets_ = PosesAt(data_, Current()->Clip, 0);
  for (std::size_t i = 0; i < poses_.size(); ++i) {
    BonePose& offset = mix_offsets_[i];
    for (const auto property : kProperties) offset.*property = poses_[i].*property - offset.*property;
    // Takes the short way round: from 350 to 10 degrees the difference is 340, which becomes -20.
    offset.Rotation = std::remainder(offset.Rotation, 360.0f);
  }
}

void Skeleton::ApplyPose() {
  const TrackEntry& entry = *Current();
  // A duration of 0 is kept from fmod, which would give NaN. 2.5 s into a 2 s loop reads the clip
  // at 0.5 s.
  const bool wraps = entry.Mode == Playback::Loop && entry.Clip.Duration > 0;
  poses_ = PosesAt(data_, entry.Clip, wraps ? std::fmod(entry.TrackTime, entry.Clip.Duration) : entry.TrackTime);
  // This also keeps a MixSeconds of 0 out of the division below.
  if (entry.TrackTime >= entry.MixSeconds) return;
  const float left = 1 - Eased(Ease::InOutSine, entry.TrackTime / entry.MixSeconds);
  for (std::size_t i = 0; i < poses_.size(); ++i) {
    for (const auto property : kProperties) poses_[i].*property += mix_offsets_[i].*property * left;
  }
}

Affine Skeleton::BoneTransform(int bone) const {
  if (bone == Bone::kNoParent) return {};
  const BonePose& pose = Pose(bone);
  // The recursion ends because a parent has a lower index than its child.
  return BoneTransform(data_.Bones[bone].Parent) *
         Affine::FromPose({pose.X, pose.Y}, pose.Rotation, {pose.Scale, pose.Scale});
}

float Skeleton::BoneAlpha(int bone) const {
  // A bone at 0.5 under a parent at 0.5 is shown at 0.25.
  return bone == Bone::kNoParent ? 1 : Pose(bone).Alpha * BoneAlpha(data_.Bones[bone].Parent);
}

void Skeleton::Draw(const DrawState& state, DrawList& frame) const {
  const Affine to_world = state.ToWorld * Affine::Translation(state.LocalRect.Center());
  for (int bone = 0; bone < std::ssize(poses_); ++bone) {
    DrawState on_bone = state;
    on_bone.ToWorld = to_world * BoneTransform(bone);
    DrawCentered(data_.Bones[bone].Picture, Tint.WithAlpha(Tint.A * BoneAlpha(bone)), on_bone, frame);
  }
}

}  // namespace baize
