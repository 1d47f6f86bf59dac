// One bet of the layout: a pocket or a group of pockets.
#pragma once

#include <string>
#include <vector>

#include "tables/common/bet_target.h"
#include "tables/roulette_card/roulette/chip_badge.h"

namespace baize {

class RouletteBetSpot final : public BetTarget {
 public:
  Ref<Node> BadgeAnchor;
  // Spots share these: each lights the box of every number that it covers.
  std::vector<Ref<Graphic>> Highlights;
  std::vector<int> Numbers;
  Ref<ChipBadge> Badge;
  // The box's caption, which moves aside by this much while a chip lies there.
  Ref<Node> Caption;
  Vec2 CaptionShift;

  // The labels of the pockets: the double zero first, then upwards. Known once the spot is awake.
  std::vector<std::string> Keys;
  const std::string& Key() const { return Id; }

  void SetHighlight(float alpha) const;
  void SetAmount(float amount, const ChipBadge& badge_template);
  Routine WinFlashRoutine(float seconds);

  void ShowStake(const ShownStake& stake) override;
  void Awake() override;

 private:
  void FollowPointer(ControlState state);

  bool pointed_at_ = false;
};

// The labels that a spot on those pockets is known by.
std::vector<std::string> KeysOfPockets(std::vector<int> pockets);

}  // namespace baize
