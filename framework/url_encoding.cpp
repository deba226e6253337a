#include "framework/url_encoding.h"

namespace zukr {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string PercentEncode(const std::string& value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (unsigned char c : value) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

// Both keep only the unreserved characters: the strictest form is right for both places.
std::string EncodePathSegment(const std::string& value) { return PercentEncode(value); }
std::string EncodeQueryValue(const std::string& value) { return PercentEncode(value); }

}  // namespace zukr
