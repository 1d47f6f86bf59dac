// A control in which the player types one line of text.
#pragma once

#include <string>

#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace baize {

// What a device with an on-screen keyboard offers for a field. A desktop has no use for it.
enum class KeyboardType { Default, NumberPad, DecimalPad };

class InputField final : public Selectable, public FocusHandler, public Updatable {
 public:
  // A new child that fills the parent. It has no frame of its own, and takes the pointer all over.
  static InputField& Create(Node& parent, std::string name);

  // The text shows within the viewport, which fills the field until it is placed otherwise. The caret takes the text's
  // colour.
  Ref<Node> TextViewport;
  Ref<Text> TextComponent;
  // Shown while the field is empty.
  Ref<Text> Placeholder;
  Color SelectionColor = Color::FromHex(0xC9A45C, 0.4f);

  // When the focus comes by other means than the pointer.
  bool SelectAllOnFocus = true;
  KeyboardType Keyboard = KeyboardType::Default;
  bool HideKeyboardInputLine = false;

  // Return was pressed. The field keeps the focus.
  Event<const std::string&> Submitted;
  Event<const std::string&> Changed;
  Event<> Selected;

  const std::string& Content() const { return editor_.Content(); }
  // Type and limit govern only what the player enters.
  void SetContent(std::string content);
  ContentType GetContentType() const { return editor_.Type; }
  void SetContentType(ContentType type);
  // 0 is no limit.
  void SetCharacterLimit(std::size_t limit) { editor_.CharacterLimit = limit; }
  const LineEditor& Editor() const { return editor_; }
  void MoveCaretToEnd();

  bool IsFocused() const;
  // Takes the keyboard, if the field is active and interactable, and gives it up.
  void Activate();
  void Deactivate();

  // Brings text, caret and selection up to date. Every edit does so itself.
  void UpdateLabel();

  void Update() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnKey(const KeyPressed& key) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;

 private:
  void Edit(const KeyPressed& key);
  bool CopySelection() const;
  void ShowEdit();
  float WidthUpTo(std::size_t position) const;
  std::size_t PositionAt(Vec2 world_point) const;
  void PlaceMark(Image& mark, float left, float width) const;

  LineEditor editor_;
  Ref<Image> caret_;
  Ref<Image> highlight_;
  // The position of the first character that is set.
  std::size_t first_ = 0;
  // How far the text is moved to the left.
  float scroll_ = 0;
  double blink_start_ = 0;

  // The latest press, and how many came in quick succession at that place.
  Vec2 press_point_;
  std::size_t press_position_ = 0;
  double press_time_ = 0;
  int presses_ = 0;
};

}  // namespace baize
