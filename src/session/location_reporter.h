// Tells the server where the device is, while a player is signed in and allows location services.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace baize {

class LocationReporter final : public Component {
 public:
  static void EnsureInstance();
  static Ref<LocationReporter> Instance();

  void Start() override { StartRoutine(ReportLoop()); }

 private:
  Routine ReportLoop();
  Routine FetchAndSend();
  bool IsReportDue() const;

  // The token at the end of the last attempt.
  std::string LastToken;
  double NextReportTime = 0;
};

}  // namespace baize
