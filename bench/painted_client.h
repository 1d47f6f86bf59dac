// The whole client in the simulator, with every frame painted at the size of the canvas, and timed.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "bench/timings.h"
#include "platform/paint/headless_painter.h"
#include "sim/simulator.h"
#include "tables/common/round_controller.h"

namespace baize::bench {

struct Table {
  std::string_view Tile;
  std::string_view Scene;
};

enum class Frames { All, ThatChangeThePicture };

// Of an active node, by name or by path.
Vec2 CenterOf(std::string_view node);

// Whatever waits here throws when it waits in vain, so that no figure comes of a client that did nothing.
class PaintedClient : public Simulator {
 public:
  // Starts the client, and signs in at its login screen.
  PaintedClient();

  // Gives the time of each frame that ran meanwhile: all of it, from the input to the pixels.
  Timings Time(const std::function<void()>& play, Frames counted = Frames::All);

  void Await(std::string_view what, const std::function<bool()>& condition);
  void AwaitPhase(RoundPhase phase);

  // Both end with the first frame of the other scene.
  void Open(const Table& table);
  void ReturnToLobby();

 private:
  void AwaitScene(std::string_view name);

  std::unique_ptr<HeadlessSurface> surface_;
  Frames counted_ = Frames::All;
  Stopwatch stopwatch_;
  Timings timings_;
};

}  // namespace baize::bench
