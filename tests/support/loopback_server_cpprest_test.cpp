// The loopback servers driven by the REST SDK's own client, as the library's
// tests will drive them: each fault must reach that client as a transport
// failure (and the error it gives is printed, since the library maps it).
// GoogleTest first: the SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>

#include <cpprest/http_client.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace zukr::test {
namespace {

using namespace std::chrono_literals;
using web::http::http_exception;
using web::http::http_request;
using web::http::http_response;
using web::http::methods;
using web::http::client::http_client;
using web::http::client::http_client_config;

// Drives the loopback servers through http_client, checking what arrived at the server and what
// came back to the caller. Get turns one exchange into an Outcome, so a transport failure becomes
// data that a test can check and print instead of an exception. The tests queue responses on a
// LoopbackServer first, then send, then compare the Outcome with the recorded requests. Each
// request uses up one queued response, so the order of Enqueue calls has to match the order of
// requests. The last test puts a LoopbackProxy between client and servers.
http_client_config Config(std::chrono::seconds timeout = 10s) {
  http_client_config config;
  config.set_timeout(timeout);
  return config;
}

// The callback runs later, when the client sets up TLS, so it captures pem by value rather than
// referring to the caller's string. Without the added PEM the self-signed certificate is refused.
http_client_config TrustingConfig(const std::string& pem) {
  http_client_config config = Config();
  config.set_ssl_context_callback([pem](boost::asio::ssl::context& ctx) { ctx.load_verify_file(pem); });
  return config;
}

// Sends one GET and reads the whole body; the error text when that fails.
struct Outcome {
  // Becomes true only after the whole body was read, so status and reason can be filled in while
  // ok is still false, as when a body is cut after a full head.
  bool ok = false;
  int status = 0;
  std::string reason;
  std::string body;
  std::string error;
  // Set only from an http_exception; other exception types leave it zero and mark their text with
  // "other: ".
  int errorValue = 0;
};

Outcome Get(const std::string& base, const std::string& path, const http_client_config& config) {
  Outcome o;
  try {
    http_client client(base, config);
    http_response response = client.request(methods::GET, path).get();
    o.status = response.status_code();
    o.reason = response.reason_phrase();
    // The response task completes once the head is in, so waiting for the body here is what makes
    // a cut body show up as a failure.
    std::vector<unsigned char> body = response.extract_vector().get();
    o.body.assign(body.begin(), body.end());
    o.ok = true;
  } catch (const http_exception& e) {
    // http_exception derives from std::exception, so its handler has to come first or the error
    // code would be lost.
    o.error = e.what();
    o.errorValue = e.error_code().value();
  } catch (const std::exception& e) {
    o.error = std::string("other: ") + e.what();
  }
  return o;
}

TEST(LoopbackWithRestClient, RecordsWhatTheClientSentAndAnswersAsScripted) {
  LoopbackServer server;
  server.Enqueue(Response::Json(401, R"({"message":"no"})", "Token Expired Or Whatever"));
  http_client client(server.Url(), Config());
  http_request request(methods::POST);
  // The path has no leading slash: joined to the base URL it must arrive as /api/v1/items, with
  // %20 still encoded.
  request.set_request_uri(U("api/v1/items?a=1&b=%20"));
  request.headers().add(U("ApiToken"), U("t0k"));
  request.headers().add(U("Authorization"), U("Bearer abc"));
  request.set_body(U(R"({"x":1})"), U("application/json"));
  http_response response = client.request(request).get();
  EXPECT_EQ(response.status_code(), 401);
  EXPECT_EQ(response.reason_phrase(), "Token Expired Or Whatever");
  EXPECT_EQ(response.extract_string().get(), R"({"message":"no"})");

  // Read without waiting, which relies on the server recording a request before it answers it.
  RecordedRequest r = server.LastRequest();
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/api/v1/items?a=1&b=%20");
  EXPECT_EQ(r.HeaderValue("apitoken"), "t0k");
  EXPECT_EQ(r.HeaderValue("Authorization"), "Bearer abc");
  EXPECT_EQ(r.HeaderCount("Authorization"), 1u);
  EXPECT_EQ(r.body, R"({"x":1})");
}

TEST(LoopbackWithRestClient, EveryFaultIsATransportFailure) {
  struct Case {
    const char* name;
    Response response;
  };
  // One byte every 50 ms would need over 25 s for 500 body bytes. With maxHold at 300 ms the cut
  // comes after about six bytes, still inside the status line.
  Response trickleBound = Response::Text(200, std::string(500, 'x'));
  trickleBound.fault = Fault::Trickle;
  trickleBound.trickleInterval = 50ms;
  const Case cases[] = {
      {"close before answer", Response::WithFault(Fault::CloseBeforeAnswer)},
      {"reset before answer", Response::WithFault(Fault::ResetBeforeAnswer)},
      {"close in status line", Response::WithFault(Fault::CloseInHead, 5)},
      {"reset in headers", Response::WithFault(Fault::ResetInHead, 30)},
      {"close in body", Response::WithFault(Fault::CloseInBody, 1)},
      {"reset in body", Response::WithFault(Fault::ResetInBody, 1)},
      {"cut chunk", Response::WithFault(Fault::CutChunk, 1)},
      {"not http", Response::NotHttp()},
      {"trickle cut at the hold bound", trickleBound},
  };
  ServerOptions options;
  options.maxHold = 300ms;
  LoopbackServer server(options);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Enqueue(c.response);
    Outcome o = Get(server.Url(), "x", Config());
    EXPECT_FALSE(o.ok) << o.status << " " << o.body;
    EXPECT_FALSE(o.error.empty());
    std::cout << "[ fault    ] " << c.name << ": \"" << o.error << "\" value " << o.errorValue << "\n";
  }
  // A client that silently repeated a failed GET would get the default 200 answer and raise this
  // count above the nine cases.
  EXPECT_EQ(server.RequestCount(), std::size(cases));
}

