/*
 * Checks the text of generated SVG documents: shared definitions, escaping and tinting, and that
 * the named assets can be loaded. The documents are compared as strings, by searching for the
 * pieces that must or must not occur.
 */
#include "look/svg/svg.h"

#include <gmock/gmock.h>

#include "look/art/assets.h"
#include "look/art/surfaces.h"
#include "look/palette.h"
#include "look/type.h"

namespace baize {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Svg, SpritesPlacedInOneAnotherDefineASharedGradientOnce) {
  const Sprite box = BoxSprite({10, 10}, 2, {kBrassFill});
  Svg svg({20, 10});
  svg.Place(box, {0, 0, 10, 10}).Place(box, {10, 0, 10, 10}).Draw(CircleShape({}, 5), {kBrassFill});
  const std::string document = svg.ToSprite("test").Svg();
  // First and last occurrence are the same, so there is one at most. With none, both searches give
  // npos, and the next line fails because npos is less than nothing.
  EXPECT_EQ(document.find("<linearGradient"), document.rfind("<linearGradient"));
  EXPECT_LT(document.find("<linearGradient"), document.find("url("));
  // The only svg element is the document's own, so placed sprites are not nested as documents.
  EXPECT_EQ(document.rfind("<svg"), 0u);
}

TEST(Svg, TextCannotBecomeMarkup) {
  // A ">" may stay as it is in text. The final "<" belongs to the closing tag and shows that
  // nothing follows the text.
  EXPECT_THAT(Svg({10, 10}).Text("<g>&", {}, SansFont(10), kIvory).ToSprite("test").Svg(), HasSubstr("&lt;g>&amp;<"));
}

TEST(Assets, EachHasASizeAndIconsAndSuitsTakeATint) {
  // Without names the loop would pass without checking anything.
  ASSERT_FALSE(AssetNames().empty());
  for (const std::string_view name : AssetNames()) {
    SCOPED_TRACE(name);
    const Sprite& asset = AssetSprite(name);
    EXPECT_GT(std::min(asset.Size().X, asset.Size().Y), 0);
    if (!name.starts_with("icons/") && !name.starts_with("suits/")) continue;
    const std::string tinted = Svg({10, 10}).Place(asset, {0, 0, 10, 10}, kClaret).ToSprite("test").Svg();
    // The tint must replace the white of the original; "#FFF" also matches the long form
    // "#FFFFFF".
    EXPECT_THAT(tinted, testing::AllOf(HasSubstr("#9B1F35"), Not(HasSubstr("#FFF"))));
  }
  // A name is looked up as it stands and not resolved as a path.
  EXPECT_THROW(AssetSprite("../assets/icons/undo"), std::invalid_argument);
}

}  // namespace
}  // namespace baize
