// A list of handlers, each of which lasts as long as the object that subscribed it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace baize {

template <typename... Args>
class Event {
 public:
  Event() = default;
  // The copy of an event starts without subscribers.
  Event(const Event&) {}
  Event& operator=(const Event&) = delete;

  void Subscribe(const Object& owner, std::function<void(Args...)> handler) {
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->Owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
  }

  // Subscribes a member function of the owner.
  template <std::derived_from<Object> Owner, typename Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner& owner, Method method) { Subscribe(owner, std::bind_front(method, &owner)); }

  void Unsubscribe(const Object& owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->Owner.Get() == &owner) subscription->Owner = nullptr;
    }
  }

  // Handlers may subscribe and unsubscribe meanwhile; one that is added now is first called by the next raise.
  void Raise(Args... args) const {
    const auto subscriptions = subscriptions_;
    for (const auto& subscription : subscriptions) {
      if (subscription->Owner) RunGuarded([&] { subscription->Handler(args...); });
    }
  }

 private:
  struct Subscription {
    Ref<const Object> Owner;
    std::function<void(Args...)> Handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace baize
