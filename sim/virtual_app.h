// An engine on a virtual device, run at 60 frames to the virtual second, and the hands of a player in front of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "sim/virtual_device.h"

namespace baize {

class VirtualApp {
 public:
  static constexpr int kFramesPerSecond = 60;

  VirtualDevice Device;
  // Runs after each frame of the engine, whoever asked for the frame.
  std::function<void()> AfterFrame;

  explicit VirtualApp(std::uint64_t seed = 1) : Device(seed) {}
  ~VirtualApp() { Quit(); }

  // Starts a fresh engine with these command-line switches, in place of the one that was running.
  Engine& Launch(std::vector<std::string> switches = {});
  void Quit();

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  // False when the time ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);
  // The world goes on, but the engine gets no frame.
  void Stall(double seconds);
  std::int64_t FramesRun() const { return frames_run_; }

  // Each of these runs the frames in which the engine takes the input. Points are on the canvas.
  void Send(InputEvent event);
  void MovePointer(Vec2 point);
  void Press(Vec2 point);
  void Release(Vec2 point);
  void Click(Vec2 point);
  void PressKey(Key key);
  void Type(std::string_view text);

 private:
  void PassOneFrameOfTime();

  std::unique_ptr<Engine> engine_;
  std::int64_t frames_run_ = 0;
};

}  // namespace baize
