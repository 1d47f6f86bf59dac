// The well that an input field lies in. Its line lights up while the keyboard is on its node or below it.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace baize {

// From the frame's sides to the text in it.
inline constexpr float kFieldPadding = 26;

class FieldFrame final : public Component, public Updatable {
 public:
  explicit FieldFrame(Image& ground);

  void Update() override;

 private:
  Ref<Image> ground_;
  Sprite resting_;
  Sprite focused_;
};

Node& AddFieldFrame(Node& parent, std::string name, const Rect& place);

}  // namespace baize
