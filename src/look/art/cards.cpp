/*
 * Draws each card as an SVG with the origin at its middle and y pointing down, then turns it into
 * a sprite. Faces, index cards and the back all begin with BlankCard. On a full face the rank then
 * chooses between the ace, the pips and the court, while the suit takes its name, colours and
 * emblem from one table. What is drawn later covers what came before, so the order of the calls
 * matters.
 */
#include "look/art/cards.h"

#include <algorithm>
#include <vector>

#include "look/art/assets.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

struct SuitLook {
  std::string_view Name;
  Color Ink;
  // What the court wears, and what it carries.
  Color Robe;
  std::string_view Emblem;
};

constexpr Color kRedInk = Color::FromHex(0xB51F3A);
// LookOf indexes this by the value of the suit, so the order has to be that of the enum.
constexpr SuitLook kSuitLooks[] = {
    {"spades", kEbony, Color::FromHex(0x2F5C9E), "cards/sword"},
    {"clubs", kEbony, Color::FromHex(0x1F7A55), "cards/sceptre"},
    {"hearts", kRedInk, kRedInk, "cards/rose"},
    {"diamonds", kRedInk, Color::FromHex(0xC9562B), "cards/halberd"},
};

constexpr int kAce = 1;
constexpr int kJack = 11;
constexpr std::string_view kCourtLabels = "JQK";
constexpr std::string_view kCourtFigures[] = {"cards/jack", "cards/queen", "cards/king"};

constexpr float kCornerShare = 0.065f;
constexpr float kShadowDrop = 2;
constexpr float kCardBleed = 6;
constexpr Color kCardEdge = Color::FromHex(0xBFB08C);

const SuitLook& LookOf(Suit suit) { return kSuitLooks[static_cast<int>(suit)]; }

std::string NameOf(std::string_view set, int rank, Suit suit) {
  // Gives names such as "card-12-hearts", so that set, rank and suit together tell the sprites
  // apart.
  return std::string(set) + '-' + std::to_string(rank) + '-' + std::string(SuitName(suit));
}

Svg BlankCard(Vec2 size) {
  Svg svg = Svg::Centered(size, kCardBleed);
  // The large card gets 200 * 0.065 = 13. The index card would get 4.55 and is held at 6.
  const float corner = std::max(6.0f, size.X * kCornerShare);
  // The glow is moved down by the drop and reaches that much less far, so at the bottom 2 + 4 just
  // fills the bleed of 6.
  svg.BoxGlow(Rect::Around({0, kShadowDrop}, size), corner, kBlack.WithAlpha(0.4f), kCardBleed - kShadowDrop);
  svg.Draw(BoxShape(svg.Bounds(), corner), {kCardFill, kCardEdge, 1});
  return svg;
}

// A card reads the same from both ends.
void DrawBothWays(Svg& svg, const Svg::Drawing& half) {
  for (const float degrees : {0, 180}) svg.Turned(degrees, half);
}

void DrawPip(Svg& svg, Suit suit, Vec2 center, float size) {
  svg.Place(PipSprite(suit), Rect::Around(center, {size, size}), SuitColor(suit));
}

void DrawCornerIndex(Svg& svg, int rank, Suit suit) {
  // The card runs from -100 to 100, which puts the column 19 from its left edge.
  constexpr float kColumn = -81;
  // The ten is condensed to the width of the other ranks.
  svg.Group({kColumn, -115}, 0, {rank == 10 ? 0.76f : 1, 1},
            [&] { svg.Text(RankLabel(rank), {}, SansFont(30, kBold), SuitColor(suit)); });
  DrawPip(svg, suit, {kColumn, -87}, 21);
}

// On a grid that runs from -1 to 1 both ways.
std::vector<Vec2> PipLayout(int rank) {
  constexpr float kThird = 1.0f / 3;
  struct Layout {
    // The heights of the pairs at the sides, and of the single pips between them.
    std::vector<float> Pairs;
    std::vector<float> Singles;
  };
  // The first entry is for the two and the last for the ten, hence rank - 2 below. Each pair
  // counts double: the seven has three pairs and one single pip. Other ranks would read outside
  // the array, so the caller keeps aces and courts away.
  const Layout layouts[] = {
      {{}, {-1, 1}},
      {{}, {-1, 0, 1}},
      {{-1, 1}, {}},
      {{-1, 1}, {0}},
      {{-1, 0, 1}, {}},
      {{-1, 0, 1}, {-0.5f}},
      {{-1, 0, 1}, {-0.5f, 0.5f}},
      {{-1, -kThird, kThird, 1}, {0}},
      {{-1, -kThird, kThird, 1}, {-2 * kThird, 2 * kThird}},
  };
  const Layout& layout = layouts[rank - 2];
  std::vector<Vec2> places;
  for (const float y : layout.Pairs) places.insert(places.end(), {{-1, y}, {1, y}});
  for (const float y : layout.Singles) places.push_back({0, y});
  return places;
}

void DrawPips(Svg& svg, int rank, Suit suit) {
  constexpr Vec2 kReach{40, 90};
  constexpr float kPipSize = 40;
  for (const Vec2 place : PipLayout(rank)) {
    // The reach stretches the grid to the card: a place at (-1, -1/3) comes to (-40, -30). Pips
    // below the middle stand on their heads, and those on the middle line stay upright.
    svg.Group(place * kReach, place.Y > 0 ? 180 : 0, {1, 1}, [&] { DrawPip(svg, suit, {}, kPipSize); });
  }
}

