// The answer to one request, as the services read it. It hides the REST SDK's
// HTTP message types so that service code needs only <cpprest/json.h>.
#pragma once

#include <cpprest/json.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace web {
namespace http {
class http_response;
}
}  // namespace web

namespace zukr {

class HttpResponse;

// Takes an answer's body piece by piece as it arrives, on the REST SDK's threads, one piece
// after the other. A throw ends the transfer as a lost connection would.
class BodyWriter {
 public:
  virtual ~BodyWriter() = default;
  virtual void Write(const unsigned char* data, std::size_t size) = 0;
};

// Where the body of an answer goes, chosen once its status and headers are in (the
// answer passed holds no body yet): a writer, or nullptr to keep the body for the
// readers of HttpResponse. It must not throw.
struct BodyRoute {
  std::function<std::shared_ptr<BodyWriter>(const HttpResponse& head)> choose;
};

// A writer that drops what it gets: a body nobody reads is drained without being kept.
std::shared_ptr<BodyWriter> DiscardingWriter();

// For an operation that reads the body of an error answer only: a 2xx body is drained
// without being kept, any other is kept for the readers.
BodyRoute DiscardBodyOfSuccess();

// For an operation that reads no body at all: every body is drained without being kept.
BodyRoute DiscardBody();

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

  // Sends the body of the next answer stored here through route instead of keeping it
  // all in memory (for a body that becomes a file). Set it before the runner runs.
  void RouteBody(BodyRoute route) { route_ = std::move(route); }
  const BodyRoute* Route() const { return route_.choose ? &route_ : nullptr; }

  // For the framework's own request code.
  void Assign(web::http::http_response&& response);
  web::http::http_response& Native() const;

 private:
  std::unique_ptr<web::http::http_response> response_;
  BodyRoute route_;
};

}  // namespace zukr
