/*
 * Builds the node tree of the roulette table and connects its parts. BuildRouletteScene puts the
 * components on the table node, then makes the templates that are cloned for badges and results,
 * and then fills the stage. The helpers return or store references to what they add, and so give
 * the view its sprites and the focus controller its panels, anchors, backdrop and zoom target. The
 * order in which nodes join the stage matters, since later ones lie over earlier ones.
 */
#include "tables/roulette_card/roulette/roulette_scene.h"

#include "engine/ui/row_layout.h"
#include "look/art/chips.h"
#include "look/art/roulette_wheel.h"
#include "look/art/surfaces.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "look/widgets/toggles.h"
#include "tables/common/table_frame.h"
#include "tables/roulette_card/roulette/animated_amount_text.h"
#include "tables/roulette_card/roulette/layout_geometry.h"
#include "tables/roulette_card/roulette/roulette_game_audio.h"
#include "tables/roulette_card/roulette/roulette_layout.h"
#include "tables/roulette_card/roulette/roulette_names.h"
#include "tables/roulette_card/roulette/roulette_round_controller.h"
#include "tables/roulette_card/roulette/wheel_skeleton.h"

namespace baize {
namespace {

constexpr float kRight = kPlayArea.Max().X;
// The layout ends flush with the right edge of the play area, so a wider layout grows to the left.
constexpr Rect kLayoutPlace{kRight - kLayoutSize.X, 290, kLayoutSize.X, kLayoutSize.Y};
constexpr Vec2 kEnlargedLayoutCenter{kCanvasSize.X / 2, 598};
// Half a diameter in from the left edge, so that the rim just touches the edge of the play area.
constexpr Vec2 kWheelCenter{kPlayArea.X + kRouletteWheelDiameter / 2, kPlayArea.Center().Y};

// The row over the layout.
constexpr Rect kHistoryPlace{kLayoutPlace.X + kNumberGrid.X, 160, 640, 80};
constexpr Vec2 kHistoryCellSize{84, 56};
constexpr float kHistoryGap = 12;
constexpr Rect kMotionPlace{kRight - 252, 168, 252, kButtonHeight};
// Placed from the motion button leftwards, so it follows when that one is moved or resized.
constexpr Rect kEnlargePlace{kMotionPlace.X - kButtonGap - 256, kMotionPlace.Y, 256, kButtonHeight};

// An anchor has no size, as only its position is used: it marks where a panel's center goes during
// a collapse.
Node& AddAnchor(Node& stage, Vec2 center) { return stage.AddChild("Anchor", Rect::Around(center, {})); }

ChipBadge& AddBadgeTemplate(Node& templates) {
  Node& node = templates.AddChild("Badge");
  node.PlaceAt({0.5f, 0.5f}, {kBadgeDiameter, kBadgeDiameter});
  ChipBadge& badge = node.Add<ChipBadge>();
  badge.Chip = node.Add<Image>();
  // A chip is wider than the line that it lies on, and a press on it is meant for its spot.
  badge.Chip->RaycastTarget = true;
  badge.AmountText =
      AddLabel(node, "Amount", Rect::Around(node.Size() * 0.5f, {37, 37}), "", SansFont(21, kBold), kEbony);
  badge.AmountText->Style.MinSize = 9;
  return badge;
}

RouletteHistoryItem& AddHistoryTemplate(Node& templates) {
  Node& node = templates.AddChild("Result", Rect::Around({}, kHistoryCellSize));
  RouletteHistoryItem& item = node.Add<RouletteHistoryItem>();
  // The text stays empty in the template and is filled in by Set on each clone.
  item.Label = node.Add<Text>("", TextStyle{SansFont(38, kBold)});
  return item;
}

Node& AddHistory(Node& stage) {
  Node& panel = AddPanel(stage, "History", kHistoryPlace);
  AddCaption(panel, "Caption", {32, 0, 110, kHistoryPlace.Height}, "LATEST");
  RouletteResultHistory& history = panel.Add<RouletteResultHistory>();

  // The pitch is 84 + 12 = 96 and the margin (80 - 56) / 2 = 12, which puts the newest result's
  // box at x = 640 - 12 - 84 = 544.
  constexpr float kPitch = kHistoryCellSize.X + kHistoryGap;
  constexpr float kMargin = (kHistoryPlace.Height - kHistoryCellSize.Y) / 2;
  constexpr Rect kNewest{kHistoryPlace.Width - kMargin - kHistoryCellSize.X, kMargin, kHistoryCellSize.X,
                         kHistoryCellSize.Y};
  AddImage(panel, "Newest", kNewest, BoxSprite(kHistoryCellSize, kControlRadius - 2, {kWell, kBrassLight}));
  // Each divider stands in the middle of a gap between two older results. With five items they are
  // at x = 442, 346 and 250. The gap beside the newest result gets none, since its box already
  // sets it apart.
  for (int age = 1; age < history.MaxItems - 1; ++age) {
    AddDivider(panel, {kNewest.X - kPitch * age - kHistoryGap / 2, 24, kLineWidth, 32});
  }
  // The row ends at the right edge of the box, x = 628, and is packed towards that end. The last
  // child therefore always lies in the box, even when there are fewer results than the strip can
  // hold.
  history.Container = panel.AddChild("Results", {0, kMargin, kNewest.Max().X, kHistoryCellSize.Y});
  history.Container->Add<RowLayout>(Flow::Rightwards, kHistoryGap, Packing::End);
  return panel;
}

void AddMotionToggle(Node& stage, RoulettePanelFocusController& focus) {
  constexpr float kPadding = 20;
  Button& button = AddButton(stage, "MotionButton", kMotionPlace, {});
  Node& node = button.GetNode();
  const Vec2 switch_center{kMotionPlace.Width - kPadding - kSwitchSize.X / 2, kButtonHeight / 2};
  Image& lever = AddImageAt(node, "Switch", switch_center, SwitchSprite(SwitchPosition::On));
  focus.ToggleButton = button;
  focus.ToggleLabel =
      AddLabel(node, "Setting", {kPadding, 0, 140, kButtonHeight}, "", kButtonFont, kIvory, Align::Left);
  // The picture chosen above is only a first one. The focus controller raises this event from its
  // Start, which brings lever and label in line with the stored setting.
  focus.SettingShown.Subscribe(
      lever, [&lever](bool on) { lever.Picture = SwitchSprite(on ? SwitchPosition::On : SwitchPosition::Off); });
}

// The container grows and rises. The layout in it glides to the middle, and the button stays where it is.
void AddBettingArea(Node& stage, RouletteGameView& view, RoulettePanelFocusController& focus) {
  Node& area = stage.AddChild("BettingArea");
  Node& layout = area.AddChild("Layout", kLayoutPlace);
  BuildRouletteLayout(layout, view);
  focus.WheelObject = area;
  focus.CollapseButton = AddButton(area, std::string(kCollapseButtonName), kEnlargePlace, {"Enlarge table", "enlarge"});
  focus.Panels[0] = {layout, AddAnchor(stage, kEnlargedLayoutCenter)};
  // The anchor is the button's own center. Without it the button would be carried off as the area
  // around it grows and rises.
  focus.Panels[1] = {focus.CollapseButton->GetNode(), AddAnchor(stage, kEnlargePlace.Center())};
}

Node& AddWheel(Node& stage, RouletteGameView& view) {
  Node& wheel = stage.AddChild("Wheel", Rect::Around(kWheelCenter, {kRouletteWheelDiameter, kRouletteWheelDiameter}));
  view.WheelPlayer = wheel.Add<SpineResultPlayer>();
  view.WheelPlayer->Skeleton = wheel.Add<Skeleton>(RouletteWheelSkeleton());
  view.WheelPlayer->Container = wheel;

  view.WheelRestSprite = RouletteHubSprite();
  view.SpinFrames = RouletteHubLampFrames();
  // The hub and the glint are children of the wheel, so they move and scale with it during a zoom.
  view.WheelRenderer = wheel.AddChild(std::string(kWheelHubName)).Add<SpriteRenderer>(view.WheelRestSprite);
  view.IdleFrames = RouletteGlintFrames();
  view.IdleImage = AddImageAt(wheel, std::string(kWheelGlintName), wheel.Size() * 0.5f, view.IdleFrames.front());
  return wheel;
}

Image& AddBackdrop(Node& stage) {
  Node& backdrop = stage.AddChild(std::string(kRouletteBackdropName));
  // Hidden until ZoomIn activates it, so that it cannot catch presses meant for the table.
  backdrop.SetActive(false);
  return backdrop.Add<Image>(kClear);
}

}  // namespace

void BuildRouletteScene() {
  Node& table = Node::Create("RouletteTable");
  RouletteGameView& view = table.Add<RouletteGameView>();
  RoulettePanelFocusController& focus = table.Add<RoulettePanelFocusController>();
  table.Add<RouletteBetBoard>();
  table.Add<AnimatedAmountText>();
  table.Add<RouletteGameAudio>();
  table.Add<RouletteRoundController>();

  Node& templates = AddTemplateShelf(table);
  view.ChipBadgePrefab = AddBadgeTemplate(templates);
  view.HistoryItemPrefab = AddHistoryTemplate(templates);

  Node& stage = BuildTableFrame(table, {"Roulette", kUsualChips});
  AddBettingArea(stage, view, focus);
  // The anchor keeps the panel's own height, y = 160 + 40 = 200, so the history only slides
  // sideways to the middle. The fourth entry of Panels stays empty, and MovePanel skips it.
  focus.Panels[2] = {AddHistory(stage), AddAnchor(stage, {kCanvasSize.X / 2, kHistoryPlace.Center().Y})};
  focus.Backdrop = AddBackdrop(stage);
  // Over the backdrop: a zoom is just when a player may want the motion off.
  AddMotionToggle(stage, focus);
  // Added last so that the zoomed wheel lies over the backdrop, which dims the rest of the table.
  focus.ZoomTarget = AddWheel(stage, view);
}

}  // namespace baize
