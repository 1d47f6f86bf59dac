// The number table's scene.
#pragma once

namespace baize {

void BuildNumberScene();

}  // namespace baize
