// ZUKRMiscFunc::DownloadFile: one GET whose 2xx body becomes a file.
//
// The body streams into a temporary file beside the target, which replaces the
// target only once the whole body is on disk: a failed download never destroys
// a file that was there, and never leaves a partial one behind.
#include <cpprest/astreambuf.h>
#include <cpprest/http_client.h>
#include <cpprest/streams.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "framework/http/http_response.h"
#include "framework/http/proxy.h"
#include "framework/http/request_runners.h"
#include "framework/settings/settings.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace {

constexpr size_t kMaxNameInTemporary = 200;

// The process's umask, read without changing it: setting it to find it out would race with
// every other thread that creates a file meanwhile, and two downloads at once could leave the
// process with a umask of 0.
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, 6, "Umask:") == 0) {
      try {
        return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
      } catch (...) {
        break;
      }
    }
  }
  return 077;
}

// A temporary file in the target's folder, open for writing, removed unless it was committed.
class TemporaryTarget {
 public:
  // An empty target makes no temporary file.
  explicit TemporaryTarget(const std::string& target) : target_(target) {
    if (target.empty()) return;
    std::string folder, name = target;
    auto slash = target.find_last_of('/');
    if (slash != std::string::npos) {
      folder = target.substr(0, slash + 1);
      name = target.substr(slash + 1);
    }
    // Keep the temporary name within NAME_MAX whatever the target's name is.
    std::string pattern = folder + "." + name.substr(0, kMaxNameInTemporary) + ".download-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    fd_ = mkostemp(buf.data(), O_CLOEXEC);
    if (fd_ < 0) return;
    path_ = buf.data();
    // Keep the mode of the file it replaces; a new file gets the usual mode under the umask.
    struct stat st;
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
      mode = st.st_mode & 07777;
    } else {
      mode = 0666 & ~CurrentUmask();
    }
    fchmod(fd_, mode);
  }
  ~TemporaryTarget() {
    if (fd_ >= 0) close(fd_);
    if (!path_.empty()) unlink(path_.c_str());
  }
  TemporaryTarget(const TemporaryTarget&) = delete;
  TemporaryTarget& operator=(const TemporaryTarget&) = delete;

  bool Created() const { return !path_.empty(); }
  // Hands the open file over to its writer.
  int TakeFile() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  bool Commit() {
    if (rename(path_.c_str(), target_.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  std::string target_;
  std::string path_;
  int fd_ = -1;
};

// Where the REST SDK puts the body: plain write(2) on the temporary file, one chunk at a time
// as the client hands it over (the client waits for each chunk, so nothing piles up in
// memory). The SDK's own file stream is not used for this: when a write fails (a full disk) it
// calls a callback it has already freed, which brings the process down. Without a file the
// body is read and dropped, so that it never gathers in memory either.
class FileSink : public concurrency::streams::details::streambuf_state_manager<uint8_t> {
 public:
  explicit FileSink(int fd) : streambuf_state_manager<uint8_t>(std::ios_base::out), fd_(fd) {}
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool can_seek() const override { return false; }
  bool has_size() const override { return false; }
  size_t buffer_size(std::ios_base::openmode) const override { return 0; }
  void set_buffer_size(size_t, std::ios_base::openmode) override {}
  size_t in_avail() const override { return 0; }
  pos_type getpos(std::ios_base::openmode) const override { return static_cast<pos_type>(traits::eof()); }
  pos_type seekpos(pos_type, std::ios_base::openmode) override { return static_cast<pos_type>(traits::eof()); }
  pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
    return static_cast<pos_type>(traits::eof());
  }
  bool acquire(uint8_t*& ptr, size_t& count) override {
    ptr = nullptr;
    count = 0;
    return false;
  }
  void release(uint8_t*, size_t) override {}

 protected:
  pplx::task<int_type> _putc(uint8_t ch) override {
    int error = Write(&ch, 1);
    if (error != 0) return pplx::task_from_exception<int_type>(Failure(error));
    return pplx::task_from_result<int_type>(ch);
  }
  pplx::task<size_t> _putn(const uint8_t* ptr, size_t count) override {
    // A negative chunk size reaches us as a write of nearly SIZE_MAX bytes; no real
    // write is larger than INT_MAX, since the SDK keeps a chunk's size in an int.
    if (count > static_cast<size_t>(std::numeric_limits<int>::max()))
      return pplx::task_from_exception<size_t>(web::http::http_exception(U("Invalid chunked response header")));
    int error = Write(ptr, count);
    if (error != 0) return pplx::task_from_exception<size_t>(Failure(error));
    return pplx::task_from_result<size_t>(count);
  }
  pplx::task<bool> _sync() override { return pplx::task_from_result(true); }
  pplx::task<void> _close_write() override {
    m_stream_can_write = false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ < 0) return pplx::task_from_result();
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return pplx::task_from_exception<void>(Failure(errno));
    return pplx::task_from_result();
  }

  // A sink has nothing to read.
  pplx::task<int_type> _bumpc() override { return pplx::task_from_result<int_type>(traits::eof()); }
  int_type _sbumpc() override { return traits::eof(); }
  pplx::task<int_type> _getc() override { return pplx::task_from_result<int_type>(traits::eof()); }
  int_type _sgetc() override { return traits::eof(); }
  pplx::task<int_type> _nextc() override { return pplx::task_from_result<int_type>(traits::eof()); }
  pplx::task<int_type> _ungetc() override { return pplx::task_from_result<int_type>(traits::eof()); }
  pplx::task<size_t> _getn(uint8_t*, size_t) override { return pplx::task_from_result<size_t>(0); }
  size_t _scopy(uint8_t*, size_t) override { return 0; }
  uint8_t* _alloc(size_t) override { return nullptr; }
  void _commit(size_t) override {}

 private:
  static std::system_error Failure(int error) {
    return std::system_error(error, std::generic_category(), "Cannot write the downloaded file");
  }
  // 0, or the errno of the failed write.
  int Write(const uint8_t* ptr, size_t count) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (fd_ < 0) return discard_ ? 0 : EBADF;
    while (count > 0) {
      ssize_t written = ::write(fd_, ptr, count);
      if (written < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      ptr += written;
      count -= static_cast<size_t>(written);
    }
    return 0;
  }

  std::mutex mutex_;
  int fd_;
  // No file from the start: the bytes are dropped. A closed file takes no more.
  const bool discard_ = fd_ < 0;
};

