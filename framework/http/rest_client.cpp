#include "framework/http/rest_client.h"

#include <cpprest/filestream.h>
#include <cpprest/http_client.h>
#include <cpprest/producerconsumerstream.h>
#include <openssl/crypto.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/proxy.h"
#include "framework/platform/file_primitives.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"

using web::http::http_request;
using web::http::http_response;
using web::http::methods;
using web::http::client::http_client;
using web::http::client::http_client_config;

namespace {

// The SDK frees a request's TLS connection on its own threads, at times after the request's
// task is done, and joins those threads only when the process exits. OpenSSL registers its
// clean-up for exit on its first use; were that the SDK's first TLS connection, the clean-up
// would run before the join (exit handlers run in reverse order), and a connection freed after
// it would hang or crash the host on its way out. Initialised as the library loads, OpenSSL
// registers that clean-up first, and it runs only after the SDK's threads are gone.
// Nothing is configured here: loading OpenSSL's configuration at load would leave a host that
// initialises OpenSSL with its own file without it; the host, or the SDK's first TLS use, loads
// one. An init with no option returns at once and registers nothing, so one option is asked
// for, the digest table that every TLS initialisation fills anyway.
struct OpenSslBeforeTheSdksThreads {
  OpenSslBeforeTheSdksThreads() { OPENSSL_init_crypto(OPENSSL_INIT_ADD_ALL_DIGESTS, nullptr); }
};
[[maybe_unused]] const OpenSslBeforeTheSdksThreads openSslBeforeTheSdksThreads;

// The SDK writes header names and values onto the wire as they are: a line break inside one
// would end the header there and let the rest of the text pose as further headers or a
// second request.
void CheckHeaderText(const utility::string_t& text) {
  if (text.find_first_of(U("\r\n")) != utility::string_t::npos || text.find(U('\0')) != utility::string_t::npos)
    throw std::invalid_argument("Header name or value with a line break or NUL");
}

void AddHeader(http_request& request, const utility::string_t& name, const utility::string_t& value) {
  CheckHeaderText(name);
  CheckHeaderText(value);
  request.headers().add(name, value);
}

void AddIfNotEmpty(http_request& request, const utility::string_t& name, const utility::string_t& value) {
  if (!value.empty() && !name.empty()) AddHeader(request, name, value);
}

// The headers that the fixed builders send, in their order.
void AddStandardHeaders(const ZUKRestClient& client, http_request& request) {
  AddIfNotEmpty(request, U("ApiToken"), client.apiToken);
  AddIfNotEmpty(request, U("ProgramName"), client.programName);
  AddIfNotEmpty(request, U("ProgramVersion"), client.programVersion);
  AddIfNotEmpty(request, client.customerIdHeader, client.customerIdValue);
  if (!client.authorizationType.empty())
    AddHeader(request, U("Authorization"), client.authorizationType + U(" ") + client.authorization);
  AddHeader(request, U("Accept"), U("application/json"));
}

// prefix and path with exactly one "/" between them; an empty prefix gives a leading "/",
// an empty path adds nothing.
utility::string_t JoinWithOneSlash(const utility::string_t& prefix, const utility::string_t& path) {
  if (path.empty()) return prefix;
  bool prefixSlash = !prefix.empty() && prefix.back() == '/';
  bool pathSlash = path.front() == '/';
  if (prefixSlash && pathSlash) return prefix + path.substr(1);
  if (prefixSlash || pathSlash) return prefix + path;
  return prefix + U("/") + path;
}

// Wide text is UTF-8 already; text that is not valid UTF-8 fails the request rather than
// going out as an empty body.
std::string JsonTextBytes(const utility::string_t& text) { return zukr::WideToMultiByte(text, zukr::kCodePageUtf8); }

pplx::task<http_response> SendFixed(ZUKRestClient& client, const web::http::method& method,
                                    const utility::string_t& target, JsonCommand* bodyCommand,
                                    const zukr::BodyRoute* route) {
  http_client http(zukr::ServiceUri(client.baseUri), client.MakeClientConfig(client.baseUri));
  http_request request(method);
  request.set_request_uri(web::uri(target));
  AddStandardHeaders(client, request);
  if (bodyCommand) {
    utility::string_t text = bodyCommand->GetJsonText();
    std::string serialised;
    if (!text.empty())
      request.set_body(JsonTextBytes(text), "application/json; charset=utf-8");
    else if (!(serialised = bodyCommand->GetSerialisedJsonBody()).empty())
      request.set_body(std::move(serialised), "application/json");  // what the SDK gives a JSON value
    else
      request.set_body(bodyCommand->GetJsonBody());
  }
  return zukr::SendWithGuardedBody(http, request, route);
}

// The body buffer of one request. Until the answer's head is in, a write waits (without
// blocking a thread: the SDK reads the next piece only once the write's task is done) for the
// route; then each piece is kept for the readers or handed to the writer and dropped.
class RoutedBodyBuffer : public concurrency::streams::details::basic_producer_consumer_buffer<uint8_t> {
 public:
  RoutedBodyBuffer() : basic_producer_consumer_buffer<uint8_t>(512) {}

