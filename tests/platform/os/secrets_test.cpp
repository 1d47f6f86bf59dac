/*
 * Checks the secrets port by round trips through a temporary folder: what one port protects, a
 * second port opened on the same folder must read back, and a value that was altered, shortened or
 * made up must give nullopt instead of wrong text. Outside Windows the tests also look at the key
 * file in that folder.
 */
#include "platform/os/secrets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temporary_folder.h"

namespace baize {
namespace {

constexpr std::string_view kToken = "a-token-that-signs-the-player-in";

TEST(Secrets, AnotherRunReadsWhatWasProtected) {
  const TemporaryFolder folder;
  // The explicit length of 3 keeps the zero byte and the line feed after it in the second secret;
  // without it the string would end at the zero.
  for (const std::string& secret : {std::string(kToken), std::string("\xFF\0\n", 3), std::string(5000, 'x')}) {
    const std::string stored = MakeSecretsPort(folder.Path() / "new")->Protect(secret).value();
    EXPECT_EQ(stored.find(secret), std::string::npos);
    EXPECT_EQ(stored.find_first_of("\r\n "), std::string::npos);
    EXPECT_EQ(MakeSecretsPort(folder.Path() / "new")->Unprotect(stored), secret);
  }
}

TEST(Secrets, ADamagedValueGivesNothing) {
  const TemporaryFolder folder;
  const auto secrets = MakeSecretsPort(folder.Path());
  const std::string stored = secrets->Protect(kToken).value();
  std::string altered = stored;
  // The new letter depends on the old one, because a fixed replacement could equal what was there
  // and alter nothing. The length stays the same.
  char& letter = altered[altered.size() - 10];
  letter = letter == 'A' ? 'B' : 'A';
  for (const std::string& damaged :
       {altered, stored.substr(0, stored.size() / 2), std::string("AAAA"), std::string("?!"), std::string()}) {
    EXPECT_EQ(secrets->Unprotect(damaged), std::nullopt) << damaged;
  }
}

#ifndef _WIN32
TEST(Secrets, TheKeyIsPrivateAndReplacedWhenDamaged) {
  using std::filesystem::perms;
  const TemporaryFolder folder;
  const std::filesystem::path key = folder.Path() / "secret.key";
  const auto secrets = MakeSecretsPort(folder.Path());
  const std::string stored = secrets->Protect(kToken).value();
  EXPECT_EQ(std::filesystem::status(key).permissions(), perms::owner_read | perms::owner_write);

  // The same port goes on after its key file is overwritten: new values must survive a round trip,
  // while the one protected under the earlier key is lost.
  std::ofstream(key) << "cut short";
  EXPECT_EQ(secrets->Unprotect(secrets->Protect(kToken).value()), kToken);
  EXPECT_EQ(secrets->Unprotect(stored), std::nullopt);
  // A path below a regular file cannot become a folder, so no key can be kept there.
  EXPECT_EQ(MakeSecretsPort(key / "not-a-folder")->Protect(kToken), std::nullopt);
}
#endif

}  // namespace
}  // namespace baize
