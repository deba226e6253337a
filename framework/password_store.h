// The remembered passwords: a process-wide cache of protected passwords and the per-user store.
#pragma once

#include <string>

namespace zukr {

// Protects the password and keeps it in the cache; with remember also in the user store
// (else the stored value is deleted). False when it could not be protected.
bool _SetPassword(const std::string& username, const char* password, bool remember);
void RemoveStoredPassword(const std::string& username);
// The clear password of a protected blob; "" on any failure. Wipe it after use.
std::string UnprotectPassword(const std::string& blob);

}  // namespace zukr
