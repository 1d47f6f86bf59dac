/*
 * Assembles the still parts of a screen as nodes under a given parent. Most of them pass through
 * AddImage or AddLabel, and bars, panels, dialogs and wells get a picture made for the exact size
 * of their place. The builders keep no state of their own, and give back the new node, image or
 * text for the caller to fill or restyle.
 */
#include "look/widgets/basics.h"

#include "engine/ui/canvas.h"
#include "look/art/surfaces.h"

namespace baize {
namespace {

constexpr float kSmallestTextShare = 0.7f;

// The line is a child of the bar, so line_y counts from the bar's own top: 0 for a bottom bar, the
// height less the line for a top one.
Node& AddBar(Node& parent, std::string name, const Rect& place, float line_y) {
  Node& bar = AddImage(parent, std::move(name), place, BoxSprite(place.Size(), 0, {kInkFill})).GetNode();
  bar.AddChild("Line", {0, line_y, place.Width, kLineWidth}).Add<Image>(kBrass.WithAlpha(0.8f));
  return bar;
}

Node& TakePointer(Image& image) {
  image.RaycastTarget = true;
  return image.GetNode();
}

}  // namespace

Node& CreateFeltCanvas() {
  Node::Create("MainCamera").Add<Camera>();
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Felt").Add<Image>(FeltSprite(kCanvasSize));
  return canvas;
}

Image& AddImage(Node& parent, std::string name, const Rect& place, Sprite picture, Color tint) {
  return parent.AddChild(std::move(name), place).Add<Image>(std::move(picture), tint);
}

Image& AddImageAt(Node& parent, std::string name, Vec2 center, Sprite picture, Color tint) {
  // This must be worked out first: within the call, the picture might already have been moved
  // from.
  const Rect place = Rect::Around(center, picture.Size());
  return AddImage(parent, std::move(name), place, std::move(picture), tint);
}

// The width is the canvas's and not the parent's, so the parent should start at the canvas's top
// left.
Node& AddTopBar(Node& parent, std::string name, float height) {
  return AddBar(parent, std::move(name), {0, 0, kCanvasSize.X, height}, height - kLineWidth);
}

Node& AddBottomBar(Node& parent, std::string name, float height) {
  return AddBar(parent, std::move(name), {0, kCanvasSize.Y - height, kCanvasSize.X, height}, 0);
}

Node& AddPanel(Node& parent, std::string name, const Rect& place) {
  return AddImage(parent, std::move(name), place, PanelSprite(place.Size())).GetNode();
}

Node& AddDialog(Node& parent, std::string name, const Rect& place) {
  return TakePointer(AddImage(parent, std::move(name), place, DialogSprite(place.Size())));
}

Node& AddWell(Node& parent, std::string name, const Rect& place, float corner_radius) {
  return AddImage(parent, std::move(name), place, WellSprite(place.Size(), corner_radius)).GetNode();
}

Node& AddScrim(Node& parent, std::string name) {
  return TakePointer(parent.AddChild(std::move(name)).Add<Image>(kScrim));
}

// What is added below it is hidden along with it, so a clone needs another parent to be seen.
Node& AddTemplateShelf(Node& parent) {
  Node& shelf = parent.AddChild("Templates");
  shelf.SetActive(false);
  return shelf;
}

Node& AddDivider(Node& parent, const Rect& place) {
  return AddImage(parent, "Divider", place, {}, kBrassHairline).GetNode();
}

Text& AddLabel(Node& parent, std::string name, const Rect& place, std::string content, const Font& font, Color color,
               Align alignment) {
  // A label at size 30 may shrink to 21 before it is cut short.
  const TextStyle style{.Type = font, .Alignment = alignment, .MinSize = font.Size * kSmallestTextShare};
  return parent.AddChild(std::move(name), place).Add<Text>(std::move(content), style, color);
}

Text& AddCaption(Node& parent, std::string name, const Rect& place, std::string content, Align alignment) {
  return AddLabel(parent, std::move(name), place, std::move(content), kCaptionFont, kMutedText, alignment);
}

}  // namespace baize
