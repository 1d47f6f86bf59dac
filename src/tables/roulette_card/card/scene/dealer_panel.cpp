/*
 * Builds the dealer's side of the table as one painted background with live nodes on top: lamps,
 * markers, piles, the drawn card, the crest and the dealer. Both are placed from an origin in the
 * middle of the rail's upper edge and share the same constants, so a painted seat and the pile on
 * it move together. BuildDealerPanel makes the nodes and hands them to the animator and the view.
 */
#include "tables/roulette_card/card/scene/dealer_panel.h"

#include "look/art/assets.h"
#include "look/art/ornaments.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"
#include "tables/roulette_card/card/card_sprite_library.h"
#include "tables/roulette_card/card/dealer/dealer_art.h"
#include "tables/roulette_card/card/dealer/stand_in.h"

namespace baize {
namespace {

// Places are measured from the middle of the rail's upper edge, where the dealer stands.
constexpr float kRailDepth = 458;
constexpr float kRailHeight = 20;
constexpr float kRimWidth = 20;
// Its foot is at y 0 (-422 + 422), so the arch stands on the rail.
constexpr Rect kAlcove{-220, -422, 440, 422};
constexpr Vec2 kAlcoveCenter{0, -202};
constexpr float kNicheOffset = 296;
constexpr Vec2 kNicheSize{104, 306};
constexpr float kLampHeight = -240;
constexpr Vec2 kCardCenter{0, 173};
constexpr Vec2 kPileCenter{240, 152};
constexpr Vec2 kPileSize{130, 182};
constexpr Vec2 kPileSeatSize{154, 206};
constexpr Vec2 kSideLabelSize{154, 48};
// From the middle of the pile to the middle of its label.
constexpr float kSideLabelDrop = 138;
// A little high in its plate, to leave room for a descender.
constexpr Vec2 kSideWordCenter{0, kSideLabelDrop - 3};

struct Side {
  std::string_view Label;
  std::string_view Arrow;
  std::string_view MarkerName;
  // Multiplies x, so one set of places serves both sides: the piles lie at -240 and 240.
  float Direction;
};
constexpr Side kLeft{"Left", "icons/arrow-left", CardGameView::kLeftMarkerName, -1};
constexpr Side kRight{"Right", "icons/arrow-right", CardGameView::kRightMarkerName, 1};

Vec2 PileCenterOf(const Side& side) { return kPileCenter * Vec2{side.Direction, 1}; }

void DrawAlcove(Svg& svg) {
  constexpr Brush kLight =
      Brush::Radial({{0, Color::FromHex(0x1F7A59)}, {1, Color::FromHex(0x0C3B2B)}}, {0.5f, 0.55f}, 0.6f);
  svg.Draw(ArchShape(kAlcove), {kLight, kBrass});
  // Moved in by 10 at the top and the sides only. Taking 10 off the height as well keeps the foot
  // on the rail.
  svg.Draw(ArchShape({kAlcove.X + 10, kAlcove.Y + 10, kAlcove.Width - 20, kAlcove.Height - 10}),
           Stroke(kBrassHairline, 1));
  svg.Moved(kAlcoveCenter, [&] {
    for (int ray = -10; ray <= 10; ++ray) {
      const float degrees = 9.0f * static_cast<float>(ray);
      // The rays run from -90 to 90 degrees in steps of 9, and are 22 and 38 long in turn. For a
      // negative odd ray the remainder is -1, which still counts as true.
      svg.Draw(LineShape(Polar(ray % 2 ? 176 : 160, degrees), Polar(198, degrees)), Stroke(kBrassHairline));
    }
  });
}

void DrawSide(Svg& svg, const Side& side) {
  const float x = kNicheOffset * side.Direction;
  svg.Draw(ArchShape(Rect::Around({x, -kNicheSize.Y / 2}, kNicheSize)), {kFelt.WithAlpha(0.55f), kBrassHairline});
  // Starts at the lower rim of the lamp, -240 + 44 = -196, and stops just above the diamond.
  svg.Draw(LineShape({x, kLampHeight + 44}, {x, -52}), Stroke(kBrassHairline));
  svg.Draw(DiamondShape({x, -42}, {4, 7}), {kBrassLine});

  const Vec2 pile = PileCenterOf(side);
  // SideMarkerSprite repeats this seat, its arrow and its word at the same places, so the lit
  // marker covers them exactly. A change to one needs the same change to the other.
  svg.Draw(BoxShape(Rect::Around(pile, kPileSeatSize), kSpotRadius), {kFeltDark.WithAlpha(0.25f), kBrassLine});
  svg.Place(AssetSprite(side.Arrow), Rect::Around(pile, {56, 56}), kBrass.WithAlpha(0.4f));
  svg.Text(side.Label, pile + kSideWordCenter, SerifFont(36), kBrassLight);
}

Sprite RoomSprite(Vec2 size) {
  constexpr Brush kWood = Brush::Vertical(
      {{0, Color::FromHex(0x6B3420)}, {0.35f, Color::FromHex(0x4A2113)}, {1, Color::FromHex(0x2B120A)}});
  const Sprite panel = PanelSprite(size);
  Svg svg(size, panel.Bleed());
  svg.Place(panel, svg.Bounds());
  svg.Moved({size.X / 2, kRailDepth}, [&] {
    // The whole panel in the rail's coordinates, less the rim. Its top is at -458 + 20 = -438,
    // which leaves 16 above the alcove.
    const Rect room = Rect{-size.X / 2, -kRailDepth, size.X, size.Y}.Inset(kRimWidth);
    svg.Draw(BoxShape(room, 10), {Brush::Vertical(Color::FromHex(0x09271D), kFelt)});
    // The table starts at y 0, so the room's lower edge is also its height.
    svg.Draw(BoxShape({room.X, 0, room.Width, room.Max().Y}, 10), {kFeltFill});
    svg.Draw(BoxShape(room, 10), Stroke(kBrassLine));
    DrawAlcove(svg);
    for (const Side& side : {kLeft, kRight}) DrawSide(svg, side);
    svg.Draw(BoxShape({room.X, kRailHeight, room.Width, 16}), {Brush::Vertical(kBlack.WithAlpha(0.35f), kClear)});
    // The rail comes last and reaches 8 past the room on both sides, so it covers the seams with
    // the alcove and the shadow.
    svg.Draw(BoxShape({room.X - 8, 0, room.Width + 16, kRailHeight}, kRailHeight / 2), {kWood, kBrass});
  });
  return svg.ToSprite("dealer-room");
}

// What the alcove shows while the dealer is away: the four aces over the name of the house.
Sprite CrestSprite() {
  constexpr Vec2 kFanPivot{0, 108};
  Svg svg = Svg::Centered({340, 350});
  svg.Moved({0, -32}, [&] {
    svg.Place(GuillocheSprite(112, 140, 18), Rect::Around({}, {280, 280}), kBrass.WithAlpha(0.5f));
    float degrees = -30;
    for (const Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
      // The exchange passes on the old angle and then steps it, which gives -30, -10, 10 and 30,
      // an even fan. The cards turn around a point 116 below their middles.
      svg.Group(kFanPivot, std::exchange(degrees, degrees + 20), {1, 1}, [&] {
        svg.Place(CardFaceSprite(1, suit), Rect::Around({0, -116}, kCardSize * 0.5f));
      });
    }
  });
  return svg.PlaceAt(WordmarkSprite(58), {0, 146}).ToSprite("dealer-crest");
}

Sprite LampSprite() {
  Svg svg = Svg::Round(44);
  svg.Draw(CircleShape({}, 44), {Brush::Radial({{0, kBrassLight.WithAlpha(0.3f)}, {1, kBrassLight.WithAlpha(0)}})});
  return svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around({}, {44, 52}), kBrassFill).ToSprite("dealer-lamp");
}

// The pile's seat and its name, lit in brass.
Sprite SideMarkerSprite(const Side& side) {
  constexpr float kGlow = 10;
  // The label hangs out below the seat by 138 + 24 - 103 = 59. The bleed of 60 makes room for it
  // and its edge, while the bounds stay those of the seat and keep it centred on the pile.
  Svg svg = Svg::Centered(kPileSeatSize, kSideLabelDrop + kSideLabelSize.Y / 2 - kPileSeatSize.Y / 2 + 1);
  svg.BoxGlow(svg.Bounds(), kSpotRadius, kBrassLight.WithAlpha(0.5f), kGlow);
  svg.Draw(BoxShape(svg.Bounds(), kSpotRadius), {kBrassFill, kIvory});
  svg.Place(AssetSprite(side.Arrow), Rect::Around({}, {56, 56}), kTextOnBrass);
  svg.Draw(BoxShape(Rect::Around({0, kSideLabelDrop}, kSideLabelSize), kSideLabelSize.Y / 2), {kBrassFill, kIvory});
  return svg.Text(side.Label, kSideWordCenter, SerifFont(36), kTextOnBrass).ToSprite(std::string(side.MarkerName));
}

// Gives the pile.
Image& AddSide(Node& origin, const Side& side, CardGameView& view, Ref<Node>& lamp) {
  const std::string label(side.Label);
  lamp = AddImageAt(origin, label + "Lamp", {kNicheOffset * side.Direction, kLampHeight}, LampSprite()).GetNode();
  Node& marker = AddImageAt(origin, std::string(side.MarkerName), PileCenterOf(side), SideMarkerSprite(side)).GetNode();
  marker.SetActive(false);
  // The left side is built before the right, and the markers are stored in that order.
  view.SideMarkers.emplace_back(marker);
  // Empty until a card lands. It is added after the marker, so that a card lies over the lit seat.
  return AddImage(origin, label + "Pile", Rect::Around(PileCenterOf(side), kPileSize), {});
}

Image& AddFigure(Node& origin) {
  Node& crest = AddImageAt(origin, "Crest", kAlcoveCenter + Vec2{0, 14}, CrestSprite()).GetNode();
  crest.Add<CanvasGroup>();
  Node& stage = origin.AddChild("DealerStage");
  // Hidden before StandIn is added, so the crest is what shows at first. Switching the stage on
  // later swaps the two, and both carry a CanvasGroup for the fade.
  stage.SetActive(false);
  stage.Add<CanvasGroup>();
  stage.Add<StandIn>(crest);

  // Kept apart from the figure, whose x scale is flipped to deal to the left.
  AddImage(stage, "Head", kDealerHeadBox, DealerHeadSprite());
  Image& figure = AddImage(stage, "Figure", kDealerFrameBox, {});
  // He is mirrored around his own centre line, which is not the frame's.
  figure.GetNode().Pivot.X = -kDealerFrameBox.X / kDealerFrameBox.Width;
  // The frame reaches from -156 to 312, which puts the pivot at 156 / 468, a third of the way
  // across. At x 0 this pivot sits on the dealer's centre line.
  figure.GetNode().AnchoredPosition.X = 0;
  return figure;
}

// One card of each rank, out of order. They flash by too fast to tell from a whole deck, which would be four times
// as much to rasterise in mid-cycle and to keep.
std::vector<Sprite> CycleCards() {
  // Shares no factor with the 13 ranks, so every rank comes up once: 1, 6, 11, 3, 8, 13 and so on.
  // A stride that did share one would repeat some and skip others.
  constexpr int kStride = 5;
  std::vector<Sprite> cards;
  for (int i = 0; i < kRankCount; ++i) {
    cards.push_back(
        CardSpriteLibrary::GetDealerSprite(std::to_string(i * kStride % kRankCount + 1), kSuitCodes[i % 4]));
  }
  return cards;
}

}  // namespace

void BuildDealerPanel(Node& area, const Rect& place, CardGameView& view) {
  Node& panel = AddImage(area, "DealerPanel", place, RoomSprite(place.Size())).GetNode();
  // A node without a size, so that its children's places count from the rail's middle.
  Node& origin = panel.AddChild("Dealer", {place.Width / 2, kRailDepth, 0, 0});
  auto& dealer = origin.Add<CharacterSpriteAnimator>();
  dealer.PileA = AddSide(origin, kLeft, view, view.PulseObjectA);
  dealer.PileB = AddSide(origin, kRight, view, view.PulseObjectB);
  dealer.CardImage = AddImageAt(origin, "DrawnCard", kCardCenter, CardBackSprite());
  dealer.Figure = AddFigure(origin);
  // Frames is left empty here, and the animator fills it with the dealer's poses when it wakes.
  dealer.DealFrames = DealerDealSprites();
  dealer.CycleFrames = CycleCards();
  view.Dealer = dealer;
}

}  // namespace baize
