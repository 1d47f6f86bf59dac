/*
 * Builds the number table's node tree and hands its parts to the components that run it. The
 * components go onto the table node first, then the common frame is built, and the builders after
 * that fill the references held by the view, its reveal view and its focus controller. Child order
 * matters throughout, because later siblings are drawn over earlier ones: the panels come first,
 * then the result and the focus buttons, and last the zoom backdrop with the rings above it.
 * Several pictures share one set of measurements, so tiles, lamps and digits line up only while
 * they use the same constants.
 */
#include "tables/number_digit/number/number_scene.h"

#include <fmt/format.h>

#include "look/art/assets.h"
#include "look/art/number_rings.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "tables/common/table_frame.h"
#include "tables/number_digit/number/number_panels.h"
#include "tables/number_digit/number/number_round_controller.h"

namespace baize {
namespace {

constexpr Vec2 kRingsCenter{260, 372};
constexpr Rect kResultPanelPlace{kScreenMargin, 612, 440, 208};
constexpr Vec2 kTileSize{108, 120};

constexpr int kHistoryRows = 6;
constexpr Vec2 kHistoryCell{228, 35};

// Places are relative to the result panel, not the canvas. The centre tile sits at half the
// panel's width, 220, and its neighbours 122 away, so the centres are 98, 220 and 342; with tiles
// 108 wide that leaves gaps of 14.
Rect TilePlace(int index) {
  return Rect::Around({kResultPanelPlace.Width / 2 + 122 * static_cast<float>(index - 1), 122}, kTileSize);
}

// The tiles lie face down until there is a result.
Sprite TileBacksSprite() {
  Svg svg(kResultPanelPlace.Size());
  for (int index = 0; index < 3; ++index) {
    const Rect tile = TilePlace(index);
    svg.Draw(BoxShape(tile, kControlRadius), {kClaretFill, kBrassLine});
    svg.Draw(BoxShape(tile.Inset(8), kCellRadius), Stroke(kBrassLine, 1));
    svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around(tile.Center(), {44, 44}), kBrassFill);
  }
  return svg.ToSprite("tile-backs");
}

Sprite TileFacesSprite() {
  Svg svg(kResultPanelPlace.Size());
  for (int index = 0; index < 3; ++index) svg.Draw(BoxShape(TilePlace(index), kControlRadius), {kCardFill});
  return svg.ToSprite("tile-faces");
}

// A row of lamps on either side of the caption, with every other one lit. Without a phase, all are out.
Sprite LampsSprite(std::optional<int> phase) {
  // As wide as the panel and 60 high, which lets BuildResultPanel centre it at height 30 and have
  // it cover the panel's top strip exactly.
  Svg svg({kResultPanelPlace.Width, 60});
  for (int lamp = 0; lamp < 6; ++lamp) {
    for (const float side : {-1, 1}) {
      // The side mirrors each lamp about the middle: lamp 0 lands at 154 and 286, lamp 5 at 49 and
      // 391.
      const Shape bulb =
          CircleShape({kResultPanelPlace.Width / 2 + side * (66 + 21 * static_cast<float>(lamp)), 33}, 3.5f);
      // Compares an int with an optional. Phase 0 lights lamps 0, 2 and 4, phase 1 lights 1, 3 and
      // 5, and an empty optional equals no number, so every lamp takes the unlit branch.
      if (lamp % 2 == phase) {
        svg.Glow(bulb, kBrassLight, 7).Draw(bulb, {kIvory});
      } else {
        svg.Draw(bulb, {kBrassDark.WithAlpha(0.6f)});
      }
    }
  }
  // Each phase gets a name of its own, so the three pictures stay distinct.
  return svg.ToSprite(phase ? fmt::format("lamps-{}", *phase) : "lamps-out");
}

// Starts the panel in its resting state, with lamps out, tile backs up and digits empty, and gives
// the reveal view the pictures to swap in: two lamp phases for the frame and one set of blank
// faces for the tiles.
void BuildResultPanel(Node& parent, NumberRevealView& reveal) {
  Node& panel = AddPanel(parent, "ResultPanel", kResultPanelPlace);
  AddCaption(panel, "Caption", {0, 18, kResultPanelPlace.Width, 30}, "RESULT", Align::Center);
  reveal.FrameImage = AddImageAt(panel, "Lamps", {kResultPanelPlace.Width / 2, 30}, LampsSprite(std::nullopt));
  reveal.FrameSprites = {LampsSprite(0), LampsSprite(1)};
  reveal.ResultImage = panel.AddChild("Tiles").Add<Image>(TileBacksSprite());
  reveal.ResultSprites = {TileFacesSprite()};

  // The digits are separate labels laid over the tile picture through the same TilePlace. They are
  // added after the tiles, so they are drawn on top of them.
  const auto add_digit = [&panel](int index) -> Text& {
    return AddLabel(panel, "Digit", TilePlace(index), "", FigureFont(80), kTextOnBrass);
  };
  reveal.FirstDigitText = add_digit(0);
  reveal.MiddleDigitText = add_digit(1);
  reveal.LastDigitText = add_digit(2);
}

Node& BuildRings(Node& parent, NumberRevealView& reveal) {
  Node& rings = parent.AddChild("Rings", Rect::Around(kRingsCenter, {kRingsDiameter, kRingsDiameter}));
  reveal.Skeleton = rings.Add<Skeleton>(RingSkeleton());

  // The result also takes the hub, where it can be read while the zoomed rings hide the rest.
  constexpr Vec2 kPlate{102, 102};
  // A corner radius of half the width turns the square plate into a disc. As a child of the rings
  // it moves and grows with them when they zoom.
  Node& plate =
      AddImageAt(rings, "Result", rings.Size() * 0.5f, BoxSprite(kPlate, kPlate.X / 2, {kBrassFill})).GetNode();
  reveal.ResultText = plate.Add<Text>("", TextStyle{FigureFont(40, kBold)}, kTextOnBrass);
  reveal.ResultObject = plate;
  return rings;
}

void BuildFocusSetting(Node& parent, NumberGameView& view) {
  AddCaption(parent, "Caption", {kScreenMargin, 846, 440, 30}, "ENLARGE PANELS AND RINGS", Align::Center);
  view.FocusOnButton = AddButton(parent, "FocusOnButton", {46, 886, 204, kButtonHeight}, {"Focus On"});
  view.FocusOffButton = AddButton(parent, "FocusOffButton", {270, 886, 204, kButtonHeight}, {"Focus Off"});
}

// Builds one column in two layers, the well with its backgrounds and above it a node that holds
// nothing but labels. ResultHistoryColumns treats the children of the returned node as cells, so
// decoration belongs in the well.
Node& AddHistoryColumn(Node& panel, int index, std::string caption) {
  // Columns step by the cell width plus a gap of 8, so they start at 176, 412 and 648.
  const Rect place{176 + (kHistoryCell.X + 8) * static_cast<float>(index), 56, kHistoryCell.X,
                   kHistoryCell.Y * kHistoryRows};
  AddCaption(panel, "Caption", {place.X, 14, place.Width, 30}, std::move(caption), Align::Center);
  Node& well = AddImage(panel, "Well", place, BoxSprite(place.Size(), 10, {kWell})).GetNode();
  Node& column = panel.AddChild("Column", place);
  for (int row = 0; row < kHistoryRows; ++row) {
    const Rect cell{0, kHistoryCell.Y * static_cast<float>(row), kHistoryCell.X, kHistoryCell.Y};
    // The bottom row is the newest, matching FillColumn, which writes the latest result into the
    // last cell. It gets a brass ground instead of a dividing line, and the top row needs neither.
    const bool newest = row == kHistoryRows - 1;
    if (newest) {
      AddImage(well, "Newest", cell, BoxSprite(kHistoryCell, 10, {kBrassFill}));
    } else if (row > 0) {
      AddImage(well, "Rule", {16, cell.Y, cell.Width - 32, 1}, {}, kWhite.WithAlpha(0.06f));
    }
    AddLabel(column, "Cell", cell, "", FigureFont(22, newest ? kBold : kMedium), newest ? kTextOnBrass : kIvory);
  }
  return column;
}

void BuildHistory(Node& parent) {
  Node& panel = AddTitledPanel(parent, "History", kHistoryPanelPlace, "History");
  // The two labels share the heights of the rows they name: the first row starts at 56, and the
  // last at 56 + 5 * 35 = 231. The arrow between them is centred on the column at 161.
  AddLabel(panel, "Oldest", {18, 56, 140, kHistoryCell.Y}, "Oldest", SansFont(18, kRegular), kMutedText, Align::Left);
  AddLabel(panel, "Newest", {18, 231, 140, kHistoryCell.Y}, "Newest", SansFont(18, kSemiBold), kBrassLight,
           Align::Left);
  Svg arrow({20, 124});
  arrow.Draw(Shape{"M10 2 V122 M3 115 L10 122 L17 115"}, Stroke(kBrassLine));
  AddImageAt(panel, "Arrow", {46, 161}, arrow.ToSprite("history-arrow"));

  ResultHistoryColumns& columns = panel.Add<ResultHistoryColumns>();
  columns.OneDigitColumn = AddHistoryColumn(panel, 0, "LAST DIGIT");
  columns.TwoDigitColumn = AddHistoryColumn(panel, 1, "LAST TWO");
  columns.ThreeDigitColumn = AddHistoryColumn(panel, 2, "ALL THREE");
}

// This countdown warns by changing its own ground, to the picture that the frame's marker would lay over it.
void WireCountdown(NumberGameView& view) {
  view.TimerImage = view.TimerWarnObject->Parent()->Get<Image>();
  view.TimerSprite = view.TimerImage->Picture;
  view.TimerWarningSprite = view.TimerWarnObject->Get<Image>()->Picture;
}

}  // namespace

