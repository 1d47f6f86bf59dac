/*
 * Starts a run and makes every scene fit for captures. Bootstrap creates the director on a
 * persistent node, and its Start prepares the output folder, listens for scene loads and launches
 * the main routine. After each load the overlay canvases are handed to the scene's camera, which
 * draws into the capture target. The failure count and the finished flag are kept in the
 * application's state, where static functions reach them without the component.
 */
#include "runner/ui_test_director.h"

#include <algorithm>

#include "engine/ports/device_port.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"
#include "runner/main_sequence.h"
#include "runner/options.h"
#include "session/game_session.h"

namespace baize {
namespace {

constexpr RenderTarget kCaptureSize{2340, 1080};
constexpr std::string_view kDefaultFolderName = "runner";

struct Run {
  Ref<UiTestDirector> Director;
  int FailureCount = 0;
  bool Finished = false;
};

// The higher its sorting order, the nearer a canvas lies, so that the capture stacks them as the window does.
float PlaneDistance(const Camera& camera, const Canvas& canvas) {
  // Sorting order 0 lies at NearClip + 2 and order 99 at NearClip + 1.01. Orders outside 0 to 99
  // are clamped and share the distance of the nearest end.
  return camera.NearClip + 1 + static_cast<float>(100 - std::clamp(canvas.SortingOrder, 0, 99)) * 0.01f;
}

}  // namespace

void UiTestDirector::Bootstrap() {
  if (!CommandLine::Has(runner::kRunnerSwitch)) return;
  // Comes before the director exists, so that the run begins without a stored session.
  if (CommandLine::Has(runner::kFreshSessionSwitch)) GameSession::Logout();
  AppState<Run>().Director = Node::CreatePersistent("UiTestDirector").Add<UiTestDirector>();
}

UiTestDirector& UiTestDirector::Current() { return *AppState<Run>().Director; }

int UiTestDirector::FailureCount() { return AppState<Run>().FailureCount; }
void UiTestDirector::SetFailureCount(int count) { AppState<Run>().FailureCount = count; }
bool UiTestDirector::RunFinished() { return AppState<Run>().Finished; }
void UiTestDirector::SetRunFinished(bool finished) { AppState<Run>().Finished = finished; }

void UiTestDirector::Start() {
  const std::optional<std::string> folder = runner::GetArg(runner::kOutputOption);
  OutputFolder = folder ? std::filesystem::path(*folder) : Platform().Device.DataFolder() / kDefaultFolderName;
  std::filesystem::create_directories(OutputFolder);
  CaptureTarget = kCaptureSize;
  Scenes::Loaded().Subscribe(*this, &UiTestDirector::OnSceneLoaded);
  // The scene that is open already will not raise the event, so it is prepared by hand, and before
  // the main routine starts.
  PrepareCameraAndCanvases();
  StartRoutine(runner::MainRoutine());
}

void UiTestDirector::OnSceneLoaded(const std::string&) { PrepareCameraAndCanvases(); }

void UiTestDirector::PrepareCameraAndCanvases() {
  CaptureCamera = Camera::Main();
  // A scene without a main camera keeps its canvases as they are.
  if (!CaptureCamera) return;
  CaptureCamera->Target = CaptureTarget;
  for (Canvas* canvas : FindComponents<Canvas>()) {
    // A canvas that was switched before is no longer an overlay, so repeated calls pass over it.
    if (!canvas->IsRootCanvas() || canvas->Mode != RenderMode::Overlay) continue;
    canvas->Mode = RenderMode::Camera;
    canvas->WorldCamera = CaptureCamera;
    canvas->PlaneDistance = PlaneDistance(*CaptureCamera, *canvas);
  }
  // Lays the canvases out for the capture size at once, without waiting for the next frame.
  Canvas::ForceUpdate();
}

}  // namespace baize
