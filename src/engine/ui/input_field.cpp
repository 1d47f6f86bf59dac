/*
 * Joins a line editor, which holds the text, caret and selection, to the nodes that show them.
 * Keys and presses change the editor, and ShowEdit then relights the caret and has UpdateLabel lay
 * everything out again. UpdateLabel settles which characters are set and how far they are
 * scrolled. Measuring and finding the character under the pointer rest on those two values, so
 * they must be current when a press is placed.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/engine.h"
#include "engine/ui/event_system.h"

namespace baize {
namespace {

constexpr TextStyle kStyle{.Type = {.Size = 30}, .Alignment = Align::Left, .LongLines = Overflow::Spill};
constexpr float kCaretWidth = 2;
// Of the caret and the selection, in font sizes.
constexpr float kMarkHeight = 1.25f;
// Only the caret's block of characters and the two beside it are set, so that a huge paste cannot freeze the window.
// A block is more than a field can show.
constexpr std::size_t kBlock = 100;
constexpr std::size_t kMostSet = 3 * kBlock;
constexpr double kBlinkSeconds = 0.53;
constexpr double kDoubleClickSeconds = 0.4;
constexpr float kDoubleClickReach = 8;

}  // namespace

InputField& InputField::Create(Node& parent, std::string name) {
  Node& root = parent.AddChild(std::move(name));
  // Image draws nothing at zero alpha, but the field still has a graphic of its own over its whole
  // area.
  root.Add<Image>(kWhite.WithAlpha(0));
  InputField& field = root.Add<InputField>();
  field.HoverVeil = field.PressedVeil = kClear;
  field.HoverCursor = Cursor::Beam;

  Node& viewport = root.AddChild("TextArea");
  viewport.Add<ClipRegion>();
  field.TextViewport = viewport;
  field.highlight_ = viewport.AddChild("Selection").Add<Image>(kClear);
  field.Placeholder = viewport.AddChild("Placeholder").Add<Text>("", kStyle, kWhite.WithAlpha(0.35f));
  field.TextComponent = viewport.AddChild("Text").Add<Text>("", kStyle);
  field.caret_ = viewport.AddChild("Caret").Add<Image>(kClear);
  return field;
}

void InputField::SetContent(std::string content) {
  // Setting the same text again raises no event and leaves the caret and selection alone.
  if (content == Content()) return;
  editor_.SetContent(std::move(content));
  ShowEdit();
  Changed.Raise(std::string(Content()));
}

void InputField::SetContentType(ContentType type) {
  editor_.Type = type;
  const bool digits = type == ContentType::IntegerNumber || type == ContentType::Pin;
  Keyboard = digits                               ? KeyboardType::NumberPad
             : type == ContentType::DecimalNumber ? KeyboardType::DecimalPad
                                                  : KeyboardType::Default;
  // Text that is already there may now have to be masked or unmasked.
  UpdateLabel();
}

void InputField::MoveCaretToEnd() {
  editor_.Move(Towards::End, Stride::Line, Selection::Drop);
  ShowEdit();
}

bool InputField::IsFocused() const { return EventSystem::Current().Selected() == &GetNode(); }

void InputField::Activate() {
  if (IsActiveAndEnabled() && IsInteractable()) EventSystem::Current().Select(&GetNode());
}

void InputField::Deactivate() {
  if (IsFocused()) EventSystem::Current().Select(nullptr);
}

void InputField::UpdateLabel() {
  const bool focused = IsFocused();
  // Begins one block before the caret's: at 250 the caret is in block 2, so characters 100 to 399
  // are set. This must come first, since the widths below are measured from here.
  first_ = focused && editor_.Caret() >= kBlock ? (editor_.Caret() / kBlock - 1) * kBlock : 0;
  TextComponent->Content = editor_.Shown(first_, first_ + kMostSet);
  Placeholder->SetEnabled(Content().empty());
  // Lit for the first 0.53 seconds of every 1.06 since the last edit.
  const bool lit = std::fmod(Time::UnscaledNow() - blink_start_, 2 * kBlinkSeconds) < kBlinkSeconds;
  caret_->Tint = focused && lit && !editor_.HasSelection() ? TextComponent->Tint : kClear;
  highlight_->Tint = focused && editor_.HasSelection() ? SelectionColor : kClear;

  if (focused) {
    // The text moves no further than it must to keep the caret in view, and leaves no gap at its end.
    const float room = std::max(0.0f, TextViewport->Size().X - kCaretWidth);
    const float caret = WidthUpTo(editor_.Caret());
    const float anchor = WidthUpTo(editor_.Anchor());
    const float overhang = WidthUpTo(editor_.Length()) - room;
    // With room for 198, a caret at 350 and a text 500 wide, a scroll of 0 becomes 152, which puts
    // the caret at the right edge. If the text shrinks to 250, the overhang of 52 is the most it
    // may scroll, and a text that fits gives 0. The room is kept from going below zero because
    // clamp needs its bounds in order.
    scroll_ = std::max(0.0f, std::min(std::clamp(scroll_, caret - room, caret), overhang));
    PlaceMark(*caret_, caret, kCaretWidth);
    PlaceMark(*highlight_, std::min(anchor, caret), std::abs(anchor - caret));
  } else {
    scroll_ = 0;
  }
  TextComponent->GetNode().AnchoredPosition.X = -scroll_;
}

void InputField::Update() {
  // Only a focused field has a caret to blink, so the others cost nothing per frame.
  if (!IsFocused()) return;
  if (!IsInteractable()) Deactivate();
  UpdateLabel();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Deactivate();
  // Send passes over disabled components, so OnDeselect may not arrive here. The caret and
  // selection are hidden in any case.
  UpdateLabel();
}

void InputField::OnSelect() {
  if (SelectAllOnFocus) editor_.SelectAll();
  ShowEdit();
  Selected.Raise();
}

void InputField::OnDeselect() {
  // Ends a drag that is under way, and keeps the next press from counting as a double click.
  presses_ = 0;
  editor_.Select(editor_.Caret(), editor_.Caret());
  UpdateLabel();
}

void InputField::OnKey(const KeyPressed& key) {
  if (!IsInteractable()) return;
  // A copy, since Content gives a reference to the very text that the edit is about to change.
  const std::string before = Content();
  if (key.Code == Key::Return) {
    // Alt+Return belongs to the window.
    if (!key.Alt && !key.Repeat) Submitted.Raise(before);
    return;
  }
  presses_ = 0;
  Edit(key);
  ShowEdit();
  if (Content() != before) Changed.Raise(std::string(Content()));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  const bool again = Time::UnscaledNow() - press_time_ <= kDoubleClickSeconds &&
                     std::abs(event.Position.X - press_point_.X) <= kDoubleClickReach;
  // A third press in a row, and each one after it, selects everything. Only the horizontal
  // distance counts, as there is just one line.
  presses_ = again ? presses_ + 1 : 1;
  press_time_ = Time::UnscaledNow();
  press_point_ = event.Position;
  // Must be found before the field is activated. Taking the focus may select all and scroll to the
  // end, and the same point would then lie over another character.
  press_position_ = PositionAt(event.Position);

  Activate();
  // Replaces whatever OnSelect has just selected, so a first click places the caret even when
  // SelectAllOnFocus is set.
  if (presses_ == 1) {
    editor_.Select(press_position_, press_position_);
  } else if (presses_ == 2) {
    editor_.SelectWordAt(press_position_);
  } else {
    editor_.SelectAll();
  }
  ShowEdit();
}

void InputField::OnPointerDrag(const PointerEvent& event) {
  // After a double or triple click a drag would undo the selection of the word or line.
  if (presses_ != 1) return;
  editor_.Select(press_position_, PositionAt(event.Position));
  ShowEdit();
}

void InputField::Edit(const KeyPressed& key) {
  const Stride stride = key.Control ? Stride::Word : Stride::Character;
  const Selection selection = key.Shift ? Selection::Extend : Selection::Drop;
  switch (key.Code) {
    case Key::Left:
      return editor_.Move(Towards::Start, stride, selection);
    case Key::Right:
      return editor_.Move(Towards::End, stride, selection);
    case Key::Home:
      return editor_.Move(Towards::Start, Stride::Line, selection);
    case Key::End:
      return editor_.Move(Towards::End, Stride::Line, selection);
    case Key::Backspace:
      return editor_.Erase(Towards::Start, stride);
    case Key::Delete:
      return editor_.Erase(Towards::End, stride);
    case Key::SelectAll:
      return editor_.SelectAll();
    case Key::Cut:
      // With a selection, Erase ignores direction and stride. A secret yields no text to copy, so
      // it is not cut either.
      if (CopySelection()) editor_.Erase(Towards::End, Stride::Character);
      return;
    case Key::Copy:
      CopySelection();
      return;
    case Key::Paste:
      return editor_.Insert(Platform().Display.ClipboardText());
    default:
      // Keys without a text of their own end here too, and inserting nothing leaves even the
      // selection as it is.
      return editor_.Insert(key.Text);
  }
}

// False when there is nothing to copy, or nothing that may be copied.
bool InputField::CopySelection() const {
  const std::string text = editor_.SelectedText();
  if (!text.empty()) Platform().Display.SetClipboardText(text);
  return !text.empty();
}

// The caret is lit from every edit on, so it never vanishes under a typing hand.
void InputField::ShowEdit() {
  blink_start_ = Time::UnscaledNow();
  UpdateLabel();
}

// Up to the middle of the gap between two characters.
float InputField::WidthUpTo(std::size_t position) const {
  const Font& font = TextComponent->Style.Type;
  if (position <= first_) return 0;
  // Measures the masked text for a secret, so the caret fits the dots on screen. Positions beyond
  // the set characters count as the end of them.
  return TextWidth(editor_.Shown(first_, std::min(position, first_ + kMostSet)), font) + font.Tracking / 2;
}

std::size_t InputField::PositionAt(Vec2 world_point) const {
  const Vec2 local = TextViewport->WorldTransform().Inverse().MapPoint(world_point);
  const float x = local.X - TextViewport->LocalRect().X + scroll_;
  const auto positions = std::views::iota(first_, std::min(first_ + kMostSet, editor_.Length()));
  const auto is_left_of_point = [&](std::size_t each) { return (WidthUpTo(each) + WidthUpTo(each + 1)) / 2 < x; };
  // A binary search, which works because the widths grow with the position. With characters 10
  // wide, a point at 14 lies past the middle of the first but not of the second, and gives
  // position 1; 16 gives 2. A point past the end gives the last position.
  return first_ +
         static_cast<std::size_t>(std::ranges::partition_point(positions, is_left_of_point) - positions.begin());
}

void InputField::PlaceMark(Image& mark, float left, float width) const {
  Node& node = mark.GetNode();
  node.PlaceAt({0, 0.5f}, {width, TextComponent->Style.Type.Size * kMarkHeight});
  // The position is that of the mark's centre: a left edge of 30, a width of 2 and a scroll of 10
  // give 21.
  node.AnchoredPosition.X = left + width / 2 - scroll_;
}

}  // namespace baize
