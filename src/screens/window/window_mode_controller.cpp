#include "screens/window/window_mode_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/command_line.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ui/event_system.h"
#include "screens/window/tab_focus_navigator.h"

namespace baize {
namespace {

constexpr std::string_view kModeSetting = "window_mode";
constexpr int kWindowedMode = 1;
constexpr int kFullScreenMode = 0;

constexpr float kDefaultAspect = 19.5f / 9;
constexpr WindowModeController::Size kUnknownDisplay{1920, 1080};
constexpr float kShareOfWorkArea = 0.85f;
constexpr int kRaisePixels = 15;

struct WindowModeState {
  float MinAspect = kDefaultAspect;
  float MaxAspect = kDefaultAspect;
  Ref<WindowModeController> Instance;
};

// Ties go to the even neighbour. However wild the aspect options are, the result is a length that a window can have.
int RoundLength(float pixels) {
  constexpr float kShortest = 2;
  constexpr float kLongest = 32766;
  return static_cast<int>(std::nearbyint(std::clamp(pixels, kShortest, kLongest)));
}

bool ToggleWasPressed() {
  const EventSystem& events = EventSystem::Current();
  const KeyPressed* enter = events.WentDown(Key::Return);
  return events.WentDown(Key::F11) || (enter && enter->Alt);
}

}  // namespace

void WindowModeController::Bootstrap() {
  WindowModeState& state = AppState<WindowModeState>();
  state.MinAspect = ParseFloatArg("--min-aspect").value_or(state.MinAspect);
  state.MaxAspect = ParseFloatArg("--max-aspect").value_or(state.MaxAspect);
  Node& node = Node::CreatePersistent("WindowMode");
  state.Instance = &node.Add<WindowModeController>();
  node.Add<TabFocusNavigator>();
}

Ref<WindowModeController> WindowModeController::Instance() { return AppState<WindowModeState>().Instance; }

float WindowModeController::MinAspect() { return AppState<WindowModeState>().MinAspect; }

float WindowModeController::MaxAspect() { return AppState<WindowModeState>().MaxAspect; }

WindowModeController::Size WindowModeController::FitAspect(int width, int height) {
  if (width <= 0 || height <= 0) return kUnknownDisplay;
  const float aspect = static_cast<float>(width) / height;
  if (aspect < MinAspect()) {
    height = RoundLength(width / MinAspect());
  } else if (aspect > MaxAspect()) {
    width = RoundLength(height * MaxAspect());
  }
  return {width & ~1, height & ~1};
}

bool WindowModeController::HasArg(std::string_view name) { return CommandLine::Has(name); }

std::optional<float> WindowModeController::ParseFloatArg(std::string_view option) {
  const auto arguments = CommandLine::Arguments();
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] != option) continue;
    const double value = ParseDouble(arguments[i + 1]).value_or(0);
    if (value >= std::numeric_limits<float>::min() && value <= std::numeric_limits<float>::max()) {
      return static_cast<float>(value);
    }
  }
  return std::nullopt;
}

void WindowModeController::Start() {
  Windowed = Settings::GetInt(kModeSetting, kFullScreenMode) == kWindowedMode;
  if (HasArg("--windowed")) Windowed = true;
  if (HasArg("--fullscreen")) Windowed = false;
  Apply();
}

void WindowModeController::Update() {
  if (ToggleWasPressed()) {
    Windowed = !Windowed;
    Settings::SetInt(kModeSetting, Windowed ? kWindowedMode : kFullScreenMode);
    Apply();
  }
  const DisplayInfo display = Platform().Display.Display();
  if (display.Width != LastDisplayWidth || display.Height != LastDisplayHeight) Apply();
}

void WindowModeController::Apply() {
  const DisplayInfo display = Platform().Display.Display();
  LastDisplayWidth = display.Width;
  LastDisplayHeight = display.Height;
  const Size picture = FitAspect(display.Width, display.Height);
  if (Windowed) return ApplyWindowed(display, picture);
  Platform().Display.SetResolution(picture.Width, picture.Height, WindowMode::FullScreen);
  Log::Info("Display {}x{}: full screen at {}x{}", display.Width, display.Height, picture.Width, picture.Height);
}

void WindowModeController::ApplyWindowed(const DisplayInfo& display, Size picture) {
  const Size available{display.WorkWidth > 0 ? display.WorkWidth : display.Width,
                       display.WorkHeight > 0 ? display.WorkHeight : display.Height};
  const float aspect = static_cast<float>(picture.Width) / picture.Height;
  Size window{.Width = RoundLength(available.Width * kShareOfWorkArea)};
  window.Height = RoundLength(window.Width / aspect);
  if (window.Height > available.Height * kShareOfWorkArea) {
    window.Height = RoundLength(available.Height * kShareOfWorkArea);
    window.Width = RoundLength(window.Height * aspect);
  }
  Platform().Display.SetResolution(window.Width, window.Height, WindowMode::Windowed);
  StartRoutine(CenterWindowRoutine(display, available, window));
  Log::Info("Display {}x{}: window of {}x{}", display.Width, display.Height, window.Width, window.Height);
}

// The new size needs two frames to take effect.
Routine WindowModeController::CenterWindowRoutine(DisplayInfo display, Size available, Size window) {
  co_await NextFrame();
  co_await NextFrame();
  Platform().Display.MoveWindow(display.WorkX + (available.Width - window.Width) / 2,
                                display.WorkY + std::max(0, (available.Height - window.Height) / 2 - kRaisePixels));
}

}  // namespace baize
