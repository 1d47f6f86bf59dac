/*
 * Checks that Encode and Decode of StringScrambler undo each other, pins the exact form of the
 * scrambled text, and expects Decode to return other texts unchanged.
 */
#include "session/string_scrambler.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(StringScrambler, DecodesWhatItEncodedWhateverThePadding) {
  // One, two and three bytes need two, one and no padding characters in Base64.
  for (const char* text : {"a", "ab", "abc", "https://bücher.example:8443/casino"}) {
    const std::string scrambled = StringScrambler::Encode(text);
    EXPECT_TRUE(scrambled.starts_with(StringScrambler::kMarker));
    EXPECT_EQ(StringScrambler::Decode(scrambled), text);
  }
}

// Other tools can produce the text only as long as this holds.
TEST(StringScrambler, WritesStandardBase64OfTheBytesXoredWithTheRepeatingKey) {
  const auto key = StringScrambler::BuildKey();
  std::string text = "Many hands make\xfb\xff\xfe!";
  // Applying the key beforehand cancels the XOR in Encode, so the expected text is plain Base64
  // and does not depend on the key.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ key[i % 13]);
  EXPECT_EQ(StringScrambler::Encode(text), "scrambled:TWFueSBoYW5kcyBtYWtl+//+IQ==");
}

TEST(StringScrambler, LeavesOtherTextsAlone) {
  for (const char* text :
       {"", "https://plain.example", "SCRAMBLED:QUJD", "scrambled:QUJ", "scrambled:QU*D", "scrambled:Q==="}) {
    EXPECT_EQ(StringScrambler::Decode(text), text);
  }
  EXPECT_EQ(StringScrambler::Decode("scrambled:"), "");
  EXPECT_EQ(StringScrambler::Encode(""), "");
}

}  // namespace
}  // namespace baize
