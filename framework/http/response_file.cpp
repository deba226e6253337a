#include "framework/http/response_file.h"

#include <cpprest/http_msg.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/http/http_response.h"
#include "framework/platform/file_primitives.h"

namespace zukr {
namespace {

enum class Coding { Identity, Gzip, Deflate };

// The one content coding of the answer; "identity" entries do not count. Anything we did
// not offer in Accept-Encoding cannot be turned back into the file and is refused.
Coding ContentCoding(const std::string& header) {
  Coding coding = Coding::Identity;
  size_t start = 0;
  while (start <= header.size()) {
    size_t end = header.find(',', start);
    if (end == std::string::npos) end = header.size();
    std::string token = header.substr(start, end - start);
    token.erase(0, token.find_first_not_of(" \t"));
    token.erase(token.find_last_not_of(" \t") + 1);
    std::transform(token.begin(), token.end(), token.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!token.empty() && token != "identity") {
      if (coding != Coding::Identity) throw std::runtime_error("More than one content coding: " + header);
      if (token == "gzip" || token == "x-gzip")
        coding = Coding::Gzip;
      else if (token == "deflate")
        coding = Coding::Deflate;
      else
        throw std::runtime_error("Unsupported content coding: " + token);
    }
    start = end + 1;
  }
  return coding;
}

}  // namespace

// The file the body becomes, written under a temporary name beside it and given its own name
// only once it is whole, and only while nothing has that name: no part of it is ever seen
// under that name, an existing file is never touched, and the only file ever removed is our
// own temporary (which goes unless Finish named it).
class ResponseFile::NewFile {
 public:
  explicit NewFile(const std::string& path) : path_(path) {
    if (!file_.Open(path, 0666 & ~platform::ProcessUmask(077))) Fail("Cannot create ");
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  void Write(const unsigned char* data, size_t size) {
    if (!file_.Write(data, size)) Fail("Cannot write ");
  }
  void Finish() {
    if (!file_.Close()) Fail("Cannot close ");
    if (!file_.Publish(platform::StreamingFile::Naming::kOnlyNew)) Fail("Cannot create ");
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), what + path_);
  }

  std::string path_;
  platform::StreamingFile file_;
};

// zlib inflation into the file; gzip members may follow one another (RFC 1952).
class ResponseFile::Inflater {
 public:
  explicit Inflater(Coding coding) : coding_(coding) {}
  ~Inflater() {
    if (started_) inflateEnd(&stream_);
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  void Feed(const unsigned char* data, size_t size, NewFile& file) {
    if (size == 0) return;
    if (!started_) Start(data[0], size > 1 ? data[1] : 0);
    stream_.next_in = const_cast<unsigned char*>(data);
    stream_.avail_in = static_cast<uInt>(size);
    while (stream_.avail_in > 0) {
      if (ended_) {
        if (coding_ != Coding::Gzip) throw std::runtime_error("Data after the end of the deflate stream");
        if (inflateReset(&stream_) != Z_OK) throw std::runtime_error("inflateReset failed");
        ended_ = false;
      }
      unsigned char out[64 * 1024];
      stream_.next_out = out;
      stream_.avail_out = sizeof out;
      const uInt inputBefore = stream_.avail_in;
      int result = inflate(&stream_, Z_NO_FLUSH);
      if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
        throw std::runtime_error(std::string("Corrupt compressed body: ") + (stream_.msg ? stream_.msg : "inflate"));
      if (result == Z_BUF_ERROR && stream_.avail_in == inputBefore && stream_.avail_out == sizeof out)
        throw std::runtime_error("The compressed body makes no progress");
      file.Write(out, sizeof out - stream_.avail_out);
      if (result == Z_STREAM_END) ended_ = true;
    }
  }
  void Finish(NewFile& file) {
    // Output that zlib still holds, then the check that the stream was complete.
    while (started_ && !ended_) {
      unsigned char out[64 * 1024];
      stream_.next_in = nullptr;
      stream_.avail_in = 0;
      stream_.next_out = out;
      stream_.avail_out = sizeof out;
      int result = inflate(&stream_, Z_FINISH);
      file.Write(out, sizeof out - stream_.avail_out);
      if (result == Z_STREAM_END)
        ended_ = true;
      else if (stream_.avail_out != 0)
        throw std::runtime_error("The compressed body ends too early");
    }
    if (!started_) throw std::runtime_error("Empty compressed body");
  }

 private:
  void Start(unsigned char first, unsigned char second) {
    stream_ = z_stream();
    int windowBits = 15 + 16;  // gzip wrapper
    if (coding_ == Coding::Deflate) {
      // "deflate" is meant to be the zlib format, but servers also send raw deflate data.
      bool zlibHeader = (first & 0x0F) == 8 && ((first << 8) | second) % 31 == 0;
      windowBits = zlibHeader ? 15 : -15;
    }
    if (inflateInit2(&stream_, windowBits) != Z_OK) throw std::runtime_error("inflateInit2 failed");
    started_ = true;
  }

  Coding coding_;
  z_stream stream_{};
  bool started_ = false;
  bool ended_ = false;
};

// What the route of a ResponseFile hands the SDK: every piece goes into the file, decoded.
// A failure of the file or the coding is kept for Finish and the rest of the body is
// dropped, so that it is this download's failure and not a lost connection.
class ResponseFile::Writer : public BodyWriter {
 public:
  explicit Writer(ResponseFile& owner) : owner_(owner) {}
  void Write(const unsigned char* data, size_t size) override {
    if (owner_.error_) return;
    try {
      if (owner_.inflater_)
        owner_.inflater_->Feed(data, size, *owner_.file_);
      else
        owner_.file_->Write(data, size);
    } catch (...) {
      owner_.error_ = std::current_exception();
    }
  }

 private:
  ResponseFile& owner_;
};

ResponseFile::ResponseFile(std::string path) : path_(std::move(path)) {}
ResponseFile::~ResponseFile() = default;

BodyRoute ResponseFile::Route() {
  return BodyRoute{[this](const HttpResponse& head) -> std::shared_ptr<BodyWriter> {
    const int status = head.StatusCode();
    if (status < 200 || status > 299) return nullptr;
    routed_ = true;
    try {
      const Coding coding = ContentCoding(head.Header(U("Content-Encoding")));
      file_ = std::make_unique<NewFile>(path_);
      if (coding != Coding::Identity) inflater_ = std::make_unique<Inflater>(coding);
    } catch (...) {
      error_ = std::current_exception();
    }
    return std::make_shared<Writer>(*this);
  }};
}

void ResponseFile::Finish() {
  if (!routed_) throw std::logic_error("The answer's body did not go to " + path_);
  if (error_) std::rethrow_exception(error_);
  if (inflater_) inflater_->Finish(*file_);
  file_->Finish();
}

}  // namespace zukr
