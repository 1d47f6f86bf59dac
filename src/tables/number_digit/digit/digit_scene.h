// The digit table's scene.
#pragma once

#include <string_view>

namespace baize {

// The names of a key's two pictures, and how those of the emblem's landing frames begin.
inline constexpr std::string_view kKeySpriteName = "key";
inline constexpr std::string_view kLitKeySpriteName = "key-lit";
inline constexpr std::string_view kResultFramePrefix = "emblem-at-rest-";

void BuildDigitScene();

}  // namespace baize