  // Once, from the continuation that has the answer's head.
  void Route(std::shared_ptr<zukr::BodyWriter> writer) {
    writer_ = std::move(writer);
    routed_.store(true, std::memory_order_release);
    routeChosen_.set();
  }

  // The end of the body, once the SDK has written all of it: readers then find the end after
  // what was kept, and a read already waiting completes. Done at once, on the thread that calls
  // it, where the stream's close() would queue its steps on the SDK's pool.
  void EndWrites() {
    this->m_stream_can_write = false;
    (void)this->_sync();
  }

  pplx::task<size_t> _putn(const uint8_t* ptr, size_t count) override {
    // The SDK hands a negative chunk size on as a write of nearly SIZE_MAX bytes. No real
    // write is larger than INT_MAX (the SDK keeps a chunk's size in an int).
    if (count > static_cast<size_t>(std::numeric_limits<int>::max()))
      return pplx::task_from_exception<size_t>(web::http::http_exception(U("Invalid chunked response header")));
    if (routed_.load(std::memory_order_acquire)) return Put(ptr, count);
    // The SDK keeps ptr valid until the returned task is done.
    auto self = std::static_pointer_cast<RoutedBodyBuffer>(shared_from_this());
    return pplx::create_task(routeChosen_).then([self, ptr, count] { return self->Put(ptr, count); });
  }

 private:
  pplx::task<size_t> Put(const uint8_t* ptr, size_t count) {
    if (!writer_) return basic_producer_consumer_buffer<uint8_t>::_putn(ptr, count);
    try {
      writer_->Write(ptr, count);
    } catch (...) {
      return pplx::task_from_exception<size_t>(std::current_exception());
    }
    return pplx::task_from_result(count);
  }

  std::shared_ptr<zukr::BodyWriter> writer_;
  std::atomic<bool> routed_{false};
  pplx::task_completion_event<void> routeChosen_;
};

}  // namespace

