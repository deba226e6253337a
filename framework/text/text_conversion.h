// Conversions between the library's text kinds.
//
// 8-bit text: bytes in the ANSI code page (Windows-1252) - every text on the exported interface.
// Wide text: utility::string_t of the REST SDK, which is UTF-8 std::string on Linux.
// Host wide text: const wchar_t* (UTF-32 on Linux) taken by a few exported overloads.
#pragma once

#include <string>

#include "ZUKRBase.h"

namespace zukr {

constexpr unsigned kCodePageAnsi = 0;
constexpr unsigned kCodePageWindows1252 = 1252;
constexpr unsigned kCodePageUtf8 = 65001;

// Wide text to 8-bit text in the code page (0 and 1252: Windows-1252, 65001: UTF-8).
// Throws std::range_error for text that cannot be converted (invalid UTF-8, the
// platform's error 1113), std::system_error for an unknown code page.
std::string WideToMultiByte(const std::string& wide, unsigned codePage);
// 8-bit ANSI text to wide text; throws like WideToMultiByte.
std::string MultiByteToWide(const std::string& ansi);

// The catching forms: empty text on any failure.
std::string WideToAnsi(const std::string& wide);
std::string WideToUtf8(const std::string& wide);
std::string AnsiToWide(const std::string& ansi);
std::string AnsiToWide(const char* ansi);  // null reads as empty

std::string ToWideString(const ZUKRString& text);
std::string ToWideString(const ZUKRText& text);  // null member reads as empty
void AssignFromWide(ZUKRString& target, const std::string& wide);

// Host wide text (UTF-32 wchar_t) to and from library wide text; null reads as empty.
// A value that is no character (a surrogate, above U+10FFFF) becomes U+FFFD;
// invalid UTF-8 gives empty text, as the catching forms do.
std::string WcharToWide(const wchar_t* text);
std::wstring WideToWchar(const std::string& wide);

}  // namespace zukr
