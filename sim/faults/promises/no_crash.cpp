#include "sim/faults/promises/no_crash.h"

#include <csignal>
#include <cstdio>

#include "sim/faults/promises/broken_promise.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizers catch bad accesses themselves, and say more about them. These make their reports end in an abort.
extern "C" const char* __asan_default_options() { return "abort_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "abort_on_error=1"; }
constexpr int kFatalSignals[] = {SIGABRT};
#else
constexpr int kFatalSignals[] = {SIGABRT, SIGFPE, SIGILL, SIGSEGV};
#endif

namespace baize::faults {
namespace {

// A signal handler can be given no arguments.
const VirtualApp* watched_app = nullptr;
std::uint64_t watched_seed = 0;

void ReportCrash(int signal) {
  std::signal(signal, SIG_DFL);
  std::fprintf(stderr, "Promise 1 is broken with seed %llu at frame %lld: the client crashed\n",
               static_cast<unsigned long long>(watched_seed), static_cast<long long>(watched_app->FramesRun()));
  std::raise(signal);
}

}  // namespace

void CheckNoException(const VirtualLog& log) {
  if (!log.Exceptions().empty()) throw BrokenPromise(Promise::NoCrash, "the log says: {}", log.Exceptions().front());
}

CrashWitness::CrashWitness(const VirtualApp& app, std::uint64_t seed) {
  watched_app = &app;
  watched_seed = seed;
  for (const int signal : kFatalSignals) std::signal(signal, ReportCrash);
}

CrashWitness::~CrashWitness() {
  for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
}

}  // namespace baize::faults
