// Percent-encoding of values that go into a URL, so that a value can never add a
// path segment, a query parameter or a fragment to the request it is put into.
//
// The argument is wide text (utility::string_t, UTF-8 on Linux): every byte other
// than the RFC 3986 unreserved characters (letters, digits, "-", ".", "_", "~")
// becomes "%XX" with upper-case hexadecimal digits. 8-bit host text is turned into
// wide text first, so that a non-ASCII character is sent as its UTF-8 bytes.
#pragma once

#include <string>

namespace zukr {

// One segment of a path: "/" is encoded as well, and a segment "." or ".." as "%2E" or "%2E%2E".
std::string EncodePathSegment(const std::string& value);
// One value of a query parameter: "&", "=", "+", "#" and "?" are encoded as well.
std::string EncodeQueryValue(const std::string& value);

}  // namespace zukr
