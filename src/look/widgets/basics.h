// Builders for the parts of a screen that only show something. A place is measured from the parent's top left.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "look/metrics.h"
#include "look/palette.h"
#include "look/type.h"

namespace baize {

// A new scene's main camera and its canvas, covered in felt. Gives the canvas, on which the screen is then built.
Node& CreateFeltCanvas();

Image& AddImage(Node& parent, std::string name, const Rect& place, Sprite picture, Color tint = kWhite);
// The picture at its own size.
Image& AddImageAt(Node& parent, std::string name, Vec2 center, Sprite picture, Color tint = kWhite);

// Ink bars across the whole canvas, with a brass line on their inner edge.
Node& AddTopBar(Node& parent, std::string name, float height);
Node& AddBottomBar(Node& parent, std::string name, float height);

Node& AddPanel(Node& parent, std::string name, const Rect& place);
// It takes the pointer, so that nothing under it can be clicked.
Node& AddDialog(Node& parent, std::string name, const Rect& place);
Node& AddWell(Node& parent, std::string name, const Rect& place, float corner_radius = kControlRadius);
// Dims all of the parent and takes the pointer.
Node& AddScrim(Node& parent, std::string name);
// A hidden node to keep the templates that rows and chips are cloned from.
Node& AddTemplateShelf(Node& parent);
// A faint line: give it a place that is kLineWidth wide or high.
Node& AddDivider(Node& parent, const Rect& place);

// One line that shrinks a little when it is too long, and then ends in an ellipsis.
Text& AddLabel(Node& parent, std::string name, const Rect& place, std::string content, const Font& font,
               Color color = kIvory, Align alignment = Align::Center);
// The small, muted capitals over a value or a field.
Text& AddCaption(Node& parent, std::string name, const Rect& place, std::string content, Align alignment = Align::Left);

}  // namespace baize
