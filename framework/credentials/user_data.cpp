#include <mutex>

#include "ZUKRUsesUserData.h"
#include "framework/credentials/password_store.h"
#include "framework/text/empty_text.h"
#include "framework/text/error_codes.h"

namespace {

bool UnprotectsToPassword(const std::string& blob) {
  std::string password = zukr::UnprotectPassword(blob);
  const bool usable = !password.empty();
  zukr::WipeSecret(password);
  return usable;
}

}  // namespace

// ---- ZUKRUsesUserData ----------------------------------------------------

ZUKRUsesUserData::ZUKRUsesUserData() = default;
ZUKRUsesUserData::ZUKRUsesUserData(const ZUKRUsesUserData& other) = default;
ZUKRUsesUserData& ZUKRUsesUserData::operator=(const ZUKRUsesUserData& other) = default;
ZUKRUsesUserData::~ZUKRUsesUserData() = default;

bool ZUKRUsesUserData::SetUsername(const char* name) { return _AssignMember(username, name); }

bool ZUKRUsesUserData::SetPassword(const char* password, bool remember) {
  if (zukr::IsEmptyText(username)) return false;
  try {
    if (password && *password) return zukr::_SetPassword(*username, password, remember);
    zukr::RemoveStoredPassword(*username);
    return true;
  } catch (...) {
    return false;
  }
}

bool ZUKRUsesUserData::RemovePassword() {
  if (zukr::IsEmptyText(username)) return false;
  try {
    zukr::RemoveStoredPassword(*username);
    return true;
  } catch (...) {
    return false;
  }
}

bool ZUKRUsesUserData::_UsesToken() { return false; }

int ZUKRUsesUserData::_PreCall() {
  if (zukr::IsEmptyText(username)) return zukr::kUsernameMissing;

  std::string blob;
  bool cached = false;
  {
    std::lock_guard<std::mutex> lock(zukr::passwordCacheMutex);
    if (const zukr::PasswordCacheEntry* entry = zukr::FindCachedPassword(*username)) {
      blob = entry->blob;
      cached = true;
    }
  }

  if (cached) {
    // A cached password that no longer unprotects leaves the last good one in place.
    if (!UnprotectsToPassword(blob)) return zukr::kPasswordMissing;
    protectedPassword.emplace() = std::move(blob);
  } else {
    // What the store holds is taken as it is, and stays out of the cache.
    if (!zukr::ReadStoredPassword(*username, blob)) return zukr::kPasswordMissing;
    protectedPassword.emplace() = std::move(blob);
    if (!UnprotectsToPassword(*protectedPassword)) return zukr::kPasswordMissing;
  }
  return ZUKRestBase::_PreCall();
}

int ZUKRUsesUserData::_HandleErrors(int error) {
  if (error == zukr::kLoginFailed) {
    if (!zukr::IsEmptyText(username)) zukr::RemoveStoredPassword(*username);
    return zukr::kLoginFailed;
  }
  return ZUKRestBase::_HandleErrors(error);
}

// ---- ZUKRUsesCredentials -------------------------------------------------

ZUKRUsesCredentials::ZUKRUsesCredentials() = default;
ZUKRUsesCredentials::ZUKRUsesCredentials(const ZUKRUsesCredentials& other) = default;
ZUKRUsesCredentials& ZUKRUsesCredentials::operator=(const ZUKRUsesCredentials& other) = default;
ZUKRUsesCredentials::~ZUKRUsesCredentials() = default;

bool ZUKRUsesCredentials::SetCustomerId(const char* id) { return _AssignMember(customerId, id); }

int ZUKRUsesCredentials::_PreCall() {
  if (zukr::IsEmptyText(customerId)) return zukr::kCustomerIdMissing;
  return ZUKRUsesUserData::_PreCall();
}
