// The row of recent cards, which ends with the newest.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "session/records.h"

namespace baize {

class CardHandView final : public Component {
 public:
  // From left to right. A slot without an image of its own gets a copy of the view's card face.
  std::vector<Ref<Node>> Slots;
  std::vector<Ref<Image>> Images;
  // Frames the last slot while it shows a card.
  Ref<Node> NewestFrame;

  // The history is newest first.
  void ShowHand(const std::vector<HistoryEntry>& history);
  // The names of the pictures, joined by the key separator, with nothing for an empty slot.
  std::string DescribeShownCards() const;

  void Awake() override;
};

}  // namespace baize
