#include "framework/text/text_conversion.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

#include "framework/platform/cp1252.h"

static_assert(sizeof(wchar_t) == 4, "host wide text is UTF-32");

namespace zukr {
namespace {

constexpr int kErrorInvalidParameter = 87;

// Error numbers of the platform whose conversion functions these stand in for.
class ConversionErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "code page conversion"; }
  std::string message(int code) const override {
    switch (code) {
      case kErrorInvalidParameter:
        return "The parameter is incorrect.";
      case static_cast<int>(platform::kErrorNoUnicodeTranslation):
        return "No mapping for the Unicode character exists in the target multi-byte code page.";
      default:
        return "Code page conversion error " + std::to_string(code);
    }
  }
};

const std::error_category& ConversionCategory() {
  static const ConversionErrorCategory category;
  return category;
}

[[noreturn]] void ThrowNoMapping() {
  throw std::range_error(ConversionCategory().message(static_cast<int>(platform::kErrorNoUnicodeTranslation)));
}

// A zero inside a text ends it, as it ends a zero-terminated buffer.
std::string_view UpToFirstZero(const std::string& text) {
  const std::size_t end = text.find('\0');
  return std::string_view(text.data(), end == std::string::npos ? text.size() : end);
}

}  // namespace

std::string WideToMultiByte(const std::string& wide, unsigned codePage) {
  const std::string_view text = UpToFirstZero(wide);
  if (text.empty()) return std::string();
  switch (codePage) {
    case kCodePageAnsi:
    case kCodePageWindows1252: {
      std::string out;
      if (!platform::Utf8ToCp1252(text, out)) ThrowNoMapping();
      return out;
    }
    case kCodePageUtf8:
      if (!platform::IsValidUtf8(text)) ThrowNoMapping();
      return std::string(text);
    default:
      throw std::system_error(kErrorInvalidParameter, ConversionCategory(), "code page " + std::to_string(codePage));
  }
}

std::string MultiByteToWide(const std::string& ansi) { return platform::Cp1252ToUtf8(UpToFirstZero(ansi)); }

std::string WideToAnsi(const std::string& wide) {
  try {
    return WideToMultiByte(wide, kCodePageAnsi);
  } catch (...) {
    return std::string();
  }
}

std::string WideToUtf8(const std::string& wide) {
  try {
    return WideToMultiByte(wide, kCodePageUtf8);
  } catch (...) {
    return std::string();
  }
}

std::string AnsiToWide(const std::string& ansi) {
  try {
    return MultiByteToWide(ansi);
  } catch (...) {
    return std::string();
  }
}

std::string AnsiToWide(const char* ansi) { return ansi ? AnsiToWide(std::string(ansi)) : std::string(); }

std::string ToWideString(const ZUKRString& text) { return AnsiToWide(text); }

std::string ToWideString(const ZUKRText& text) { return text ? AnsiToWide(*text) : std::string(); }

// Converted straight into the target, so that a getter's text reuses the buffer of the
// one before it; what it holds afterwards is what WideToAnsi gives.
void AssignFromWide(ZUKRString& target, const std::string& wide) {
  if (&target == &wide) {
    target = WideToAnsi(wide);
    return;
  }
  try {
    if (!platform::Utf8ToCp1252(UpToFirstZero(wide), target)) target.clear();
  } catch (...) {
    target.clear();
  }
}

std::string WcharToWide(const wchar_t* text) {
  std::string out;
  if (!text) return out;
  for (; *text != L'\0'; ++text) platform::AppendUtf8(out, static_cast<char32_t>(*text));
  return out;
}

std::wstring WideToWchar(const std::string& wide) {
  std::u32string codePoints;
  if (!platform::DecodeUtf8(UpToFirstZero(wide), codePoints)) return std::wstring();
  return std::wstring(codePoints.begin(), codePoints.end());
}

}  // namespace zukr
