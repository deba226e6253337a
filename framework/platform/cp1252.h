// Windows-1252, the fixed ANSI code page of the library's 8-bit text, and the
// UTF-8 it is converted to and from.
#pragma once

#include <string>
#include <string_view>

namespace zukr {
namespace platform {

// The platform's error number for a character that has no mapping, which is
// what an encoder reports for text that is not valid UTF-8.
constexpr unsigned kErrorNoUnicodeTranslation = 1113;

// The character every Windows-1252 byte stands for; every byte has one.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte for a character: its own byte, the base letter of a Latin
// letter with a diacritic that the code page lacks, or '?'.
unsigned char CodePointToCp1252(char32_t codePoint);

// Windows-1252 bytes as UTF-8. Zero bytes are converted like any other byte.
std::string Cp1252ToUtf8(std::string_view bytes);
// UTF-8 as Windows-1252 bytes; a character outside the Basic Multilingual Plane
// gives one '?' for each of its two UTF-16 units. False, with `out` empty, when
// the text is not valid UTF-8 (kErrorNoUnicodeTranslation).
bool Utf8ToCp1252(std::string_view utf8, std::string& out);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// False, with `out` empty, when the text is not valid UTF-8.
bool DecodeUtf8(std::string_view text, std::u32string& out);
// Appends a character; a surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
}  // namespace zukr
