// How often each thing happened in a run, by what the report calls it.
#pragma once

#include <map>
#include <string>

namespace baize::faults {

using Tally = std::map<std::string, int>;

}  // namespace baize::faults
