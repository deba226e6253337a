// Writing a file so that it is never left half-written: the bytes go into a new file beside
// the target, which then replaces it.
#pragma once

#include <string>

namespace zukr {
namespace factoring {

// The target holds exactly the bytes afterwards, or, on any failure (folder missing, no room,
// a file-size limit), stays as it was. Keeps the mode of the file it replaces.
bool WriteFileReplacing(const std::string& path, const std::string& bytes);

// A new empty file with a unique name that begins with prefix, in the system's folder for
// temporary files; its full path, or "" when it cannot be made.
std::string NewTemporaryFile(const char* prefix);

}  // namespace factoring
}  // namespace zukr
