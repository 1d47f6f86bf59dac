/*
 * Tweens the table between three arrangements: at rest, collapsed with the wheel shrunk away and
 * the betting layout enlarged, and zoomed with the wheel in mid-canvas over a dimmed backdrop.
 * SetCollapsed, ZoomIn and ZoomOut all begin by asking for the resting layout, which is measured
 * once, and they aim at poses worked out from it. A call that interrupts a running tween therefore
 * still ends at the right place. The player's stored setting decides whether a collapse or a zoom
 * in may happen, but never blocks the way back to rest.
 */
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"

#include "engine/core/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace baize {
namespace {

constexpr float kBackdropAlpha = 0.55f;
constexpr int kThirdPanel = 2;

}  // namespace

void RoulettePanelFocusController::Start() {
  // Motion is on until the player turns it off, and a stored value other than 1 counts as off.
  FocusEnabled = Settings::GetInt(kRouletteMotionSetting, 1) == 1;
  UpdateToggleLabel();
  if (ToggleButton) ToggleButton->Clicked.Subscribe(*this, &RoulettePanelFocusController::ToggleSetting);
  if (Backdrop) SetGraphicAlpha(*Backdrop, 0);
  ZoomTarget->ComingScale = ZoomTarget->Scale * ZoomScale;
  WheelObject->ComingScale = CollapsedWheelScale;
  UpdateCollapseButton();
}

void RoulettePanelFocusController::ToggleSetting() {
  FocusEnabled = !FocusEnabled;
  Settings::SetInt(kRouletteMotionSetting, FocusEnabled ? 1 : 0);
  UpdateToggleLabel();
  if (!FocusEnabled) SetCollapsed(false);
  // SetCollapsed returns early when nothing was collapsed, so the button needs its own refresh
  // here.
  UpdateCollapseButton();
}

void RoulettePanelFocusController::SetCollapsed(bool on) {
  // This comes before the early return, so that even a call that changes nothing records the poses
  // before the first tween.
  const RestingLayout& resting = CaptureLayout();
  const bool collapsed = on && FocusEnabled;
  // A repeated call stops here and does not restart the tweens.
  if (std::exchange(Collapsed, collapsed) == collapsed) return;

  Tween::Scale(*ZoomTarget, collapsed ? Vec2{} : resting.ZoomTarget.Scale, CollapseDuration);
  Tween::Scale(*WheelObject, collapsed ? CollapsedWheelScale : resting.WheelObject.Scale, CollapseDuration);
  Tween::Move(*WheelObject, resting.WheelObject.Position + (collapsed ? resting.Lift : Vec2{}), CollapseDuration);
  // The panels move after the wheel object, so one that lies inside it still arrives on its anchor.
  for (const auto& [panel, anchor] : Panels) MovePanel(panel, anchor, collapsed);
  MovePanel(resting.Companion, Panels[kThirdPanel].Anchor, collapsed);

  if (HiddenWhileCollapsed) HiddenWhileCollapsed->SetActive(!collapsed);
  if (SlideLayout) SlideLayout->SetExpanded(collapsed);
  UpdateCollapseButton();
}

void RoulettePanelFocusController::ZoomIn() {
  const RestingLayout& resting = CaptureLayout();
  SetCollapsed(false);
  if (!FocusEnabled) return;

  // SetCollapsed may just have started to scale the wheel back to its resting size, which would
  // compete with the zoom.
  Tween::Kill(*ZoomTarget);
  Tween::Scale(*ZoomTarget, resting.ZoomTarget.Scale * ZoomScale, ZoomDuration).SetEase(Ease::OutCubic);
  Tween::Move(*ZoomTarget, resting.CanvasCenter, ZoomDuration).SetEase(Ease::OutCubic);
  if (!Backdrop) return;
  Backdrop->GetNode().SetActive(true);
  Backdrop->RaycastTarget = true;
  Backdrop->Tint = kClear;
  Tween::Fade(*Backdrop, kBackdropAlpha, ZoomDuration);
}

void RoulettePanelFocusController::ZoomOut() {
  const RestingLayout& resting = CaptureLayout();
  Tween::Scale(*ZoomTarget, resting.ZoomTarget.Scale, ZoomDuration);
  Tween::Move(*ZoomTarget, resting.ZoomTarget.Position, ZoomDuration);
  // With the setting off the backdrop was never shown, so there is nothing to fade. The wheel is
  // still sent home above, in case the setting changed during a zoom.
  if (!Backdrop || !Backdrop->GetNode().IsActiveSelf()) return;
  // Presses reach the table again as soon as the fade begins, while the node itself stays active
  // until the fade is over.
  Backdrop->RaycastTarget = false;
  Tween::Fade(*Backdrop, 0, ZoomDuration).OnComplete([self = Ref(*this)] { self->HideBackdrop(); });
}

const RoulettePanelFocusController::RestingLayout& RoulettePanelFocusController::CaptureLayout() {
  if (resting_) return *resting_;
  const Node& canvas = WheelObject->GetInParents<Canvas>()->RootCanvas().GetNode();
  const Ref<Node>& third = Panels[kThirdPanel].Panel;
  // The lift is a share of the canvas height turned into world units: at 0.11, a canvas 1000 high
  // gives 110 canvas units.
  resting_ = RestingLayout{.ZoomTarget = {ZoomTarget->Scale, ZoomTarget->WorldPosition()},
                           .WheelObject = {WheelObject->Scale, WheelObject->WorldPosition()},
                           .CanvasCenter = canvas.WorldCenter(),
                           .Lift = canvas.WorldTransform().MapVector({0, canvas.Size().Y * LiftFraction}),
                           .Companion = third ? third->Parent()->FindChild(kCompanionName) : nullptr};
  const auto note_home = [this](const Ref<Node>& panel) {
    if (panel) PanelHomes[panel.Get()] = panel->WorldPosition();
  };
  for (const SlidingPanel& sliding : Panels) note_home(sliding.Panel);
  note_home(resting_->Companion);
  return *resting_;
}

void RoulettePanelFocusController::MovePanel(const Ref<Node>& panel, const Ref<Node>& anchor, bool collapsed) const {
  if (!panel || !anchor) return;
  // The lookup throws for a panel without a recorded home, so Panels must be filled before the
  // first capture.
  Tween::Move(*panel, collapsed ? anchor->WorldPosition() : PanelHomes.at(panel.Get()), CollapseDuration);
}

void RoulettePanelFocusController::UpdateCollapseButton() const {
  if (CollapseButton) CollapseButton->GetNode().SetActive(FocusEnabled && !Collapsed);
}

void RoulettePanelFocusController::UpdateToggleLabel() const {
  if (ToggleLabel) ToggleLabel->Content = FocusEnabled ? kMotionOnLabel : kMotionOffLabel;
  // Raised even without a label, so that subscribers also get the setting from Start.
  SettingShown.Raise(FocusEnabled);
}

void RoulettePanelFocusController::HideBackdrop() const { Backdrop->GetNode().SetActive(false); }

}  // namespace baize
