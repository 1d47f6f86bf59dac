// The device's location service.
#pragma once

namespace baize {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

struct LocationFix {
  float Latitude = 0;
  float Longitude = 0;
  float AccuracyMetres = 0;
};

class LocationPort {
 public:
  virtual ~LocationPort() = default;

  virtual bool IsEnabledByUser() const = 0;
  virtual void Start(float accuracy_metres, float update_distance_metres) = 0;
  virtual void Stop() = 0;

  // Running means that there is a fix.
  virtual LocationStatus Status() const = 0;
  virtual LocationFix LastFix() const = 0;
};

}  // namespace baize
