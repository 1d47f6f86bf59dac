// The client: the game on the real ports.
#include <QGuiApplication>
#include <QTimer>
#include <chrono>

#include "client/client.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/net/network_ports.h"
#include "platform/os/memory_use.h"
#include "platform/os/secrets.h"
#include "platform/paint/qt_painter.h"
#include "platform/sound/open_al_sound.h"
#include "platform/system/console_log.h"
#include "platform/system/qt_device.h"
#include "platform/system/qt_location.h"
#include "platform/system/qt_settings.h"
#include "platform/system/system_clock.h"
#include "platform/window/qt_display.h"

int main(int argc, char** argv) {
  using namespace baize;

  ConsoleLog log;
  // The canvas is scaled to the window anyway, and Qt's fractional units would only round the window's size.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName("baize");
  std::vector<std::string> arguments;
  for (const QString& argument : QGuiApplication::arguments()) arguments.push_back(argument.toStdString());

  SystemClock clock;
  QtDevice device;
  QtPainter painter;
  FrameLoop loop;
  QtDisplay display(painter.Rasters(), loop);
  QtLocation location(log);
  const auto http = MakeHttpPort();
  const auto secrets = MakeSecretsPort(device.DataFolder());
  const auto settings = MakeSettingsPort(log);
  const auto sound = MakeSoundPort(log);
  const auto web_sockets = MakeWebSocketPort();

  Engine engine({clock, device, display, *http, location, log, painter, *secrets, *settings, *sound, *web_sockets},
                std::move(arguments));
  const Object run;
  // A scene leaves the heap full of holes as it loads and paints its first frames: what it synthesised and drew on the
  // way. Once it has settled, the pages of those holes go back.
  QTimer settled;
  settled.setSingleShot(true);
  settled.setInterval(std::chrono::seconds(5));
  QObject::connect(&settled, &QTimer::timeout, [] { ReturnFreePages(); });
  Scenes::Loaded().Subscribe(run, [&settled](const std::string& name) {
    Log::Info("Scene {}", name);
    settled.start();
  });
  StartClient(engine);
  loop.Run([&] {
    engine.RunFrame();
    if (engine.IsQuitRequested()) QGuiApplication::exit();
  });
}
