// The scenario runner: it plays the client through its real screens, and leaves a log and numbered captures.
// It exists only under its command-line switch, and nothing in the client calls it. The component holds the state of
// a run; what the runner can do, read and check are the free functions of baize::runner.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/camera.h"
#include "runner/test_cases.h"

namespace baize {

class UiTestDirector final : public Component {
 public:
  // The load-time step. Does nothing without the runner switch.
  static void Bootstrap();
  // Throws when there is no runner.
  static UiTestDirector& Current();

  static int FailureCount();
  static void SetFailureCount(int count);
  // True once the last line has been written.
  static bool RunFinished();
  static void SetRunFinished(bool finished);

  std::filesystem::path OutputFolder;
  int CaptureCount = 0;
  RenderTarget CaptureTarget;
  Ref<Camera> CaptureCamera;
  const std::vector<runner::GameTestCase> TestCases = runner::MakeTestCases();
  // The game time at which the digit table last showed a result.
  double LastResultTime = 0;

  void Start() override;
  // Points the scene's camera at the capture target, and gives it the overlay canvases.
  void PrepareCameraAndCanvases();

 private:
  void OnSceneLoaded(const std::string& scene);
};

}  // namespace baize
