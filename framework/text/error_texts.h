// Messages for the library's error codes, in Swedish and Norwegian, as 8-bit
// Windows-1252 text (what ZUKRestBase::GetErrorText hands to the host).
#pragma once

// The maker's web address and support phone number that some messages name.
// One pair per language; the values are chosen when the library is built
// (-DZUKR_WEB_ADDRESS_SV="..." and so on) and must be Windows-1252 bytes.
#ifndef ZUKR_WEB_ADDRESS_SV
#define ZUKR_WEB_ADDRESS_SV "www.example.se"
#endif
#ifndef ZUKR_SUPPORT_PHONE_SV
#define ZUKR_SUPPORT_PHONE_SV "000-000 00 00"
#endif
#ifndef ZUKR_WEB_ADDRESS_NO
#define ZUKR_WEB_ADDRESS_NO "www.example.no"
#endif
#ifndef ZUKR_SUPPORT_PHONE_NO
#define ZUKR_SUPPORT_PHONE_NO "00 00 00 00"
#endif

#include <cstddef>

namespace zukr {

// Windows language ids that select a table; every other id gets an English notice.
constexpr unsigned short kLanguageSwedish = 1053;
constexpr unsigned short kLanguageNorwegian = 1044;

// Size of the per-thread buffer GetErrorText returns, terminating zero included.
constexpr int kErrorTextBufferSize = 1024;

// One code's texts in both languages.
struct ErrorTextRow {
  int code;
  const char* swedish;
  const char* norwegian;
};

// The rows of every code that has texts of its own.
const ErrorTextRow* ErrorTextRows(std::size_t& count);

// A language's column of the rows and the texts for codes without a row.
struct ErrorTextLanguage {
  const char* ErrorTextRow::*text;
  const char* unknownServerError;   // 100 to 199
  const char* serverNotResponding;  // 200 to 299 and 500 to 599
  const char* communicationFailed;  // 400 to 499
  const char* unknownErrorFormat;   // every other code; one "%d" for the code
};

extern const ErrorTextLanguage kSwedishErrorTexts;
extern const ErrorTextLanguage kNorwegianErrorTexts;

}  // namespace zukr