// A target that may be written: absent, or an existing regular file we may write.
bool TargetIsWritable(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && access(target.c_str(), W_OK) == 0;
}

// A symbolic link stays a link: the file it points to is the one written, as it would be by
// writing through the link. (A dangling link is replaced by the file.)
std::string ResolvedTarget(const std::string& target) {
  struct stat st;
  if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
  std::unique_ptr<char, void (*)(void*)> real(::realpath(target.c_str(), nullptr), std::free);
  return real ? std::string(real.get()) : target;
}

int Download(const std::string& filePath, const utility::string_t& relativeUrl, const utility::string_t& serviceUrl) {
  const std::string target = filePath.empty() ? filePath : ResolvedTarget(filePath);
  const bool writable = !target.empty() && TargetIsWritable(target);
  TemporaryTarget temporary(writable ? target : std::string());
  const bool haveFile = temporary.Created();
  concurrency::streams::ostream sink(
      concurrency::streams::streambuf<uint8_t>(std::make_shared<FileSink>(temporary.TakeFile())));

  HttpResponse response;
  const ZUKRString baseUrl = WideToAnsi(serviceUrl);
  int code = RunRequest(
      "DownloadFile", response,
      [&] {
        // The plain 30-second default of the REST SDK, not the INI time-out.
        web::http::client::http_client_config config;
        utility::string_t proxy = GetSystemProxy(serviceUrl);
        if (!proxy.empty()) config.set_proxy(web::web_proxy(web::uri(proxy)));
        web::http::client::http_client http(serviceUrl, config);
        web::http::http_request request(web::http::methods::GET);
        request.set_request_uri(web::uri(relativeUrl));
        request.set_response_stream(sink);
        return http.request(request).get();
      },
      relativeUrl, &baseUrl, "Get");

  auto closeSink = [&] {
    try {
      sink.close().get();
      return true;
    } catch (...) {
      return false;
    }
  };
  if (code != 0) {
    closeSink();
    return code;
  }
  // The body is read to its end on every path (into the temporary file, or dropped), so that
  // nothing of this call runs on after it returned.
  bool complete;
  try {
    response.Native().content_ready().get();
    complete = true;
  } catch (...) {
    complete = false;
  }
  const bool closed = closeSink();
  const int status = response.StatusCode();
  if (status < 200 || status > 299) return status == 404 ? 666 : status;
  if (!haveFile || !complete || !closed) return 900;
  return temporary.Commit() ? 0 : 900;
}

}  // namespace
}  // namespace zukr

int ZUKRMiscFunc::DownloadFile(const wchar_t* filePath, const wchar_t* relativeUrl, const wchar_t* serviceUrl) {
  try {
    return zukr::Download(zukr::WcharToWide(filePath), zukr::WcharToWide(relativeUrl), zukr::WcharToWide(serviceUrl));
  } catch (...) {
    return 899;
  }
}

int ZUKRMiscFunc::DownloadFile(const char* folder, const char* fileName, const char* relativeUrl,
                               const char* serviceUrl) {
  try {
    std::string path = zukr::JoinPath(zukr::AnsiToWide(folder), zukr::AnsiToWide(fileName));
    return zukr::Download(path, zukr::AnsiToWide(relativeUrl), zukr::AnsiToWide(serviceUrl));
  } catch (...) {
    return 899;
  }
}
