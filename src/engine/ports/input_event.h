// What the player did with pointer and keyboard.
#pragma once

#include <string>
#include <variant>

#include "engine/core/geometry.h"

namespace baize {

// Positions are on the canvas, with the origin at the bottom left. Only the primary button is reported.
struct PointerMoved {
  Vec2 Position;
};
struct PointerPressed {
  Vec2 Position;
};
struct PointerReleased {
  Vec2 Position;
};
struct PointerLeft {};

// Positive notches turn the wheel away from the player.
struct WheelTurned {
  float Notches = 0;
};

struct WindowFocusLost {};

// The platform turns its own shortcuts, such as Ctrl+V, into the last four. Return includes the keypad's Enter.
enum class Key {
  Other,
  Tab,
  Return,
  Escape,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  F11,
  SelectAll,
  Cut,
  Copy,
  Paste
};

struct KeyPressed {
  Key Code = Key::Other;
  // What the key types, in UTF-8; empty for keys and shortcuts that type nothing.
  std::string Text;
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
  // The key is being held, and repeats.
  bool Repeat = false;
};

using InputEvent =
    std::variant<PointerMoved, PointerPressed, PointerReleased, PointerLeft, WheelTurned, WindowFocusLost, KeyPressed>;

}  // namespace baize
