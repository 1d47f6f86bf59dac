/*
 * Feeds text and Backspace to input fields as key events, mostly wrapped in a click before and a
 * deactivation after. The routines share one helper that splits a text into keys and one that
 * makes the whole visit to a field. Key events go straight to the field object, so the click is
 * there for the focus and does not steer the keys.
 */
#include "runner/input/typing.h"

#include "engine/core/strings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/output.h"

namespace baize::runner {
namespace {

// Takes one whole character off the front at a time, so a character of several bytes still arrives
// as a single key event. The label is brought up to date once, after the last key.
void Type(InputField& field, std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = NextCharacter(text, 0);
    field.OnKey({.Text = std::string(text.substr(0, length))});
    text.remove_prefix(length);
  }
  field.UpdateLabel();
}

// The name decides what is clicked and the reference decides what gets the keys, so the caller
// must pass two that belong together.
Routine VisitFieldRoutine(std::string_view field_name, Ref<InputField> field, Step keys) {
  ClickByName(field_name);
  co_await Frames(2);
  co_await DelegateStepRoutine(keys);
  co_await NextFrame();
  field->Deactivate();
  co_await NextFrame();
}

}  // namespace

InputField* FindField(std::string_view name) {
  const Node* node = Find(name);
  return node ? node->GetInChildren<InputField>() : nullptr;
}

std::string_view KeyboardName(KeyboardType keyboard) {
  if (keyboard == KeyboardType::NumberPad) return "number pad";
  return keyboard == KeyboardType::DecimalPad ? "decimal pad" : "full keyboard";
}

bool CheckFieldHolds(const InputField& field, std::string_view label, std::string_view expected) {
  const ContentType type = field.GetContentType();
  if (type != ContentType::Password && type != ContentType::Pin) return CheckEqual(label, field.Content(), expected);
  // Check is handed only the label and the outcome, where CheckEqual gets both texts.
  return Check(field.Content() == expected, fmt::format("{} holds what it should", label));
}

Routine TypeIntoFieldRoutine(std::string_view field_name, std::string text) {
  if (!Find(field_name)) co_return LogFail("There is no {} to type into", field_name);
  ClickByName(field_name);
  co_await NextFrame();

  const Ref<InputField> field = FindField(field_name);
  if (!field) co_return LogFail("{} holds no input field", field_name);
  Check(field->IsFocused(), fmt::format("a click gives {} the focus", field_name));
  Type(*field, text);
  co_await NextFrame();

  CheckFieldHolds(*field, field_name, text);
  field->Deactivate();
}

Routine TypeKeysRoutine(std::string_view field_name, std::string text, Ref<InputField> field) {
  // The step borrows the text and the field from this routine's frame, which lasts long enough
  // because the visit is awaited here.
  co_await VisitFieldRoutine(field_name, field, [&] { Type(*field, text); });
}

Routine PressKeyInFieldRoutine(std::string_view field_name, Ref<InputField> field) {
  co_await VisitFieldRoutine(field_name, field, [&] { PressBackspace(*field); });
}

Routine TypeTextRoutine(Ref<InputField> field, std::string text) {
  ClickObject(field);
  co_await Frames(2);
  Type(*field, text);
  co_await NextFrame();
}

void PressBackspace(InputField& field) {
  // A key code without text, where Type sends text without a code.
  field.OnKey({.Code = Key::Backspace});
  field.UpdateLabel();
}

}  // namespace baize::runner
