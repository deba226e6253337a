// Saving an answer's body as a file, for downloads that the services answer with a
// file instead of JSON.
#pragma once

#include <string>

namespace zukr {

class HttpResponse;

// Streams the body of the answer into a new file at path (it must not exist yet), as
// the service sent it: a Content-Encoding of gzip or deflate is decoded on the way, so
// the file holds the bytes the service meant, not their transfer form. Throws
// std::exception on any failure (the file cannot be created, a read or write fails, an
// encoding that is unknown or corrupt), after removing what it had written.
void SaveBodyAsNewFile(const HttpResponse& answer, const std::string& path);

}  // namespace zukr
