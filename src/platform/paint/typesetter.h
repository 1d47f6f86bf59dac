// Turns a line of text into outlines. It shapes at one large size and scales, so widths are exact at every size.
#pragma once

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/paint/font.h"

namespace baize {

struct SetGlyph {
  // For a font of size 1. The same glyph has the same outline for as long as the typesetter lasts.
  const QPainterPath* Outline = nullptr;
  // In canvas units, from the left end of the baseline.
  QPointF Place;
};

class Typesetter {
 public:
  float Width(std::string_view text, const Font& font);
  float CapHeight(const Font& font);
  std::vector<SetGlyph> Set(std::string_view text, const Font& font);

 private:
  struct Face {
    QFont Request;
    QRawFont Raw;
    QList<quint32> Digits;
    double DigitWidth = 0;
  };
  struct Glyph {
    QRawFont Source;
    quint32 Index = 0;
    double X = 0;
    double Y = 0;
  };
  // At the reference size and without tracking. The glyphs run from left to right.
  struct Line {
    std::vector<Glyph> Glyphs;
    double Width = 0;
  };

  static Line Shape(std::string_view text, const Face& face);
  static void EvenOutDigits(Line& line, const Face& face);

  const Face& FaceOf(const Font& font);
  const Line& LineOf(std::string_view text, const Font& font);
  const QPainterPath& OutlineOf(const Glyph& glyph);

  std::map<std::pair<Typeface, int>, Face> faces_;
  std::map<std::tuple<const Face*, Figures, std::string>, Line> lines_;
  QHash<std::pair<QRawFont, quint32>, std::shared_ptr<const QPainterPath>> outlines_;
};

}  // namespace baize
