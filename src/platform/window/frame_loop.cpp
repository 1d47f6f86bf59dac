#include "platform/window/frame_loop.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>

namespace baize {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> end_requested = false;

void RequestEnd(int) { end_requested = true; }

}  // namespace

void FrameLoop::SetRate(int frames_per_second) {
  if (frames_per_second > 0) period_ = std::chrono::nanoseconds(std::chrono::seconds(1)) / frames_per_second;
}

void FrameLoop::Run(const std::function<void()>& frame) {
  std::signal(SIGINT, RequestEnd);
  std::signal(SIGTERM, RequestEnd);

  // Wound anew after each frame, so that no frame can start inside another.
  QTimer timer;
  timer.setSingleShot(true);
  timer.setTimerType(Qt::PreciseTimer);
  Clock::time_point due = Clock::now();
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (end_requested) return QCoreApplication::exit();
    frame();
    // Frames that were missed are not made up for.
    const Clock::time_point now = Clock::now();
    due = std::max<Clock::time_point>(due + period_, now);
    timer.start(std::chrono::round<std::chrono::milliseconds>(due - now));
  });
  timer.start(0);
  QCoreApplication::exec();
}

}  // namespace baize
