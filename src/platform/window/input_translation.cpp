/*
 * Maps a Qt event to at most one engine event, and gives nothing for the rest. TranslateInput
 * picks the case by the event's type, and that type is what makes the casts in the helpers valid.
 * Pointer positions become canvas coordinates, and keys become a code, modifiers and, where the
 * key types something, text. Text committed by an input method arrives as a key press as well.
 */
#include "platform/window/input_translation.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace baize {
namespace {

// Call this for mouse events alone, as the cast is unchecked. Qt counts y downwards and the canvas
// upwards, hence the flip: on an 800x600 canvas at (100, 0), the position (300, 150) is the share
// (0.25, 0.25) and becomes (0.25, 0.75) of kCanvasSize. A position outside the canvas is not
// clamped and gives shares below 0 or above 1.
Vec2 CanvasPoint(const QEvent& event, const QRectF& canvas) {
  const QPointF offset = static_cast<const QMouseEvent&>(event).position() - canvas.topLeft();
  const Vec2 share{static_cast<float>(offset.x() / canvas.width()), static_cast<float>(offset.y() / canvas.height())};
  return Vec2{share.X, 1 - share.Y} * kCanvasSize;
}

bool IsPrimary(const QEvent& event) { return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton; }

Key CodeOf(const QKeyEvent& event) {
  static constexpr std::pair<QKeySequence::StandardKey, Key> kShortcuts[] = {{QKeySequence::SelectAll, Key::SelectAll},
                                                                             {QKeySequence::Cut, Key::Cut},
                                                                             {QKeySequence::Copy, Key::Copy},
                                                                             {QKeySequence::Paste, Key::Paste}};
  static constexpr std::pair<Qt::Key, Key> kKeys[] = {
      {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},   {Qt::Key_Return, Key::Return},
      {Qt::Key_Enter, Key::Return},  {Qt::Key_Escape, Key::Escape}, {Qt::Key_Backspace, Key::Backspace},
      {Qt::Key_Delete, Key::Delete}, {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
      {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},       {Qt::Key_F11, Key::F11}};
  // Shortcuts come before single keys, since a platform may bind one to a key of the second table:
  // Shift+Delete is Cut on Windows and would otherwise be read as Delete.
  for (const auto& [shortcut, code] : kShortcuts) {
    if (event.matches(shortcut)) return code;
  }
  for (const auto& [key, code] : kKeys) {
    if (event.key() == key) return code;
  }
  return Key::Other;
}

KeyPressed TranslateKey(const QKeyEvent& event) {
  KeyPressed key{.Code = CodeOf(event),
                 .Shift = event.modifiers().testFlag(Qt::ShiftModifier),
                 .Control = event.modifiers().testFlag(Qt::ControlModifier),
                 .Alt = event.modifiers().testFlag(Qt::AltModifier),
                 .Repeat = event.isAutoRepeat()};
  const QString text = event.text();
  // Control with a letter can yield a control character, such as code 1 for Control+A, which must
  // not be typed.
  const bool printable = !text.isEmpty() && text.front().category() != QChar::Other_Control;
  // Windows reports AltGr, which types, as Control and Alt together.
  if (key.Code == Key::Other && printable && key.Control == key.Alt) {
    // Equal flags mean neither modifier or both, so a key pressed with Control alone or Alt alone
    // carries no text.
    key.Text = text.toStdString();
    // AltGr was used up in making the character, so the engine must not take it for a shortcut.
    key.Control = key.Alt = false;
  }
  return key;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const QEvent& event, const QRectF& canvas) {
  switch (event.type()) {
    case QEvent::MouseMove:
      return PointerMoved{CanvasPoint(event, canvas)};
    // A window gets the second press of a double click as a press too, so the double click itself is passed over.
    case QEvent::MouseButtonPress:
      if (IsPrimary(event)) return PointerPressed{CanvasPoint(event, canvas)};
      break;
    case QEvent::MouseButtonRelease:
      if (IsPrimary(event)) return PointerReleased{CanvasPoint(event, canvas)};
      break;
    case QEvent::Leave:
      return PointerLeft{};
    case QEvent::Wheel:
      // In steps of the wheel: an angle of 120 is one step, and a touchpad's 30 is a quarter of
      // one.
      return WheelTurned{static_cast<const QWheelEvent&>(event).angleDelta().y() /
                         float{QWheelEvent::DefaultDeltasPerStep}};
    case QEvent::FocusOut:
      return WindowFocusLost{};
    case QEvent::KeyPress:
      return TranslateKey(static_cast<const QKeyEvent&>(event));
    case QEvent::InputMethod:
      // Text still being composed has no commit string yet and is passed over.
      if (const QString& text = static_cast<const QInputMethodEvent&>(event).commitString(); !text.isEmpty()) {
        return KeyPressed{.Text = text.toStdString()};
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace baize
