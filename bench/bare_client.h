// The same HTTP work done with the REST SDK alone: a new http_client per
// request, the headers the library sends, the same reads of the answer.
#pragma once

#include <cstddef>
#include <string>

namespace zukr::bench {

// GET of the small read; returns a sum over the fields read (so that nothing is optimised away).
std::size_t BareSmallRead(const std::string& baseUrl);
// Parse of a page body and the reads of every field of every row.
std::size_t BareReadPage(const std::string& body);
// GET of the page, then the same parse and reads.
std::size_t BareGetPage(const std::string& baseUrl, std::size_t rows);
// Upload of a file as one streamed body; returns the HTTP status.
int BareUpload(const std::string& baseUrl, const std::string& filePath);
// Download into a file through the SDK's file stream; returns the HTTP status.
int BareDownload(const std::string& baseUrl, const std::string& targetPath);

}  // namespace zukr::bench
