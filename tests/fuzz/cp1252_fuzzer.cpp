// The code page conversions both ways on any bytes: as Windows-1252 text, as
// (possibly broken) UTF-8, and as the host's wide characters.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/platform/cp1252.h"
#include "framework/text/text_conversion.h"
#include "fuzz/fuzz_support.h"

using namespace zukr;

namespace {

std::string UpToFirstZero(const std::string& text) { return text.substr(0, text.find('\0')); }

void Cp1252Direction(const std::string& bytes) {
  // Every byte stands for a character, and every such character goes back to its byte.
  const std::string utf8 = platform::Cp1252ToUtf8(bytes);
  ZUKR_FUZZ_CHECK(platform::IsValidUtf8(utf8));
  std::string back;
  ZUKR_FUZZ_CHECK(platform::Utf8ToCp1252(utf8, back));
  ZUKR_FUZZ_CHECK(back == bytes);

  const std::string wide = MultiByteToWide(bytes);
  ZUKR_FUZZ_CHECK(wide == platform::Cp1252ToUtf8(UpToFirstZero(bytes)));
  ZUKR_FUZZ_CHECK(WideToAnsi(wide) == UpToFirstZero(bytes));
  ZUKR_FUZZ_CHECK(AnsiToWide(bytes.c_str()) == AnsiToWide(UpToFirstZero(bytes)));
}

void Utf8Direction(const std::string& text) {
  const bool valid = platform::IsValidUtf8(text);
  std::string ansi = "stale";
  ZUKR_FUZZ_CHECK(platform::Utf8ToCp1252(text, ansi) == valid);
  ZUKR_FUZZ_CHECK(valid || ansi.empty());
  std::u32string codePoints = U"stale";
  ZUKR_FUZZ_CHECK(platform::DecodeUtf8(text, codePoints) == valid);
  if (!valid) {
    ZUKR_FUZZ_CHECK(codePoints.empty());
  } else {
    std::string reencoded;
    std::size_t utf16Units = 0;
    for (char32_t c : codePoints) {
      ZUKR_FUZZ_CHECK(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
      platform::AppendUtf8(reencoded, c);
      utf16Units += c > 0xFFFF ? 2 : 1;
    }
    ZUKR_FUZZ_CHECK(reencoded == text);
    // One byte for each UTF-16 unit: a character outside the plane becomes "??".
    ZUKR_FUZZ_CHECK(ansi.size() == utf16Units);
  }

  // The throwing and the catching forms agree, and neither lets anything else out.
  const std::string wide = UpToFirstZero(text);
  const bool wideValid = platform::IsValidUtf8(wide);
  for (unsigned codePage : {kCodePageAnsi, kCodePageWindows1252, kCodePageUtf8}) {
    try {
      const std::string out = WideToMultiByte(text, codePage);
      ZUKR_FUZZ_CHECK(wideValid);
      if (codePage == kCodePageUtf8) ZUKR_FUZZ_CHECK(out == wide);
    } catch (const std::range_error&) {
      ZUKR_FUZZ_CHECK(!wideValid);
    }
  }
  ZUKR_FUZZ_CHECK(WideToUtf8(text) == (wideValid ? wide : std::string()));

  // Host wide text: valid UTF-8 goes there and back unchanged, up to a zero.
  const std::wstring host = WideToWchar(text);
  ZUKR_FUZZ_CHECK(wideValid || host.empty());
  if (wideValid) ZUKR_FUZZ_CHECK(WcharToWide(host.c_str()) == wide);
}

void CodePointDirection(const std::uint8_t* data, std::size_t size) {
  // Any 32-bit value, character or not, is written as valid UTF-8 and maps to a byte.
  for (std::size_t i = 0; i + 4 <= size; i += 4) {
    const char32_t value = static_cast<char32_t>(data[i]) | static_cast<char32_t>(data[i + 1]) << 8 |
                           static_cast<char32_t>(data[i + 2]) << 16 | static_cast<char32_t>(data[i + 3]) << 24;
    std::string utf8;
    platform::AppendUtf8(utf8, value);
    ZUKR_FUZZ_CHECK(platform::IsValidUtf8(utf8));
    (void)platform::CodePointToCp1252(value);
    const wchar_t host[2] = {static_cast<wchar_t>(value), L'\0'};
    if (value != 0) ZUKR_FUZZ_CHECK(WcharToWide(host) == utf8);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Cp1252Direction(bytes);
  Utf8Direction(bytes);
  CodePointDirection(data, size);
  return 0;
}
