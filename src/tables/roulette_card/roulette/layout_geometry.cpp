#include "tables/roulette_card/roulette/layout_geometry.h"

#include <functional>

#include "look/art/roulette_pockets.h"

namespace baize {
namespace {

constexpr int kHighestNumber = kStreetCount * kStreetLength;
constexpr int kDozen = 12;
// A spot on a line reaches half this far into the boxes on either side.
constexpr float kLineSpotWidth = 36;

std::vector<int> NumbersWhere(const std::function<bool(int)>& belongs) {
  std::vector<int> numbers;
  for (int number = 1; number <= kHighestNumber; ++number) {
    if (belongs(number)) numbers.push_back(number);
  }
  return numbers;
}

void AddColumns(std::vector<SpotPlan>& plans) {
  for (int first = 1; first <= kStreetLength; ++first) {
    plans.push_back({SpotKind::Column,
                     {kNumberGrid.Max().X, BoxOfPocket(first).Y, kColumnBoxWidth, kPocketCellSize.Y},
                     NumbersWhere([&](int number) { return number % kStreetLength == first % kStreetLength; }),
                     "2 to 1"});
  }
}

struct OutsideBet {
  std::string Caption;
  std::function<bool(int)> Covers;
};

// The bets share the grid's width evenly.
void AddOutsideRow(std::vector<SpotPlan>& plans, SpotKind kind, float top, const std::vector<OutsideBet>& bets) {
  Rect box{kNumberGrid.X, top, kNumberGrid.Width / static_cast<float>(bets.size()), kOutsideBoxHeight};
  for (const OutsideBet& bet : bets) {
    plans.push_back({kind, box, NumbersWhere(bet.Covers), bet.Caption});
    box.X += box.Width;
  }
}

void AddOutsideBets(std::vector<SpotPlan>& plans) {
  const auto from = [](int first, int count) { return [=](int n) { return n >= first && n < first + count; }; };
  const auto colored = [](PocketColor color) { return [=](int n) { return ColorOfPocket(n) == color; }; };
  const auto leaving = [](int remainder) { return [=](int n) { return n % 2 == remainder; }; };
  constexpr int kHalf = kHighestNumber / 2;
  AddOutsideRow(plans, SpotKind::Dozen, kNumberGrid.Height,
                {{"1st 12", from(1, kDozen)}, {"2nd 12", from(13, kDozen)}, {"3rd 12", from(25, kDozen)}});
  AddOutsideRow(plans, SpotKind::EvenChance, kNumberGrid.Height + kOutsideBoxHeight,
                {{"1–18", from(1, kHalf)},
                 {"Even", leaving(0)},
                 {"Red", colored(PocketColor::Red)},
                 {"Black", colored(PocketColor::Black)},
                 {"Odd", leaving(1)},
                 {"19–36", from(19, kHalf)}});
}

// A chip covers the boxes that it touches. On the grid's lower edge it covers their whole streets, and at the zeros'
// end of that edge both zeros.
void AddLineSpot(std::vector<SpotPlan>& plans, Vec2 center, Vec2 size) {
  Rect reach = Rect::Around(center, {1, 1});
  if (center.Y == kNumberGrid.Height) reach = {reach.X, 0, reach.Width, kNumberGrid.Height};
  SpotPlan& plan = plans.emplace_back(SpotPlan{SpotKind::Line, Rect::Around(center, size)});
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    if (!BoxOfPocket(pocket).Intersection(reach).IsEmpty()) plan.Pockets.push_back(pocket);
  }
}

// Every number has a spot on its left edge, on its lower edge and on the corner between the two.
void AddLineSpots(std::vector<SpotPlan>& plans) {
  constexpr Vec2 kCrossing{kLineSpotWidth, kLineSpotWidth};
  constexpr Vec2 kUpright{kLineSpotWidth, kPocketCellSize.Y - kLineSpotWidth};
  constexpr Vec2 kLevel{kPocketCellSize.X - kLineSpotWidth, kLineSpotWidth};
  for (int number = 1; number <= kHighestNumber; ++number) {
    const Rect box = BoxOfPocket(number);
    const Vec2 left{box.X, box.Center().Y};
    if (number == 2) {
      // Both zeros border on it, so its left edge holds a split with each and the trio between them.
      for (const float step : {-1.0f, 0.0f, 1.0f}) AddLineSpot(plans, left + Vec2{0, step * box.Height / 4}, kCrossing);
    } else {
      AddLineSpot(plans, left, kUpright);
    }
    AddLineSpot(plans, {box.Center().X, box.Max().Y}, kLevel);
    AddLineSpot(plans, {box.X, box.Max().Y}, kCrossing);
  }
  AddLineSpot(plans, {kZeroBoxWidth / 2, kNumberGrid.Center().Y}, {kZeroBoxWidth - kLineSpotWidth, kLineSpotWidth});
}

std::vector<SpotPlan> PlanSpots() {
  std::vector<SpotPlan> plans;
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    plans.push_back({SpotKind::Straight, BoxOfPocket(pocket), {pocket}, PocketLabel(pocket)});
  }
  AddColumns(plans);
  AddOutsideBets(plans);
  AddLineSpots(plans);
  return plans;
}

}  // namespace

Rect BoxOfPocket(int pocket) {
  constexpr float kZeroHeight = kNumberGrid.Height / 2;
  if (ColorOfPocket(pocket) == PocketColor::Green)
    return {0, pocket == 0 ? kZeroHeight : 0, kZeroBoxWidth, kZeroHeight};
  const int street = (pocket - 1) / kStreetLength;
  const int row = kStreetLength - 1 - (pocket - 1) % kStreetLength;
  return {kNumberGrid.X + street * kPocketCellSize.X, row * kPocketCellSize.Y, kPocketCellSize.X, kPocketCellSize.Y};
}

const std::vector<SpotPlan>& SpotPlans() {
  static const std::vector<SpotPlan> plans = PlanSpots();
  return plans;
}

}  // namespace baize
