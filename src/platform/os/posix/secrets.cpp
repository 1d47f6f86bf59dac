/*
 * Seals short secrets with libsodium under a random key kept in a file, and opens them again.
 * Protect reads the key, or creates it on first use, and turns nonce and box into text; Unprotect
 * undoes those steps but creates no key. The key is read from the file at every call, so the
 * object holds only a path. Each failure comes back as an empty optional.
 */
#include "platform/os/secrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <utility>
#include <vector>

namespace baize {
namespace {

using Bytes = std::vector<unsigned char>;
using SecretKey = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a secret of 10 bytes is sealed into 50.
constexpr std::size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

std::optional<SecretKey> ReadKey(const std::filesystem::path& file) {
  SecretKey key;
  if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(key.data()), key.size())) return std::nullopt;
  return key;
}

// The file is private from its first moment, and takes its name only once it is whole.
std::optional<SecretKey> CreateKey(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The draft lies in the key's own folder because rename replaces a file in one step only within
  // a file system.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return std::nullopt;

  SecretKey key;
  crypto_secretbox_keygen(key.data());
  const bool written = write(descriptor, key.data(), key.size()) == std::ssize(key) && fsync(descriptor) == 0;
  close(descriptor);
  if (written && rename(draft.c_str(), file.c_str()) == 0) return key;
  unlink(draft.c_str());
  return std::nullopt;
}

// A stored secret is the nonce and then the sealed box, in Base64.
class SodiumSecrets : public SecretsPort {
 public:
  explicit SodiumSecrets(std::filesystem::path key_file) : key_file_(std::move(key_file)) {}

  std::optional<std::string> Protect(std::string_view secret) override {
    if (sodium_init() < 0) return std::nullopt;
    std::optional<SecretKey> key = ReadKey(key_file_);
    // A key file that is too short counts as missing: a new key replaces it, and what was sealed
    // under another key no longer opens.
    if (!key) key = CreateKey(key_file_);
    if (!key) return std::nullopt;

    Bytes sealed(kOverheadBytes + secret.size());
    randombytes_buf(sealed.data(), kNonceBytes);
    crypto_secretbox_easy(&sealed[kNonceBytes], reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                          sealed.data(), key->data());
    // The length includes the terminator, at which the returned string ends.
    std::vector<char> text(sodium_base64_encoded_len(sealed.size(), kBase64));
    return sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kBase64);
  }

  std::optional<std::string> Unprotect(std::string_view stored) override {
    const std::optional<SecretKey> key = ReadKey(key_file_);
    if (sodium_init() < 0 || !key || stored.empty()) return std::nullopt;

    // Decoding shortens the text, so its own length is room enough.
    Bytes sealed(stored.size());
    std::size_t size = 0;
    const int undecodable =
        sodium_base642bin(sealed.data(), sealed.size(), stored.data(), stored.size(), nullptr, &size, nullptr, kBase64);
    // The check keeps the subtractions below from wrapping round; exactly the overhead is an empty
    // secret.
    if (undecodable || size < kOverheadBytes) return std::nullopt;

    std::string secret(size - kOverheadBytes, '\0');
    const int forged = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), &sealed[kNonceBytes],
                                                  size - kNonceBytes, sealed.data(), key->data());
    if (forged) return std::nullopt;
    return secret;
  }

 private:
  std::filesystem::path key_file_;
};

}  // namespace

std::unique_ptr<SecretsPort> MakeSecretsPort(const std::filesystem::path& key_folder) {
  return std::make_unique<SodiumSecrets>(key_folder / "secret.key");
}

}  // namespace baize
