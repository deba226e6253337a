// The same HTTP work done with the REST SDK alone, as a careful user of it would
// write it: a new http_client per request, the headers the library sends, the
// body extracted and parsed on the calling thread, every field of the answer read.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zukr::bench {

// GET of the small read and a read of every field; returns a sum over the fields
// read (so that nothing is optimised away).
std::size_t BareSmallRead(const std::string& baseUrl);
// GET of the page, its parse and a read of every field of every row.
std::size_t BareGetPage(const std::string& baseUrl, std::size_t rows);
// The same work in two steps, so that each can be timed or measured apart:
// GET and parse, then the reads of the parsed tree.
class BareAnswer {
 public:
  BareAnswer();
  ~BareAnswer();
  void Fetch(const std::string& baseUrl, const std::string& target);
  std::size_t ReadSettings() const;
  std::size_t ReadPage() const;

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};
// The page's request target below the base URL, as the library builds it.
std::string PageTarget(std::size_t rows);
// Upload of a file as one streamed body; returns the HTTP status.
int BareUpload(const std::string& baseUrl, const std::string& filePath);
// Download into a file through the SDK's file stream; returns the HTTP status.
int BareDownload(const std::string& baseUrl, const std::string& targetPath);

}  // namespace zukr::bench
