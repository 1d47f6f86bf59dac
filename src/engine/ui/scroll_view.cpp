/*
 * The content's anchored y is the scroll offset, and the bar is derived from it. Wheel, drag and
 * update all end in ScrollTo, which clamps the offset and places the thumb to match. A press
 * stores its position, the offset and a rate, and the drags after it are measured from these, so a
 * press has to come before them.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace baize {
namespace {

constexpr float kNotchDistance = 90;
// A hand that clicks moves less than this.
constexpr float kDragThreshold = 12;
constexpr float kThumbWidth = 6;
constexpr float kShortestThumb = 48;

}  // namespace

ScrollView& ScrollView::Create(Node& parent, std::string name, const Rect& place) {
  Node& root = parent.AddChild(std::move(name), place);
  root.Add<ClipRegion>();
  root.Add<Image>(kClear).RaycastTarget = true;
  ScrollView& view = root.Add<ScrollView>();

  view.Content = root.AddChild("Content");
  view.Content->AnchorMin = {0, 1};
  view.Content->Pivot = {0.5f, 1};

  view.bar_ = root.AddChild("Bar", {place.Width - kBarWidth, 0, kBarWidth, place.Height});
  view.bar_->Add<Image>(kClear).RaycastTarget = true;
  view.Thumb = view.bar_->AddChild("Thumb").Add<Image>(kWhite.WithAlpha(0.3f));
  view.bar_->SetActive(false);
  return view;
}

void ScrollView::ScrollTo(float offset) {
  Content->AnchoredPosition.Y = std::clamp(offset, 0.0f, Overhang());
  bar_->SetActive(Overhang() > 0);
  // Without overhang OffsetPerThumbUnit is 0, and the division below would be by zero.
  if (Overhang() <= 0) return;
  Thumb->GetNode().Place({(kBarWidth - kThumbWidth) / 2, Offset() / OffsetPerThumbUnit(), kThumbWidth, ThumbHeight()});
}

// The content may have grown or shrunk.
void ScrollView::Update() { ScrollTo(Offset()); }

void ScrollView::OnWheel(float notches) { ScrollTo(Offset() - notches * kNotchDistance); }

void ScrollView::OnPointerDown(const PointerEvent& event) {
  const Vec2 point = FromTopLeft(event.Position);
  const bool on_bar = Overhang() > 0 && point.X >= GetNode().Size().X - kBarWidth;
  // The point's y counts downwards. Content held by the pointer follows it, so the offset falls as
  // the pointer goes down, at -1. The thumb goes the other way: the offset grows with it, by more
  // than the pointer's own travel when the content is long.
  drag_rate_ = on_bar ? OffsetPerThumbUnit() : -1;
  if (on_bar) {
    // A press beside the thumb fetches it.
    const float thumb_top = Offset() / drag_rate_;
    if (point.Y < thumb_top || point.Y > thumb_top + ThumbHeight())
      ScrollTo((point.Y - ThumbHeight() / 2) * drag_rate_);
  }
  // Stored after any jump above, so that a drag carries on from the thumb's new place.
  grab_y_ = point.Y;
  grab_offset_ = Offset();
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
  ScrollTo(grab_offset_ + (FromTopLeft(event.Position).Y - grab_y_) * drag_rate_);
}

bool ScrollView::ClaimsDrag(Vec2 travel) const { return Overhang() > 0 && std::abs(travel.Y) > kDragThreshold; }

float ScrollView::Overhang() const { return std::max(0.0f, Content->Size().Y - GetNode().Size().Y); }

float ScrollView::ThumbHeight() const {
  const float height = GetNode().Size().Y;
  // The thumb's share of the view is the view's share of the content: a view of 400 on content of
  // 1600 gives 100. On content of 8000 it would be 20 and is held at 48, or at half the height in
  // a view lower than 96.
  return std::max(std::min(kShortestThumb, height / 2), height * height / Content->Size().Y);
}

// With the same 400 and 1600, an overhang of 1200 over 300 of free travel gives 4. The lower bound
// of 1 keeps the divisor above zero.
float ScrollView::OffsetPerThumbUnit() const { return Overhang() / std::max(1.0f, GetNode().Size().Y - ThumbHeight()); }

Vec2 ScrollView::FromTopLeft(Vec2 world_point) const {
  const Vec2 local = GetNode().WorldTransform().Inverse().MapPoint(world_point);
  const Rect rect = GetNode().LocalRect();
  return {local.X - rect.X, rect.Max().Y - local.Y};
}

}  // namespace baize
