/*
 * Builds the card table's node tree and hands its parts to the components that run it.
 * BuildCardScene puts those components on one table node, then builds the frame and fills the play
 * area: the dealer at the left over the full height, the recent cards and the countdown along the
 * top, and the spots in the bottom right corner. The builders store what they make in the view,
 * the hand and the other components, which work with it later.
 */
#include "tables/roulette_card/card/card_scene.h"

#include "look/art/surfaces.h"
#include "look/widgets/basics.h"
#include "tables/common/table_frame.h"
#include "tables/common/table_names.h"
#include "tables/roulette_card/card/card_round_controller.h"
#include "tables/roulette_card/card/scene/dealer_panel.h"
#include "tables/roulette_card/card/scene/spot_layout.h"

namespace baize {
namespace {

constexpr Vec2 kSpotsCorner = kPlayArea.Max() - kSpotLayoutSize;
constexpr Rect kDealerPanel{kPlayArea.X, kPlayArea.Y, kSpotsCorner.X - kPanelGap - kPlayArea.X, kPlayArea.Height};
constexpr Rect kHandPanel{kSpotsCorner.X, kPlayArea.Y, 848, kSpotsCorner.Y - kPanelGap - kPlayArea.Y};
// The countdown gets the width that the hand panel leaves, so widening that panel narrows this
// one.
constexpr float kTimerLeft = kHandPanel.Max().X + kPanelGap;
constexpr Rect kTimerPanel{kTimerLeft, kPlayArea.Y, kPlayArea.Max().X - kTimerLeft, kHandPanel.Height};
constexpr float kPanelPadding = 30;
constexpr int kRecentCards = 8;

void BuildTemplates(Node& area, CardGameView& view) {
  Node& shelf = AddTemplateShelf(area);

  Image& card = shelf.AddChild("CardFace").Add<Image>();
  view.CardFaceTemplate = card.GetNode().Add<CardFace>();
  // The face holds a reference to its image, which Relink points at the copy's own image when the
  // template is cloned.
  view.CardFaceTemplate->Image = card;

  const Rect chip{0, 0, kBadgeDiameter, kBadgeDiameter};
  Node& badge = AddImage(shelf, "Badge", chip, {}).GetNode();
  view.ChipBadgePrefab = badge.Add<CardChipBadge>();
  Text& value = AddLabel(badge, "Value", chip.Inset(9.5f), "", SansFont(21, kBold), kEbony);
  value.Style.MinSize = 9;
  view.ChipBadgePrefab->AmountText = value;
}

void BuildHand(Node& area) {
  constexpr float kPitch = 86;
  Node& panel = AddPanel(area, "RecentCards", kHandPanel);
  const float middle = kHandPanel.Height / 2;
  AddCaption(panel, "Caption", {kPanelPadding, middle - 26, 100, 26}, "RECENT");
  AddCaption(panel, "Caption", {kPanelPadding, middle, 100, 26}, "CARDS");

  auto& hand = panel.Add<CardHandView>();
  const Vec2 newest{kHandPanel.Width - kPanelPadding - kIndexCardSize.X / 2, middle};
  const Sprite seat = BoxSprite(kIndexCardSize, kCellRadius, {kWell, kBrassHairline});
  // Counts down from the oldest card, so that Slots runs from left to right as CardHandView
  // expects. Age 7 lies 7 x 86 = 602 to the left of the newest.
  for (int age = kRecentCards - 1; age >= 0; --age) {
    const Vec2 center = newest - Vec2{kPitch * static_cast<float>(age), 0};
    // The seat's picture stays when no card is shown. The slot inside it is made without an image,
    // so CardHandView::Awake puts a copy of the card face there.
    hand.Slots.emplace_back(AddImageAt(panel, "Seat", center, seat).GetNode().AddChild("Slot"));
  }
  // Reaches 7 beyond the card on each side.
  const Sprite frame = BoxSprite(kIndexCardSize + Vec2{14, 14}, kControlRadius, Stroke(kBrassLight, 2.5f));
  hand.NewestFrame = AddImageAt(panel, "NewestFrame", newest, frame).GetNode();
}

void BuildCountdown(Node& area, CardGameView& view) {
  Node& panel = AddPanel(area, "Countdown", kTimerPanel);
  const Rect heading{kPanelPadding, 24, kTimerPanel.Width - 2 * kPanelPadding, 52};
  AddCaption(panel, "Caption", heading, "SECONDS TO THE NEXT CARD");
  // Shares the caption's rectangle, with the number at its right end.
  view.TimerText = AddLabel(panel, std::string(kTimerTextName), heading, "", kCountdownFont, kIvory, Align::Right);

  const Rect track{heading.X, 90, heading.Width, 24};
  AddWell(panel, "Track", track, track.Height / 2);
  // Grey, so that the tint gives it its colour.
  const Rect bar = track.Inset(4);
  // Inset by 4, the 24 high track leaves a bar 16 high, whose ends get a radius of 8.
  const Sprite sheen = BoxSprite(bar.Size(), bar.Height / 2, {Brush::Vertical(kWhite, Color::FromHex(0xB8A888))});
  // CardGameView::Awake remembers this tint as the bar's usual colour, so it has to be set before
  // that runs.
  view.TimerFill = AddImage(panel, "TimerFill", bar, sheen, kBrassLight);
  view.TimerFill->FillAmount = 0;
}

void WireChips(CardGameView& view, CardBetBoard& board, FlyToTargetEffect& fly) {
  // The chosen chip grows here, and its ring would grow out of the bar with it.
  constexpr Vec2 kMarkerScale{0.94f, 0.94f};
  for (const Ref<Button>& chip : view.ChipButtons) {
    for (const auto& marker : chip->GetNode().Children()) marker->Scale = kMarkerScale;
    // The chip is captured by value, so the handler holds its own reference and does not depend on
    // the view's list.
    chip->Clicked.Subscribe(board, [&board, &fly, chip] {
      // The board and the fly effect are told of the same chip, so that the one that flies matches
      // the one selected for staking.
      board.SelectChip(&chip->GetNode());
      fly.SelectSource(chip.Get());
    });
  }
  // Calling front() needs at least one chip button, so the view's list must be filled before this
  // runs.
  board.DefaultChip = fly.DefaultSource = view.ChipButtons.front()->GetNode();
}

}  // namespace

void BuildCardScene() {
  Node& table = Node::Create("Table");
  auto& view = table.Add<CardGameView>();
  auto& board = table.Add<CardBetBoard>();
  auto& fly = table.Add<FlyToTargetEffect>();
  table.Add<CardGameAudio>();
  table.Add<AmountLabel>();
  table.Add<CardRoundController>();

  Node& area = BuildTableFrame(table, {"Cards", kCardChips, CountdownStyle::InPlayArea});
  fly.CanvasAnchor = area;
  WireChips(view, board, fly);
  BuildTemplates(area, view);
  BuildDealerPanel(area, kDealerPanel, view);
  BuildHand(area);
  BuildCountdown(area, view);
  BuildSpotLayout(area, kSpotsCorner, view);
}

}  // namespace baize
