// Makes the network and the device misbehave, in storms that each have a character of their own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sim/faults/chance.h"
#include "sim/faults/tally.h"
#include "sim/simulator.h"

namespace baize::faults {

class FaultInjector {
 public:
  FaultInjector(Simulator& sim, Chance chance);

  void StartStorm();
  void EndStorm();
  // Whether something that a storm has held up is still on its way.
  bool IsLingering() const { return sim_.Device.Clock.SteadySeconds() <= lingers_until_; }

  void Disturb(HttpExchange& exchange);
  void Disturb(SocketFrame& frame);
  // For the faults that need no message to happen to. Call it between any two frames.
  void DisturbDevice();

  const Tally& Injected() const { return injected_; }

 private:
  // All zero between storms.
  struct Storm {
    int DelayPercent = 0;
    int FailurePercent = 0;
    int EventPercent = 0;
    double SocketDeathsPerMinute = 0;
    double StallsPerMinute = 0;
    double MishapsPerMinute = 0;
  };

  struct Jam {
    double Began = -1;
    double Seconds = 0;
  };

  void Delay(HttpExchange& exchange);
  void Fail(HttpExchange& exchange);
  void Spoil(HttpExchange& exchange, const std::string& answer, std::function<void(HttpResponse&)> spoil);
  void HoldUp(SocketFrame& frame, double seconds);
  void Echo(const SocketFrame& frame);
  void KillSocket();
  void SetClockWrong();
  double SomeSeconds();
  bool Happens(double times_per_minute);
  void Linger(double seconds);

  Simulator& sim_;
  Chance chance_;
  Storm storm_;
  Jam jam_;
  Tally injected_;
  double lingers_until_ = 0;
  double socket_refused_until_ = 0;
};

}  // namespace baize::faults
