/*
 * Keeps settings as text in a QSettings store, which is either the user's own or an ini file that
 * the caller names. The constructor and each change sync the store, so a change reaches the disk
 * at once and a store that cannot be read is noticed at the start.
 */
#include "platform/system/qt_settings.h"

#include <QSettings>
#include <utility>

namespace baize {
namespace {

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

class QtSettings : public SettingsPort {
 public:
  QtSettings(LogPort& log, std::unique_ptr<QSettings> store) : log_(log), store_(std::move(store)) { Sync(); }

  std::optional<std::string> Read(std::string_view key) const override {
    const QVariant value = store_->value(TextOf(key));
    // An invalid value is how Qt says that the key is missing.
    if (!value.isValid()) return std::nullopt;
    // A value with commas that was written by hand, without quotes, is read as a list.
    return value.toStringList().join(',').toStdString();
  }

  void Write(std::string_view key, std::string_view value) override {
    store_->setValue(TextOf(key), TextOf(value));
    Sync();
  }

  void Remove(std::string_view key) override {
    store_->remove(TextOf(key));
    Sync();
  }

 private:
  void Sync() {
    store_->sync();
    // The exchange is reached only after an error, so the flag is set by the first failure and
    // later ones stay quiet.
    if (store_->status() == QSettings::NoError || std::exchange(reported_, true)) return;
    log_.Write(LogLevel::Warning, "The settings in " + store_->fileName().toStdString() + " cannot be read or saved");
  }

  LogPort& log_;
  std::unique_ptr<QSettings> store_;
  bool reported_ = false;
};

}  // namespace

std::unique_ptr<SettingsPort> MakeSettingsPort(LogPort& log) {
  return std::make_unique<QtSettings>(log, std::make_unique<QSettings>("baize", "baize"));
}

std::unique_ptr<SettingsPort> MakeSettingsPort(LogPort& log, const std::string& file) {
  return std::make_unique<QtSettings>(log, std::make_unique<QSettings>(TextOf(file), QSettings::IniFormat));
}

}  // namespace baize
