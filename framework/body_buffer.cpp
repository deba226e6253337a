#include "framework/body_buffer.h"

#include <cpprest/producerconsumerstream.h>

#include <climits>
#include <memory>

namespace zukr {
namespace {

using concurrency::streams::details::basic_producer_consumer_buffer;

// The SDK's own body buffer, but a write of more than the SDK can have read in one go (its
// chunk sizes are ints) fails the body instead of being allocated.
class GuardedBodyBuffer : public basic_producer_consumer_buffer<uint8_t> {
 public:
  GuardedBodyBuffer() : basic_producer_consumer_buffer<uint8_t>(512) {}

 protected:
  pplx::task<size_t> _putn(const uint8_t* ptr, size_t count) override {
    if (count > static_cast<size_t>(INT_MAX)) {
      return pplx::task_from_exception<size_t>(web::http::http_exception(U("Invalid chunk size in the response body")));
    }
    return basic_producer_consumer_buffer<uint8_t>::_putn(ptr, count);
  }
};

}  // namespace

pplx::task<web::http::http_response> SendWithGuardedBody(web::http::client::http_client& http,
                                                         web::http::http_request request) {
  concurrency::streams::streambuf<uint8_t> body(std::make_shared<GuardedBodyBuffer>());
  request.set_response_stream(body.create_ostream());
  return http.request(request).then([body](web::http::http_response response) {
    response._get_impl()->set_instream(body.create_istream());
    // The SDK closes only the buffers it made itself; readers to the end of the body wait
    // for this close, and learn from it why the body broke off.
    response.content_ready().then([body](pplx::task<web::http::http_response> done) mutable {
      std::exception_ptr failure;
      try {
        done.wait();
      } catch (...) {
        failure = std::current_exception();
      }
      try {
        (failure ? body.close(std::ios_base::out, failure) : body.close(std::ios_base::out)).wait();
      } catch (...) {
        // Closing a memory buffer can only repeat the failure already stored in it.
      }
    });
    return response;
  });
}

}  // namespace zukr
