// A control that each click switches on or off.
#pragma once

#include "engine/ui/selectable.h"

namespace baize {

class Toggle final : public Selectable, public ClickHandler {
 public:
  // Shown exactly while the toggle is on.
  Ref<Node> Mark;
  Event<bool> Changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  // Changes the toggle without raising Changed.
  void SetOnQuietly(bool on);

  void Awake() override;
  void OnPointerClick(const PointerEvent& event) override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Toggle>(*this); }
  void Relink(const CloneMap& copies) override;

 private:
  bool on_ = false;
};

}  // namespace baize
