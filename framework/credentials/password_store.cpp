#include "framework/credentials/password_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <optional>

#include "framework/platform/data_protection.h"
#include "framework/platform/user_store.h"
#include "framework/settings/log.h"
#include "framework/text/text_conversion.h"

namespace zukr {

PasswordCache passwordCache;
std::mutex passwordCacheMutex;

namespace {

using platform::QueryStatus;
using platform::UserStore;

constexpr const char* kSetPasswordContext = "_SetPassword";
constexpr const char* kRemovePasswordContext = "CGetApiToken::RemovePassword";
// The log file is Windows-1252: 0xF6 is the "ö" of "öppna".
constexpr const char* kCannotOpenKey = "Kunde inte skapa/\xF6ppna registernyckel";
constexpr const char* kCannotWrite = "Kunde inte skriva till registret";
constexpr const char* kCannotDelete = "Kunde inte radera i registret";

// Told apart from a write that merely failed: a store that cannot be read at all
// cannot keep the password, and the caller has to know that.
bool StoreIsUnreadable() {
  std::optional<UserStore> store = UserStore::OpenExisting();
  if (!store) return false;
  std::string ignored;
  return store->QueryValue(std::string(), ignored, 0) == QueryStatus::kDamaged;
}

// False when the store was there to keep the password but cannot be read.
bool RememberInStore(const std::string& username, const std::string& blob) {
  std::optional<UserStore> store = UserStore::OpenForWrite();
  if (!store) {
    WriteLogLine(kCannotOpenKey, kSetPasswordContext);
    return !StoreIsUnreadable();
  }
  if (!store->SetValue(username, blob)) {
    WriteLogLine(kCannotWrite, kSetPasswordContext);
    return !StoreIsUnreadable();
  }
  return true;
}

// A missing value counts as a failed deletion, as it does in the registry.
void DeleteFromStore(const std::string& username, const char* context) {
  std::optional<UserStore> store = UserStore::OpenExisting();
  if (store && !store->DeleteValue(username)) WriteLogLine(kCannotDelete, context);
}

}  // namespace

const std::string& PasswordDescription() {
  static const std::string description(ZUKR_PASSWORD_DESCRIPTION);
  return description;
}

const std::string& PasswordEntropy() {
  // A literal's own length, so that the entropy is exactly its bytes.
  static const std::string entropy(ZUKR_PASSWORD_ENTROPY, sizeof(ZUKR_PASSWORD_ENTROPY) - 1);
  return entropy;
}

PasswordCacheEntry* FindCachedPassword(const std::string& username) {
  for (PasswordCacheEntry& entry : passwordCache) {
    if (entry.username == username) return &entry;
  }
  return nullptr;
}

bool _SetPassword(const std::string& username, const char* password, bool remember) {
  const std::size_t length = password ? std::strlen(password) : 0;
  std::string plain;
  ScopedWipe wipePlain(plain);
  // Reserved up front: a growing string would leave copies of the password in freed memory.
  plain.reserve(length + 1);
  plain.append(password ? password : "", length);
  plain.push_back('\0');
  std::string blob;
  if (!platform::ProtectData(plain, PasswordDescription(), PasswordEntropy(), blob)) return false;
  WipeSecret(plain);

  bool kept = true;
  if (remember) {
    kept = RememberInStore(username, blob);
  } else {
    DeleteFromStore(username, kSetPasswordContext);
  }

  std::lock_guard<std::mutex> lock(passwordCacheMutex);
  if (PasswordCacheEntry* entry = FindCachedPassword(username)) {
    entry->blob = blob;
  } else {
    passwordCache.push_back(PasswordCacheEntry{username, blob});
  }
  return kept;
}

void RemoveStoredPassword(const std::string& username) {
  std::lock_guard<std::mutex> lock(passwordCacheMutex);
  DeleteFromStore(username, kRemovePasswordContext);
  for (auto it = passwordCache.begin(); it != passwordCache.end(); ++it) {
    if (it->username == username) {
      passwordCache.erase(it);
      break;
    }
  }
}

bool ReadStoredPassword(const std::string& username, std::string& blob) {
  blob.clear();
  std::optional<UserStore> store = UserStore::OpenExisting();
  if (!store) return false;
  if (store->QueryValue(username, blob, platform::kDefaultQueryLimit) != QueryStatus::kOk || blob.empty()) {
    blob.clear();
    return false;
  }
  return true;
}

std::string UnprotectPassword(const std::string& blob) {
  std::string plain;
  ScopedWipe wipePlain(plain);
  if (!platform::UnprotectData(blob, PasswordEntropy(), plain)) return std::string();
  const std::size_t end = plain.find('\0');
  return plain.substr(0, end == std::string::npos ? plain.size() : end);
}

void WipeSecret(std::string& text) {
  if (!text.empty()) OPENSSL_cleanse(&text[0], text.size());
  text.clear();
}

std::string BasicCredentials(const std::string& username, const std::string& password) {
  std::string wideUser = AnsiToWide(username);
  std::string widePassword = AnsiToWide(password);
  ScopedWipe wipeWidePassword(widePassword);
  std::string joined;
  ScopedWipe wipeJoined(joined);
  joined.reserve(wideUser.size() + 1 + widePassword.size());
  joined.append(wideUser).append(1, ':').append(widePassword);
  std::string utf8 = WideToUtf8(joined);
  ScopedWipe wipeUtf8(utf8);

  // EVP_EncodeBlock ends its output with a zero byte of its own.
  std::string encoded(4 * ((utf8.size() + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&encoded[0]),
                      reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  encoded.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return encoded;
}

}  // namespace zukr
