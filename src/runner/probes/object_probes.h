// Reads texts, pictures and states from scene objects. A probe changes nothing, logs nothing and never fails: for
// something that is missing it gives a marker, which the check that asked then reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace baize::runner {

inline constexpr char kMissingMarker[] = "(missing)";
inline constexpr char kNoneMarker[] = "(none)";
inline constexpr char kActiveMarker[] = "on";
inline constexpr char kInactiveMarker[] = "off";
inline constexpr char kInStepMarker[] = "in step";
inline constexpr char kOutOfStepMarker[] = "out of step";

// What FormatAlpha gives for a graphic that is opaque.
inline constexpr char kFullAlphaText[] = "1.00";
std::string FormatAlpha(double alpha);
std::string StateMarker(bool active);
// Of two things that should blink together.
std::string StepMarker(bool first_on, bool second_on);

// Of a component or an object in hand, which may be missing.
std::string TextOf(Ref<const Text> text);
std::string SpriteNameOf(Ref<const Image> image);
std::string AlphaOf(Ref<const Graphic> graphic);
// By the object's own flag, whatever those above it say.
std::string StateOf(Ref<const Node> node);

// Of the active object with that name or path.
std::string GetTextOf(std::string_view name);
std::string GetSpriteName(std::string_view name);
std::string GetImageAlpha(std::string_view name);
std::string GetChildState(std::string_view name, std::string_view child_name);

}  // namespace baize::runner
