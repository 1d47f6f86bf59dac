// A location service that does as it is told. By default it is switched off, as on most desktops.
#pragma once

#include "engine/ports/location_port.h"

namespace baize {

class VirtualLocation : public LocationPort {
 public:
  bool EnabledByUser = false;
  // What the service says between Start and Stop.
  LocationStatus StatusOnceStarted = LocationStatus::Running;
  LocationFix Fix{.Latitude = 51.5f, .Longitude = -0.125f, .AccuracyMetres = 25};
  bool Started = false;

  bool IsEnabledByUser() const override { return EnabledByUser; }
  void Start(float, float) override { Started = true; }
  void Stop() override { Started = false; }
  LocationStatus Status() const override { return Started ? StatusOnceStarted : LocationStatus::Stopped; }
  LocationFix LastFix() const override { return Fix; }
};

}  // namespace baize
