// Files private to the current user: the folder that stands in for the user's
// registry key, and the small whole-file reads and writes kept in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/platform/file_primitives.h"

namespace zukr::platform {

// ${XDG_CONFIG_HOME:-$HOME/.config}/Korvana Brimlo/ZUComm, read from the
// environment on every call. A relative XDG_CONFIG_HOME is ignored, as the XDG
// base-directory rules ask; "" when no absolute folder can be made out.
std::string UserConfigFolder();

// Makes every missing folder of the chain with mode 0700; folders that already
// exist keep their mode. True when the folder exists afterwards.
bool EnsureFolderChain(const std::string& folder);

// ReadWholeFile and WriteTempFile: framework/platform/file_primitives.h.

// The files keep their numbers as unsigned 32-bit little-endian fields.
void AppendU32(std::string& out, std::uint32_t value);
// The field at pos; the caller has checked that four bytes are there.
std::uint32_t ReadU32(const std::string& in, std::size_t pos);

}  // namespace zukr::platform
