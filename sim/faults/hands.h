// The player's mouse and keyboard. A click goes to whatever lies at that place, covered, locked or moving as it may be.
#pragma once

#include <string_view>

#include "engine/ui/input_field.h"
#include "sim/virtual_app.h"

namespace baize::faults {

class Hands {
 public:
  explicit Hands(VirtualApp& app) : app_(app) {}

  // Frames run meanwhile, so the scene may be another by the time any of these returns. A control that is missing or
  // hidden is passed over.
  void Click(Ref<const Component> control) { Hold(control, 0); }
  void Hold(Ref<const Component> control, double seconds);
  void Hold(Vec2 point, double seconds);
  // Replaces the field's content.
  void Fill(Ref<const InputField> field, std::string_view text);

  // The number of the click that the running frame takes in, or 0 when it takes none.
  int ClickOfThisFrame() const { return releasing_ ? clicks_ : 0; }
  int Clicks() const { return clicks_; }

 private:
  VirtualApp& app_;
  int clicks_ = 0;
  bool releasing_ = false;
};

}  // namespace baize::faults
