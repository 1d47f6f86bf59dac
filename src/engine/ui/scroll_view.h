// A window on content that is taller than it. The wheel, a drag and a slim bar at the right move the content.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/input_handlers.h"

namespace baize {

class ScrollView final : public Component,
                         public Updatable,
                         public WheelHandler,
                         public PressHandler,
                         public DragClaimant {
 public:
  // The bar lies within the view, in a strip of this width.
  static constexpr float kBarWidth = 16;

  // A new child of the parent, at a place given as for RectTransform::Place.
  static ScrollView& Create(Node& parent, std::string name, const Rect& place);

  // As wide as the view, and hung from its top. Give it a height, or a RowLayout that fits it to its rows.
  Ref<Node> Content;
  // Shown only while there is something to scroll to.
  Ref<Image> Thumb;

  // How much of the content is hidden above the view.
  float Offset() const { return Content->AnchoredPosition.Y; }
  void ScrollTo(float offset);

  void Update() override;
  void OnWheel(float notches) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override {}
  bool ClaimsDrag(Vec2 travel) const override;

 private:
  float Overhang() const;
  float ThumbHeight() const;
  float OffsetPerThumbUnit() const;
  Vec2 FromTopLeft(Vec2 world_point) const;

  Ref<Node> bar_;
  // Where the drag began, and how far the content moves for each unit that the pointer moves down.
  float grab_y_ = 0;
  float grab_offset_ = 0;
  float drag_rate_ = 0;
};

}  // namespace baize
