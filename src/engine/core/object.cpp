/*
 * Raises the logic_error for a Ref dereferenced without a live object.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace baize {

void ThrowMissingObject() { throw std::logic_error("An object was used that is missing or has been destroyed"); }

}  // namespace baize
