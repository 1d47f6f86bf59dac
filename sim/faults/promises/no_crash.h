// The first promise: no crash, no sanitizer report and no logged exception.
#pragma once

#include <cstdint>

#include "sim/virtual_app.h"

namespace baize::faults {

void CheckNoException(const VirtualLog& log);

// While it lives, a crash or a sanitizer report is followed by a line that names the seed and the frame.
class CrashWitness {
 public:
  CrashWitness(const VirtualApp& app, std::uint64_t seed);
  ~CrashWitness();
  CrashWitness(const CrashWitness&) = delete;
  CrashWitness& operator=(const CrashWitness&) = delete;
};

}  // namespace baize::faults
