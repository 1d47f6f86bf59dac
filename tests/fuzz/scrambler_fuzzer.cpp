#include "session/string_scrambler.h"
#include "tests/fuzz/fuzzer.h"

namespace baize {

void Fuzz(std::string_view input) {
  Promise(StringScrambler::Decode(StringScrambler::Encode(input)) == input);

  // Any text after the marker either decodes, to something shorter, or comes back whole.
  const std::string marked = std::string(StringScrambler::kMarker).append(input);
  const std::string decoded = StringScrambler::Decode(marked);
  Promise(decoded == marked || decoded.size() <= input.size() / 4 * 3);
}

}  // namespace baize
