/*
 * Listens to the system's position source between Start and Stop and keeps the latest fix. The
 * source is made once, at the first call that needs it. Its signals arrive through the listener: a
 * valid fix sets the status to Running, an error to Failed.
 */
#include "platform/system/qt_location.h"

#include <QLoggingCategory>
#include <cmath>
#include <utility>

namespace baize {

bool QtLocation::IsEnabledByUser() const {
  if (Source() && Source()->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods) return true;
  if (!std::exchange(absence_reported_, true)) log_.Write(LogLevel::Info, "Location services are off or not installed");
  return false;
}

void QtLocation::Start(float, float) {
  status_ = Source() ? LocationStatus::Initializing : LocationStatus::Failed;
  if (!Source()) return;
  // Replacing the listener drops the connections of an earlier Start, so a fix is not taken twice.
  listener_ = std::make_unique<QObject>();
  QObject::connect(Source(), &QGeoPositionInfoSource::positionUpdated, listener_.get(),
                   [this](const QGeoPositionInfo& position) { TakeFix(position); });
  QObject::connect(Source(), &QGeoPositionInfoSource::errorOccurred, listener_.get(),
                   [this] { status_ = LocationStatus::Failed; });
  Source()->startUpdates();
}

void QtLocation::Stop() {
  // With the connections gone first, nothing that the source still sends can change the status
  // after Stop.
  listener_.reset();
  if (source_) source_->stopUpdates();
  status_ = LocationStatus::Stopped;
}

QGeoPositionInfoSource* QtLocation::Source() const {
  // The flag, and not a null pointer, marks the search as done, so a system without a source is
  // asked only once.
  if (!std::exchange(source_sought_, true)) {
    // The plugins would complain of a missing service every time that they are asked.
    QLoggingCategory::setFilterRules("qt.positioning.*=false");
    source_.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
  }
  return source_.get();
}

void QtLocation::TakeFix(const QGeoPositionInfo& position) {
  if (!position.isValid()) return;
  // Qt gives NaN when the accuracy is not known, and the fix then carries 0.
  const double accuracy = position.attribute(QGeoPositionInfo::HorizontalAccuracy);
  fix_ = {static_cast<float>(position.coordinate().latitude()), static_cast<float>(position.coordinate().longitude()),
          std::isfinite(accuracy) ? static_cast<float>(accuracy) : 0};
  status_ = LocationStatus::Running;
}

}  // namespace baize
