// The input field of the house: a line of ivory text in a field frame.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "look/widgets/field_frame.h"

namespace baize {

// The frame has the name, and the field fills it.
InputField& AddTextField(Node& parent, std::string name, const Rect& place, std::string placeholder);

// Puts a fixed text and a divider at the left of a field frame. The field's own text then begins at kPrefixedInset.
inline constexpr float kPrefixedInset = 134;
void AddFieldPrefix(Node& frame, std::string prefix);

}  // namespace baize
