// ZUKRMiscFunc::DownloadFile: one GET whose 2xx body becomes a file.
//
// The body streams into a temporary file beside the target, which replaces the
// target only once the whole body is on disk: a failed download never destroys
// a file that was there, and never leaves a partial one behind. Redirects are
// followed here rather than by the SDK, whose followed answer would bring a body
// stream of its own past the file.
#include <cpprest/http_client.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "framework/http/http_response.h"
#include "framework/http/proxy.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/platform/file_primitives.h"
#include "framework/settings/settings.h"
#include "framework/text/error_codes.h"
#include "framework/text/text_conversion.h"

namespace zukr {
namespace {

// Where the body of the final 2xx answer goes: plain write(2) on the temporary file, one piece
// at a time as the client hands it over (the client waits for each piece, so nothing piles up
// in memory). The SDK's own file stream is not used for this: when a write fails (a full disk)
// it calls a callback it has already freed, which brings the process down. A failed write ends
// the transfer.
class FileWriter : public BodyWriter {
 public:
  // file: the temporary the body goes to, which outlives the transfer; null when there is none.
  explicit FileWriter(platform::StreamingFile* file) : file_(file) {}
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void Write(const unsigned char* ptr, size_t count) override {
    if (!file_ || !file_->IsOpen()) throw Failure(EBADF);
    if (!file_->Write(ptr, count)) throw Failure(errno);
  }

 private:
  static std::system_error Failure(int error) {
    return std::system_error(error, std::generic_category(), "Cannot write the downloaded file");
  }

  platform::StreamingFile* file_;
};

// Redirects are followed as a browser would, within bounds: 301, 302, 303, 307 and 308 with a
// Location, to http or https (never from https down to http), at most kMaxRedirects times. Only
// the final answer's body can reach the file; the bodies of the redirects are dropped. Any
// other 3xx, or one past these bounds, is the answer.
constexpr int kMaxRedirects = 5;

bool IsFollowedRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The absolute URL the redirect names, or an empty URI when it is not to be followed.
web::uri RedirectTarget(const HttpResponse& answer, const web::uri& from) {
  if (!IsFollowedRedirect(answer.StatusCode())) return {};
  const utility::string_t location = answer.Header(U("Location"));
  if (location.empty()) return {};
  try {
    web::uri to = from.resolve_uri(location);
    const utility::string_t scheme = utility::conversions::to_utf8string(to.scheme());
    if (scheme != "http" && scheme != "https") return {};
    if (from.scheme() == U("https") && scheme != "https") return {};
    if (to.host().empty()) return {};
    return to;
  } catch (const std::exception&) {
    return {};
  }
}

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
  // The body streams into a temporary beside the target. It keeps the mode of the file it
  // replaces; a new file gets the usual mode under the umask.
  platform::StreamingFile temporary;
  const bool haveFile = writable && temporary.Open(target, platform::ReplacementMode(target, 077));
  auto file = std::make_shared<FileWriter>(haveFile ? &temporary : nullptr);
  // A 2xx answer's body goes to the file (or is dropped when there is none); every other one is
  // drained, since this call reads no body but that one.
  const BodyRoute route{[file, haveFile](const HttpResponse& head) -> std::shared_ptr<BodyWriter> {
    const int status = head.StatusCode();
    if (status >= 200 && status <= 299 && haveFile) return file;
    return DiscardingWriter();
  }};

  const ZUKRString baseUrl = WideToAnsi(serviceUrl);
  utility::string_t clientUrl = serviceUrl;
  utility::string_t requestTarget = relativeUrl;
  HttpResponse response;
  bool complete = false;
  for (int redirects = 0;; ++redirects) {
    web::uri requested;
    bool sent = false;
    pplx::task<web::http::http_response> whole;
    response = HttpResponse();
    int code = RunRequest(
        "DownloadFile", response,
        [&] {
          // The plain 30-second default of the REST SDK, not the INI time-out; redirects are
          // followed here, where their bodies can be kept out of the file.
          web::http::client::http_client_config config;
          config.set_max_redirects(0);
          utility::string_t proxy = GetSystemProxy(clientUrl);
          if (!proxy.empty()) config.set_proxy(web::web_proxy(web::uri(proxy)));
          web::http::client::http_client http(clientUrl, config);
          web::http::http_request request(web::http::methods::GET);
          request.set_request_uri(web::uri(requestTarget));
          // The URL the client sends to, which a relative Location is read against.
          web::uri_builder absolute(http.base_uri());
          absolute.append(request.request_uri());
          requested = absolute.to_uri();
          pplx::task<web::http::http_response> head;
          whole = SendWithGuardedBody(http, request, &route, &head);
          sent = true;
          return head.get();
        },
        relativeUrl, &baseUrl, "Get");
    // The body is read to its end on every path (into the temporary file, or dropped), so that
    // nothing of this call runs on after it returned.
    complete = false;
    if (sent) {
      try {
        whole.get();
        complete = true;
      } catch (...) {
      }
    }
    if (code != 0) return code;
    const web::uri next = redirects < kMaxRedirects ? RedirectTarget(response, requested) : web::uri();
    if (next.is_empty()) break;
    web::uri_builder origin;
    origin.set_scheme(next.scheme()).set_host(next.host());
    if (next.port() > 0) origin.set_port(next.port());
    clientUrl = origin.to_string();
    requestTarget = web::uri_builder().set_path(next.path()).set_query(next.query()).to_string();
  }

  const int status = response.StatusCode();
  if (status < 200 || status > 299) return status == 404 ? kRecordNotFound : status;
  if (!haveFile || !complete) return kServiceInternalError;
  return temporary.Publish(platform::StreamingFile::Naming::kReplace) ? kOk : kServiceInternalError;
}

}  // namespace
}  // namespace zukr

int ZUKRMiscFunc::DownloadFile(const wchar_t* filePath, const wchar_t* relativeUrl, const wchar_t* serviceUrl) {
  try {
    return zukr::Download(zukr::WcharToWide(filePath), zukr::WcharToWide(relativeUrl), zukr::WcharToWide(serviceUrl));
  } catch (...) {
    return zukr::kCallFailed;
  }
}

int ZUKRMiscFunc::DownloadFile(const char* folder, const char* fileName, const char* relativeUrl,
                               const char* serviceUrl) {
  try {
    std::string path = zukr::JoinPath(zukr::AnsiToWide(folder), zukr::AnsiToWide(fileName));
    return zukr::Download(path, zukr::AnsiToWide(relativeUrl), zukr::AnsiToWide(serviceUrl));
  } catch (...) {
    return zukr::kCallFailed;
  }
}
