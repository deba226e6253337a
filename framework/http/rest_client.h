// The REST client object: what all requests of one operation share, and the
// request builders that turn a command into an HTTP request.
//
// This header stays light on purpose: the REST SDK's HTTP headers are only
// included by the framework files that build and send requests.
#pragma once

#include <cpprest/details/basic_types.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace pplx {
template <typename T>
class task;
}
namespace web {
class uri;
namespace http {
class http_request;
class http_response;
namespace client {
class http_client;
class http_client_config;
}  // namespace client
}  // namespace http
}  // namespace web

class JsonCommand;
namespace zukr {
struct BodyRoute;
}

// The method argument of ZUKRestClient::Call. Any other value sends GET.
enum class RestMethod : int { Post = 0, Put = 1, Get = 2, Delete = 3, GetZipFile = 4, Patch = 5 };

// A file of a multipart upload with its own content type: {content type, path}.
using ZUKRFileWithType = std::pair<utility::string_t, utility::string_t>;

class ZUKRestClient {
 public:
  ZUKRestClient(const utility::string_t& baseUri, const utility::string_t& pathPrefix,
                const utility::string_t& apiToken, const utility::string_t& authorizationType,
                const utility::string_t& authorization);

  // The REST SDK's client configuration for a request to url: system proxy and time-out.
  web::http::client::http_client_config MakeClientConfig(const utility::string_t& url) const;

  // The fixed builders: each returns the pending response without waiting; route as for Call.
  pplx::task<web::http::http_response> PostJson(JsonCommand& command, const zukr::BodyRoute* route = nullptr);
  pplx::task<web::http::http_response> PutJson(JsonCommand& command, const zukr::BodyRoute* route = nullptr);
  pplx::task<web::http::http_response> PutJsonNoBody(JsonCommand& command, const zukr::BodyRoute* route = nullptr);
  pplx::task<web::http::http_response> DeleteJson(JsonCommand& command, const zukr::BodyRoute* route = nullptr);
  pplx::task<web::http::http_response> GetJson(JsonCommand& command, const zukr::BodyRoute* route = nullptr);

  // The generic builder: any method, raw or JSON body, explicit content type and extra headers.
  // route, when given, says where the answer's body goes (zukr::SendWithGuardedBody).
  pplx::task<web::http::http_response> Call(const JsonCommand& command, RestMethod method,
                                            const zukr::BodyRoute* route = nullptr);

  // The upload builders wait for the answer themselves; route as for Call.
  web::http::http_response PostFile(const utility::string_t& filePath, JsonCommand& command,
                                    const utility::string_t& contentType, const zukr::BodyRoute* route = nullptr);
  web::http::http_response PostFiles(const std::vector<utility::string_t>& filePaths, JsonCommand& command,
                                     const utility::string_t& contentType, const zukr::BodyRoute* route = nullptr);
  web::http::http_response PostFilesWithJson(const std::vector<ZUKRFileWithType>& files, JsonCommand& command,
                                             const zukr::BodyRoute* route = nullptr);

  utility::string_t baseUri;
  utility::string_t pathPrefix;
  utility::string_t apiToken;
  utility::string_t programName;
  utility::string_t programVersion;
  utility::string_t customerIdValue;
  utility::string_t authorizationType;
  utility::string_t authorization;
  utility::string_t contentType;
  utility::string_t customerIdHeader;
  std::unordered_map<utility::string_t, utility::string_t> extraHeaders;
  // [Setting] Timeout of the INI file when the object was made; -1 when absent.
  int timeoutSeconds;
};

namespace zukr {

// baseUri parsed for an HTTP client; throws for a URI without the scheme http or https or
// without a host (the REST SDK would give a scheme-less URI "http" and send the request).
web::uri ServiceUri(const utility::string_t& baseUri);

// Sends request on http and returns the pending response, which completes once the body has
// arrived and its buffer was closed for writing (or with the failure of either), so that nothing
// of the request runs on after the wait. The body is received into a buffer that refuses the
// impossible write size a negative chunk size turns into (the REST SDK would otherwise fail on
// its own I/O thread and end the process), so that such an answer is a body error like a cut
// connection. Without a route (or when it chooses no writer) the body is kept for the
// response's readers; otherwise each piece goes to the chosen writer as it arrives and nothing
// of it is kept. head, when given, receives the task that completes with status and headers;
// the caller still waits for the returned one on every path.
pplx::task<web::http::http_response> SendWithGuardedBody(web::http::client::http_client& http,
                                                         web::http::http_request& request,
                                                         const BodyRoute* route = nullptr,
                                                         pplx::task<web::http::http_response>* head = nullptr);

}  // namespace zukr
