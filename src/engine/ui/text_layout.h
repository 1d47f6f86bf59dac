// Fits a text into a box: by breaking it into lines, by setting it smaller, and at last by an ellipsis.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/paint/draw_list.h"

namespace baize {

enum class Align { Left, Center, Right };

// What a line does that is too long for its box. It spills where no character may be lost.
enum class Overflow { Ellipsis, Wrap, Spill };

struct TextStyle {
  Font Type;
  Align Alignment = Align::Center;
  Overflow LongLines = Overflow::Ellipsis;
  // When above 0, the text shrinks down to this size before any of it is cut off.
  float MinSize = 0;

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  std::shared_ptr<const TextRun> Run;
  // The left end of the baseline, from the centre of the box, with y pointing up.
  Vec2 Origin;
};

// The lines are centred vertically on the height of their capitals.
std::vector<TextLine> LayOutText(std::string_view content, const TextStyle& style, Vec2 box);

float TextWidth(std::string_view content, const Font& font);

}  // namespace baize
