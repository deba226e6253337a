// The buffer that the bodies of answers are read into.
//
// The REST SDK reads a chunk's size into an int and hands it to the body's buffer
// unchecked, so a chunk header with a negative size ("-2") arrives as a count near 2^64.
// The SDK's own buffer then tries to allocate that much on the SDK's thread, where the
// exception ends the whole process. A body read through this one fails instead, as a body
// with a malformed chunk header does.
#pragma once

#include <cpprest/http_client.h>

namespace zukr {

// Sends the request with the answer's body read into a buffer that refuses implausible
// writes; the answer's body then reads as the SDK's own would (extract_json, body()).
pplx::task<web::http::http_response> SendWithGuardedBody(web::http::client::http_client& http,
                                                         web::http::http_request request);

}  // namespace zukr