void DrawAce(Svg& svg, Suit suit) {
  constexpr int kBeads = 36;
  svg.Draw(CircleShape({}, 74), Stroke(kBrass)).Draw(CircleShape({}, 64), Stroke(kBrass, 0.8f));
  // One bead every 10 degrees, at a radius of 69 midway between the two rings.
  for (int bead = 0; bead < kBeads; ++bead) svg.Draw(CircleShape(Polar(69, 360.0f * bead / kBeads), 1.6f), {kBrass});
  DrawBothWays(svg, [&] { svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around({0, -92}, {18, 24}), kBrass); });
  DrawPip(svg, suit, {0, suit == Suit::Hearts ? 4.0f : suit == Suit::Diamonds ? 0.0f : -3.0f}, 88);
}

// The figure is only the upper half of the picture, with its lower edge on the card's middle line.
// Drawing it both ways supplies the other half. The belt, the medallion and the frame's outline
// follow, so that they lie on top.
void DrawCourt(Svg& svg, int rank, Suit suit) {
  const SuitLook& look = LookOf(suit);
  const Sprite& figure = AssetSprite(kCourtFigures[rank - kJack]);
  const Sprite& emblem = AssetSprite(look.Emblem);
  const auto [width, height] = figure.Size();
  // Two figures and 10 more, which leaves 5 free above and below them.
  const Shape frame = BoxShape(Rect::Around({}, {width, 2 * height + 10}), 5);

  svg.Draw(frame, {Color::FromHex(0xF3E6C2)});
  DrawBothWays(svg, [&] {
    svg.Place(figure, {-width / 2, -height, width, height}, look.Robe);
    svg.Place(emblem, {-width / 2 + 3, -height - 2, emblem.Size().X, height}, look.Robe);
  });
  // The belt hides the seam between the two halves.
  svg.Draw(BoxShape(Rect::Around({}, {width, 9})), {kBrassFill, kEbony, 0.8f});
  DrawBothWays(svg, [&] {
    // The row starts at 22 to stay clear of the medallion, whose radius is 15. The half turn
    // repeats it on the left.
    for (float x = 22; x < width / 2; x += 9.5f) svg.Draw(DiamondShape({x, 0}, {3, 2.6f}), {look.Robe});
  });
  svg.Draw(CircleShape({}, 15), {kBrassFill, kEbony, 0.8f}).Draw(CircleShape({}, 12), {kCardFill});
  DrawPip(svg, suit, {}, 16);
  // Outlined last, as the figures and the belt reach the frame's sides and would cover the line.
  svg.Draw(frame, Stroke(kBrassDark));
}

}  // namespace

std::string RankLabel(int rank) {
  if (rank == kAce) return "A";
  // The queen, 12, takes index 1 of "JQK". A rank above 13 makes at() throw.
  return rank < kJack ? std::to_string(rank) : std::string(1, kCourtLabels.at(rank - kJack));
}

std::string_view SuitName(Suit suit) { return LookOf(suit).Name; }

Color SuitColor(Suit suit) { return LookOf(suit).Ink; }

const Sprite& PipSprite(Suit suit) { return AssetSprite("suits/" + std::string(SuitName(suit))); }

Sprite CardFaceSprite(int rank, Suit suit) {
  // The indices, pips, ace and court use fixed coordinates that suit this size, so they do not
  // follow a change of kCardSize.
  Svg svg = BlankCard(kCardSize);
  // The index is drawn at the top left, and the half turn puts its twin at the bottom right.
  DrawBothWays(svg, [&] { DrawCornerIndex(svg, rank, suit); });
  if (rank == kAce) {
    DrawAce(svg, suit);
  } else if (rank < kJack) {
    DrawPips(svg, rank, suit);
  } else {
    DrawCourt(svg, rank, suit);
  }
  return svg.ToSprite(NameOf("card", rank, suit));
}

Sprite IndexCardSprite(int rank, Suit suit) {
  Svg svg = BlankCard(kIndexCardSize);
  svg.Text(RankLabel(rank), {0, -22}, SansFont(40, kBold), SuitColor(suit));
  DrawPip(svg, suit, {0, 22}, 36);
  return svg.ToSprite(NameOf("index-card", rank, suit));
}

Sprite CardBackSprite() {
  constexpr Vec2 kMesh{24, 17.5f};
  Svg svg = BlankCard(kCardSize);
  svg.Draw(BoxShape(svg.Bounds().Inset(9), 7), {kClaretFill});
  svg.Draw(BoxShape(svg.Bounds().Inset(17), 4), Stroke(kBrassLight));
  Shape lattice;
  for (int row = -6; row <= 6; ++row) {
    // Odd rows hold five diamonds from -2 to 2 and even rows six from -2.5 to 2.5, so neighbouring
    // rows are offset by half a mesh. For negative odd rows the remainder is -1, which still
    // counts as true.
    for (float column = row % 2 ? -2 : -2.5f; column <= 2.5f; ++column) {
      lattice.Path += DiamondShape(Vec2{column, 1.0f * row} * kMesh, {8, 11.5f}).Path;
    }
  }
  // The diamonds were gathered into one shape, so the whole lattice is drawn in a single step,
  // before the medallion that covers its middle.
  svg.Draw(lattice, {kBrassLight.WithAlpha(0.28f)});
  svg.Draw(CircleShape({}, 42), {kClaret, kBrassLight, 2.5f}).Draw(CircleShape({}, 35), Stroke(kBrassLight, 1));
  svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around({}, {52, 52}), kBrassFill);
  return svg.ToSprite("card-back");
}

}  // namespace baize
