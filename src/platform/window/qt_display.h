// The display port on one Qt window.
#pragma once

#include "engine/ports/display_port.h"
#include "platform/window/canvas_window.h"
#include "platform/window/frame_loop.h"

namespace baize {

class QtDisplay : public DisplayPort {
 public:
  QtDisplay(RasterCache& rasters, FrameLoop& loop);

  DisplayInfo Display() const override;
  void SetResolution(int width, int height, WindowMode mode) override;
  void MoveWindow(int x, int y) override;
  void SetTargetFrameRate(int frames_per_second) override { loop_.SetRate(frames_per_second); }
  void KeepScreenAwake() override;

  bool IsShowing() const override { return window_.isExposed(); }
  void Present(const DrawList& frame) override { window_.Present(frame); }

  std::vector<InputEvent> TakeInput() override { return window_.TakeInput(); }
  void SetCursor(Cursor cursor) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;

 private:
  CanvasWindow window_;
  FrameLoop& loop_;
  // As asked for, which the window manager may not have granted yet. Invalid in full screen.
  QSize windowed_size_;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace baize
