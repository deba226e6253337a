// ZUKRMiscFunc::DownloadFile: one GET whose 2xx body becomes a file.
//
// The body streams into a temporary file beside the target, which replaces the
// target only once the whole body is on disk: a failed download never destroys
// a file that was there, and never leaves a partial one behind.
#include <cpprest/filestream.h>
#include <cpprest/http_client.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "framework/http_response.h"
#include "framework/proxy.h"
#include "framework/request_runners.h"
#include "framework/settings.h"
#include "framework/text_conversion.h"

namespace zukr {
namespace {

// A temporary file in the target's folder, removed unless it was committed.
class TemporaryTarget {
 public:
  explicit TemporaryTarget(const std::string& target) : target_(target) {
    std::string folder, name = target;
    auto slash = target.find_last_of('/');
    if (slash != std::string::npos) {
      folder = target.substr(0, slash + 1);
      name = target.substr(slash + 1);
    }
    std::string pattern = folder + "." + name + ".download-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) return;
    path_ = buf.data();
    // Keep the mode of the file it replaces; a new file gets the usual mode under the umask.
    struct stat st;
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
      mode = st.st_mode & 07777;
    } else {
      mode_t mask = umask(0);
      umask(mask);
      mode = 0666 & ~mask;
    }
    fchmod(fd, mode);
    close(fd);
  }
  ~TemporaryTarget() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  TemporaryTarget(const TemporaryTarget&) = delete;
  TemporaryTarget& operator=(const TemporaryTarget&) = delete;

  bool Created() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  bool Commit() {
    if (rename(path_.c_str(), target_.c_str()) != 0) return false;
    path_.clear();
    return true;
  }

 private:
  std::string target_;
  std::string path_;
};

// A target that may be written: absent, or an existing regular file we may write.
bool TargetIsWritable(const std::string& target) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && access(target.c_str(), W_OK) == 0;
}

int Download(const std::string& filePath, const utility::string_t& relativeUrl, const utility::string_t& serviceUrl) {
  const bool writable = !filePath.empty() && TargetIsWritable(filePath);
  TemporaryTarget temporary(writable ? filePath : std::string());
  concurrency::streams::ostream sink;
  if (temporary.Created()) {
    try {
      sink = concurrency::streams::fstream::open_ostream(temporary.Path(), std::ios::out | std::ios::binary |
                                                                              std::ios::trunc)
                 .get();
    } catch (...) {
      sink = concurrency::streams::ostream();
    }
  }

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
        if (sink.is_valid()) request.set_response_stream(sink);
        return http.request(request).get();
      },
      relativeUrl, &baseUrl, "Get");

  auto closeSink = [&] {
    try {
      if (sink.is_valid()) sink.close().get();
      return true;
    } catch (...) {
      return false;
    }
  };
  if (code != 0) {
    closeSink();
    return code;
  }
  const int status = response.StatusCode();
  if (status < 200 || status > 299) {
    try {
      if (sink.is_valid()) response.Native().content_ready().wait();
    } catch (...) {
    }
    closeSink();
    return status == 404 ? 666 : status;
  }
  if (!sink.is_valid()) return 900;
  bool complete;
  try {
    response.Native().content_ready().get();
    complete = true;
  } catch (...) {
    complete = false;
  }
  if (!closeSink() || !complete) return 900;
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
