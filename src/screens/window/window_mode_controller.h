// Shows the game in a window or on the full screen, as the player last chose.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/display_port.h"
#include "engine/scene/component.h"

namespace baize {

class WindowModeController : public Component, public Updatable {
 public:
  struct Size {
    int Width = 0;
    int Height = 0;

    bool operator==(const Size&) const = default;
  };

  // Creates the object that looks after the window and the Tab key for the whole run.
  static void Bootstrap();

  static Ref<WindowModeController> Instance();
  // The range of the picture's width over its height.
  static float MinAspect();
  static float MaxAspect();

  // Cuts the size down to the aspect range, and to even numbers.
  static Size FitAspect(int width, int height);
  static bool HasArg(std::string_view name);
  // The first number that follows the option and can be an aspect ratio.
  static std::optional<float> ParseFloatArg(std::string_view option);

  void Start() override;
  void Update() override;
  void Apply();

  bool Windowed = false;
  int LastDisplayWidth = 0;
  int LastDisplayHeight = 0;

 private:
  void ApplyWindowed(const DisplayInfo& display, Size picture);
  static Routine CenterWindowRoutine(DisplayInfo display, Size available, Size window);
};

}  // namespace baize
