// Gives the betting layout the wheel's room while stakes are placed, and the wheel the screen while it spins.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tables/roulette_card/roulette/panel_slide_layout.h"

namespace baize {

inline constexpr std::string_view kRouletteMotionSetting = "roulette_motion";
inline constexpr std::string_view kMotionLabelPrefix = "Motion";
inline constexpr std::string_view kMotionOnLabel = "Motion: On";
inline constexpr std::string_view kMotionOffLabel = "Motion: Off";

class RoulettePanelFocusController final : public Component {
 public:
  // A sibling of the third panel with this name travels to the third anchor too.
  static constexpr std::string_view kCompanionName = "PanelCompanion";

  struct SlidingPanel {
    Ref<Node> Panel;
    Ref<Node> Anchor;
  };

  // Only the zoom target and the wheel object are required.
  Ref<Button> ToggleButton;
  Ref<Text> ToggleLabel;
  Ref<Graphic> Backdrop;
  float ZoomDuration = 1;
  std::array<SlidingPanel, 4> Panels;
  Ref<Node> HiddenWhileCollapsed;
  // What grows and rises in the wheel's stead: the container of the betting layout.
  Ref<Node> WheelObject;
  float CollapseDuration = 0.5f;
  Ref<Button> CollapseButton;
  Ref<PanelSlideLayout> SlideLayout;
  Vec2 CollapsedWheelScale{1.07f, 1.07f};
  // The wheel itself.
  Ref<Node> ZoomTarget;
  float ZoomScale = 2;
  float LiftFraction = 0.11f;

  // The player's setting. While it is off, nothing collapses and nothing zooms.
  bool FocusEnabled = true;
  bool Collapsed = false;
  std::unordered_map<const Node*, Vec2> PanelHomes;

  // Raised with the setting whenever the toggle's label is brought up to date.
  Event<bool> SettingShown;

  void Start() override;

  void ToggleSetting();
  void SetCollapsed(bool on);
  void ZoomIn();
  void ZoomOut();

 private:
  struct Pose {
    Vec2 Scale;
    Vec2 Position;
  };
  struct RestingLayout {
    Pose ZoomTarget;
    Pose WheelObject;
    Vec2 CanvasCenter;
    Vec2 Lift;
    Ref<Node> Companion;
  };

  // The first call must find the scene at rest.
  const RestingLayout& CaptureLayout();
  void MovePanel(const Ref<Node>& panel, const Ref<Node>& anchor, bool collapsed) const;
  void UpdateCollapseButton() const;
  void UpdateToggleLabel() const;
  void HideBackdrop() const;
  static void SetGraphicAlpha(Graphic& graphic, float alpha) { graphic.Tint.A = alpha; }

  std::optional<RestingLayout> resting_;
};

}  // namespace baize
