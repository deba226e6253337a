// The current user's store of binary values, in place of the registry key
// "SOFTWARE\Korvana Brimlo\ZUComm" under the current user.
//
// One file in UserConfigFolder() (user_files.h): folder mode 0700, file mode
// 0600. Value names compare without regard to letter case, as registry value
// names do: the names are 8-bit Windows-1252 text, and the letters of that code
// page fold to their capitals (a-z, à-þ but ÷, š, œ, ž, ÿ);
// other bytes, ß and µ included, compare as they are. A value keeps the
// spelling of the name it was first stored under.
//
// Every change rewrites the file through a temporary file in the same folder
// that is renamed over it, under an advisory lock on a companion lock file and
// a process-wide mutex, so a crash never leaves half a file and two writers,
// threads or processes, never lose each other's values. Reads take no lock: a
// rename shows them either the old file or the new one.
//
// A store file that cannot be read or is not in the expected form is never
// replaced: reads report kDamaged and every change fails, so the values of the
// other users in it stay where they are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace zukr::platform {

enum class QueryStatus {
  kOk,        // data holds the value (possibly empty)
  kMissing,   // no value of that name, or no store any more
  kTooLarge,  // the value is longer than the caller's limit; data is empty
  kDamaged,   // the store cannot be read or is not in the expected form
};

// Registry values are read into a buffer of this size.
constexpr std::size_t kDefaultQueryLimit = 1024;

// An opened store: what an open registry key handle stands for. It holds only
// the folder that was in force when it was opened; every call reads the file.
class UserStore {
 public:
  // Creates the folder chain and an empty store when there is none, as creating
  // a registry key does. Fails when the folder cannot be made out or made, or
  // when the store there cannot be read or is damaged.
  static std::optional<UserStore> OpenForWrite();
  // Opens the store only when its file exists, as opening a registry key does.
  static std::optional<UserStore> OpenExisting();

  // Stores data under name, replacing a value whose name differs only in case.
  bool SetValue(const std::string& name, const std::string& data) const;
  // False when there is no such value, as well as on failure.
  bool DeleteValue(const std::string& name) const;
  QueryStatus QueryValue(const std::string& name, std::string& data, std::size_t maxBytes = kDefaultQueryLimit) const;

  const std::string& folder() const { return folder_; }

 private:
  explicit UserStore(std::string folder) : folder_(std::move(folder)) {}
  std::string folder_;
};

// File names inside the folder.
constexpr const char* kUserStoreFileName = "values.dat";
constexpr const char* kUserStoreLockFileName = "values.lock";

}  // namespace zukr::platform
