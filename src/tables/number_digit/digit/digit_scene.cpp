/*
 * Assembles the digit table: the common frame first, then the chips, the wheel, the history and
 * the keys. The builders add nodes under the play area and store references in the view or the
 * board, through which the controller later reaches the clip player, the emblem, the lamps and the
 * keys. History rows are clones of one hidden template, and the win glitter follows the collect
 * button without the controller's help.
 */
#include "tables/number_digit/digit/digit_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/row_layout.h"
#include "look/art/assets.h"
#include "look/art/chips.h"
#include "look/art/digit_wheel.h"
#include "look/art/surfaces.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"
#include "tables/common/table_frame.h"
#include "tables/number_digit/digit/digit_round_controller.h"
#include "tables/number_digit/effects/active_state_mirror.h"
#include "tables/number_digit/effects/pulses.h"

namespace baize {
namespace {

constexpr Vec2 kWheelCenter{470, 560};
// The wheel's middle in its own coordinates, while kWheelCenter is the same point in the parent's.
constexpr Vec2 kAxle{kDigitWheelDiameter / 2, kDigitWheelDiameter / 2};
// Together they make a quarter turn.
constexpr int kEmblemFrames = 30;

constexpr Rect kHistoryPlace{940, 164, 1360, 148};
constexpr float kDiscSize = 76;
constexpr float kDiscGap = 36;

constexpr Vec2 kFirstKeyCorner{kHistoryPlace.X, 336};
constexpr Vec2 kKeySize{256, 290};
constexpr int kKeysPerRow = 5;
constexpr Rect kStakePlate = Rect::Around({kKeySize.X / 2, 230}, {188, 56});

// A row of the history: the digit on the colour that it has on the wheel.
class HistoryDisc final : public TextLabel {
 public:
  void SetText(std::string_view text) override {
    TextLabel::SetText(text);
    // Text that is not a number gets the colour of 0.
    GetNode().Get<Image>()->Tint = DigitGround(ParseInt(text).value_or(0));
  }
  // Without this override a cloned row would be a plain TextLabel, whose SetText leaves the disc
  // untinted.
  std::unique_ptr<Component> Clone() const override { return std::make_unique<HistoryDisc>(*this); }
};

// Every other lamp, each a small picture of its own, so that a blink repaints nothing between them.
Node& AddLamps(Node& wheel, std::string name, int first_lamp) {
  Node& lamps = wheel.AddChild(std::move(name));
  const Sprite lit = LitLampSprite();
  // Steps of two keep the sets apart: starting at 1 gives lamps 1, 3, 5 and so on, starting at 2
  // gives 2, 4, 6.
  for (int lamp = first_lamp; lamp < kWheelLampCount; lamp += 2) {
    AddImageAt(lamps, "Lamp", kAxle + WheelLampPlace(lamp), lit);
  }
  return lamps;
}

SpriteFrameSpinner& AddEmblem(Node& wheel) {
  std::vector<Sprite> frames;
  for (int frame = 0; frame < kEmblemFrames; ++frame) {
    const bool lands = std::ranges::count(SpriteFrameSpinner::ResultFrames, frame) > 0;
    // Each frame turns the emblem 3 degrees further, so the landing frames 0, 10 and 20 stand at
    // 0, 30 and 60 degrees. Frame 29, at 87 degrees, is followed by frame 0, so the emblem has to
    // look the same after a quarter turn for the wrap to pass unseen.
    frames.push_back(HubEmblemSprite(fmt::format("{}{}", lands ? kResultFramePrefix : "emblem-", frame),
                                     90.0f * static_cast<float>(frame) / kEmblemFrames));
  }
  Image& emblem = AddImageAt(wheel, "Emblem", kAxle, frames.front());
  SpriteFrameSpinner& spinner = emblem.GetNode().Add<SpriteFrameSpinner>();
  spinner.Image = emblem;
  spinner.Frames = std::move(frames);
  return spinner;
}

// The winning sector glows and glitters for as long as there is something to collect.
void AddWinGlitter(Node& wheel, const DigitGameView& view) {
  struct Sparkle {
    Vec2 Place;
    float Size;
  };
  constexpr Color kSparkleColor = Color::FromHex(0xFFE08A);
  constexpr Sparkle kSparkles[] = {{{-118, -270}, 40}, {{78, -186}, 28}, {{126, -272}, 46}, {{-76, -180}, 26}};

  Node& glitter = wheel.AddChild("WinGlitter");
  glitter.SetActive(false);
  // Straight above the axle, since y grows downwards. The winning sector comes to rest there.
  glitter.Add<AlphaPulse>().Target =
      AddImageAt(glitter, "Halo", kAxle - Vec2{0, kLitSectorDistance}, SectorHaloSprite());
  std::vector<Ref<Node>> sparkles;
  for (const auto& [place, size] : kSparkles) {
    const Rect box = Rect::Around(kAxle + place, {size, size});
    sparkles.emplace_back(AddImage(glitter, "Sparkle", box, AssetSprite("ornaments/sparkle"), kSparkleColor).GetNode());
  }
  glitter.Add<ScalePulse>().Targets = sparkles;
  GroupAlphaPulse& twinkle = glitter.Add<GroupAlphaPulse>();
  // Has to be set before the component starts, because Start looks up the graphics of these nodes
  // and Update uses only what it found.
  twinkle.Targets = sparkles;
  twinkle.MinAlpha = 0.6f;
  twinkle.FadeSeconds = 0.5f;

  // Sits on the wheel and not on the glitter: the glitter starts inactive, and a mirror on it
  // could not run to switch it on.
  ActiveStateMirror& mirror = wheel.Add<ActiveStateMirror>();
  mirror.Sources = {view.CollectButton};
  mirror.Targets = {glitter};
}

void BuildWheel(Node& parent, DigitGameView& view) {
  Node& wheel = parent.AddChild("Wheel", Rect::Around(kWheelCenter, kAxle * 2));
  view.ClipPlayer = wheel.Add<SpineClipPlayer>();
  view.ClipPlayer->Skeleton = wheel.Add<Skeleton>(DigitWheelSkeleton());
  view.ClipPlayer->Container = wheel;
  view.IdleStateObject = AddLamps(wheel, "OddLamps", 1);
  view.FlashStateObject = AddLamps(wheel, "EvenLamps", 2);
  view.Spinner = AddEmblem(wheel);
  AddWinGlitter(wheel, view);
}

Sprite DiscSprite(const ShapeStyle& style) { return BoxSprite({kDiscSize, kDiscSize}, kDiscSize / 2, style); }

Sprite NewestFrameSprite() {
  // With a radius of 38 + 8 = 46 the ring reaches beyond the disc's box of 76, hence the margin
  // around the picture.
  const Shape ring = CircleShape({}, kDiscSize / 2 + 8);
  Svg svg = Svg::Centered({kDiscSize, kDiscSize}, 22);
  return svg.Glow(ring, kBrassLight.WithAlpha(0.35f), 10).Draw(ring, {kInkDark, kBrassLight, 3}).ToSprite("newest");
}

void AddHistoryTemplate(Node& panel, DigitGameView& view) {
  Node& templates = panel.AddChild("Templates");
  // The view hides this panel, and the template with it. The clones go under the list's own
  // container, so they are seen.
  view.StartHiddenPanel = templates.Add<CanvasGroup>();
  // White, so that the tint from HistoryDisc shows as the digit's own colour. The shading and the
  // rim are a second image on top, which keeps its own colours.
  Node& disc = AddImageAt(templates, "Result", {}, DiscSprite({kWhite})).GetNode();
  disc.Add<Image>(DiscSprite({Brush::Vertical(kWhite.WithAlpha(0.08f), kBlack.WithAlpha(0.16f)), kBrassLine}));
  // Belongs on the disc's own node: Fill looks for a TextLabel on the cloned node, and SetText for
  // an Image beside itself.
  view.HistoryItemPrefab = disc.Add<HistoryDisc>();
  view.HistoryItemPrefab->Text = disc.Add<Text>("", TextStyle{FigureFont(38)}, kIvory);
}

void BuildHistory(Node& parent, DigitGameView& view) {
  Node& panel = AddPanel(parent, "History", kHistoryPlace);
  AddLabel(panel, "Title", {32, 34, 170, 52}, "History", SerifFont(42), kBrassLight, Align::Left);
  AddLabel(panel, "Order", {32, 86, 170, 28}, "Newest last", SansFont(19, kRegular), kMutedText, Align::Left);

  ResultHistoryList& list = panel.Add<ResultHistoryList>();
  // Room for a full list, with no gap after the last disc: (76 + 36) * 10 - 36 = 1084.
  const float width = (kDiscSize + kDiscGap) * static_cast<float>(list.MaxItems) - kDiscGap;
  // Set from the right edge: x is 1360 - 44 - 1084 = 232, which clears the labels that end at 202.
  // A larger MaxItems would push the row into them.
  const Rect row{kHistoryPlace.Width - 44 - width, (kHistoryPlace.Height - kDiscSize) / 2, width, kDiscSize};
  // The ring marks the last place of the row, centred at x = 232 + 1084 - 38 = 1278.
  AddImageAt(panel, "Newest", {row.X + width - kDiscSize / 2, row.Center().Y}, NewestFrameSprite());
  list.Container = panel.AddChild("Results", row);
  // Packed to the end, so that even a short history has its newest result inside the ring.
  list.Container->Add<RowLayout>(Flow::Rightwards, kDiscGap, Packing::End);
  AddHistoryTemplate(panel, view);
}

// Draws the face over its shadow or glow, with a flourish where the stake will lie.
Sprite FinishKey(Svg svg, std::string_view name, const ShapeStyle& face, Color trim) {
  const Vec2 middle = kStakePlate.Center();
  svg.Draw(BoxShape(svg.Bounds(), kPanelRadius), face).Draw(BoxShape(svg.Bounds().Inset(10), 10), Stroke(trim, 1));
  svg.Draw(DiamondShape(middle, {7, 7}), {trim});
  // The lines run from 16 to 64 on both sides of the middle, well within the plate's half width of
  // 94, so the plate covers the flourish when it is shown.
  for (const float side : {-1, 1}) {
    svg.Draw(LineShape(middle + Vec2{16 * side, 0}, middle + Vec2{64 * side, 0}), Stroke(trim));
  }
  return svg.ToSprite(std::string(name));
}

void SetKeySprites(DigitBetBoard& board) {
  constexpr Color kGlow = kBrassLight.WithAlpha(0.4f);
  // Both pictures start from copies of this canvas, so they have equal size and margins and can
  // replace each other without the key seeming to move.
  const Svg blank(kKeySize, kShadowBleed);
  const Shape outline = BoxShape(blank.Bounds(), kPanelRadius);
  board.KeySprite = FinishKey(Svg(blank).Shadow(outline), kKeySpriteName, {kInkFill, kBrassLine}, kBrassHairline);
  board.KeyHighlightSprite = FinishKey(Svg(blank).BoxGlow(blank.Bounds(), kPanelRadius, kGlow, 10), kLitKeySpriteName,
                                       {kBrassFill, kIvory, 2}, kBrassDark.WithAlpha(0.55f));
}

void BuildKeys(Node& parent, DigitGameView& view, DigitBetBoard& board) {
  SetKeySprites(board);
  const Sprite plate = BoxSprite(kStakePlate.Size(), kStakePlate.Height / 2, {kInkDark, kBrassLine});
  for (int digit = 0; digit < kWheelDigits; ++digit) {
    const Vec2 cell{static_cast<float>(digit % kKeysPerRow), static_cast<float>(digit / kKeysPerRow)};
    // Digit 7 is in column 2 of row 1, so its centre lies two key widths and gaps to the right of
    // digit 0's, and one height and gap below.
    const Vec2 center = kFirstKeyCorner + kKeySize * 0.5f + (kKeySize + Vec2{kPanelGap, kPanelGap}) * cell;
    Node& node = AddImageAt(parent, fmt::format("{}{}", kKeyNamePrefix, digit), center, board.KeySprite).GetNode();
    node.Add<Button>().HoverVeil = kBrassLight.WithAlpha(0.1f);
    DigitBetKey& key = node.Add<DigitBetKey>();
    key.Numeral = AddLabel(node, "Numeral", {0, 30, kKeySize.X, 170}, std::to_string(digit), SansFont(128, kSemiBold));
    key.LabelPlate = AddImage(node, "Plate", kStakePlate, plate).GetNode();
    key.Label = AddLabel(node, "Stake", kStakePlate.Inset(8), "", kAmountFont, kBrassLight);
    view.Keys.emplace_back(key);
  }
}

void WireChips(const DigitGameView& view, DigitBetBoard& board) {
  // One index serves the buttons, the values and both sprite lists, so the buttons have to come in
  // the order of kChipValues and not outnumber them.
  for (std::size_t kind = 0; kind < view.ChipButtons.size(); ++kind) {
    board.NormalChipSprites[kind] = ChipSprite(DigitBetBoard::kChipValues[kind]);
    board.SelectedChipSprites[kind] = SelectedChipSprite(DigitBetBoard::kChipValues[kind]);
    Button& chip = *view.ChipButtons[kind];
    // The captured reference is bound to the button itself and not to the loop's local name, so it
    // outlasts the iteration.
    chip.Clicked.Subscribe(board, [&board, &chip] { board.SelectChip(&chip.GetNode()); });
  }
  board.DefaultChip = view.ChipButtons.front()->GetNode();
}

}  // namespace

void BuildDigitScene() {
  Node& table = Node::Create("Table");
  DigitGameView& view = table.Add<DigitGameView>();
  DigitBetBoard& board = table.Add<DigitBetBoard>();
  table.Add<DigitGameAudio>();
  table.Add<AmountLabel>();
  table.Add<DigitRoundController>();
  // Comes before the builders below, because WireChips needs the view's chip buttons, at least one
  // of them, and AddWinGlitter copies its collect button.
  Node& area = BuildTableFrame(
      table, {.Title = "Digits", .Chips = DigitBetBoard::kChipValues, .Selection = ChipSelection::ByTable});

  WireChips(view, board);
  BuildWheel(area, view);
  BuildHistory(area, view);
  BuildKeys(area, view, board);
}

}  // namespace baize
