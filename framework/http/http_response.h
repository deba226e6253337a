// The answer to one request, as the services read it. It hides the REST SDK's
// HTTP message types so that service code needs only <cpprest/json.h>.
#pragma once

#include <cpprest/json.h>

#include <memory>
#include <string>

namespace web {
namespace http {
class http_response;
}
}  // namespace web

namespace zukr {

class HttpResponse {
 public:
  HttpResponse();
  ~HttpResponse();
  HttpResponse(HttpResponse&&) noexcept;
  HttpResponse& operator=(HttpResponse&&) noexcept;
  HttpResponse(const HttpResponse&) = delete;
  HttpResponse& operator=(const HttpResponse&) = delete;

  // False until a runner stored an answer (a transport failure leaves none).
  bool Received() const;
  int StatusCode() const;
  utility::string_t ReasonPhrase() const;
  utility::string_t ContentType() const;
  // The header's value, "" when absent (names compare without case).
  utility::string_t Header(const utility::string_t& name) const;

  // Body readers. Each throws what the REST SDK throws for an unreadable body;
  // the operations catch that, log it and answer 898. The runners hand over only
  // answers whose whole body arrived: a body cut short is their transport failure.
  // ExtractJson refuses a body whose content type is not a JSON media type.
  web::json::value ExtractJson() const;
  std::string ExtractBytes() const;
  utility::string_t ExtractString() const;

  // For the framework's own request code.
  void Assign(web::http::http_response&& response);
  web::http::http_response& Native() const;

 private:
  std::unique_ptr<web::http::http_response> response_;
};

}  // namespace zukr
