// Takes the player's input to the components that it is meant for.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_handlers.h"

namespace baize {

class EventSystem {
 public:
  static EventSystem& Current();

  // The first node from the given one upwards that has an active handler of the kind, or null.
  template <typename Handler>
  static Node* FindHandler(Node* node) {
    while (node && !(node->IsActiveInHierarchy() && node->Get<Handler>())) node = node->Parent();
    return node;
  }

  // Calls every enabled handler of the kind on the node itself, which may be null. False when there was none.
  template <typename Handler, typename... Params, typename... Args>
  static bool Send(Node* node, void (Handler::*method)(Params...), const Args&... args) {
    bool handled = false;
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
      Component& component = *node->Components()[i];
      auto* handler = dynamic_cast<Handler*>(&component);
      if (!handler || !component.IsEnabled()) continue;
      RunGuarded([&] { (handler->*method)(args...); });
      handled = true;
    }
    return handled;
  }

  // Sends to the first node upwards that handles the event, and returns that node.
  template <typename Handler, typename... Params, typename... Args>
  static Node* SendUpwards(Node* node, void (Handler::*method)(Params...), const Args&... args) {
    Node* receiver = FindHandler<Handler>(node);
    Send(receiver, method, args...);
    return receiver;
  }

  Node* Selected() const { return selected_.Get(); }
  void Select(Node* node);

  // The press of that key in this frame, not counting repeats, or null.
  const KeyPressed* WentDown(Key code) const;

 private:
  friend class Engine;

  // What the last painting found to take the pointer, when nothing has changed since, or null.
  void ProcessInput(const std::vector<PointerTarget>* painted);
  void Handle(const PointerMoved& event);
  void Handle(const PointerPressed& event);
  void Handle(const PointerReleased& event);
  void Handle(const PointerLeft& event);
  void Handle(const WheelTurned& event);
  void Handle(const WindowFocusLost& event);
  void Handle(const KeyPressed& event);

  void MovePointer(Vec2 position);
  void OfferDrag();
  void ReleasePointer();
  Node* NodeUnderPointer(const std::vector<PointerTarget>* painted = nullptr) const;
  void UpdateHover(const std::vector<PointerTarget>* painted = nullptr);

  std::deque<InputEvent> waiting_;
  PointerEvent pointer_;
  PointerEvent press_;
  bool pointer_inside_ = false;
  std::vector<Ref<Node>> hovered_;
  Ref<Node> pressed_;
  Ref<Node> click_candidate_;
  Ref<Node> selected_;
  std::vector<KeyPressed> keys_;
};

}  // namespace baize
