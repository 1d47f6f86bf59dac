#include "tables/roulette_card/roulette/roulette_layout.h"

#include <array>

#include "look/art/roulette_pockets.h"
#include "look/widgets/basics.h"
#include "tables/common/bet_board.h"
#include "tables/roulette_card/roulette/layout_art.h"
#include "tables/roulette_card/roulette/roulette_names.h"

namespace baize {
namespace {

// How a box shares its room between its caption and a chip. Offsets are from its centre, with y pointing up.
struct BoxStyle {
  Font Type;
  Vec2 CaptionShift;
  Vec2 ChipOffset;
};

BoxStyle StyleOf(SpotKind kind) {
  constexpr Font kOutsideFont = SansFont(34);
  switch (kind) {
    case SpotKind::Straight:
      return {SansFont(44, kSemiBold), {0, 29}, {0, -22}};
    case SpotKind::Column:
      return {SansFont(28), {0, 29}, {0, -22}};
    case SpotKind::Dozen:
      return {kOutsideFont, {-32, 0}, {62, -4}};
    case SpotKind::EvenChance:
      return {kOutsideFont, {-34, 0}, {62, 0}};
    case SpotKind::Line:
      break;
  }
  return {};
}

// Five spots crowd the edge between the 2 and the zeros, so the chips of the two splits step aside.
Vec2 CrowdOffset(const SpotPlan& plan) {
  const bool crowded = plan.Kind == SpotKind::Line && plan.Pockets.size() == 2 &&
                       plan.Area.Center().X == kNumberGrid.X && plan.Area.Width == plan.Area.Height;
  return crowded ? Vec2{-26, 0} : Vec2{};
}

// Each kind of thing has a layer of its own, so that no light covers a caption and no caption a chip.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(Node& layout)
      : lights_(layout.AddChild("Lights")), captions_(layout.AddChild("Captions")), spots_(layout.AddChild("Spots")) {}

  // The straights must come first: every later spot borrows their lights.
  Button& AddSpot(const SpotPlan& plan) {
    const std::string key = BetBoard::IdOf(KeysOfPockets(plan.Pockets));
    Node& node = spots_.AddChild(std::string(kSpotNamePrefix) + key, plan.Area);
    node.Add<Image>(kClear);
    Button& button = node.Add<Button>();
    RouletteBetSpot& spot = node.Add<RouletteBetSpot>();
    spot.Numbers = plan.Pockets;
    if (plan.Kind != SpotKind::Line) DressBox(spot, plan, key);
    if (plan.Kind != SpotKind::Straight) {
      for (const int pocket : plan.Pockets) spot.Highlights.push_back(pocket_lights_[pocket]);
    }
    spot.BadgeAnchor = node.AddChild("Chip");
    spot.BadgeAnchor->AnchoredPosition = StyleOf(plan.Kind).ChipOffset + CrowdOffset(plan);
    return button;
  }

 private:
  void DressBox(RouletteBetSpot& spot, const SpotPlan& plan, const std::string& key) {
    Image& light = AddImage(lights_, std::string(kLightNamePrefix) + key, plan.Area, BoxLightSprite(plan));
    spot.Highlights.emplace_back(light);
    if (plan.Kind == SpotKind::Straight) pocket_lights_[plan.Pockets.front()] = light;

    const BoxStyle style = StyleOf(plan.Kind);
    spot.Caption = captions_.AddChild("Box", plan.Area).AddChild("Caption");
    spot.Caption->Add<Text>(plan.Caption, TextStyle{style.Type}, kIvory);
    spot.CaptionShift = style.CaptionShift;
  }

  Node& lights_;
  Node& captions_;
  Node& spots_;
  std::array<Ref<Graphic>, kPocketCount> pocket_lights_;
};

}  // namespace

void BuildRouletteLayout(Node& layout, RouletteGameView& view) {
  layout.Add<Image>(LayoutClothSprite());
  LayoutBuilder builder(layout);
  for (const SpotPlan& plan : SpotPlans()) view.SpotButtons.emplace_back(builder.AddSpot(plan));
}

}  // namespace baize
