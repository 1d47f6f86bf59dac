/*
 * Shapes text once at the reference size and keeps the result, then scales widths, places and
 * outlines to the size asked for. Width and Set both get their line from LineOf, which shapes it
 * with the face from FaceOf if it is new, and Set adds the outlines from OutlineOf. Size and
 * tracking are not part of a kept line, so one entry serves all of them.
 */
#include "platform/paint/typesetter.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>
#include <algorithm>

namespace baize {
namespace {

constexpr int kReferenceSize = 512;
constexpr std::size_t kMostLinesKept = 4096;

QFont RequestFor(const Font& font) {
  const bool serif = font.Face == Typeface::Serif;
  QFont request(serif ? QStringLiteral("EB Garamond 12") : QStringLiteral("Inter"));
  request.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
  request.setPixelSize(kReferenceSize);
  request.setWeight(static_cast<QFont::Weight>(font.Weight));
  request.setHintingPreference(QFont::PreferNoHinting);
  return request;
}

}  // namespace

float Typesetter::Width(std::string_view text, const Font& font) {
  const Line& line = LineOf(text, font);
  // The count of gaps below is unsigned and would wrap round for a line without glyphs.
  if (line.Glyphs.empty()) return 0;
  // Tracking goes between glyphs and not after the last. Three glyphs with a shaped width of 1024,
  // at size 16 and tracking 2, give 1024 * 16 / 512 + 2 * 2 = 36.
  const auto gaps = static_cast<float>(line.Glyphs.size() - 1);
  return static_cast<float>(line.Width * font.Size / kReferenceSize) + gaps * font.Tracking;
}

float Typesetter::CapHeight(const Font& font) {
  return static_cast<float>(FaceOf(font).Raw.capHeight() * font.Size / kReferenceSize);
}

std::vector<SetGlyph> Typesetter::Set(std::string_view text, const Font& font) {
  const double scale = font.Size / kReferenceSize;
  std::vector<SetGlyph> glyphs;
  double tracking = 0;
  for (const Glyph& glyph : LineOf(text, font).Glyphs) {
    glyphs.push_back({&OutlineOf(glyph), {glyph.X * scale + tracking, glyph.Y * scale}});
    tracking += font.Tracking;
  }
  return glyphs;
}

Typesetter::Line Typesetter::Shape(std::string_view text, const Face& face) {
  QTextLayout layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), face.Request);
  QTextOption option;
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  option.setWrapMode(QTextOption::NoWrap);
  option.setUseDesignMetrics(true);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine shaped = layout.createLine();
  layout.endLayout();

  Line line{.Width = shaped.horizontalAdvance()};
  for (const QGlyphRun& run : shaped.glyphRuns()) {
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
      // Qt counts from the top of the line. Without the ascent, a glyph that sits on the baseline
      // has a Y of 0.
      line.Glyphs.push_back({run.rawFont(), indexes[i], positions[i].x(), positions[i].y() - shaped.ascent()});
    }
  }
  // Set adds tracking by a glyph's rank in this list and EvenOutDigits lays the cells out in its
  // order, so it must run from left to right.
  std::ranges::stable_sort(line.Glyphs, {}, &Glyph::X);
  return line;
}

// Centres each digit in a cell as wide as a zero. Kerning goes too, since it would depend on the digits.
void Typesetter::EvenOutDigits(Line& line, const Face& face) {
  line.Width = 0;
  for (Glyph& glyph : line.Glyphs) {
    const double advance = glyph.Source.advancesForGlyphIndexes({glyph.Index}, QRawFont::UseDesignMetrics)[0].x();
    // An index means something only within its own font, so a glyph from a fallback font could
    // otherwise pass for a digit.
    const bool digit = face.Digits.contains(glyph.Index) && glyph.Source.familyName() == face.Raw.familyName();
    const double cell = digit ? face.DigitWidth : advance;
    // A digit 300 wide in a cell of 320 starts 10 further right, and the line grows by 320. For
    // other glyphs the cell is the advance, so the shift is 0.
    glyph.X = line.Width + (cell - advance) / 2;
    line.Width += cell;
  }
}

const Typesetter::Face& Typesetter::FaceOf(const Font& font) {
  // A map does not move its entries, so the address of a face can serve as part of the key in
  // LineOf.
  const auto [entry, is_new] = faces_.try_emplace({font.Face, font.Weight});
  Face& face = entry->second;
  if (is_new) {
    face.Request = RequestFor(font);
    face.Raw = QRawFont::fromFont(face.Request);
    face.Digits = face.Raw.glyphIndexesForString(QStringLiteral("0123456789"));
    face.DigitWidth = face.Raw.advancesForGlyphIndexes(face.Digits, QRawFont::UseDesignMetrics).value(0).x();
  }
  return face;
}

const Typesetter::Line& Typesetter::LineOf(std::string_view text, const Font& font) {
  // Clearing ends every reference given out before, so callers use a line at once and do not keep
  // it.
  if (lines_.size() >= kMostLinesKept) lines_.clear();
  const Face& face = FaceOf(font);
  const auto [entry, is_new] = lines_.try_emplace({&face, font.Digits, std::string(text)});
  if (is_new && !text.empty()) {
    entry->second = Shape(text, face);
    if (font.Digits == Figures::Tabular) EvenOutDigits(entry->second, face);
  }
  return entry->second;
}

const QPainterPath& Typesetter::OutlineOf(const Glyph& glyph) {
  // The hash may move its entries as it grows, but the path behind the shared pointer stays put,
  // and Set hands out its address.
  std::shared_ptr<const QPainterPath>& known = outlines_[{glyph.Source, glyph.Index}];
  if (!known) {
    constexpr double kShrink = 1.0 / kReferenceSize;
    QPainterPath outline = QTransform::fromScale(kShrink, kShrink).map(glyph.Source.pathForGlyph(glyph.Index));
    // The default odd-even rule would leave holes where the contours of a glyph overlap.
    outline.setFillRule(Qt::WindingFill);
    known = std::make_shared<const QPainterPath>(std::move(outline));
  }
  return *known;
}

}  // namespace baize