namespace zukr {

web::uri ServiceUri(const utility::string_t& baseUri) {
  web::uri uri(baseUri);
  if ((uri.scheme() != U("http") && uri.scheme() != U("https")) || uri.host().empty())
    throw std::invalid_argument("The base URI needs the scheme http or https and a host");
  return uri;
}

pplx::task<http_response> SendWithGuardedBody(http_client& http, http_request& request, const BodyRoute* route,
                                              pplx::task<http_response>* head) {
  auto buffer = std::make_shared<RoutedBodyBuffer>();
  concurrency::streams::streambuf<uint8_t> body(buffer);
  request.set_response_stream(body.create_ostream());
  pplx::task<http_response> answer = http.request(request);
  if (head) *head = answer;
  std::function<std::shared_ptr<BodyWriter>(const HttpResponse&)> choose;
  if (route) choose = route->choose;
  return answer.then([buffer, body, choose](http_response response) mutable {
    std::shared_ptr<BodyWriter> writer;
    std::exception_ptr routeError;
    if (choose) {
      try {
        HttpResponse view;
        view.Assign(http_response(response));
        writer = choose(view);
      } catch (...) {
        routeError = std::current_exception();
        writer = DiscardingWriter();
      }
    }
    buffer->Route(std::move(writer));
    auto impl = response._get_impl();
    // The SDK ends only the body streams it made; readers of this one need its end too. The
    // end is a step of this chain, so the caller's wait covers it.
    impl->set_instream(body.create_istream());
    return pplx::create_task(impl->_get_data_available()).then([buffer, response, routeError](utility::size64_t) {
      // A body that failed is nobody's to read: the failure ends the chain instead.
      buffer->EndWrites();
      if (routeError) std::rethrow_exception(routeError);
      return response;
    });
  });
}

}  // namespace zukr

ZUKRestClient::ZUKRestClient(const utility::string_t& baseUri_, const utility::string_t& pathPrefix_,
                             const utility::string_t& apiToken_, const utility::string_t& authorizationType_,
                             const utility::string_t& authorization_)
    : baseUri(baseUri_),
      pathPrefix(pathPrefix_),
      apiToken(apiToken_),
      authorizationType(authorizationType_),
      authorization(authorization_),
      customerIdHeader(U("CustomerId")),
      timeoutSeconds(zukr::platform::ProfileGetInt("Setting", "Timeout", -1, zukr::GetIniFilePath().c_str())) {}

http_client_config ZUKRestClient::MakeClientConfig(const utility::string_t& url) const {
  http_client_config config;
  utility::string_t proxy = zukr::GetSystemProxy(url);
  if (!proxy.empty()) config.set_proxy(web::web_proxy(web::uri(proxy)));
  if (timeoutSeconds > 0)
    config.set_timeout(std::chrono::microseconds(static_cast<std::int64_t>(timeoutSeconds) * 1000000));
  // A redirect is the caller's answer (301 and 302 make the service look up its
  // base URL again), and following it would carry the token and the credentials
  // to whatever host the Location names.
  config.set_max_redirects(0);
  return config;
}

pplx::task<http_response> ZUKRestClient::PostJson(JsonCommand& command, const zukr::BodyRoute* route) {
  return SendFixed(*this, methods::POST, pathPrefix + command.GetPath(), &command, route);
}

pplx::task<http_response> ZUKRestClient::PutJson(JsonCommand& command, const zukr::BodyRoute* route) {
  return SendFixed(*this, methods::PUT, pathPrefix + command.GetPath(), &command, route);
}

pplx::task<http_response> ZUKRestClient::PutJsonNoBody(JsonCommand& command, const zukr::BodyRoute* route) {
  return SendFixed(*this, methods::PUT, pathPrefix + command.GetPath(), nullptr, route);
}

pplx::task<http_response> ZUKRestClient::DeleteJson(JsonCommand& command, const zukr::BodyRoute* route) {
  return SendFixed(*this, methods::DEL, pathPrefix + command.GetPath(), nullptr, route);
}

pplx::task<http_response> ZUKRestClient::GetJson(JsonCommand& command, const zukr::BodyRoute* route) {
  return SendFixed(*this, methods::GET, JoinWithOneSlash(pathPrefix, command.GetPath()), nullptr, route);
}

