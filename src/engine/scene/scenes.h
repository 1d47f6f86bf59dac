// The scenes by name, and the change from one to the next.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/routines/task.h"

namespace baize {

class Scenes {
 public:
  // A scene is the function that creates its nodes.
  static void Register(std::string_view name, std::function<void()> build);

  // Replaces the scene at the end of this frame. Of several requests the last one holds.
  static void Load(std::string_view name);
  // Lets the present scene show this frame and the next first. The task gives the name of the scene that did load.
  static Task<std::string> LoadAsync(std::string_view name);

  static const std::string& ActiveName();
  // Raised with the scene's name once its components have started.
  static Event<const std::string&>& Loaded();

 private:
  friend class Engine;

  static void ChangeIfDue();
};

}  // namespace baize
