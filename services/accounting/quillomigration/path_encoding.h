// Percent-encoding of a host value that goes into one segment of a request path.
#pragma once

#include <string>

namespace zukr {
namespace quillomigration {

// Every byte of the wide text (UTF-8) other than the RFC 3986 unreserved characters
// (letters, digits, "-", ".", "_", "~") becomes "%XX", so that "/", "?" or "#" in the
// value can never add a segment, a query or a fragment.
std::string EncodePathSegment(const std::string& value);

}  // namespace quillomigration
}  // namespace zukr
