/*
 * Drives the engine by hand: each frame first moves the virtual clock and pumps the sockets, then
 * runs the engine and the AfterFrame hook. Input goes through Send, which queues one event and
 * runs one frame, so a gesture takes as many frames as it has events.
 */
#include "sim/virtual_app.h"

#include <cmath>
#include <utility>

#include "engine/core/strings.h"

namespace baize {
namespace {

// Rounds to the nearest frame: 0.02 s is 1.2 frames and gives 1, while 0.008 s gives 0.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * VirtualApp::kFramesPerSecond)); }

}  // namespace

Engine& VirtualApp::Launch(std::vector<std::string> switches) {
  Quit();
  switches.insert(switches.begin(), "baize");
  engine_ = std::make_unique<Engine>(Device.AsPorts(), std::move(switches));
  return *engine_;
}

void VirtualApp::Quit() {
  // The engine goes first, so that completions of requests it makes while closing are forgotten
  // too.
  engine_.reset();
  Device.Http.ForgetCompletions();
}

void VirtualApp::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    PassOneFrameOfTime();
    ++frames_run_;
    // Without an engine, time still passes and the frame is counted.
    if (!engine_) continue;
    engine_->RunFrame();
    if (AfterFrame) AfterFrame();
  }
}

void VirtualApp::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

bool VirtualApp::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so two frames allow
  // three tests.
  for (int frames_left = FramesIn(seconds); !condition(); --frames_left) {
    if (frames_left <= 0) return false;
    RunFrames();
  }
  return true;
}

void VirtualApp::Stall(double seconds) {
  for (int frames_left = FramesIn(seconds); frames_left > 0; --frames_left) PassOneFrameOfTime();
}

void VirtualApp::Send(InputEvent event) {
  Device.Display.Input.push_back(std::move(event));
  RunFrames();
}

void VirtualApp::MovePointer(Vec2 point) { Send(PointerMoved{point}); }

void VirtualApp::Press(Vec2 point) {
  MovePointer(point);
  Send(PointerPressed{point});
}

void VirtualApp::Release(Vec2 point) { Send(PointerReleased{point}); }

void VirtualApp::Click(Vec2 point) {
  Press(point);
  Release(point);
}

void VirtualApp::PressKey(Key key) { Send(KeyPressed{.Code = key}); }

void VirtualApp::Type(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = NextCharacter(text, 0);
    Send(KeyPressed{.Text = std::string(text.substr(0, length))});
    text.remove_prefix(length);
  }
}

void VirtualApp::PassOneFrameOfTime() {
  Device.Clock.Advance(1.0 / kFramesPerSecond);
  Device.WebSockets.Pump();
}

}  // namespace baize
