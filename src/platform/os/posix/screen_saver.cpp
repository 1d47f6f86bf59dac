#include "platform/os/screen_saver.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace baize {

// The desktop lifts the inhibition when our connection to the bus ends. One without this service ignores the call.
void InhibitScreenSaver() {
  const QString service = "org.freedesktop.ScreenSaver";
  QDBusMessage call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
  QDBusConnection::sessionBus().send(call << QString("Baize") << QString("A game is running"));
}

}  // namespace baize
