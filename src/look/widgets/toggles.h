// The switch, and the pictures of a switch and of a check box.
#pragma once

#include <string>

#include "engine/ui/toggle.h"

namespace baize {

inline constexpr Vec2 kCheckBoxSize{36, 36};
inline constexpr Vec2 kSwitchSize{66, 36};

Toggle& AddSwitch(Node& parent, std::string name, const Rect& place);

// For a button or a row that shows a setting without being a toggle.
enum class SwitchPosition { Off, On };
Sprite CheckBoxSprite(SwitchPosition position);
Sprite SwitchSprite(SwitchPosition position);

}  // namespace baize
