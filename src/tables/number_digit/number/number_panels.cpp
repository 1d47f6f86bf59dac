/*
 * Builds the one-digit, two-digit and three-digit panels and hands their parts to the view, the
 * focus controller and the page tabs. Each panel gets its cells first, then a button over them
 * that focuses it, and next to it in the parent a scrim and the controls for the focused state.
 * Cells carry their number in the node name, which NumberBetButton reads later. When all panels
 * stand, the bet buttons are gathered into the view's list.
 */
#include "tables/number_digit/number/number_panels.h"

#include <fmt/format.h>

#include "look/art/assets.h"
#include "look/art/surfaces.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"

namespace baize {
namespace {

constexpr float kHeaderHeight = 54;
constexpr float kPadding = 14;
constexpr Color kCellColors[] = {Color::FromHex(0x173A2E), Color::FromHex(0x143328)};

// A grid has a column of row buttons at its left and a row of column buttons on top.
constexpr float kGridGap = 3;
constexpr Vec2 kGroupSize{42, 26};
// Ten cells and nine gaps make 817 by 407. From the grid's origin at (59, 83) they end at (876,
// 490), which leaves kPadding at the right and bottom of a panel of 890 by 504. A change to one of
// these sizes calls for a change to the others.
constexpr Vec2 kGridCell{79, 38};
constexpr Vec2 kGridOrigin{kPadding + kGroupSize.X + kGridGap, kHeaderHeight + kGroupSize.Y + kGridGap};

constexpr Vec2 kFocusCenter{1400, 550};
constexpr Vec2 kTabSize{44, 34};
constexpr float kTabPitch = 46;
// Ten pitches, so it includes the gap of 2 after the last tab.
constexpr Vec2 kTabBarSize{10 * kTabPitch, kTabSize.Y};
constexpr Vec2 kFocusControlSize{146, 56};

// The cells of a panel all share these few sprites.
struct CellLook {
  // The badge rectangle is used in two parts: its size for the sprites and its corner as the
  // offset. So {0, -27, 84, 28} is a badge of 84 by 28 whose place is 27 below the cell's centre.
  // The sprites are white so that each image's tint gives the colour, and a radius of half the
  // height rounds the badge's ends fully.
  CellLook(Vec2 size, float radius, Font number_font, Rect badge, Font badge_font)
      : Ground(BoxSprite(size, radius, {kWhite})),
        Badge(BoxSprite(badge.Size(), badge.Height / 2, {kWhite})),
        BadgeLine(BoxSprite(badge.Size(), badge.Height / 2, Stroke(kWhite, 1))),
        BadgeOffset(badge.Min()),
        NumberFont(number_font),
        BadgeFont(badge_font) {}