TEST(LoopbackWithRestClient, TrickledAndDelayedAnswersArriveWhole) {
  LoopbackServer server;
  Response trickle = Response::Json(200, R"({"slow":true})");
  trickle.fault = Fault::Trickle;
  // The answer is 71 bytes of head and 13 of body, so it takes 12 pieces, about 60 ms and far
  // below the default maxHold.
  trickle.tricklePieceBytes = 7;
  trickle.trickleInterval = 5ms;
  server.Enqueue(trickle);
  Response delayed = Response::Json(200, R"({"late":true})");
  delayed.delay = 200ms;
  server.Enqueue(delayed);
  EXPECT_EQ(Get(server.Url(), "a", Config()).body, R"({"slow":true})");
  EXPECT_EQ(Get(server.Url(), "b", Config()).body, R"({"late":true})");
}

TEST(LoopbackWithRestClient, NoAnswerRunsIntoTheClientTimeout) {
  LoopbackServer server;
  server.Enqueue(Response::WithFault(Fault::NoAnswer));
  // One second runs out long before the server's 60 s maxHold, so it is the client that gives up.
  Outcome o = Get(server.Url(), "silent", Config(1s));
  EXPECT_FALSE(o.ok);
  std::cout << "[ fault    ] no answer: \"" << o.error << "\" value " << o.errorValue << "\n";
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(LoopbackWithRestClient, StreamedDownloadArrivesIntact) {
  LoopbackServer server;
  // 48 MiB, sent once with Content-Length and once in chunks.
  const std::uint64_t size = 48u << 20;
  server.Enqueue(Response::Stream(PatternBody(size)));
  server.Enqueue(Response::Stream(PatternBody(size), true));
  for (int i = 0; i < 2; ++i) {
    Outcome o = Get(server.Url(), "file.zip", Config());
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.body.size(), size);
    EXPECT_EQ(Sha256Hex(o.body), Sha256Hex(PatternBody(size)));
  }
}

TEST(LoopbackWithRestClient, TlsNeedsTrustInTheGeneratedCertificate) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);

  Outcome refused = Get(server.Url(), "x", Config());
  EXPECT_FALSE(refused.ok);
  std::cout << "[ tls      ] untrusted certificate: \"" << refused.error << "\" value " << refused.errorValue << "\n";
  EXPECT_EQ(server.RequestCount(), 0u);

  Outcome trusted = Get(server.Url(), "x", TrustingConfig(server.CertificatePemPath()));
  EXPECT_TRUE(trusted.ok) << trusted.error;
  EXPECT_EQ(trusted.body, "{}");
  EXPECT_EQ(server.RequestCount(), 1u);

  LoopbackServer plain;
  Outcome mismatch = Get("https://127.0.0.1:" + std::to_string(plain.Port()) + "/", "x", Config());
  EXPECT_FALSE(mismatch.ok);
  std::cout << "[ tls      ] https to a plain port: \"" << mismatch.error << "\" value " << mismatch.errorValue << "\n";
}

TEST(LoopbackWithRestClient, ProxyCarriesPlainAndTlsRequests) {
  LoopbackServer server;
  ServerOptions tlsOptions;
  tlsOptions.tls = true;
  LoopbackServer tlsServer(tlsOptions);
  LoopbackProxy proxy;

  http_client_config config = Config();
  config.set_proxy(web::web_proxy(proxy.Url()));
  Outcome plain = Get(server.Url(), "via/proxy?q=1", config);
  EXPECT_TRUE(plain.ok) << plain.error;
  EXPECT_EQ(server.LastRequest().target, "/via/proxy?q=1");

  http_client_config tlsConfig = TrustingConfig(tlsServer.CertificatePemPath());
  tlsConfig.set_proxy(web::web_proxy(proxy.Url()));
  Outcome secure = Get(tlsServer.Url(), "secure", tlsConfig);
  EXPECT_TRUE(secure.ok) << secure.error;
  EXPECT_EQ(tlsServer.LastRequest().target, "/secure");

  ASSERT_TRUE(proxy.WaitForRequests(2, 5s));
  std::vector<RecordedRequest> seen = proxy.Requests();
  // A plain request reaches the proxy with its full URL as target, while for TLS the proxy sees
  // only the CONNECT authority.
  EXPECT_EQ(seen[0].target, server.Url("via/proxy?q=1"));
  EXPECT_EQ(seen[1].method, "CONNECT");
  EXPECT_EQ(seen[1].target, "127.0.0.1:" + std::to_string(tlsServer.Port()));
}

}  // namespace
}  // namespace zukr::test
