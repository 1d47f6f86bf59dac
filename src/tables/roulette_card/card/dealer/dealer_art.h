// The drawings of the dealer. Places are measured from where his centre line meets the table's rail, y down.
#pragma once

#include <vector>

#include "engine/paint/sprite.h"

namespace baize {

// A frame holds only what moves and looks right in a mirror: eyes, mouth, body and arms. It is drawn over the head,
// which keeps its parting whichever way he deals, and so one set of frames serves both piles.
inline constexpr Rect kDealerFrameBox{-156, -338, 468, 448};
inline constexpr Rect kDealerHeadBox{-56, -394, 112, 170};

const Sprite& DealerHeadSprite();

// At rest, talking, and taking a card off the deck.
std::vector<Sprite> DealerPoseSprites();
// The card's way from the deck to the pile on the right.
std::vector<Sprite> DealerDealSprites();

}  // namespace baize
