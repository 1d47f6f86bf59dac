// The running application: its ports, its long-lived state and its frame. There is one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ports/http_port.h"
#include "engine/ports/ports.h"

namespace baize {

class Engine {
 public:
  Engine(Ports ports, std::vector<std::string> arguments);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();

  // The steps run in order at the start of the first frame, before any scene loads.
  void AddLoadStep(std::function<void()> step);
  void RunFrame();

  // Asks whoever runs the frames to end the program.
  void RequestQuit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }

  const Ports& Platform() const { return ports_; }
  std::span<const std::string> Arguments() const { return arguments_; }

  template <typename T>
  T& State() {
    static const std::size_t slot = NewSlot();
    if (slot >= slots_.size() || !slots_[slot]) Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(slots_[slot]);
  }

 private:
  void Paint();
  static std::size_t NewSlot();
  void Keep(std::size_t slot, std::shared_ptr<void> state);

  // The HTTP completions that have run, so that a frame can tell whether any code ran before its input.
  std::shared_ptr<std::uint64_t> completions_;
  std::unique_ptr<HttpPort> http_;
  Ports ports_;
  std::vector<std::string> arguments_;
  std::vector<std::function<void()>> load_steps_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> states_;
  bool quit_requested_ = false;
};

inline const Ports& Platform() { return Engine::Current().Platform(); }

// The application's one T, made on first use. Static services keep their members here and not in static variables,
// so that a second engine in the same process starts as fresh as a second run of the program.
template <typename T>
T& AppState() {
  return Engine::Current().State<T>();
}

}  // namespace baize
