#include "platform/system/qt_device.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>

namespace baize {

// Hashed with our name, so that the server learns nothing that identifies the machine to anyone else.
std::string QtDevice::UniqueId() {
  constexpr int kIdBytes = 16;
  QByteArray machine = QSysInfo::machineUniqueId();
  if (machine.isEmpty()) machine = QSysInfo::machineHostName().toUtf8();
  return QCryptographicHash::hash("baize:" + machine, QCryptographicHash::Sha256).left(kIdBytes).toHex().toStdString();
}

std::filesystem::path QtDevice::DataFolder() const {
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return std::filesystem::path(shared.toStdU16String()) / "baize";
}

std::uint32_t QtDevice::RandomBits() { return QRandomGenerator::system()->generate(); }

}  // namespace baize