  Sprite Ground;
  Sprite Badge;
  Sprite BadgeLine;
  // From the cell's centre.
  Vec2 BadgeOffset;
  Font NumberFont;
  Font BadgeFont;
};

// Builds one bet button with its ground, label and badge. NumberBetButton::Init reads Label, Badge
// and UsePageNumber just once, so it must not run before this function and its caller have set
// them.
NumberBetButton& AddCell(Node& parent, std::string_view number, Vec2 corner, const CellLook& look, Color color) {
  const Vec2 size = look.Ground.Size();
  // The part after the underscore becomes the button's Id, so the name is more than a label for
  // the scene tree.
  Node& cell = parent.AddChild(fmt::format("Number_{}", number), {corner.X, corner.Y, size.X, size.Y});
  cell.Add<Image>(look.Ground, color);
  cell.Add<Button>().HoverVeil = kWhite.WithAlpha(0.14f);
  NumberBetButton& button = cell.Add<NumberBetButton>();

  button.Label = cell.AddChild("Label");
  // Left empty here, since Init writes the number once it has worked it out from the names.
  button.Label->Add<Text>("", TextStyle{look.NumberFont}, kIvory);

  Node& badge = cell.AddChild("Badge");
  badge.PlaceAt({0.5f, 0.5f}, look.Badge.Size());
  badge.AnchoredPosition = look.BadgeOffset;
  // Hidden until SetAmount is given a stake above 0.
  badge.SetActive(false);
  badge.Add<Image>(look.Badge);
  badge.Add<Image>(look.BadgeLine, kWhite.WithAlpha(0.85f));
  button.AmountText = badge.Add<Text>("", TextStyle{.Type = look.BadgeFont, .MinSize = 10});
  button.Badge = badge;
  return button;
}

Vec2 GridCorner(int column, int row) {
  // The pitch is 82 by 41, so column 3 of row 2 starts at (59 + 3 * 82, 83 + 2 * 41) = (305, 165).
  const Vec2 pitch = kGridCell + Vec2{kGridGap, kGridGap};
  return kGridOrigin + pitch * Vec2{static_cast<float>(column), static_cast<float>(row)};
}

// Adds the cells 00 to 99. On a page of the three-digit panel the names have two digits as well,
// and use_page_number makes each button add its page's hundreds.
void AddHundredCells(Node& parent, const CellLook& look, bool use_page_number) {
  for (int number = 0; number < 100; ++number) {
    const int column = number % 10;
    const int row = number / 10;
    // Adding column and row gives a chequered pattern: 47 lies in column 7 of row 4, and 11 % 2
    // picks the second colour.
    AddCell(parent, fmt::format("{:02}", number), GridCorner(column, row), look, kCellColors[(column + row) % 2])
        .UsePageNumber = use_page_number;
  }
}

NumberGroupButton& AddGroupButton(Node& panel, std::string name, Vec2 corner, Vec2 size, std::string_view icon) {
  const Sprite ground = BoxSprite(size, kCellRadius, {Color::FromHex(0x27291C), kBrass.WithAlpha(0.35f), 1});
  Node& node = AddImage(panel, std::move(name), {corner.X, corner.Y, size.X, size.Y}, ground).GetNode();
  node.Add<Button>();
  NumberGroupButton& group = node.Add<NumberGroupButton>();
  // Visible as built; NumberGroupButton::Start hides it. The icon is added after it and so is
  // drawn over it.
  group.PressMarker = node.AddChild("Pressed");
  group.PressMarker->Add<Image>(BoxSprite(size, kCellRadius, {kBrass.WithAlpha(0.45f), kBrassLight}));
  // An empty name means no icon, as for the whole-page button, which gets a text instead.
  if (!icon.empty()) AddImage(node, "Icon", Rect::Around(size * 0.5f, {20, 20}), AssetSprite(icon), kBrassLight);
  return group;
}

std::vector<Ref<NumberGroupButton>> AddGroupButtons(Node& panel) {
  std::vector<Ref<NumberGroupButton>> groups;
  for (int i = 0; i < 10; ++i) {
    // One corner on the diagonal serves both buttons: its Y places row i and its X places column
    // i.
    const Vec2 corner = GridCorner(i, i);
    NumberGroupButton& row = AddGroupButton(panel, fmt::format("Row_{}", i), {kPadding, corner.Y},
                                            {kGroupSize.X, kGridCell.Y}, "icons/chevron-right");
    // Row 3 gets "30" and column 3 gets "03", since GetKeys takes the tens from a row's base and
    // the units from a column's.
    row.BaseNumber = fmt::format("{}0", i);
    NumberGroupButton& column = AddGroupButton(panel, fmt::format("Column_{}", i), {corner.X, kHeaderHeight},
                                               {kGridCell.X, kGroupSize.Y}, "icons/chevron-down");
    column.BaseNumber = fmt::format("0{}", i);
    column.IsColumn = true;
    groups.insert(groups.end(), {row, column});
  }
  return groups;
}

// Covers the panel while a click is to enlarge it, and lights its edge under the pointer.
Button& AddFocusButton(Node& panel) {
  Node& cover = panel.AddChild("FocusButton");
  // It is never seen enlarged.
  cover.ComingScale = Vec2{1, 1};
  const Sprite edge = BoxSprite(panel.Size(), kPanelRadius, Stroke(kBrassLight, 2.5f));
  // Starts with no alpha, so the edge is unseen until the handler below raises it to 1.
  Image& image = cover.Add<Image>(edge, kWhite.WithAlpha(0));
  Button& button = cover.Add<Button>();
  // The edge alone marks the hover. The button's own veils would tint the whole panel.
  button.HoverVeil = button.PressedVeil = kClear;
  // The handler keeps references to the image and the panel, so both must live as long as the
  // button can change its state.
  button.StateChanged.Subscribe(image, [&image, &panel](ControlState state) {
    // A panel on its way home only passes under the pointer.
    const bool at_home = panel.Scale == Vec2{1, 1};
    image.Tint.A = at_home && (state == ControlState::Hovered || state == ControlState::Pressed) ? 1 : 0;
  });

  // Relies on the label that AddTitledPanel names "Title", so the panel has to come from there.
  const Text& title = *panel.FindChild("Title")->Get<Text>();
  // The label's box has a fixed width, so the text itself is measured. A title 100 wide runs from
  // 18 to 118; the icon's centre is then at 142 and its left edge at 131.
  const Vec2 beside_title{kPadding + TextWidth(title.Content, title.Style.Type) + 28, kHeaderHeight / 2 + 2};
  AddImage(cover, "Icon", Rect::Around(beside_title, {22, 22}), AssetSprite("icons/enlarge"), kMutedText);
  return button;
}

// Dims the play area behind a focused panel. A click on it puts the panel back.
Node& AddFocusScrim(Node& parent, std::string name, PanelFocusController& focus) {
  // Reaches from 132 to 968, which is 16 beyond the betting panels above and below, as these lie
  // between 148 and 952.
  Node& scrim = AddImage(parent, std::move(name), {0, 132, kCanvasSize.X, 836}, {}, kScrim).GetNode();
  Button& button = scrim.Add<Button>();
  button.HoverVeil = button.PressedVeil = kClear;
  // The scrim is a button only in order to take the click, so the pointer keeps its plain arrow
  // over it.
  button.HoverCursor = Cursor::Arrow;
  button.Clicked.Subscribe(focus, &PanelFocusController::Unfocus);
  return scrim;
}

Button& AddFocusControl(Node& parent, std::string label, std::string icon, Vec2 center, ButtonStyle style) {
  return AddButton(parent, "Panel" + label, Rect::Around(center, kFocusControlSize), {label, std::move(icon), style});
}

// They lie over the header of a focused grid.
struct GridControls {
  // Root must stay the first member, because the buttons below are built under it in the order of
  // declaration. The struct holds references only, so it can go out of scope while the nodes stay
  // in the parent.
  explicit GridControls(Node& parent, std::string name) : Root(parent.AddChild(std::move(name))) {}

