/*
 * Seals secrets with the Windows data protection calls and stores them as Base64 text. Protect
 * encrypts and then encodes; Unprotect decodes and then decrypts, and a failure at either step
 * gives an empty optional. Both take the system's result through TakeBlob, which copies, wipes and
 * frees it.
 */
#include "platform/os/secrets.h"

#include <windows.h>

#include <wincrypt.h>

namespace baize {
namespace {

DWORD SizeOf(std::string_view bytes) { return static_cast<DWORD>(bytes.size()); }

// The system only reads through it.
DATA_BLOB BlobOf(std::string_view bytes) {
  return {SizeOf(bytes), reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
}

// Takes over a buffer that the system allocated, so it may be called only once for each blob. The
// copy has to come before the wipe.
std::string TakeBlob(const DATA_BLOB& blob) {
  std::string bytes(reinterpret_cast<const char*>(blob.pbData), blob.cbData);
  SecureZeroMemory(blob.pbData, blob.cbData);
  LocalFree(blob.pbData);
  return bytes;
}

std::optional<std::string> ToBase64(std::string_view bytes) {
  constexpr DWORD kFormat = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
  // Base64 takes 4 characters for every 3 bytes begun, and a terminator: 10 bytes need 17, and get
  // 28.
  std::string text(2 * bytes.size() + 8, '\0');
  DWORD size = SizeOf(text);
  if (!CryptBinaryToStringA(BlobOf(bytes).pbData, SizeOf(bytes), kFormat, text.data(), &size)) return std::nullopt;
  // On success the size no longer counts the terminator.
  return text.substr(0, size);
}

std::optional<std::string> FromBase64(std::string_view text) {
  // A length of zero would make the system look for a terminator.
  if (text.empty()) return std::nullopt;
  std::string bytes(text.size(), '\0');
  DWORD size = SizeOf(bytes);
  BYTE* target = reinterpret_cast<BYTE*>(bytes.data());
  if (!CryptStringToBinaryA(text.data(), SizeOf(text), CRYPT_STRING_BASE64, target, &size, nullptr, nullptr)) {
    return std::nullopt;
  }
  return bytes.substr(0, size);
}

// Windows encrypts under a key that belongs to the user's account.
class AccountSecrets : public SecretsPort {
 public:
  std::optional<std::string> Protect(std::string_view secret) override {
    DATA_BLOB plain = BlobOf(secret);
    DATA_BLOB sealed{};
    // With prompts forbidden, the call fails where it would otherwise have to ask the user.
    if (!CryptProtectData(&plain, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &sealed)) {
      return std::nullopt;
    }
    return ToBase64(TakeBlob(sealed));
  }

  std::optional<std::string> Unprotect(std::string_view stored) override {
    const std::optional<std::string> bytes = FromBase64(stored);
    if (!bytes) return std::nullopt;
    DATA_BLOB sealed = BlobOf(*bytes);
    DATA_BLOB plain{};
    if (!CryptUnprotectData(&sealed, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &plain)) {
      return std::nullopt;
    }
    return TakeBlob(plain);
  }
};

}  // namespace

// The folder goes unused, as no key file is kept here.
std::unique_ptr<SecretsPort> MakeSecretsPort(const std::filesystem::path&) {
  return std::make_unique<AccountSecrets>();
}

}  // namespace baize
