/*
 * Points the process's standard error at /dev/null while the action runs, then restores it from a
 * duplicate taken beforehand.
 */
#include "platform/os/quiet.h"

#include <fcntl.h>
#include <unistd.h>

namespace baize {

void RunQuietly(const std::function<void()>& action) {
  const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(nowhere, STDERR_FILENO);
  action();
  dup2(original, STDERR_FILENO);
  close(nowhere);
  close(original);
}

}  // namespace baize