pplx::task<http_response> ZUKRestClient::Call(const JsonCommand& command, RestMethod method,
                                              const zukr::BodyRoute* route) {
  http_client http(zukr::ServiceUri(baseUri), MakeClientConfig(baseUri));
  web::http::method verb;
  switch (method) {
    case RestMethod::Post:
      verb = methods::POST;
      break;
    case RestMethod::Put:
      verb = methods::PUT;
      break;
    case RestMethod::Delete:
      verb = methods::DEL;
      break;
    case RestMethod::Patch:
      verb = methods::PATCH;
      break;
    default:
      verb = methods::GET;
      break;
  }
  http_request request(verb);
  request.set_request_uri(web::uri(pathPrefix + command.GetPath()));

  // The token and the Authorization header are alternatives here.
  if (!apiToken.empty())
    AddHeader(request, U("ApiToken"), apiToken);
  else if (!authorizationType.empty())
    AddHeader(request, U("Authorization"), authorizationType + U(" ") + authorization);
  AddIfNotEmpty(request, customerIdHeader, customerIdValue);
  AddIfNotEmpty(request, U("ProgramName"), programName);
  AddIfNotEmpty(request, U("ProgramVersion"), programVersion);
  AddIfNotEmpty(request, U("Content-Type"), contentType);
  // Extra headers go out as the service set them, an empty value included; a nameless one cannot.
  for (const auto& header : extraHeaders)
    if (!header.first.empty()) AddHeader(request, header.first, header.second);
  if (method == RestMethod::GetZipFile) {
    AddHeader(request, U("Accept"), U("*/*"));
    AddHeader(request, U("Accept-Encoding"), U("gzip, deflate"));
  } else {
    AddHeader(request, U("Accept"), U("application/json"));
  }

  // The SDK gives a body its own content type only when no Content-Type was set above.
  if (command.HasRawBody()) {
    std::string contentTypeOfBody = command.GetRawContentType();
    CheckHeaderText(contentTypeOfBody);
    request.set_body(command.GetRawBody(), contentTypeOfBody);
    // An empty content type would go out as an empty header.
    if (request.headers().content_type().empty()) request.headers().remove(web::http::header_names::content_type);
  } else if (command.HasJsonBody()) {
    request.set_body(command.GetJsonBody());
  }
  return zukr::SendWithGuardedBody(http, request, route);
}

// ---- File uploads ----------------------------------------------------------

#include <sys/stat.h>

namespace {

const char* const kFixedBoundary = "acebdf13572468";

// The client and the POST request with its headers, made before any file is touched so that
// a bad base URI or path fails first, whatever the files hold.
struct UploadRequest {
  UploadRequest(ZUKRestClient& client, JsonCommand& command, const zukr::BodyRoute* route_)
      : http(zukr::ServiceUri(client.baseUri), client.MakeClientConfig(client.baseUri)),
        request(methods::POST),
        route(route_) {
    request.set_request_uri(web::uri(client.pathPrefix + command.GetPath()));
    AddStandardHeaders(client, request);
  }
  http_response Send() { return zukr::SendWithGuardedBody(http, request, route).get(); }

  http_client http;
  http_request request;
  const zukr::BodyRoute* route;
};

// An upload's file, whole.
std::string ReadUploadFile(const utility::string_t& path) {
  std::string bytes;
  switch (zukr::platform::ReadWholeFile(path, bytes)) {
    case zukr::platform::FileReadResult::kOk:
      return bytes;
    case zukr::platform::FileReadResult::kMissing:
      throw std::system_error(ENOENT, std::generic_category(), "Cannot open " + path);
    case zukr::platform::FileReadResult::kFailed:
      break;
  }
  throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
}

// The file's name as it goes into a header line. Windows file names cannot hold control
// characters; Linux ones can, and a CR LF in the name would end the line and let the rest of
// the name stand as a header of its own.
utility::string_t NameForHeader(const utility::string_t& path) {
  utility::string_t name = zukr::FileNameOfPath(path);
  for (auto& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '_';
  }
  return name;
}

// One file part; the Content-Disposition line has no blanks, the Content-Type line one.
void AppendFilePart(std::string& body, const std::string& boundary, size_t index, const std::string& fileName,
                    const std::string& contentType, const std::string& bytes) {
  body += "--" + boundary + "\r\n";
  body += "Content-Disposition:form-data;name=Sample" + std::to_string(index) + ";filename=" + fileName + "\r\n";
  body += "Content-Type: " + contentType + "\r\n";
  body += "\r\n";
  body += bytes;
  body += "\r\n";
}

http_response SendMultipart(UploadRequest& upload, const std::string& boundary, std::string&& body) {
  upload.request.set_body(std::move(body), "multipart/form-data;boundary=" + boundary);
  return upload.Send();
}

}  // namespace

