/*
 * Enlarges one panel at a time and zooms the rings, always working from a remembered resting
 * layout. CaptureLayout stores positions, scales and sibling order before anything moves, and
 * every return trip reads them back. Focus first snaps the previous panel home, then raises and
 * sends the new one; UnfocusNow reverses that and SetMode tells listeners. The zoom runs beside
 * the focus with its own flag, but both share the stored layout and the sibling order, so each
 * checks the other's state before recapturing or restoring.
 */
#include "tables/number_digit/number/panel_focus_controller.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace baize {
namespace {

using PanelMode = PanelFocusController::PanelFocusMode;
using Snapshot = PanelFocusController::TransformSnapshot;

constexpr PanelMode kPanels[] = {PanelMode::TwoDigitPanel, PanelMode::ThreeDigitPanel, PanelMode::OneDigitPanel};

void SetActive(const Ref<Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void Foretell(const Ref<Node>& node, Vec2 scale) {
  if (node) node->ComingScale = scale;
}

// Ends the target's running tweens first, so an older movement can't pull against the new one. An
// empty snapshot does nothing, which lets callers pass HomeOf for parts that don't exist, and zero
// seconds places the node at once.
void Send(const Snapshot& to, float seconds, Ease ease = Ease::OutQuad) {
  if (!to.Target) return;
  Tween::Kill(*to.Target);
  if (seconds > 0) {
    Tween::Move(*to.Target, to.WorldPosition, seconds).SetEase(ease);
    Tween::Scale(*to.Target, to.Scale, seconds).SetEase(ease);
  } else {
    to.Target->SetWorldPosition(to.WorldPosition);
    to.Target->Scale = to.Scale;
  }
}

}  // namespace

void PanelFocusController::Awake() {
  // Start reads the chosen target, so the choice has to be made here.
  ZoomTarget = ZoomTargetObject ? ZoomTargetObject : ZoomTargetFallback;
  for (const PanelMode mode : kPanels) SetActive(PartsOf(mode).FocusedItem, false);
  if (ZoomBackdrop) ZoomBackdrop->GetNode().SetActive(false);
}

void PanelFocusController::Start() {
  for (const Ref<Node>& panel : {TwoDigitPanel, ThreeDigitPanel}) Foretell(panel, {FocusScaleX, FocusScaleY});
  Foretell(OneDigitPanel, {OneDigitScaleX, OneDigitScaleY});
  if (ZoomTarget) Foretell(ZoomTarget, ZoomTarget->Scale * ZoomScale);

  for (const PanelMode mode : kPanels) {
    if (Button* button = FocusButtonOf(mode)) button->Clicked.Subscribe(*this, [this, mode] { Focus(mode); });
  }
  for (const Ref<Button>& button : {UnfocusButton1, UnfocusButton2, UnfocusButton3}) {
    if (button) button->Clicked.Subscribe(*this, &PanelFocusController::Unfocus);
  }
}

PanelFocusController::PanelParts PanelFocusController::PartsOf(PanelMode mode) const {
  switch (mode) {
    case PanelMode::TwoDigitPanel:
      return {TwoDigitPanel,     TwoDigitAnchor,          TwoDigitFocusedItem,
              TwoDigitCompanion, TwoDigitCompanionAnchor, TwoDigitFocusButton};
    case PanelMode::ThreeDigitPanel:
      return {ThreeDigitPanel,     ThreeDigitAnchor,          ThreeDigitFocusedItem,
              ThreeDigitCompanion, ThreeDigitCompanionAnchor, ThreeDigitFocusButton};
    case PanelMode::OneDigitPanel:
      // This panel has no anchor. Focus therefore works out its place from its home instead, and
      // must not read Anchor for it.
      return {OneDigitPanel,      nullptr, OneDigitFocusedItem, OneDigitCompanion, OneDigitCompanionAnchor,
              OneDigitFocusButton};
    case PanelMode::None:
      break;
  }
  return {};
}

// Changes only the buttons and what may start later; a panel already focused or a zoom under way
// stays as it is.
void PanelFocusController::SetFocusSetting(bool on) {
  setting_on_ = on;
  RefreshFocusButtons();
}

void PanelFocusController::SetInteractable(bool on) {
  Interactable = on;
  for (const PanelMode mode : kPanels) {
    if (Button* button = FocusButtonOf(mode)) button->SetInteractable(on);
  }
}

void PanelFocusController::RefreshFocusButtons() {
  for (const PanelMode mode : kPanels) {
    // The focused panel's own button is hidden, while the other two stay so the player can switch
    // directly.
    if (Button* button = FocusButtonOf(mode)) button->GetNode().SetActive(setting_on_ && Mode != mode);
  }
}

void PanelFocusController::CaptureLayout() {
  // Captures only at rest. Taken while a panel is focused or the rings are zoomed, the enlarged
  // places would be stored as homes and nothing could return to its true one.
  if (LayoutCaptured || Mode != PanelMode::None || Zoomed) return;
  LayoutCaptured = true;
  // Brings the layout up to date before world positions are read from it.
  Canvas::ForceUpdate();
  Homes.clear();
  for (const Ref<Node>& node : {TwoDigitPanel, ThreeDigitPanel, OneDigitPanel, TwoDigitCompanion, ThreeDigitCompanion,
                                OneDigitCompanion, ZoomTarget}) {
    if (node) Homes.push_back({node, node->WorldPosition(), node->Scale});
  }

  // Any member leads to the parent whose children get reordered: the switcher's target if there is
  // one, otherwise the two-digit focused item.
  const Ref<Node>& member = PanelSwitcher && PanelSwitcher->Target ? PanelSwitcher->Target : TwoDigitFocusedItem;
  CommonParent = member ? member->Parent() : nullptr;
  SiblingOrder.clear();
  if (!CommonParent) return;
  for (const auto& child : CommonParent->Children()) SiblingOrder.emplace_back(*child);
}

void PanelFocusController::ReleaseLayout() {
  if (Mode == PanelMode::None && !Zoomed) LayoutCaptured = false;
}

// An unknown or null node yields an empty snapshot, which Send ignores.
Snapshot PanelFocusController::HomeOf(const Ref<Node>& node) const {
  const auto home = std::ranges::find(Homes, node, &Snapshot::Target);
  return home == Homes.end() ? Snapshot{} : *home;
}

void PanelFocusController::Focus(PanelMode mode) {
  // Has to come before anything moves, since both the instant unfocus and the one-digit place
  // below depend on the stored homes.
  CaptureLayout();
  if (!setting_on_ || !Interactable || Mode == mode) return;
  // Snaps the earlier panel home, so its sibling order is restored before the new panel is raised;
  // the other way round would undo the raise.
  UnfocusNow(true);
  if (PanelSwitcher && mode == PanelMode::TwoDigitPanel) {
    // Cancels a return that an animated unfocus may still have scheduled; otherwise it would move
    // the target home under the newly focused panel.
    Tween::Kill(*PanelSwitcher);
    PanelSwitcher->MoveToFocus();
  }

  const PanelParts parts = PartsOf(mode);
  SetActive(parts.FocusedItem, true);
  if (parts.FocusedItem) parts.FocusedItem->BringToFront();
  // Raised after the focused item, so the item stays behind the panel.
  BringToFront(*parts.Panel);
  if (mode == PanelMode::OneDigitPanel) {
    const Vec2 place = HomeOf(parts.Panel).WorldPosition + Vec2{0, OneDigitOffsetY};
    Send({parts.Panel, place, {OneDigitScaleX, OneDigitScaleY}}, FocusSeconds, FocusEase);
  } else {
    Send({parts.Panel, parts.Anchor->WorldPosition(), {FocusScaleX, FocusScaleY}}, FocusSeconds, FocusEase);
  }
  if (parts.Companion && parts.CompanionAnchor) {
    // Keeps the companion's current scale, so it only moves.
    Send({parts.Companion, parts.CompanionAnchor->WorldPosition(), parts.Companion->Scale}, FocusSeconds, FocusEase);
  }
  SetMode(mode);
}

void PanelFocusController::UnfocusNow(bool instant) {
  if (Mode == PanelMode::None) return;
  const float seconds = instant ? 0 : FocusSeconds;
  // Sends all three panels and their companions home, not just the focused one, so whichever was
  // moved ends up at rest.
  for (const PanelMode mode : kPanels) {
    const PanelParts parts = PartsOf(mode);
    Send(HomeOf(parts.Panel), seconds);
    Send(HomeOf(parts.Companion), seconds);
    SetActive(parts.FocusedItem, false);
  }
  RestoreOrder();
  if (ParentSwitcher* switcher = PanelSwitcher.Get()) {
    if (seconds > 0) {
      // The switch waits until the panel has shrunk, so the target keeps its focus parent for the
      // whole movement.
      Tween::DelayedCall(*switcher, seconds, TimeBase::Real, [switcher] { switcher->MoveToHome(); });
    } else {
      switcher->MoveToHome();
    }
  }
  SetMode(PanelMode::None);
}

void PanelFocusController::SetMode(PanelMode mode) {
  Mode = mode;
  RefreshFocusButtons();
  ModeChanged.Raise(mode);
}

// Climbs from the panel to the ancestor directly under CommonParent and raises that whole branch.
// A panel outside that parent leaves the order untouched.
void PanelFocusController::BringToFront(Node& panel) const {
  Node* branch = &panel;
  while (branch && branch->Parent() != CommonParent.Get()) branch = branch->Parent();
  if (branch) branch->BringToFront();
}

void PanelFocusController::RestoreOrder() const {
  // Raising each node in its recorded order rebuilds that order: after A, B and C are raised in
  // turn, C is in front and A behind. Nodes that have moved to another parent are skipped.
  for (const Ref<Node>& node : SiblingOrder) {
    if (node && node->Parent() == CommonParent.Get()) node->BringToFront();
  }
}

void PanelFocusController::ZoomIn() {
  CaptureLayout();
  if (!setting_on_ || !ZoomTarget || Zoomed) return;
  Zoomed = true;
  if (ZoomBackdrop) {
    ZoomBackdrop->GetNode().SetActive(true);
    ZoomBackdrop->RaycastTarget = true;
    ZoomBackdrop->GetNode().BringToFront();
  }
  ZoomTarget->BringToFront();
  // Scales from the stored home, not the current size, so a home scale of 1 becomes 2.5.
  Send({ZoomTarget, kCanvasSize * 0.5f, HomeOf(ZoomTarget).Scale * ZoomScale}, ZoomSeconds);
}

void PanelFocusController::ZoomOut() {
  if (!ZoomTarget || !Zoomed) return;
  Zoomed = false;
  Send(HomeOf(ZoomTarget), ZoomSeconds);
  // The backdrop stops taking pointer hits at once but stays visible until the rings have shrunk.
  if (ZoomBackdrop) ZoomBackdrop->RaycastTarget = false;
  StartRoutine(HideRoutine(ZoomSeconds));
}

Routine PanelFocusController::HideRoutine(float seconds) {
  co_await Seconds(seconds);
  // The rings may have been zoomed again during the wait, and then the backdrop is still needed.
  if (Zoomed) co_return;
  if (ZoomBackdrop) ZoomBackdrop->GetNode().SetActive(false);
  // A panel that was focused meanwhile must stay in front of its scrim.
  if (Mode == PanelMode::None) RestoreOrder();
}

}  // namespace baize
