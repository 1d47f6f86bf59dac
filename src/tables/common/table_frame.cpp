/*
 * Builds the frame around a table's play area on a new felt canvas and stores its parts in the
 * table's components. The message line, top bar, bottom bar and request overlay are made in turn,
 * and the play area comes last so that it lies over the bars. The back button and the overlay have
 * sorting orders of their own, which lift them above it. Presses on chips and the eraser go to the
 * BetBoard, whose event in turn restyles the eraser button.
 */
#include "tables/common/table_frame.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "look/art/chips.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"
#include "look/widgets/text_button.h"
#include "tables/common/round_controller.h"
#include "tables/common/table_names.h"

namespace baize {
namespace {

constexpr float kTopBarHeight = 88;
constexpr float kMessageHeight = 44;
constexpr float kBottomBarHeight = 112;
// Leaves the same space above and below a button in the bottom bar.
constexpr float kButtonTop = (kBottomBarHeight - kButtonHeight) / 2;
constexpr float kChipPitch = 112;
constexpr Color kLockedChipTint{0.5f, 0.5f, 0.5f};
constexpr int kBackButtonOrder = 1;
constexpr int kOverlayOrder = 100;

// Gives the view its timer text and the warning plate, which is added before the text so that the
// digits stay readable over it. The corner radius is half the height, 30, which makes the ends of
// the pill fully round.
void AddCountdown(Node& bar, GameView& view, float width) {
  const Rect place = Rect::Around({kCanvasSize.X / 2, kTopBarHeight / 2}, {width, 60});
  const Vec2 size = place.Size();
  Node& pill = AddImage(bar, "Timer", place, BoxSprite(size, size.Y / 2, {kWell, kBrassLine})).GetNode();
  view.TimerWarnObject = pill.AddChild("Warning");
  view.TimerWarnObject->Add<Image>(BoxSprite(size, size.Y / 2, {kClaretFill, kRedText}));
  view.TimerText = AddLabel(pill, std::string(kTimerTextName), {0, 0, size.X, size.Y}, "", kCountdownFont);
}

// A caption over an amount, both ending at the right edge.
Text& AddReadout(Node& bar, std::string_view name, std::string caption, float right, float width, Color color) {
  AddCaption(bar, "Caption", {right - width, 14, width, 24}, std::move(caption), Align::Right);
  return AddLabel(bar, std::string(name), {right - width, 40, width, 38}, "", kAmountFont, color, Align::Right);
}

void BuildTopBar(Node& canvas, GameView& view, AmountLabel& balance, const TableFrameStyle& style) {
  Node& bar = AddTopBar(canvas, "TopBar", kTopBarHeight);
  view.BackButton =
      AddButton(bar, std::string(kBackButtonName), {kScreenMargin, 16, 144, 56}, {"Back", "chevron-left"});
  // Above the backdrop of a zoomed reveal, which must not hold the player at the table.
  view.BackButton->GetNode().Add<Canvas>().SortingOrder = kBackButtonOrder;
  AddLabel(bar, "Title", {216, 0, 600, kTopBarHeight}, style.Title, kTitleFont, kBrassLight, Align::Left);
  // With InPlayArea the frame makes no pill and leaves the view's TimerText and TimerWarnObject as
  // they are.
  if (style.Countdown != CountdownStyle::InPlayArea) {
    AddCountdown(bar, view, style.Countdown == CountdownStyle::Seconds ? 140 : 196);
  }
  balance.Text = AddReadout(bar, kBalanceTextName, "BALANCE", 1860, 400, kIvory);
  view.StakeText = AddReadout(bar, kStakeTextName, "STAKE", 2080, 172, kIvory);
  view.WinText = AddReadout(bar, kWinTextName, "WIN", 2300, 172, kBrassLight);
  // A divider stands 32 past one readout's right edge and 16 before the next one's left. The first
  // is at 1892, between 1860 and 2080 - 172 = 1908.
  for (const float x : {1892, 2112}) AddDivider(bar, {x, 20, kLineWidth, 48});
}

void BuildMessageLine(Node& canvas, GameView& view) {
  const Rect place{0, kTopBarHeight, kCanvasSize.X, kMessageHeight};
  Node& line = AddImage(canvas, "MessageLine", place, {}, kScrim.WithAlpha(0.35f)).GetNode();
  view.MessageText = AddLabel(line, std::string(kMessageTextName), {kScreenMargin, 0, kPlayArea.Width, kMessageHeight},
                              std::string(kTableOpeningText), kMessageFont);
  view.NoticeObject = line.AddChild("Notice");
}

void AddChip(Node& bar, GameView& view, BetBoard& board, int value, ChipSelection selection) {
  // The number of chips made so far gives the place: 88, then 200, then 312. The button may
  // therefore join ChipButtons only after this has been worked out.
  const Vec2 center{88 + kChipPitch * static_cast<float>(view.ChipButtons.size()), kBottomBarHeight / 2};
  Node& chip = AddImageAt(bar, fmt::format("{}{}", kChipNamePrefix, value), center, ChipSprite(value)).GetNode();
  Node* marker = nullptr;
  if (selection == ChipSelection::ByMarker) {
    marker = &chip.AddChild("Marker");
    marker->Add<Image>(SelectedChipSprite(value));
    marker->SetActive(false);
  }
  // The first value in the style's list becomes the board's starting chip, so the order of that
  // list matters. With ByTable the marker stays null, here and in the press handler below.
  if (view.ChipButtons.empty()) {
    board.ChipValue = static_cast<float>(value);
    board.DefaultChipMarker = marker;
  }

  Button& button = chip.Add<Button>();
  // Choosing a chip also ends eraser mode, so the next press on the board stakes instead of
  // erasing.
  button.Clicked.Subscribe(board, [&board, marker, value] {
    board.ChipValue = static_cast<float>(value);
    board.SelectChipMarker(marker);
    board.SetEraserMode(false);
  });
  button.StateChanged.Subscribe(chip, [&chip](ControlState state) {
    // Hidden images are tinted too, so that a marker switched on later matches its chip, locked or
    // not.
    for (Image* image : chip.GetAllInChildren<Image>(Search::IncludeInactive)) {
      image->Tint = state == ControlState::Disabled ? kLockedChipTint : kWhite;
    }
  });
  view.ChipButtons.emplace_back(button);
}

// A glowing rim around a button, for a marker to pulse.
Node& AddHighlight(const Button& button) {
  constexpr float kReach = 14;
  const Vec2 size = button.GetNode().Size();
  Svg svg(size, kReach);
  // Draws thirteen rings, 1 apart, that fade outwards: the alpha is 0.5 at distance 0, 0.125 at 7
  // and about 0.01 at 12. The corner radius grows with the distance, which keeps the rings
  // parallel to the button's edge.
  for (float distance = 0; distance < kReach - 1; distance += 1) {
    const float fade = 1 - distance / kReach;
    svg.Draw(BoxShape(svg.Bounds().Inset(-distance), kControlRadius + distance),
             Stroke(kBrassLight.WithAlpha(0.5f * fade * fade)));
  }
  svg.Draw(BoxShape(svg.Bounds(), kControlRadius), Stroke(kIvory, 2.5f));
  Node& highlight = button.GetNode().AddChild(std::string(kHighlightName));
  highlight.Add<Image>(svg.ToSprite("button-highlight"));
  return highlight;
}

// A press only asks the board to switch modes. The look follows the board's event, so the button
// is also right when a chip press ends eraser mode.
void WireEraser(Button& eraser, BetBoard& board) {
  eraser.Clicked.Subscribe(board, [&board] { board.SetEraserMode(!board.EraserMode()); });
  board.EraserModeChanged.Subscribe(eraser, [&eraser](bool armed) {
    LookOf(eraser).SetStyle(armed ? ButtonStyle::Destructive : ButtonStyle::Secondary);
    LookOf(eraser).SetLabel(armed ? "Erasing" : "Eraser");
  });
}

void BuildBottomBar(Node& canvas, GameView& view, BetBoard& board, const TableFrameStyle& style) {
  Node& bar = AddBottomBar(canvas, "BottomBar", kBottomBarHeight);
  for (const int value : style.Chips) AddChip(bar, view, board, value, style.Selection);

  const auto add_button = [&bar](std::string_view name, float x, float width, ButtonFace face) -> Button& {
    return AddButton(bar, std::string(name), {x, kButtonTop, width, kButtonHeight}, std::move(face));
  };
  // Some tables hide undo and clear at times, so those two stand at the outside, where they leave no gap.
  view.UndoButton = add_button(kUndoButtonName, 1232, 176, {"Undo", "undo"});
  view.ClearButton = add_button(kClearButtonName, 1424, 176, {"Clear", "trash"});
  view.EraserButton = add_button(kEraserButtonName, 1616, 176, {"Eraser", "eraser"});
  AddDivider(bar, {1820, 28, kLineWidth, 56});
  // Confirm and Rebet take the same place, so one would cover the other if both were active. They
  // end at 2084, and Collect fills 2100 to 2300, the right edge of the play area.
  view.ConfirmButton = add_button(kConfirmButtonName, 1848, 236, {"Confirm", "check", ButtonStyle::Primary, 26});
  view.RebetButton = add_button(kRebetButtonName, 1848, 236, {"Rebet", "refresh", ButtonStyle::Primary, 26});
  view.CollectButton = add_button(kCollectButtonName, 2100, 200, {"Collect", "collect", ButtonStyle::Active});
  view.PendingReminder = AddHighlight(*view.ConfirmButton);
  view.WinnerMarker = AddHighlight(*view.CollectButton);
  WireEraser(*view.EraserButton, board);
}

// A clear image over the canvas that catches presses while the overlay is active. Its order of 100
// is above the back button's 1, so that button is covered as well. It starts inactive, and the
// controller gets the reference to switch it.
Node& AddRequestOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("RequestOverlay");
  overlay.Add<Canvas>().SortingOrder = kOverlayOrder;
  overlay.Add<Image>(kClear).RaycastTarget = true;
  overlay.SetActive(false);
  return overlay;
}

}  // namespace

Node& BuildTableFrame(Node& table, const TableFrameStyle& style) {
  const Ref<GameView> view = table.Get<GameView>();
  const Ref<BetBoard> board = table.Get<BetBoard>();
  const Ref<AmountLabel> balance = table.Get<AmountLabel>();
  const Ref<RoundController> controller = table.Get<RoundController>();

  Node& canvas = CreateFeltCanvas();
  BuildMessageLine(canvas, *view);
  BuildTopBar(canvas, *view, *balance, style);
  BuildBottomBar(canvas, *view, *board, style);
  controller->RequestOverlay = AddRequestOverlay(canvas);
  return canvas.AddChild("PlayArea");
}

}  // namespace baize