  Node& Root;
  // The centres are 156 apart and the buttons 146 wide, which leaves gaps of 10.
  Button& Undo = AddFocusControl(Root, "Undo", "undo", {1790, 191}, ButtonStyle::Secondary);
  Button& Clear = AddFocusControl(Root, "Clear", "trash", {1946, 191}, ButtonStyle::Secondary);
  Button& Close = AddFocusControl(Root, "Close", "close", {2102, 191}, ButtonStyle::Primary);
};

Node& AddBettingPanel(Node& parent, std::string name, const Rect& place, std::string title) {
  Node& panel = AddTitledPanel(parent, std::move(name), place, std::move(title));
  // A click that slips between two cells must not reach the scrim.
  panel.Get<Image>()->RaycastTarget = true;
  return panel;
}

void BuildOneDigitPanel(Node& parent, PanelFocusController& focus) {
  constexpr Vec2 kCell{168, 103};
  // Five columns end at 14 + 4 * 173.5 + 168 = 876, which leaves kPadding at the right of the
  // panel's 890.
  constexpr Vec2 kPitch{173.5f, 108};
  Node& panel = AddBettingPanel(parent, "OneDigitPanel", kOneDigitPanelPlace, "One digit");
  // It grows from its top left corner, away from the rings and the message line.
  panel.Pivot = {0, 1};
  // With the pivot in the top left corner, the position is that of the corner. Y is negated
  // because anchored positions count upwards while the panel's place counts downwards.
  panel.AnchoredPosition = {kOneDigitPanelPlace.X, -kOneDigitPanelPlace.Y};

  const CellLook look(kCell, 10, FigureFont(52), {0, -27, 84, 28}, FigureFont(20, kBold));
  for (int digit = 0; digit < 10; ++digit) {
    // Digit 7 goes to column 2 of row 1, with its corner at (14 + 347, 54 + 108) = (361, 162). As
    // a row has five cells, the digit's parity alone gives the chequered pattern.
    const Vec2 place{static_cast<float>(digit % 5), static_cast<float>(digit / 5)};
    AddCell(panel, std::to_string(digit), Vec2{kPadding, kHeaderHeight} + kPitch * place, look, kCellColors[digit % 2]);
  }

  focus.OneDigitPanel = panel;
  // Added after the cells so that it lies over them and takes their clicks.
  focus.OneDigitFocusButton = AddFocusButton(panel);
  focus.OneDigitFocusedItem = AddFocusScrim(parent, "OneDigitScrim", focus);
  Button& close = AddFocusControl(parent, "Close", "close", {1740, 200}, ButtonStyle::Primary);
  close.GetNode().SetActive(false);
  focus.UnfocusButton1 = close;
  // This button stands directly in the parent and needs its own handler. The Close buttons of the
  // two grids sit under a control root that NumberGameView shows and hides.
  focus.ModeChanged.Subscribe(close, [&close](PanelFocusController::PanelFocusMode mode) {
    close.GetNode().SetActive(mode == PanelFocusController::PanelFocusMode::OneDigitPanel);
    close.GetNode().BringToFront();
  });
}

void BuildTwoDigitPanel(Node& parent, NumberGameView& view, const CellLook& look) {
  PanelFocusController& focus = *view.Focus;
  Node& panel = AddBettingPanel(parent, "TwoDigitPanel", kTwoDigitPanelPlace, "Two digits");
  AddGroupButtons(panel);
  AddHundredCells(panel, look, false);

  focus.TwoDigitPanel = panel;
  focus.TwoDigitFocusButton = AddFocusButton(panel);
  focus.TwoDigitFocusedItem = AddFocusScrim(parent, "TwoDigitScrim", focus);
  const GridControls controls(parent, "TwoDigitControls");
  // The view shows and hides this root, and with it all three buttons. It also switches Undo and
  // Clear one by one, so both have to be on for them to be seen.
  view.TwoDigitFocusOnly = controls.Root;
  view.TwoDigitUndoButton = controls.Undo;
  view.TwoDigitClearButton = controls.Clear;
  focus.UnfocusButton2 = controls.Close;
}

Node& AddTabBar(Node& panel, HundredsPageTabs& tabs) {
  // The bar starts at 890 - 14 - 460 + 2 = 418. The added 2 makes up for the gap after the last
  // tab, which thus ends at 418 + 414 + 44 = 876, in line with the grid.
  Node& bar = panel.AddChild("Tabs", {panel.Size().X - kPadding - kTabBarSize.X + 2, 11, kTabBarSize.X, kTabBarSize.Y});
  const Sprite ground = BoxSprite(kTabSize, 8, {kWhite});
  const Sprite line = BoxSprite(kTabSize, 8, Stroke(kWhite, 1));
  for (int page = 0; page < 10; ++page) {
    const Rect place{kTabPitch * static_cast<float>(page), 0, kTabSize.X, kTabSize.Y};
    Node& tab = AddImage(bar, fmt::format("Tab_{}", page), place, ground, kWell).GetNode();
    tab.Add<Image>(line, kBrassHairline);
    // Tabs count from 0, so they read 000, 100 and on to 900.
    tab.Add<Text>(fmt::format("{}00", page), TextStyle{SansFont(17, kSemiBold)}, kIvory);
    // Tabs and SelectedMarkers grow together, so one index fits both.
    tabs.Tabs.emplace_back(tab.Add<Button>());
    tabs.SelectedMarkers.emplace_back(tab.AddChild("Selected").Add<Image>(line).GetNode());
  }
  return bar;
}

void BuildThreeDigitPanel(Node& parent, NumberGameView& view, const CellLook& look) {
  PanelFocusController& focus = *view.Focus;
  HundredsPageTabs& tabs = *view.PageTabs;
  Node& panel = AddBettingPanel(parent, "ThreeDigitPanel", kThreeDigitPanelPlace, "Three digits");
  for (int page = 1; page <= 10; ++page) {
    // The page names count from 1, as NumberBetButton expects: "Page_1" holds 000 to 099 and
    // "Page_10" holds 900 to 999. In the Pages list the same pages have the indexes 0 to 9, like
    // the tabs.
    AddHundredCells(*tabs.Pages.emplace_back(panel.AddChild(fmt::format("Page_{}", page))), look, true);
  }

  // Fills the corner that the row buttons and the column buttons leave free.
  NumberGroupButton& whole_page = AddGroupButton(panel, "WholePage", {kPadding, kHeaderHeight}, kGroupSize, "");
  whole_page.WholePage = true;
  whole_page.GetNode().AddChild("Label").Add<Text>("All", TextStyle{SansFont(15, kSemiBold)}, kBrassLight);
  tabs.GroupButtons = {whole_page};
  for (const auto& group : AddGroupButtons(panel)) group->ThreeDigit = true;

  focus.ThreeDigitPanel = panel;
  focus.ThreeDigitFocusButton = AddFocusButton(panel);
  // The tabs work without focusing, and move aside for the focused panel's buttons.
  focus.ThreeDigitCompanion = AddTabBar(panel, tabs);
  // A point on the same height as the buttons of GridControls and to the left of them, so that the
  // tabs and the buttons form one line.
  focus.ThreeDigitCompanionAnchor = parent.AddChild("TabsAnchor", Rect::Around({1292, 191}, {}));
  focus.ThreeDigitFocusedItem = AddFocusScrim(parent, "ThreeDigitScrim", focus);
  const GridControls controls(parent, "ThreeDigitControls");
  view.ThreeDigitFocusOnly = controls.Root;
  view.ThreeDigitUndoButton = controls.Undo;
  view.ThreeDigitClearButton = controls.Clear;
  focus.UnfocusButton3 = controls.Close;
}

}  // namespace

Node& AddTitledPanel(Node& parent, std::string name, const Rect& place, std::string title) {
  Node& panel = AddPanel(parent, std::move(name), place);
  AddLabel(panel, "Title", {kPadding + 4, 2, 180, kHeaderHeight}, std::move(title), kPanelTitleFont, kBrassLight,
           Align::Left);
  return panel;
}

void BuildNumberPanels(Node& parent, NumberGameView& view) {
  PanelFocusController& focus = *view.Focus;
  // Both grids are enlarged around one point. Its Y of 550 is the middle of the scrim, 132 + 836 /
  // 2.
  focus.TwoDigitAnchor = focus.ThreeDigitAnchor = parent.AddChild("FocusAnchor", Rect::Around(kFocusCenter, {}));
  // The bottom bar's two buttons are copied here, so the view must have them before this call.
  view.OneDigitUndoButton = view.UndoButton;
  view.OneDigitClearButton = view.ClearButton;

  const CellLook grid_look(kGridCell, kCellRadius, FigureFont(21, kMedium), {0, -8.5f, 56, 17}, FigureFont(14, kBold));
  BuildOneDigitPanel(parent, focus);
  BuildTwoDigitPanel(parent, view, grid_look);
  BuildThreeDigitPanel(parent, view, grid_look);
  // Runs last, when all cells exist, and includes inactive ones so that hidden pages count. The 10
  // + 100 + 1000 buttons match kButtonCount, which spares GetAllButtons its search of the scene.
  for (const auto* button : parent.GetAllInChildren<NumberBetButton>(Search::IncludeInactive)) {
    view.ButtonObjects.emplace_back(button->GetNode());
  }
}

}  // namespace baize
