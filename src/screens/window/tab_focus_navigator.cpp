#include "screens/window/tab_focus_navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/search.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace baize {
namespace {

// Fields that are not quite level still count as one row.
constexpr float kRowHeight = 20;

std::vector<InputField*> UsableFieldsInReadingOrder() {
  std::vector<InputField*> fields = FindComponents<InputField>();
  std::erase_if(fields, [](const InputField* field) { return !field->IsEnabled() || !field->IsInteractable(); });
  std::ranges::stable_sort(fields, {}, [](const InputField* field) {
    const Vec2 position = TabFocusNavigator::ScreenPosition(*field);
    return std::pair(-std::lrint(position.Y / kRowHeight), position.X);
  });
  return fields;
}

}  // namespace

Vec2 TabFocusNavigator::ScreenPosition(const Component& component) { return component.GetNode().WorldPosition(); }

void TabFocusNavigator::Update() {
  const KeyPressed* tab = EventSystem::Current().WentDown(Key::Tab);
  if (!tab) return;
  const std::vector<InputField*> fields = UsableFieldsInReadingOrder();
  if (fields.empty()) return;

  const std::size_t count = fields.size();
  const auto current = static_cast<std::size_t>(std::ranges::find_if(fields, &InputField::IsFocused) - fields.begin());
  const std::size_t target = current == count ? 0 : (current + (tab->Shift ? count - 1 : 1)) % count;
  EventSystem::Current().Select(nullptr);
  fields[target]->Activate();
}

}  // namespace baize
