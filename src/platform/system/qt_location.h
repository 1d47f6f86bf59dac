// The location port on Qt Positioning. The system's service is not touched until it is first asked for.
#pragma once

#include <QGeoPositionInfoSource>
#include <memory>

#include "engine/ports/location_port.h"
#include "engine/ports/log_port.h"

namespace baize {

class QtLocation : public LocationPort {
 public:
  explicit QtLocation(LogPort& log) : log_(log) {}

  bool IsEnabledByUser() const override;
  // Qt takes neither wish: it gives the best fix it has, as often as it comes.
  void Start(float accuracy_metres, float update_distance_metres) override;
  void Stop() override;

  LocationStatus Status() const override { return status_; }
  LocationFix LastFix() const override { return fix_; }

 private:
  // Null when the system has none.
  QGeoPositionInfoSource* Source() const;
  void TakeFix(const QGeoPositionInfo& position);

  LogPort& log_;
  LocationStatus status_ = LocationStatus::Stopped;
  LocationFix fix_;
  mutable bool source_sought_ = false;
  mutable bool absence_reported_ = false;
  mutable std::unique_ptr<QGeoPositionInfoSource> source_;
  // Holds the connections of one run of the service.
  std::unique_ptr<QObject> listener_;
};

}  // namespace baize
