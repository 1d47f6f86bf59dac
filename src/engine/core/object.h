// Objects whose end others can notice, and the weak references that notice it.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace baize {

// Anything that can be pointed at by a Ref, or own routines, tweens and subscriptions.
class Object {
 public:
  Object() = default;
  // A copy is a new object: references to the original do not follow it.
  Object(const Object&) {}
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

 private:
  template <typename>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissingObject();

// Tests false once its object is destroyed, and throws rather than dangles when used anyway.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}

  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : object_(other.Get()), alive_(other.alive_) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* object = Get();
    if (!object) ThrowMissingObject();
    return *object;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <typename>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace baize
