/*
 * Derives a spot's key from its pockets, and turns its stake into a chip badge that is cloned,
 * updated or destroyed as the amount changes. The pointer and the win flash write the same shared
 * highlights, so the latest write is what shows.
 */
#include "tables/roulette_card/roulette/roulette_bet_spot.h"

#include <algorithm>

#include "look/art/roulette_pockets.h"
#include "tables/common/blink.h"
#include "tables/roulette_card/roulette/roulette_bet_board.h"

namespace baize {
namespace {

constexpr double kFlashStepSeconds = 0.25;

}  // namespace

std::vector<std::string> KeysOfPockets(std::vector<int> pockets) {
  // Sorting makes the key independent of the order given and brings duplicates together for
  // unique: 3, 1, 3 becomes 1, 3.
  std::ranges::sort(pockets, {}, [](int pocket) { return pocket == kDoubleZero ? -1 : pocket; });
  pockets.erase(std::unique(pockets.begin(), pockets.end()), pockets.end());
  std::vector<std::string> keys;
  for (const int pocket : pockets) keys.push_back(PocketLabel(pocket));
  return keys;
}

void RouletteBetSpot::Awake() {
  BetTarget::Awake();
  Keys = KeysOfPockets(Numbers);
  Id = BetBoard::IdOf(Keys);
  SetHighlight(0);
  if (Button) Button->StateChanged.Subscribe(*this, &RouletteBetSpot::FollowPointer);
}

// Only what the pointer lit goes out with it. A locked spot thus neither passes for a winner nor darkens one.
void RouletteBetSpot::FollowPointer(ControlState state) {
  const bool pointed_at = Board && (state == ControlState::Hovered || state == ControlState::Pressed);
  if (std::exchange(pointed_at_, pointed_at) != pointed_at) SetHighlight(pointed_at ? 1 : 0);
}

void RouletteBetSpot::SetHighlight(float alpha) const {
  for (const Ref<Graphic>& highlight : Highlights) {
    if (highlight) highlight->Tint.A = alpha;
  }
}

void RouletteBetSpot::ShowStake(const ShownStake& stake) {
  // The board must be set and hold its badge template by now, as neither is checked.
  SetAmount(stake.Total, *static_cast<RouletteBetBoard&>(*Board).ChipBadgePrefab);
}

void RouletteBetSpot::SetAmount(float amount, const ChipBadge& badge_template) {
  Amount = amount;
  if (Caption) Caption->AnchoredPosition = amount > 0 ? CaptionShift : Vec2{};
  // The reference is cleared along with the node, so that the next positive amount clones a fresh
  // badge.
  if (amount <= 0) {
    if (Badge) Badge->GetNode().Destroy();
    Badge = nullptr;
    return;
  }
  if (!Badge) {
    Node& copy = badge_template.GetNode().CloneInto(*BadgeAnchor);
    copy.AnchoredPosition = {};
    Badge = copy.Get<ChipBadge>();
  }
  Badge->SetAmount(amount);
}

Routine RouletteBetSpot::WinFlashRoutine(float seconds) {
  const Ref<RouletteBetSpot> spot = *this;
  const std::function<void(bool)> show = [spot](bool on) { spot->SetHighlight(on ? 1 : 0); };
  co_await AlternateRoutine(seconds, kFlashStepSeconds, show);
  // Leaves the boxes dark, whichever phase the alternation ended in.
  show(false);
}

}  // namespace baize
