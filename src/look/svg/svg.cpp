/*
 * Gathers SVG markup in one string and wraps it into a document when the sprite is made. Shadows
 * and glows come down to plain shapes, and a gradient gets a definition on a line ahead of the
 * element that first uses it. A placed sprite is taken apart into its lines again, which relies on
 * each definition keeping to one line. Its definitions are merged with those already there, and
 * the rest is recoloured and wrapped in a group.
 */
#include "look/svg/svg.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"

namespace baize {
namespace {

constexpr std::string_view kDefinitionStart = "<defs>";
// The quotes are part of the pattern, so only a whole attribute value matches.
constexpr std::string_view kIconWhite = "\"#FFFFFF\"";
constexpr int kGlowLayers = 8;

struct SvgFace {
  std::string_view Family;
  float CapHeight;
};
constexpr SvgFace kSansFace{"Inter", 0.727f};
constexpr SvgFace kSerifFace{"EB Garamond 12", 0.65f};

// The alpha is left out; callers write it as an opacity of its own.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

// Ampersands go first, or those brought in by the second step would be escaped again.
std::string Escape(std::string_view text) { return Replace(Replace(std::string(text), "&", "&amp;"), "<", "&lt;"); }

// No gradientUnits is written, so SVG reads these numbers as fractions of the painted shape's box.
// A radial brush gives its radius as the horizontal distance between its two points.
std::string GradientGeometry(const Brush& brush) {
  const Vec2 from = brush.From();
  const Vec2 to = brush.To();
  if (brush.Type() == Brush::Kind::Radial) {
    return fmt::format(R"(cx="{:g}" cy="{:g}" r="{:g}")", from.X, from.Y, to.X - from.X);
  }
  return fmt::format(R"(x1="{:g}" y1="{:g}" x2="{:g}" y2="{:g}")", from.X, from.Y, to.X, to.Y);
}

// The lines between the document's opening and closing tags.
std::vector<std::string_view> ElementsOf(std::string_view document) {
  const std::size_t start = document.find('>') + 1;
  return Split(Trim(document.substr(start, document.rfind('<') - start)), '\n');
}

}  // namespace

Svg::Svg(Vec2 size, float bleed) : bounds_{0, 0, size.X, size.Y}, bleed_(bleed) {}

Svg Svg::Centered(Vec2 size, float bleed) {
  Svg svg(size, bleed);
  svg.bounds_ = Rect::Around({}, size);
  return svg;
}

Svg& Svg::Draw(const Shape& shape, const ShapeStyle& style) {
  std::string attributes = Attributes("fill", style.Fill);
  if (style.Line.Type() != Brush::Kind::None) {
    attributes += fmt::format(R"( {} stroke-width="{:g}" stroke-linecap="round" stroke-linejoin="round")",
                              Attributes("stroke", style.Line), style.LineWidth);
  }
  body_ += fmt::format("<path d=\"{}\" {}/>\n", shape.Path, attributes);
  return *this;
}

// By default it reaches 12 + 5 = 17 below the shape, which fits in kShadowBleed. The glow is made
// of strokes alone, so the draw at half the opacity fills the middle.
Svg& Svg::Shadow(const Shape& shape, const ShadowStyle& shadow) {
  return Moved({0, shadow.Drop}, [&] {
    Glow(shape, kBlack.WithAlpha(shadow.Opacity), shadow.Blur);
    Draw(shape, {kBlack.WithAlpha(shadow.Opacity / 2)});
  });
}

Svg& Svg::Glow(const Shape& shape, Color color, float reach) {
  // The outer layers are the faintest, so that the glow has no edge.
  constexpr float kTotalWeight = kGlowLayers * (kGlowLayers + 1) / 2;
  for (int layer = 0; layer < kGlowLayers; ++layer) {
    // Half of a stroke lies outside the outline, hence the factor of two: a reach of 12 gives
    // widths from 24 down to 3. The weights 1 to 8 add up to 36, so the alphas add up to the
    // colour's own.
    const float width = 2 * reach * (kGlowLayers - layer) / kGlowLayers;
    Draw(shape, Stroke(color.WithAlpha(color.A * (layer + 1) / kTotalWeight), width));
  }
  return *this;
}

Svg& Svg::BoxGlow(const Rect& box, float corner_radius, Color color, float reach) {
  const int layers = static_cast<int>(std::ceil(reach / 1.5f));
  for (int layer = 1; layer <= layers; ++layer) {
    // A reach of 12 gives 8 boxes, spread by 12 down to 1.5, with 1/36 up to 8/36 of the alpha.
    // They are filled, so they also cover the middle, where the opaque box hides them.
    const float spread = reach * (layers + 1 - layer) / layers;
    Draw(BoxShape(box.Inset(-spread), corner_radius + spread),
         {color.WithAlpha(color.A * 2 * layer / (layers * (layers + 1)))});
  }
  return *this;
}

// SVG puts y at the baseline, so half the height of a capital is added: sans at size 24 moves down
// by 24 * 0.727 / 2, about 8.7.
Svg& Svg::Text(std::string_view text, Vec2 center, const Font& font, const Brush& fill) {
  const SvgFace& face = font.Face == Typeface::Serif ? kSerifFace : kSansFace;
  const std::string paint = Attributes("fill", fill);
  body_ += fmt::format(
      R"(<text x="{:g}" y="{:g}" font-family="{}" font-size="{:g}" font-weight="{}" text-anchor="middle" {}>{}</text>)"
      "\n",
      center.X, center.Y + font.Size * face.CapHeight / 2, face.Family, font.Size, font.Weight, paint, Escape(text));
  return *this;
}

Svg& Svg::Place(const Sprite& sprite, const Rect& box, const Brush& tint) {
  if (!sprite) return *this;
  const std::string paint = fmt::format("\"{}\"", PaintOf(tint));
  // PaintOf drops a solid tint's alpha, so it goes on the group. A gradient carries its own in its
  // stops.
  const float opacity = tint.Type() == Brush::Kind::Solid ? tint.Stops().front().Tint.A : 1;
  return Group(box.Min(), 0, {box.Width / sprite.Size().X, box.Height / sprite.Size().Y}, [&] {
    body_ += fmt::format("<g opacity=\"{:g}\">\n", opacity);
    for (const std::string_view element : ElementsOf(sprite.Svg())) {
      // Define leaves out a gradient that this drawing already has. Passing by the replacement
      // below also keeps white stops white.
      if (element.starts_with(kDefinitionStart)) {
        Define(element);
      } else {
        body_ += Replace(std::string(element), kIconWhite, paint) + '\n';
      }
    }
    body_ += "</g>\n";
  });
}

Svg& Svg::PlaceAt(const Sprite& sprite, Vec2 center, const Brush& tint) {
  return Place(sprite, Rect::Around(center, sprite.Size()), tint);
}

Svg& Svg::Group(Vec2 position, float degrees, Vec2 scale, const Drawing& drawing) {
  body_ += fmt::format("<g transform=\"translate({:.2f} {:.2f}) rotate({:g}) scale({:g} {:g})\">\n", position.X,
                       position.Y, degrees, scale.X, scale.Y);
  drawing();
  body_ += "</g>\n";
  return *this;
}

Sprite Svg::ToSprite(std::string name) const {
  // Every sprite has its origin at the top left, which is what Place relies on.
  const Rect view = Rect{0, 0, bounds_.Width, bounds_.Height}.Inset(-bleed_);
  // Round(100, 18) has its bounds start at -100, so everything moves by 100, under a viewBox of
  // -18 -18 236 236.
  const Vec2 origin = Vec2{} - bounds_.Min();
  std::string document = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"{:g} {:g} {:g} {:g}\">\n"
      "<g transform=\"translate({:g} {:g})\">\n{}</g>\n</svg>\n",
      view.X, view.Y, view.Width, view.Height, origin.X, origin.Y, body_);
  return {std::move(name), bounds_.Size(), std::move(document), bleed_};
}

