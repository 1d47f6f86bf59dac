/*
 * Checks that a card code such as "12-H" finds a drawing in both sprite sets, dealer and hand, and
 * that malformed codes find none in the dealer's set.
 */
#include "tables/roulette_card/card/card_sprite_library.h"

#include <fmt/core.h>

#include <set>

#include "tables/roulette_card/card/card_identity.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class CardSpriteLibraryTest : public EngineFixture {};

TEST_F(CardSpriteLibraryTest, EveryCardHasADrawingOfItsOwnInBothSets) {
  std::set<std::string> drawings;
  for (int rank = 1; rank <= kRankCount; ++rank) {
    for (const std::string_view suit : kSuitCodes) {
      const std::string code = fmt::format("{}-{}", rank, suit);
      for (const Sprite& card : {CardSpriteLibrary::GetDealerSpriteForCode(code),
                                 CardSpriteLibrary::GetHandSprite(std::to_string(rank), suit)}) {
        EXPECT_EQ(card.Name(), code);
        drawings.insert(card.Svg());
      }
    }
  }
  // 13 ranks by 4 suits by 2 sets. A drawing used twice would collapse in the set and lower the
  // count.
  EXPECT_EQ(drawings.size(), 104u);
}

TEST_F(CardSpriteLibraryTest, NothingElseHasOne) {
  // Near misses: missing parts, extra dashes, ranks out of range or padded, a lower-case suit, a
  // number too long for an int, and path fragments.
  for (const char* code : {"", "12", "12-", "-H", "12--H", "12-H-", "0-H", "14-H", "012-H", " 1-H", "12-h", "12-X",
                           "99999999999-H", "../clubs/3-H", "/etc/passwd-S", "../../cards/king-S"}) {
    EXPECT_FALSE(CardSpriteLibrary::GetDealerSpriteForCode(code)) << code;
  }
}

}  // namespace
}  // namespace baize
