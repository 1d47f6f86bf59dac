// What a component derives from to receive input.
#pragma once

#include "engine/core/geometry.h"
#include "engine/ports/input_event.h"

namespace baize {

struct PointerEvent {
  // In world space.
  Vec2 Position;
};

// The node that received the press also receives the drags and the release, wherever the pointer is by then.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

// May take a press over from a control below it once the pointer has travelled. That control then gets no click.
class DragClaimant {
 public:
  virtual bool ClaimsDrag(Vec2 travel) const = 0;

 protected:
  ~DragClaimant() = default;
};

class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// The pointer is over a node while it is over that node's graphic or over one below it.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~HoverHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// The selected node has the keyboard.
class FocusHandler {
 public:
  virtual void OnSelect() = 0;
  virtual void OnKey(const KeyPressed& key) = 0;
  virtual void OnDeselect() = 0;

 protected:
  ~FocusHandler() = default;
};

}  // namespace baize
