// Data protection for the current user, in place of CryptProtectData and
// CryptUnprotectData.
//
// A blob is AES-256-GCM under a random 256-bit key of the current user, kept in
// a file of mode 0600 in UserConfigFolder() (user_files.h) and made on first
// protection. The description and the entropy are authenticated with the
// blob, so another user's key, another key, other entropy or any changed byte
// fails to unprotect. A key file that cannot be read or is not in the expected
// form makes both calls fail; it is never replaced.
#pragma once

#include <string>

namespace zukr::platform {

// blob receives the protected form of plain; false (blob empty) on failure.
bool ProtectData(const std::string& plain, const std::string& descriptionUtf8, const std::string& entropy,
                 std::string& blob);

// plain receives the protected bytes, description (when given) the description
// they were protected with; false (both empty) on failure.
bool UnprotectData(const std::string& blob, const std::string& entropy, std::string& plain,
                   std::string* description = nullptr);

// File name of the key inside the folder.
constexpr const char* kProtectionKeyFileName = "protection.key";

}  // namespace zukr::platform
