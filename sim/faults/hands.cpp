#include "sim/faults/hands.h"

namespace baize::faults {

void Hands::Hold(Ref<const Component> control, double seconds) {
  if (!control || !control->GetNode().IsActiveInHierarchy()) return app_.RunFrames();
  Hold(control->GetNode().WorldCenter(), seconds);
}

void Hands::Hold(Vec2 point, double seconds) {
  app_.Press(point);
  app_.RunSeconds(seconds);
  ++clicks_;
  releasing_ = true;
  app_.Release(point);
  releasing_ = false;
  // A pointer that rests on the window would cost a hit test in every frame.
  app_.Send(PointerLeft{});
}

void Hands::Fill(Ref<const InputField> field, std::string_view text) {
  Click(field);
  app_.PressKey(Key::SelectAll);
  app_.Type(text);
}

}  // namespace baize::faults