// A gradient is named after its content, so that sprites placed in one another share it and never clash.
std::string Svg::PaintOf(const Brush& brush) {
  // This must be written out, since SVG fills with black where no fill is given.
  if (brush.Type() == Brush::Kind::None) return "none";
  if (brush.Type() == Brush::Kind::Solid) return Hex(brush.Stops().front().Tint);

  std::string content = GradientGeometry(brush) + '>';
  for (const auto& [offset, tint] : brush.Stops()) {
    content += fmt::format(R"(<stop offset="{:g}" stop-color="{}" stop-opacity="{:g}"/>)", offset, Hex(tint), tint.A);
  }
  // The letter in front is needed because an XML id cannot begin with a digit.
  const std::string id = fmt::format("g{:x}", std::hash<std::string>{}(content));
  const std::string_view tag = brush.Type() == Brush::Kind::Radial ? "radialGradient" : "linearGradient";
  Define(fmt::format(R"({0}<{1} id="{2}" {3}</{1}></defs>)", kDefinitionStart, tag, id, content));
  return fmt::format("url(#{})", id);
}

std::string Svg::Attributes(std::string_view property, const Brush& brush) {
  std::string attributes = fmt::format(R"({}="{}")", property, PaintOf(brush));
  if (brush.Type() == Brush::Kind::Solid && brush.Stops().front().Tint.A < 1) {
    attributes += fmt::format(R"( {}-opacity="{:.3f}")", property, brush.Stops().front().Tint.A);
  }
  return attributes;
}

// The definition may land inside an open group; its id still holds for the whole document.
void Svg::Define(std::string_view definition) {
  if (!Contains(body_, definition)) body_.append(definition) += '\n';
}

}  // namespace baize
