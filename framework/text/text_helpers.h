// Small text, number and digest helpers shared by the request builders and the
// services' setters and checks. Wide text is utility::string_t of the REST SDK,
// UTF-8 std::string on Linux, spelled std::string here as in text_conversion.h so
// that including this header does not bring in the SDK's macros.
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"

namespace zukr {

// Creates the member on first use and stores the text; null stores the empty text.
bool AssignText(ZUKRText& member, const char* text);
// AssignText, keeping at most the first `limit` bytes.
bool AssignTextLimited(ZUKRText& member, const char* text, unsigned limit);

// True for a null or empty member and for an optional leading sign, digits and at
// most one point ("-", "." and "5." included).
bool IsNumericText(const ZUKRText& text);
// True unless a byte other than '0' stands more than `decimals` places after the
// first point.
bool HasAtMostDecimals(const ZUKRText& text, int decimals);

// Half away from zero at the second decimal; a quotient that falls short of the
// half-way mark only by its own rounding error counts as reaching it (1.005 -> 1.01).
double RoundToCents(double amount);
// RoundToCents with exactly two decimals, a point and no grouping ("1234.50", "-0.00").
std::string FormatAmount(double amount);

// The pieces between delimiters: empty pieces between two delimiters remain, a
// trailing delimiter adds no empty piece, an empty text gives none.
std::vector<std::string> SplitText(const std::string& text, char delimiter);
// The text after the last "/" or "\", the whole path when it has neither.
std::string FileNameOfPath(const std::string& path);
// A new random (version 4) GUID as 32 lower-case hexadecimal digits; empty when no
// random bytes can be had.
std::string NewGuidHex();

// Form encoding of 8-bit ANSI text as UTF-8: letters and digits stay, a blank is
// "+", every other byte "%XX". Fills `out` and returns its text.
const char* UrlFormEncode(std::string& out, const char* text);
// The 32-byte SHA-256 digest of the bytes; false with `out` empty on failure.
bool ComputeSha256(std::vector<unsigned char>& out, const std::string& data);

}  // namespace zukr
