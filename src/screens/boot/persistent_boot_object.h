// An object that is made at boot to survive scene loads, and that removes itself once it has started.
#pragma once

#include "engine/scene/component.h"

namespace baize {

class PersistentBootObject final : public Component {
 public:
  static PersistentBootObject& Create();

  void Start() override;

 private:
  Routine StartRoutine();
  static Routine EmptyRoutine();
};

}  // namespace baize
