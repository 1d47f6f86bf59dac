// The window: its size and place, its picture, and the input it receives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/paint/draw_list.h"
#include "engine/ports/input_event.h"

namespace baize {

// In the display's native pixels, as is everything about the window.
struct DisplayInfo {
  int Width = 0;
  int Height = 0;
  int WorkX = 0;
  int WorkY = 0;
  int WorkWidth = 0;
  int WorkHeight = 0;
};

enum class WindowMode { FullScreen, Windowed };
enum class Cursor { Arrow, Hand, Beam };

class DisplayPort {
 public:
  virtual ~DisplayPort() = default;

  // The display that holds the window.
  virtual DisplayInfo Display() const = 0;
  // Opens the window, too. In full screen the size is that of the picture, which has bars around it.
  virtual void SetResolution(int width, int height, WindowMode mode) = 0;
  virtual void MoveWindow(int x, int y) = 0;
  virtual void SetTargetFrameRate(int frames_per_second) = 0;
  virtual void KeepScreenAwake() = 0;

  // False while nobody could see a frame. The engine then runs on without making one.
  virtual bool IsShowing() const = 0;
  virtual void Present(const DrawList& frame) = 0;

  // Everything since the last call, oldest first.
  virtual std::vector<InputEvent> TakeInput() = 0;
  virtual void SetCursor(Cursor cursor) = 0;
  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
};

}  // namespace baize
