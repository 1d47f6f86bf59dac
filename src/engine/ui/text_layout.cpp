/*
 * Breaks the text into lines, shrinks the font and breaks again until all fits or the smallest
 * size is reached, then keeps the lines that the height admits and shortens those that are too
 * wide. Until that last step the lines are views into the caller's text, and only the finished
 * runs own their characters.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <string>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ports/painter_port.h"

namespace baize {
namespace {

constexpr std::string_view kEllipsis = "…";
constexpr float kLineSpacing = 1.3f;
// More than any box can show. A server's message can be of any length, and measuring it takes time.
constexpr std::size_t kMostBytes = 1000;

using Lines = std::vector<std::string_view>;

// Fills each line greedily. The variable fitting is the last space at which the line may end, and
// it moves on while the text up to the next space still fits. With room for five equal letters,
// "aa bb cc" becomes "aa bb" and "cc". A single word wider than the box is not broken but gets a
// line of its own.
void WrapInto(Lines& lines, std::string_view paragraph, const Font& font, float width) {
  std::size_t fitting = paragraph.find(' ');
  while (fitting != std::string_view::npos) {
    const std::size_t next = paragraph.find(' ', fitting + 1);
    if (TextWidth(paragraph.substr(0, next), font) <= width) {
      fitting = next;
      continue;
    }
    lines.push_back(paragraph.substr(0, fitting));
    paragraph.remove_prefix(fitting + 1);
    fitting = paragraph.find(' ');
  }
  lines.push_back(paragraph);
}

Lines BreakLines(std::string_view content, Overflow overflow, const Font& font, float width) {
  const Lines paragraphs = Split(content, '\n');
  if (overflow != Overflow::Wrap) return paragraphs;
  Lines lines;
  for (const std::string_view paragraph : paragraphs) WrapInto(lines, paragraph, font, width);
  return lines;
}

std::size_t LinesThatFit(const Font& font, float height) {
  // The first line needs only the font size, and each further one a full pitch: size 20 in a
  // height of 75 gives 1 + 55 / 26, which is 3 lines. A box that is too low still gets one.
  return 1 + static_cast<std::size_t>(std::max(0.0f, height - font.Size) / (font.Size * kLineSpacing));
}

bool Fits(const Lines& lines, const Font& font, Vec2 box) {
  return lines.size() <= LinesThatFit(font, box.Y) &&
         std::ranges::all_of(lines, [&](std::string_view line) { return TextWidth(line, font) <= box.X; });
}

std::string EndInEllipsis(std::string_view line, const Font& font, float width) {
  const auto cut_at = [&](std::size_t length) { return std::string(line.substr(0, length)).append(kEllipsis); };
  std::vector<std::size_t> lengths;
  // Collects the ends of the characters, so that a cut never splits one that takes several bytes.
  for (std::size_t length = 0; length < line.size();) lengths.push_back(length = NextCharacter(line, length));
  // A binary search, which measures few candidates but relies on longer cuts being wider. If not
  // even one character fits beside the ellipsis, the ellipsis stands alone.
  const auto too_long = std::ranges::partition_point(
      lengths, [&](std::size_t length) { return TextWidth(cut_at(length), font) <= width; });
  return cut_at(too_long == lengths.begin() ? 0 : *std::prev(too_long));
}

float LeftEdge(Align alignment, float line_width, float box_width) {
  if (alignment == Align::Left) return -box_width / 2;
  return alignment == Align::Right ? box_width / 2 - line_width : -line_width / 2;
}

}  // namespace

std::vector<TextLine> LayOutText(std::string_view content, const TextStyle& style, Vec2 box) {
  const bool cuts = style.LongLines != Overflow::Spill;
  if (cuts && content.size() > kMostBytes) content = content.substr(0, PreviousCharacter(content, kMostBytes));

  Font font = style.Type;
  Lines lines = BreakLines(content, style.LongLines, font, box.X);
  while (style.MinSize > 0 && font.Size > style.MinSize && !Fits(lines, font, box)) {
    // The last step lands exactly on MinSize, even from a fractional size. The lines are broken
    // anew because smaller letters let more words into each.
    font.Size = std::max(style.MinSize, font.Size - 1);
    lines = BreakLines(content, style.LongLines, font, box.X);
  }

  const std::size_t shown = std::min(lines.size(), LinesThatFit(font, box.Y));
  const float pitch = font.Size * kLineSpacing;
  // With a pitch of 26, three lines and capitals 14 high this is (52 - 14) / 2 = 19. The baselines
  // lie at 19, -7 and -33, so the capitals reach from 33 down to -33, evenly about the centre.
  const float first_baseline = (pitch * static_cast<float>(shown - 1) - Platform().Painter.CapHeight(font)) / 2;
  std::vector<TextLine> result;
  for (std::size_t i = 0; i < shown; ++i) {
    std::string line(lines[i]);
    // The last visible line then ends in an ellipsis even if it fits, to show that more follows.
    const bool hides_later_lines = i + 1 == shown && shown < lines.size();
    if (cuts && (hides_later_lines || TextWidth(line, font) > box.X)) line = EndInEllipsis(line, font, box.X);
    // An empty line makes no run but keeps its space, as the baseline is counted from i.
    if (line.empty()) continue;
    const Vec2 origin{LeftEdge(style.Alignment, TextWidth(line, font), box.X),
                      first_baseline - pitch * static_cast<float>(i)};
    result.push_back({std::make_shared<const TextRun>(TextRun{std::move(line), font}), origin});
  }
  return result;
}

float TextWidth(std::string_view content, const Font& font) { return Platform().Painter.TextWidth(content, font); }

}  // namespace baize
