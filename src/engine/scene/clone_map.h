// Tells the copy of a template which of its objects stands for which original.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace baize {

class CloneMap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

  // A reference to something outside the template stays as it is.
  template <typename T>
  void Relink(Ref<T>& reference) const {
    const auto copy = copies_.find(reference.Get());
    if (copy != copies_.end()) reference = static_cast<T*>(copy->second);
  }

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace baize
