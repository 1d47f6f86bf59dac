// A dark layer over everything, with a title, a progress bar and a percentage.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace baize {

class LoadingOverlay {
 public:
  explicit LoadingOverlay(Node& parent);

  void SetProgress(float progress, std::string title);
  void Close();

  static Image& CreateImage(std::string name, Node& parent, Color color);
  static Text& CreateText(std::string name, Node& parent, Font font, float size);
  static void Stretch(Node& node) { node.Stretch(); }
  static void PlaceAt(Node& node, Vec2 anchor, Vec2 size) { node.PlaceAt(anchor, size); }

  Ref<Node> Root;
  Ref<Image> ProgressFill;
  Ref<Text> TitleText;
  Ref<Text> PercentText;
};

}  // namespace baize
