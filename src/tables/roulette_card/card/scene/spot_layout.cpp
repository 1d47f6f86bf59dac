/*
 * Lays out the betting spots in two stages. PlanSpots first lists for each spot its name, its
 * cell, the seat of its chip and a function that letters it, and AddSpot then turns each plan into
 * a button with its nodes. The lettering is a function because it runs twice with different inks,
 * on the felt and on the highlight. All cells are measured in rank columns, which keeps the rows
 * in line with each other.
 */
#include "tables/roulette_card/card/scene/spot_layout.h"

#include <cmath>

#include "look/art/assets.h"
#include "look/art/chips.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"

namespace baize {
namespace {

struct Row {
  float Top;
  float Height;
};
constexpr Row kRankRow{0, 180};
// The rows lie 11 apart: 180 to 191, 341 to 352 and 504 to 515. A change in one height has to move
// the tops below it.
constexpr Row kBandRow{191, 150};
constexpr Row kSuitRow{352, 152};
constexpr Row kColourRow{515, 121};
// Takes all the height left from the top of the suits down, so the side spots stand beside both
// the suit and the colour rows.
constexpr Row kSideRow{kSuitRow.Top, kSpotLayoutSize.Y - kSuitRow.Top};

constexpr float kSideColumns = 2;
// Four suits share what the two side spots leave of the 13 columns: (13 - 4) / 4 = 2.25 each.
constexpr float kSuitColumns = (kRankCount - 2 * kSideColumns) / 4;
constexpr float kNarrowestWideSpot = 200;
constexpr Vec2 kPlateUnderChip{84, 28};
constexpr Vec2 kPlateBesideChip{140, 40};
constexpr float kBesideShift = 56;

// A spot is dressed twice: as it lies on the felt, and lit as a winner.
struct Inks {
  Color Title;
  Color Note;
  Color Accent;
};
constexpr Inks kOnFelt{kIvory, kMutedText, kBrass};
constexpr Inks kOnBrass{kTextOnBrass, kTextOnBrass, kTextOnBrass};

using Lettering = std::function<void(Node& face, const Inks& inks)>;

struct SpotPlan {
  std::string Name;
  Rect Place;
  // The middle of the chip, or on a wide spot of the chip and the total beside it.
  Vec2 Seat;
  // Captures its values by copy, since it is called after the function that made it has returned.
  Lettering Letter;
};

Rect Cell(const Row& row, float column, float columns) {
  // Both edges are rounded, not the width, so neighbours agree on their shared edge and the gap is
  // the same everywhere. Were the pitch 70.5, column 1 would run from 71 to 141 less the gap, and
  // column 2 would start at 141.
  const float left = std::round(column * kSpotColumnPitch);
  return {left, row.Top, std::round((column + columns) * kSpotColumnPitch) - left - kSpotGap, row.Height};
}

void AddTitle(Node& face, std::string_view title, Vec2 center, const Font& font, Color color) {
  AddLabel(face, "Title", Rect::Around(center, {face.Size().X, 2 * font.Size}), std::string(title), font, color);
}

// An emblem and a word, centred together.
void AddEmblemTitle(Node& face, const Sprite& emblem, std::string_view title, Vec2 center, const Font& font,
                    Color color) {
  const float lead = emblem.Size().X + 12;
  // Each part moves aside by half of the other's width and the gap. With an emblem 48 wide and a
  // word of 100, their middles go to -56 and 30, and the pair reaches from -80 to 80.
  AddImageAt(face, "Emblem", center - Vec2{std::round((TextWidth(title, font) + 12) / 2), 0}, emblem);
  AddTitle(face, title, center + Vec2{lead / 2, 0}, font, color);
}

Sprite SuitEmblem(Suit suit) {
  Svg svg = Svg::Round(24, 1);
  // The pip sits on a disc of its own, so it keeps its suit colour on the felt and on the brass
  // alike.
  svg.Draw(CircleShape({}, 24), {kCardFill, kBrassDark, 1});
  return svg.Place(PipSprite(suit), Rect::Around({}, {30, 30}), SuitColor(suit)).ToSprite("suit-emblem");
}

SpotPlan RankSpot(int rank) {
  const Rect place = Cell(kRankRow, static_cast<float>(rank - 1), 1);
  const float middle = place.Width / 2;
  return {std::string(CardBetSpot::RankNames[rank - 1]), place, {middle, 108}, [=](Node& face, const Inks& inks) {
            AddTitle(face, RankLabel(rank), {middle, 42}, SansFont(48), inks.Title);
          }};
}

SpotPlan BandSpot(const std::string& name, std::string_view range, float column) {
  const Rect place = Cell(kBandRow, column, 6);
  const float middle = place.Width / 2;
  // The name is copied, but the range is only a view, so it must be text that lasts, such as a
  // literal. The same goes for the arrow in SideSpot.
  return {name, place, {place.Width - 118, place.Height / 2}, [=](Node& face, const Inks& inks) {
            AddTitle(face, name, {middle, 58}, SerifFont(54), inks.Title);
            AddTitle(face, range, {middle, 108}, SansFont(22), inks.Note);
          }};
}

SpotPlan SevenSpot() {
  // Columns count from 0, so this one lies under the rank 7, between the two bands of six.
  const Rect place = Cell(kBandRow, 6, 1);
  const float middle = place.Width / 2;
  return {"Seven", place, {middle, 78}, [=](Node& face, const Inks& inks) {
            AddTitle(face, "Seven", {middle, 27}, SerifFont(34), inks.Title);
          }};
}

SpotPlan SuitSpot(const std::string& name, Suit suit, float position) {
  // The suits start at columns 2, 4.25, 6.5 and 8.75, and the last ends at 11, where the right
  // side spot begins.
  const Rect place = Cell(kSuitRow, kSideColumns + position * kSuitColumns, kSuitColumns);
  const float middle = place.Width / 2;
  return {name, place, {middle, 110}, [=](Node& face, const Inks& inks) {
            AddEmblemTitle(face, SuitEmblem(suit), name, {middle, 44}, SerifFont(36), inks.Title);
          }};
}

SpotPlan ColourSpot(const std::string& name, Color colour, float position) {
  // The position counts in suits and the width is two of them, so Red lies under Hearts and
  // Diamonds, and Black under Clubs and Spades.
  const Rect place = Cell(kColourRow, kSideColumns + position * kSuitColumns, 2 * kSuitColumns);
  // Half the height here, not half the width as in the other spots.
  const float middle = place.Height / 2;
  return {name, place, {place.Width - 118, middle}, [=](Node& face, const Inks& inks) {
            const Sprite swatch = BoxSprite({40, 40}, 9, {colour, kBrass});
            AddEmblemTitle(face, swatch, name, {150, middle}, SerifFont(54), inks.Title);
          }};
}

SpotPlan SideSpot(const std::string& name, std::string_view arrow, float column) {
  const Rect place = Cell(kSideRow, column, kSideColumns);
  const float middle = place.Width / 2;
  return {name, place, {middle, place.Height - kColourRow.Height / 2}, [=](Node& face, const Inks& inks) {
            AddImage(face, "Arrow", Rect::Around({middle, 62}, {64, 64}), AssetSprite(arrow), inks.Accent);
            AddTitle(face, name, {middle, 132}, SerifFont(54), inks.Title);
          }};
}

std::vector<SpotPlan> PlanSpots() {
  std::vector<SpotPlan> plans;
  // The ranks come first, and BuildSpotLayout adds the spots to the view in the order of this
  // list.
  for (int rank = 1; rank <= kRankCount; ++rank) plans.push_back(RankSpot(rank));
  plans.insert(
      plans.end(),
      {BandSpot("Low", "A – 6", 0), SevenSpot(), BandSpot("High", "8 – K", 7), SuitSpot("Hearts", Suit::Hearts, 0),
       SuitSpot("Diamonds", Suit::Diamonds, 1), SuitSpot("Clubs", Suit::Clubs, 2), SuitSpot("Spades", Suit::Spades, 3),
       ColourSpot("Red", SuitColor(Suit::Hearts), 0), ColourSpot("Black", SuitColor(Suit::Spades), 2),
       SideSpot("Left", "icons/arrow-left", 0), SideSpot("Right", "icons/arrow-right", kRankCount - kSideColumns)});
  return plans;
}

Sprite HighlightSprite(Vec2 size) {
  constexpr float kGlow = 6;
  Svg svg(size, kGlow);
  svg.BoxGlow(svg.Bounds(), kSpotRadius, kBrassLight.WithAlpha(0.5f), kGlow);
  // Moved in by 1, half the width of the edge, so that the edge stays within the spot.
  return svg.Draw(BoxShape(svg.Bounds().Inset(1), kSpotRadius), {kBrassFill, kIvory, 2}).ToSprite("spot-lit");
}

bool IsWide(const SpotPlan& plan) { return plan.Place.Width >= kNarrowestWideSpot; }

// The shallow hollow that shows where a stake will lie.
void AddSeat(Node& node, const SpotPlan& plan) {
  const Vec2 size = IsWide(plan) ? Vec2{kPlateBesideChip.X + 20, kPlateBesideChip.Y} : Vec2{48, 48};
  AddImageAt(node, "Seat", plan.Seat, BoxSprite(size, size.Y / 2, {kWell.WithAlpha(0.2f), kBrassHairline, 1}));
}

void AddStakeDisplay(CardBetSpot& spot, const SpotPlan& plan) {
  const bool wide = IsWide(plan);
  const Vec2 size = wide ? kPlateBesideChip : kPlateUnderChip;
  // On a wide spot the plate reaches from -56 to 84 around the seat, so its left end starts under
  // the middle of the chip. On a narrow one it lies 47 below the chip.
  const Vec2 center = plan.Seat + (wide ? Vec2{14, 0} : Vec2{0, 47});
  const Sprite plate = BoxSprite(size, size.Y / 2, {kInkDark, kBrassLine, 1});
  spot.AmountPlate = AddImageAt(spot.GetNode(), "Plate", center, plate).GetNode();
  const float under_chip = wide ? 14 : 0;
  // Keeps the figures clear of the chip: on a wide plate they have from 20 to 134 of its 140.
  spot.AmountText = AddLabel(*spot.AmountPlate, "Amount", {under_chip + 6, 0, size.X - under_chip - 12, size.Y}, "",
                             FigureFont(wide ? 24 : 20), kBrassLight);
  const Vec2 chip = plan.Seat - Vec2{wide ? kBesideShift : 0, 0};
  spot.BadgeAnchor = spot.GetNode().AddChild("BadgeAnchor", Rect::Around(chip, {kBadgeDiameter, kBadgeDiameter}));
}

CardBetSpot& AddSpot(Node& layout, const SpotPlan& plan) {
  const Sprite ground = BoxSprite(plan.Place.Size(), kSpotRadius, {kFeltDark.WithAlpha(0.5f), kBrassLine});
  Node& node = AddImage(layout, plan.Name + std::string(CardBetSpot::kNameSuffix), plan.Place, ground).GetNode();
  node.Add<Button>().DisabledVeil = kBlack.WithAlpha(0.3f);
  plan.Letter(node, kOnFelt);
  AddSeat(node, plan);

  auto& spot = node.Add<CardBetSpot>();
  // The highlight covers the first lettering and the seat, so it needs lettering of its own. The
  // stake display is added after it and stays in view on a lit spot.
  spot.Highlight = node.AddChild("Highlight");
  spot.Highlight->Add<Image>(HighlightSprite(plan.Place.Size()));
  plan.Letter(*spot.Highlight, kOnBrass);
  AddStakeDisplay(spot, plan);
  // Comes once the plate, the text and the badge's anchor are in place, and starts the spot
  // without a stake.
  spot.SetAmount(0, 0);
  return spot;
}

}  // namespace

void BuildSpotLayout(Node& area, Vec2 top_left, CardGameView& view) {
  Node& layout = area.AddChild("Spots", {top_left.X, top_left.Y, kSpotLayoutSize.X, kSpotLayoutSize.Y});
  for (const SpotPlan& plan : PlanSpots()) view.Spots.emplace_back(AddSpot(layout, plan));
}

}  // namespace baize
