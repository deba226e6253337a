// The file steps that every module writing files shares: one whole-file read, one
// write-to-a-temporary-then-rename (for bytes in memory, and for a file written as its
// bytes arrive), the process's umask and a lock file that keeps threads and processes apart.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

namespace zukr::platform {

enum class FileReadResult { kOk, kMissing, kFailed };

// The whole regular file. kFailed for anything but a regular file, a read error, or more
// than maxBytes (also when the file grows past the size seen while it is read); errno tells
// why then (EISDIR for a folder, EINVAL for another kind of file, EFBIG for too many bytes).
FileReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& bytes);
inline FileReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
  return ReadWholeFile(path, std::numeric_limits<std::size_t>::max() - 1, bytes);
}

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOf(const std::string& path);

// Creates a new empty file in folder whose name is namePrefix
// followed by six random characters, open for writing (close-on-exec) with mode 0600; -1 when
// it cannot be made. Its path goes to path. For a file that is written as its bytes arrive.
int OpenTempFile(const std::string& folder, const std::string& namePrefix, std::string& path);

// A new empty file named namePrefix plus six random characters in the system's folder for
// temporary files; its path, or "" when it cannot be made or that folder's path is longer
// than maxFolderLength.
std::string NewSystemTempFile(const std::string& namePrefix,
                              std::size_t maxFolderLength = std::numeric_limits<std::size_t>::max());

// The mode a file written in place of the one at path gets: that file's own mode, or for a
// new file 0666 under the process's umask (umaskFallback where it cannot be read).
mode_t ReplacementMode(const std::string& path, mode_t umaskFallback);

// Writes bytes to a new file in folder, with mode and (where allowed) the owner and group of
// `owner`, flushed to disk, so that it can be renamed or linked into place whole. Returns its
// path, "" on failure (nothing is left behind then).
std::string WriteTempFile(const std::string& folder, std::string_view bytes, mode_t mode = 0600,
                          const struct stat* owner = nullptr);

// Replaces (or creates) the file at path with bytes through a temporary file in its folder and
// a rename, so that readers see either the old or the new whole file. syncFolder: the folder's
// entry is flushed as well.
bool ReplaceFileWith(const std::string& path, std::string_view bytes, mode_t mode, const struct stat* owner = nullptr,
                     bool syncFolder = false);

// A file written as its bytes arrive, under a temporary name in the folder of the file it is
// to become, and given that file's name only once it is whole: nobody ever sees a part of it
// under that name. A temporary that was not published is removed when the object goes.
//
//   StreamingFile file;
//   if (!file.Open(target, mode)) ...;
//   while (...) if (!file.Write(piece, size)) ...;
//   if (!file.Publish(StreamingFile::Naming::kReplace)) ...;
class StreamingFile {
 public:
  enum class Naming {
    kReplace,  // renamed over whatever has the target's name
    kOnlyNew,  // only when nothing has the target's name yet; what has it stays untouched
  };

  StreamingFile() = default;
  ~StreamingFile() { Discard(); }
  StreamingFile(const StreamingFile&) = delete;
  StreamingFile& operator=(const StreamingFile&) = delete;

  // Makes the temporary beside target ("." + target's name + ".download-" + six random
  // characters, within NAME_MAX whatever the target's name) with mode, open for writing.
  // False, errno telling why, when it cannot be made.
  bool Open(const std::string& target, mode_t mode);
  bool IsOpen() const { return fd_ >= 0; }

  // All of the bytes, after those written before. False (errno) when a write fails.
  bool Write(const void* data, std::size_t size);
  // Closes the file; nothing more can be written. False (errno) when the file is not open or
  // the close fails: the temporary is removed then.
  bool Close();
  // Closes the file (as Close) when it is still open, then gives it the target's name. False
  // (errno, EEXIST for kOnlyNew when the name is taken) when that fails; the temporary is
  // removed then, and nothing but the temporary is ever removed.
  bool Publish(Naming how);
  // Closes and removes the temporary unless it was published.
  void Discard();

 private:
  std::string target_;
  std::string path_;
  int fd_ = -1;
};

// The process's umask, read without changing it: setting it to find it out would race with
// every other thread that creates a file meanwhile. fallback where it cannot be read.
mode_t ProcessUmask(mode_t fallback);

// The exclusive right to a resource, held through flock() on a lock file beside it (other
// processes) and a mutex per lock file (the threads of this one, since file locks are not
// reliably exclusive between threads on every file system). A lock file removed or replaced
// while the lock was awaited locks nobody else out: the lock is then taken on the new one.
class FileLock {
 public:
  FileLock() = default;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() { Release(); }

  // Creates the lock file with mode (under the umask) when it is missing. False when it
  // cannot be opened or locked.
  bool Acquire(const std::string& lockPath, mode_t mode);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
  std::unique_lock<std::mutex> thread_;
};

}  // namespace zukr::platform
