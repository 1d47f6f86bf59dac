// baize-devserver: a stand-in server with play money in memory, on this machine only.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>

#include "devserver/front/loopback_front.h"

namespace baize::house {
namespace {

// The end of the year 9999.
constexpr std::int64_t kLatestClockMs = 253'402'300'799'999;

// The flag tells a true 0 from text that is not a number, for which toLongLong also returns 0.
// Such text, a number too big for 64 bits and a negative one all end in the same error, so a
// caller gets a value from 0 to largest or none at all.
std::int64_t NumberOf(const QCommandLineParser& switches, const QString& name, std::int64_t largest) {
  bool is_number = false;
  const std::int64_t number = switches.value(name).toLongLong(&is_number);
  if (is_number && number >= 0 && number <= largest) return number;
  throw std::runtime_error("--" + name.toStdString() + " takes a number from 0 to " + std::to_string(largest));
}

HouseOptions OptionsOf(const QCommandLineParser& switches) {
  HouseOptions options{.Draws = switches.isSet("fixed") ? Outcomes::Fixed : Outcomes::Random,
                       .Seed = QRandomGenerator::system()->generate64()};
  if (switches.isSet("accounts")) {
    QFile file(switches.value("accounts"));
    if (!file.open(QFile::ReadOnly)) throw std::runtime_error("Cannot read " + file.fileName().toStdString());
    options.Accounts = ParseAccounts(file.readAll().toStdString());
  }
  return options;
}

// The system's time is read at most once, here, and a running timer supplies the rest, so setting
// the system's clock later does not move the house's. With --clock 1000 it reads 1250 a quarter of
// a second after the start.
House::UnixClock ClockOf(const QCommandLineParser& switches) {
  const std::int64_t start_ms =
      switches.isSet("clock") ? NumberOf(switches, "clock", kLatestClockMs) : QDateTime::currentMSecsSinceEpoch();
  QElapsedTimer running;
  running.start();
  // Both are captured by value, since the returned function outlives these locals.
  return [start_ms, running] { return start_ms + running.elapsed(); };
}

int Serve(const QCoreApplication& application) {
  QCommandLineParser switches;
  switches.setApplicationDescription("A stand-in server for Baize, with play money in memory.");
  switches.addHelpOption();
  switches.addOptions({{"port", "Listen on this port of 127.0.0.1; 0 picks a free one.", "N", "8470"},
                       {"fixed", "End every round with its game's fixed outcome."},
                       {"clock", "Start the clock at this Unix time, in milliseconds.", "MS"},
                       {"accounts", "Read the accounts from this file.", "FILE"}});
  switches.process(application);

  House house(ClockOf(switches), OptionsOf(switches));
  LoopbackFront front(house);
  // The range is checked before the cast can cut anything off: 65536 is refused, where the cast
  // alone would turn it into 0 and ask for any free port.
  const auto wanted = static_cast<std::uint16_t>(NumberOf(switches, "port", std::numeric_limits<std::uint16_t>::max()));
  const std::optional<std::uint16_t> port = front.Listen(wanted);
  if (!port) throw std::runtime_error("Cannot listen on port " + std::to_string(wanted) + ". Is it in use?");
  // Prints the port that Listen returned, as the wanted one may be 0. std::endl flushes, so a
  // reader at a pipe sees the line before the event loop takes over.
  std::cout << "listening on http://127.0.0.1:" << *port << std::endl;
  return QCoreApplication::exec();
}

}  // namespace
}  // namespace baize::house

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  try {
    return baize::house::Serve(application);
  } catch (const std::exception& error) {
    std::cerr << "baize-devserver: " << error.what() << '\n';
    return 1;
  }
}
