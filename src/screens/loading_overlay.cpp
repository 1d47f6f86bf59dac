/*
 * Builds a dark full-screen layer under the given parent and keeps references to the parts that
 * change while something loads. The constructor creates every part once and then calls
 * SetProgress, so the texts and the bar agree from the first frame. Later calls rewrite those
 * parts in place, and Close destroys the root and everything under it.
 */
#include "screens/loading_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace baize {
namespace {

constexpr int kAboveEverything = 32760;
constexpr float kWidth = 760;
// Tabular figures are equally wide, so the percentage does not jitter as it counts up.
constexpr Font kFont{.Weight = 500, .Digits = Figures::Tabular};

}  // namespace

LoadingOverlay::LoadingOverlay(Node& parent) : Root(parent.AddChild("LoadingOverlay")) {
  Root->Add<Canvas>().SortingOrder = kAboveEverything;
  Stretch(CreateImage("Backdrop", *Root, {0, 0, 0, 0.88f}).GetNode());

  TitleText = CreateText("Title", *Root, kFont, 40);
  PlaceAt(TitleText->GetNode(), {0.5f, 0.6f}, {kWidth, 70});

  Node& bar = CreateImage("Bar", *Root, {1, 1, 1, 0.15f}).GetNode();
  PlaceAt(bar, {0.5f, 0.48f}, {kWidth, 34});
  ProgressFill = CreateImage("Fill", bar, {0.95f, 0.78f, 0.22f, 1});

  PercentText = CreateText("Percent", *Root, kFont, 30);
  PlaceAt(PercentText->GetNode(), {0.5f, 0.4f}, {kWidth, 50});

  SetProgress(0, "Loading…");
}

void LoadingOverlay::SetProgress(float progress, std::string title) {
  // Values outside the range are pulled to its ends, so 1.2 shows a full bar and "100%". In
  // between, lrint rounds: 0.456 fills 0.456 of the bar and reads "46%".
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (ProgressFill) ProgressFill->FillAmount = progress;
  if (TitleText) TitleText->Content = std::move(title);
  if (PercentText) PercentText->Content = std::to_string(std::lrint(progress * 100)) + '%';
}

void LoadingOverlay::Close() {
  if (Root) Root->Destroy();
}

Image& LoadingOverlay::CreateImage(std::string name, Node& parent, Color color) {
  Image& image = parent.AddChild(std::move(name)).Add<Image>(color);
  // The image catches the pointer, so the stretched backdrop keeps clicks from what lies beneath
  // it.
  image.RaycastTarget = true;
  return image;
}

Text& LoadingOverlay::CreateText(std::string name, Node& parent, Font font, float size) {
  return parent.AddChild(std::move(name)).Add<Text>("", TextStyle{font.WithSize(size)});
}

}  // namespace baize