void BuildNumberScene() {
  Node& table = Node::Create("Table");
  NumberGameView& view = table.Add<NumberGameView>();
  // The focus controller and the reveal view have to exist before the builders below, which write
  // straight into them.
  view.Focus = table.Add<PanelFocusController>();
  view.PageTabs = table.Add<HundredsPageTabs>();
  view.RevealView = table.Add<NumberRevealView>();
  table.Add<NumberBetBoard>();
  table.Add<NumberGameAudio>();
  table.Add<AmountLabel>();
  table.Add<NumberRoundController>();
  Node& area = BuildTableFrame(table, {"Numbers", kUsualChips, CountdownStyle::MinutesAndSeconds});

  // Follows the links from TimerWarnObject to its parent's image, so both must be in place by now.
  WireCountdown(view);
  Node& panels = area.AddChild("Panels");
  BuildHistory(panels);
  BuildNumberPanels(panels, view);

  // These lie over the panels' scrims, so the last result stays in view while a panel is focused.
  BuildResultPanel(area, *view.RevealView);
  BuildFocusSetting(area, view);
  // The backdrop goes in before the rings, which leaves the rings above it from the start; ZoomIn
  // brings both to the front in the same order.
  view.Focus->ZoomBackdrop = AddScrim(area, "ZoomBackdrop").Get<Image>();
  view.Focus->ZoomTargetObject = BuildRings(area, *view.RevealView);
}

}  // namespace baize
