// The runner's keyboard: one key event for each character, into a field that it has clicked first.
#pragma once

#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/ui/input_field.h"

namespace baize::runner {

// The field on or below the active object of that name, or null.
InputField* FindField(std::string_view name);

std::string_view KeyboardName(KeyboardType keyboard);

// Checks what the field holds. Of a password or a PIN, neither text reaches the log.
bool CheckFieldHolds(const InputField& field, std::string_view label, std::string_view expected);

// Clicks, types, checks the focus and the content, and leaves the field.
Routine TypeIntoFieldRoutine(std::string_view field_name, std::string text);
// Clicks, types and leaves the field. The caller does the checking.
Routine TypeKeysRoutine(std::string_view field_name, std::string text, Ref<InputField> field);
// As TypeKeysRoutine, with one press of Backspace.
Routine PressKeyInFieldRoutine(std::string_view field_name, Ref<InputField> field);
// Clicks and types. The field keeps the focus.
Routine TypeTextRoutine(Ref<InputField> field, std::string text);

void PressBackspace(InputField& field);

}  // namespace baize::runner
