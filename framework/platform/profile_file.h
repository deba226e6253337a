// The INI ("profile") file: sections in brackets, one key=value per line, 8-bit text.
//
// Reading: section and key names compare without regard to ASCII case, trimmed of
// blanks and tabs; the first section and the first key of a name win; keys before the
// first header belong to the nameless section ""; lines whose first non-blank
// character is ";" are comments; a value is trimmed and loses one pair of matching
// quotes. Writing keeps every byte of the file it does not change and replaces the
// file through a temporary file and a rename, under a lock on "<path>.lock" that is
// held from the read to the rename, so that writers in other threads and processes
// never lose each other's keys and no reader ever sees a half-written file.
//
// Null section, key, default and value arguments read as empty text.
#pragma once

#include <string>

namespace zukr::platform {

// Copies the value (or the default when the file, section or key is missing) into the
// buffer, cut to size - 1 bytes and ended by a zero. Returns the number of bytes
// copied, the zero not counted; 0 and the buffer untouched when buffer is null or
// size is 0.
unsigned long ProfileGetString(const char* section, const char* key, const char* defaultValue, char* buffer,
                               unsigned long size, const char* path);

// As if read into a buffer of bufferSize bytes: at most bufferSize - 1 bytes.
std::string ProfileGetString(const std::string& section, const std::string& key, const std::string& defaultValue,
                             const std::string& path, unsigned long bufferSize);

// An optional sign, then decimal digits or "0x" and hex digits, up to the first other
// character (0 when no digit comes); the default only when the key is missing or its
// value is empty. Values past the int range wrap modulo 2^32.
int ProfileGetInt(const char* section, const char* key, int defaultValue, const char* path);

// Sets the key, creating the file and the section when they are missing. False when
// the file cannot be read or replaced (missing folder and the like), or when a name
// or the value would change the file's structure (a line break anywhere, "=" in the
// key, a key beginning with ";" or "["); the file then stays as it was.
bool ProfileWriteString(const char* section, const char* key, const char* value, const char* path);

}  // namespace zukr::platform
