/*
 * Builds three ornaments from plain shapes, sized by their arguments: a fading rule, a ring of
 * woven lines and a wordmark. They do not depend on each other.
 */
#include "look/art/ornaments.h"

#include <cmath>

#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {

Sprite FlourishSprite(float width, float title_gap) {
  constexpr float kDiamondRadius = 6;
  constexpr Brush kFadingBrass = Brush::Horizontal({{0, kBrass}, {1, kBrass.WithAlpha(0)}});
  // Leaves 12 between the diamond's point and the rule. The width has to exceed title_gap + 36, or
  // no length is left for the rule.
  const float rule_start = title_gap / 2 + 3 * kDiamondRadius;
  Svg svg = Svg::Centered({width, 2 * kDiamondRadius}, 1);
  for (const float degrees : {0, 180}) {
    svg.Turned(degrees, [&] {
      // Without a gap both diamonds fall on the centre and look like one.
      svg.Draw(DiamondShape({title_gap / 2, 0}, {kDiamondRadius, kDiamondRadius}), {kBrass});
      svg.Draw(BoxShape({rule_start, -kLineWidth / 2, width / 2 - rule_start, kLineWidth}), {kFadingBrass});
    });
  }
  return svg.ToSprite("flourish");
}

Sprite GuillocheSprite(float inner_radius, float outer_radius, int waves) {
  constexpr int kStrands = 4;
  constexpr int kStepsPerWave = 24;
  const float middle = (inner_radius + outer_radius) / 2;
  const float swing = (outer_radius - inner_radius) * 0.38f;

  Svg svg = Svg::Round(outer_radius, kLineWidth);
  for (int strand = 0; strand < kStrands; ++strand) {
    std::vector<Vec2> points;
    for (int step = 0; step < waves * kStepsPerWave; ++step) {
      const float phase = 360.0f * step / kStepsPerWave;
      // The strands are 90 degrees of phase apart. The angle is phase / waves, so after its whole
      // number of waves a strand is back at its start and the polygon closes without a seam.
      points.push_back(Polar(middle + swing * std::sin(Radians(phase + 360 * strand / kStrands)), phase / waves));
    }
    svg.Draw(PolygonShape(points), Stroke(kWhite.WithAlpha(0.7f), 1));
  }
  for (const float radius : {inner_radius, outer_radius}) svg.Draw(CircleShape({}, radius), Stroke(kWhite));
  return svg.ToSprite("guilloche");
}

Sprite WordmarkSprite(float font_size) {
  constexpr std::string_view kName = "Baize";
  Svg svg = Svg::Centered({font_size * 2, font_size}, font_size / 4);
  // A dark copy set slightly lower and drawn first serves as the shadow.
  svg.Text(kName, {0, font_size / 50}, SerifFont(font_size), kBlack.WithAlpha(0.45f));
  return svg.Text(kName, {}, SerifFont(font_size), kBrassFill).ToSprite("wordmark");
}

}  // namespace baize
