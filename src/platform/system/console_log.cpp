/*
 * Writes messages to standard error, one line each, with the local time and a label for warnings
 * and errors. Qt's messages take the same path through WriteLine once a ConsoleLog has been built.
 */
#include "platform/system/console_log.h"

#include <fmt/core.h>

#include <QTime>
#include <cstdio>

namespace baize {
namespace {

void WriteLine(LogLevel level, std::string_view message) {
  const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  const std::string time = QTime::currentTime().toString(Qt::ISODateWithMs).toStdString();
  const std::string line = fmt::format("{} {}{}\n", time, label, message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void WriteQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  WriteLine(type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info : LogLevel::Warning, message.toStdString());
}

}  // namespace

// The handler serves the whole process and outlasts this object, so it must not depend on it.
ConsoleLog::ConsoleLog() { qInstallMessageHandler(WriteQtMessage); }

void ConsoleLog::Write(LogLevel level, std::string_view message) { WriteLine(level, message); }

}  // namespace baize
