// The window that shows the canvas, as large as it fits, and collects the input meant for it.
#pragma once

#include <QBackingStore>
#include <QWindow>
#include <utility>
#include <vector>

#include "engine/ports/input_event.h"
#include "platform/paint/frame_painter.h"

namespace baize {

class CanvasWindow : public QWindow {
 public:
  explicit CanvasWindow(RasterCache& rasters);

  // Keeps the canvas within so many pixels in the middle of the window. An invalid size gives it the whole window.
  void LimitPicture(QSize pixels) { picture_limit_ = pixels; }
  void Present(const DrawList& frame);
  std::vector<InputEvent> TakeInput() { return std::exchange(input_, {}); }

 protected:
  bool event(QEvent* event) override;

 private:
  QSize PixelSize() const { return size() * devicePixelRatio(); }
  QRect Viewport() const;
  QRectF ToWindowUnits(const QRect& pixels) const;
  void FollowSize();
  void Repaint(const QRegion& region);

  QBackingStore store_{this};
  FramePainter painter_;
  QSize picture_limit_;
  QSize painted_size_;
  QRect painted_viewport_;
  // The system has lost what the window showed, though the backing store has not.
  bool uncovered_ = false;
  std::vector<InputEvent> input_;
};

}  // namespace baize
