// Enlarges one of the number table's three panels at a time, and zooms the rings while they reveal.
#pragma once

#include <vector>

#include "engine/core/ease.h"
#include "engine/ui/button.h"
#include "tables/number_digit/effects/parent_switcher.h"

namespace baize {

class PanelFocusController final : public Component {
 public:
  enum class PanelFocusMode { None, TwoDigitPanel, ThreeDigitPanel, OneDigitPanel };

  struct TransformSnapshot {
    Ref<Node> Target;
    Vec2 WorldPosition;
    Vec2 Scale;
  };

  // A focused panel moves to its anchor and its companion to the companion's; its focused item is shown behind it.
  Ref<Node> TwoDigitPanel, TwoDigitAnchor, TwoDigitFocusedItem, TwoDigitCompanion, TwoDigitCompanionAnchor;
  Ref<Node> ThreeDigitPanel, ThreeDigitAnchor, ThreeDigitFocusedItem, ThreeDigitCompanion, ThreeDigitCompanionAnchor;
  Ref<Node> OneDigitPanel, OneDigitFocusedItem, OneDigitCompanion, OneDigitCompanionAnchor;
  Ref<Button> TwoDigitFocusButton, ThreeDigitFocusButton, OneDigitFocusButton;
  Ref<Button> UnfocusButton1, UnfocusButton2, UnfocusButton3;
  // Has its target under the focus parent while the two-digit panel is focused.
  Ref<ParentSwitcher> PanelSwitcher;

  float FocusSeconds = 0.2f;
  Ease FocusEase = Ease::OutQuad;
  float FocusScaleX = 1.8f;
  float FocusScaleY = 1.6f;
  // The one-digit panel grows where it stands.
  float OneDigitScaleX = 1.5f;
  float OneDigitScaleY = 1.5f;
  float OneDigitOffsetY = -10;

  Ref<Node> ZoomTargetObject, ZoomTargetFallback;
  Ref<Image> ZoomBackdrop;
  float ZoomSeconds = 0.5f;
  float ZoomScale = 2.5f;

  PanelFocusMode Mode = PanelFocusMode::None;
  bool Zoomed = false;
  bool Interactable = true;
  Event<PanelFocusMode> ModeChanged;

  // The player's setting: while it is off, nothing is focused or zoomed.
  bool Enabled() const { return setting_on_; }
  void SetFocusSetting(bool on);
  void SetInteractable(bool on);
  void RefreshFocusButtons();

  void FocusTwoDigit() { Focus(PanelFocusMode::TwoDigitPanel); }
  void FocusThreeDigit() { Focus(PanelFocusMode::ThreeDigitPanel); }
  void FocusOneDigit() { Focus(PanelFocusMode::OneDigitPanel); }
  void Unfocus() { UnfocusNow(false); }
  void UnfocusNow(bool instant);
  Button* FocusButtonOf(PanelFocusMode mode) const { return PartsOf(mode).FocusButton.Get(); }

  void ZoomIn();
  void ZoomOut();

  // Remembers where everything rests. Releasing makes the next focus look again.
  void CaptureLayout();
  void ReleaseLayout();

  void Awake() override;
  void Start() override;

 private:
  struct PanelParts {
    Ref<Node> Panel, Anchor, FocusedItem, Companion, CompanionAnchor;
    Ref<Button> FocusButton;
  };

  PanelParts PartsOf(PanelFocusMode mode) const;
  void Focus(PanelFocusMode mode);
  void SetMode(PanelFocusMode mode);
  void BringToFront(Node& panel) const;
  void RestoreOrder() const;
  TransformSnapshot HomeOf(const Ref<Node>& node) const;
  Routine HideRoutine(float seconds);

  bool setting_on_ = true;
  Ref<Node> ZoomTarget;
  bool LayoutCaptured = false;
  std::vector<TransformSnapshot> Homes;
  // Focusing reorders its children, and unfocusing puts them back.
  Ref<Node> CommonParent;
  std::vector<Ref<Node>> SiblingOrder;
};

}  // namespace baize
