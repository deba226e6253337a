#include "framework/http/url_encoding.h"

namespace zukr {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Both kinds keep exactly the unreserved set: the narrowest form that is valid in
// either place, so the two callers never need to know about each other's delimiters.
std::string EncodeUnreserved(const std::string& value) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string EncodePathSegment(const std::string& value) {
  // A whole segment of dots would climb or stay at a level once a server or proxy
  // normalises the path; encoded, it is a name like any other.
  if (value == "." || value == "..") return value == "." ? "%2E" : "%2E%2E";
  return EncodeUnreserved(value);
}

std::string EncodeQueryValue(const std::string& value) { return EncodeUnreserved(value); }

}  // namespace zukr
