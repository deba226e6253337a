// Saving an answer's body as a file, for downloads that the services answer with a
// file instead of JSON.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "framework/http/http_response.h"

namespace zukr {

// The body of a 2xx answer written as it arrives into a new file, which gets the name path
// (it must not exist yet) only once it is whole. It holds the body as the service sent it: a
// Content-Encoding of gzip or deflate is decoded on the way, so the file holds the bytes the
// service meant, not their transfer form. Memory stays at one piece of the body whatever its
// size.
//
//   ResponseFile file(path);
//   answer.RouteBody(file.Route());
//   ... a runner stores the answer in `answer` ...
//   if (2xx) file.Finish();
//
// An answer with any other status keeps its body for the readers and creates no file. A file
// that was not finished is removed when the object goes; a file that has the name meanwhile is
// never replaced.
class ResponseFile {
 public:
  explicit ResponseFile(std::string path);
  ~ResponseFile();
  ResponseFile(const ResponseFile&) = delete;
  ResponseFile& operator=(const ResponseFile&) = delete;

  // For HttpResponse::RouteBody; refers to this object, which must outlive the request.
  BodyRoute Route();

  // Once the runner returned a 2xx answer: the decoded rest, the close, the name. Throws
  // std::exception for any failure seen on the way (the file cannot be created or its name
  // is taken, a write fails, an encoding that is unknown, corrupt or cut short), and no file
  // is left.
  void Finish();

 private:
  class NewFile;
  class Inflater;
  class Writer;

  std::string path_;
  bool routed_ = false;
  std::exception_ptr error_;
  std::unique_ptr<NewFile> file_;
  std::unique_ptr<Inflater> inflater_;
};

}  // namespace zukr
