#include "platform/qt_application.h"

#include <QGuiApplication>

namespace baize {

void EnsureQtApplication() {
  if (QCoreApplication::instance()) return;
  static char name[] = "baize";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* arguments[] = {name, option, platform, nullptr};
  static int count = 3;
  // Never deleted: Qt does not survive being torn down among the static objects.
  new QGuiApplication(count, arguments);
}

}  // namespace baize
