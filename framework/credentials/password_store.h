// The remembered passwords: a process-wide cache of protected passwords and the per-user store.
//
// A protected password (a blob) is the current user's data protection over the
// password's 8-bit bytes and one zero byte, made with the description and the
// entropy below. Only blobs are kept, in the cache and in the store; the clear
// text exists only while a request is built, and is wiped afterwards.
//
// Wide text is utility::string_t of the REST SDK, UTF-8 std::string on Linux,
// spelled std::string here as in text_conversion.h so that including this header
// does not bring in the SDK's macros.
#pragma once

#include <list>
#include <mutex>
#include <string>

// Build-time settings of the data protection. Stored passwords can only be read
// back by a build with the same values.
#ifndef ZUKR_PASSWORD_DESCRIPTION
#define ZUKR_PASSWORD_DESCRIPTION "Korvana"
#endif
#ifndef ZUKR_PASSWORD_ENTROPY
#define ZUKR_PASSWORD_ENTROPY "Hmqtz"
#endif

namespace zukr {

// The description (UTF-8) and the entropy bytes (no terminator) of every blob.
const std::string& PasswordDescription();
const std::string& PasswordEntropy();

struct PasswordCacheEntry {
  std::string username;  // compared byte for byte: letter case counts
  std::string blob;      // the protected password
};

// In the order the entries were made; guarded by passwordCacheMutex.
using PasswordCache = std::list<PasswordCacheEntry>;
extern PasswordCache passwordCache;
extern std::mutex passwordCacheMutex;

// The entry of that user name, or null. Only while passwordCacheMutex is held.
PasswordCacheEntry* FindCachedPassword(const std::string& username);

// Protects the password and keeps it in the cache; with remember also in the user store
// (else the stored value is deleted). False when it could not be protected, and when it
// was to be remembered but the store is damaged or cannot be read.
bool _SetPassword(const std::string& username, const char* password, bool remember);
// Takes the user's password out of the store and the cache.
void RemoveStoredPassword(const std::string& username);
// The user's value in the store into blob. False when there is none that can be
// read, when it is empty, or when it is longer than the store's read limit.
bool ReadStoredPassword(const std::string& username, std::string& blob);

// The clear password of a protected blob; "" on any failure. Wipe it after use.
std::string UnprotectPassword(const std::string& blob);

// Overwrites the text's bytes before it is emptied, so that no clear password
// stays behind in freed memory.
void WipeSecret(std::string& text);

// Wipes a text when the scope ends, however it ends.
class ScopedWipe {
 public:
  explicit ScopedWipe(std::string& text) : text_(text) {}
  ~ScopedWipe() { WipeSecret(text_); }
  ScopedWipe(const ScopedWipe&) = delete;
  ScopedWipe& operator=(const ScopedWipe&) = delete;

 private:
  std::string& text_;
};

// The credentials of HTTP Basic authorization for 8-bit (ANSI) user name and
// password: Base64 of the UTF-8 text "user:password", without the scheme name.
// Wide text, as secret as the password.
std::string BasicCredentials(const std::string& username, const std::string& password);

}  // namespace zukr