http_response ZUKRestClient::PostFile(const utility::string_t& filePath, JsonCommand& command,
                                      const utility::string_t& contentType_, const zukr::BodyRoute* route) {
  UploadRequest upload(*this, command, route);

  // A folder opens for reading on Linux and fails only at the first read, after the request
  // went out with a length that means nothing.
  struct stat st;
  if (::stat(filePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    throw std::system_error(EISDIR, std::generic_category(), "Cannot open " + filePath);
  auto stream = concurrency::streams::fstream::open_istream(filePath, std::ios::in | std::ios::binary).get();
  if (!stream.is_valid()) throw std::runtime_error("Invalid file");
  // The file stays open until the answer arrived, and is closed on every path.
  struct Closer {
    concurrency::streams::istream& stream;
    ~Closer() {
      try {
        stream.close().wait();
      } catch (...) {
      }
    }
  } closer{stream};

  // A stream that cannot seek (a pipe, a device) has no length to announce.
  auto end = stream.seek(0, std::ios::end);
  if (end == static_cast<decltype(end)>(-1)) throw std::runtime_error("Invalid file");
  stream.seek(0, std::ios::beg);
  upload.request.headers().add(U("Content-Disposition"), U("upload; Filename=") + NameForHeader(filePath));
  upload.request.set_body(stream, static_cast<utility::size64_t>(end), contentType_);
  return upload.Send();
}

http_response ZUKRestClient::PostFiles(const std::vector<utility::string_t>& filePaths, JsonCommand& command,
                                       const utility::string_t& contentType_, const zukr::BodyRoute* route) {
  if (filePaths.empty()) throw std::runtime_error("No file");
  if (filePaths.size() == 1) return PostFile(filePaths.front(), command, contentType_, route);
  UploadRequest upload(*this, command, route);
  const std::string ansiType = zukr::WideToAnsi(contentType_);
  std::string body;
  for (size_t i = 0; i < filePaths.size(); ++i) {
    AppendFilePart(body, kFixedBoundary, i, zukr::WideToAnsi(NameForHeader(filePaths[i])), ansiType,
                   ReadUploadFile(filePaths[i]));
  }
  body += std::string("--") + kFixedBoundary + "--\r\n";
  return SendMultipart(upload, kFixedBoundary, std::move(body));
}

http_response ZUKRestClient::PostFilesWithJson(const std::vector<ZUKRFileWithType>& files, JsonCommand& command,
                                               const zukr::BodyRoute* route) {
  if (files.empty()) throw std::runtime_error("No file");
  UploadRequest upload(*this, command, route);
  const std::string boundary = "boundary-------" + zukr::NewGuidHex();
  std::string body;
  if (command.HasJsonBody()) {
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=JsonData\r\n";
    body += "Content-Type: application/json\r\n";
    body += "\r\n";
    body += zukr::WideToUtf8(command.GetJsonBody().serialize());
    body += "\r\n";
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const utility::string_t& type = files[i].first;
    AppendFilePart(body, boundary, i, zukr::WideToUtf8(NameForHeader(files[i].second)),
                   type.empty() ? std::string("application/octet-stream") : zukr::WideToUtf8(type),
                   ReadUploadFile(files[i].second));
  }
  body += "--" + boundary + "--\r\n";
  return SendMultipart(upload, boundary, std::move(body));
}
