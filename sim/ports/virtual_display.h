// A window that nobody sees. It remembers what was asked of it, and hands over the input that was put in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ports/display_port.h"

namespace baize {

class VirtualDisplay : public DisplayPort {
 public:
  struct Resolution {
    int Width = 0;
    int Height = 0;
    WindowMode Mode = WindowMode::Windowed;

    bool operator==(const Resolution&) const = default;
  };

  struct Place {
    int X = 0;
    int Y = 0;

    bool operator==(const Place&) const = default;
  };

  DisplayInfo Screen{.Width = 1920, .Height = 1080, .WorkWidth = 1920, .WorkHeight = 1040};
  // Gets every frame. Without one the window counts as hidden, because painting is most of what a frame costs.
  std::function<void(const DrawList&)> Viewer;
  std::vector<InputEvent> Input;
  std::string Clipboard;

  std::vector<Resolution> Resolutions;
  std::vector<Place> Moves;
  std::optional<int> TargetFrameRate;
  bool KeptAwake = false;
  Cursor CursorShape = Cursor::Arrow;

  DisplayInfo Display() const override { return Screen; }
  void SetResolution(int width, int height, WindowMode mode) override { Resolutions.push_back({width, height, mode}); }
  void MoveWindow(int x, int y) override { Moves.push_back({x, y}); }
  void SetTargetFrameRate(int frames_per_second) override { TargetFrameRate = frames_per_second; }
  void KeepScreenAwake() override { KeptAwake = true; }
  bool IsShowing() const override { return Viewer != nullptr; }
  void Present(const DrawList& frame) override { Viewer(frame); }
  std::vector<InputEvent> TakeInput() override { return std::exchange(Input, {}); }
  void SetCursor(Cursor cursor) override { CursorShape = cursor; }
  std::string ClipboardText() const override { return Clipboard; }
  void SetClipboardText(std::string_view text) override { Clipboard = text; }
};

}  // namespace baize
