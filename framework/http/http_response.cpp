#include "framework/http/http_response.h"

#include <cpprest/http_msg.h>

#include <stdexcept>

namespace zukr {

std::shared_ptr<BodyWriter> DiscardingWriter() {
  struct Discard : BodyWriter {
    void Write(const unsigned char*, std::size_t) override {}
  };
  static const std::shared_ptr<BodyWriter> discard = std::make_shared<Discard>();
  return discard;
}

BodyRoute DiscardBodyOfSuccess() {
  return BodyRoute{[](const HttpResponse& head) -> std::shared_ptr<BodyWriter> {
    const int status = head.StatusCode();
    return status >= 200 && status <= 299 ? DiscardingWriter() : nullptr;
  }};
}

BodyRoute DiscardBody() {
  return BodyRoute{[](const HttpResponse&) { return DiscardingWriter(); }};
}

HttpResponse::HttpResponse() = default;
HttpResponse::~HttpResponse() = default;
HttpResponse::HttpResponse(HttpResponse&&) noexcept = default;
HttpResponse& HttpResponse::operator=(HttpResponse&&) noexcept = default;

bool HttpResponse::Received() const { return response_ != nullptr; }

int HttpResponse::StatusCode() const { return response_ ? response_->status_code() : 0; }

utility::string_t HttpResponse::ReasonPhrase() const { return response_ ? response_->reason_phrase() : U(""); }

utility::string_t HttpResponse::ContentType() const { return response_ ? response_->headers().content_type() : U(""); }

utility::string_t HttpResponse::Header(const utility::string_t& name) const {
  if (!response_) return {};
  auto it = response_->headers().find(name);
  return it == response_->headers().end() ? utility::string_t() : it->second;
}

// The SDK's extract_json parses in a continuation on its thread pool, where a large body takes
// about twice as long as on the waiting thread (and its tree is then freed on another thread than
// the one that built it). The same extraction, with the same content-type rules and errors, runs
// here once the body has arrived.
web::json::value HttpResponse::ExtractJson() const {
  const auto& message = Native()._get_impl();
  pplx::create_task(message->_get_data_available()).get();
  return message->_extract_json();
}

std::string HttpResponse::ExtractBytes() const {
  std::vector<unsigned char> bytes = Native().extract_vector().get();
  return std::string(bytes.begin(), bytes.end());
}

utility::string_t HttpResponse::ExtractString() const { return Native().extract_string().get(); }

void HttpResponse::Assign(web::http::http_response&& response) {
  response_ = std::make_unique<web::http::http_response>(std::move(response));
}

web::http::http_response& HttpResponse::Native() const {
  if (!response_) throw std::logic_error("no response");
  return *response_;
}

}  // namespace zukr
