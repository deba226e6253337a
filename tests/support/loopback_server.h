// Loopback HTTP servers for tests, written on POSIX sockets and OpenSSL so that
// what they record is exactly what went over the wire (no library in between
// that would normalise, reorder or merge headers).
//
//   LoopbackServer  an HTTP/1.1 server on 127.0.0.1 and a free port that records
//                   every request as it arrived and answers as the test scripts
//                   it: normal answers, streamed bodies, or faults on the raw
//                   socket (no answer, close/reset at a chosen byte, a cut chunk,
//                   bytes that are not HTTP, a slow trickle). Optionally TLS with
//                   a self-signed certificate made at run time.
//   LoopbackProxy   a forward proxy on 127.0.0.1 that records the absolute-form
//                   requests it gets and relays them to loopback targets only.
//
// Typical use:
//
//   zukr::test::LoopbackServer server;                 // 200 "{}" to everything
//   server.Enqueue(Response::Json(401, R"({"e":1})", "Unauthorized"));
//   server.Enqueue(Response::WithFault(Fault::ResetInBody, 10));
//   ... point the client at server.Url() ("http://127.0.0.1:PORT/") ...
//   ASSERT_TRUE(server.WaitForRequests(2, std::chrono::seconds(5)));
//   RecordedRequest r = server.Requests()[0];
//   EXPECT_EQ(r.method, "POST");
//   EXPECT_EQ(r.target, "/api/v1/x?y=1");
//   EXPECT_EQ(r.HeaderValue("authorization"), "Bearer abc");
//   EXPECT_EQ(r.HeaderCount("Accept"), 1u);
//   EXPECT_EQ(r.body, "{\"a\":1}");
//
// One server may serve all tests of a binary (a GoogleTest environment, or a
// fixture member): call Reset() in SetUp so that each test starts with no
// requests and no script.
//
// Answer selection for each request: the oldest Enqueue()d response if any,
// else the handler if one is set, else 200 "OK" with "{}" as application/json.
// Every wait inside the servers is bounded (ServerOptions) and cut short by
// Stop(), which the destructors call; no thread outlives its server.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zukr::test {

// Headers in the order they were sent, names spelled as sent.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

// ASCII case-insensitive comparison, as header names compare.
bool EqualsNoCase(std::string_view a, std::string_view b);

// One request as the server read it off the socket.
struct RecordedRequest {
  std::string method;   // "GET", "POST", ... as sent
  std::string target;   // raw request-target: "/a%20b?x=1", or "http://h:p/x" at a proxy
  std::string version;  // "HTTP/1.1"
  HeaderList headers;   // arrival order; value with surrounding blanks removed
  std::string head;     // the exact bytes of request line and headers, blank line included

  // The body after transfer decoding (chunk framing removed), cut to
  // ServerOptions::maxStoredBody bytes. bodySize and bodySha256 always cover
  // the whole body, stored or not.
  std::string body;
  std::uint64_t bodySize = 0;
  std::string bodySha256;      // lower-case hex
  bool bodyTruncated = false;  // more than maxStoredBody bytes arrived
  bool chunked = false;        // the body came with Transfer-Encoding: chunked
  HeaderList trailers;         // trailer fields of a chunked body
  bool complete = true;        // false: the client stopped before the body's end

  std::size_t connection = 0;  // 1-based index of the TCP connection it came on

  // First header of that name (case-insensitive), or nullptr.
  const std::string* FindHeader(std::string_view name) const;
  // Value of the first header of that name, or fallback when there is none.
  std::string HeaderValue(std::string_view name, std::string_view fallback = {}) const;
  bool HasHeader(std::string_view name) const { return FindHeader(name) != nullptr; }
  // How many headers of that name were sent (duplicates are not merged).
  std::size_t HeaderCount(std::string_view name) const;
};

// A body made on the fly, so that a huge download needs no memory of its size.
// fill must write exactly len bytes: those at [offset, offset + len) of the body.
struct BodyProducer {
  std::uint64_t size = 0;
  std::function<void(std::uint64_t offset, char* out, std::size_t len)> fill;
};

// A deterministic, non-repeating byte sequence of the given size; its
// Sha256Hex(PatternBody(n)) is the checksum a downloaded copy must have.
BodyProducer PatternBody(std::uint64_t size);
// The first len bytes of PatternBody, for files a test uploads.
std::string PatternBytes(std::size_t len);

std::string Sha256Hex(std::string_view bytes);
std::string Sha256Hex(const BodyProducer& body);
std::string Sha256HexOfFile(const std::string& path);  // "" when unreadable

// What happens on the socket after a request has been read. Closing sends FIN;
// resetting sends RST (SO_LINGER 0). In TLS mode no close_notify is sent.
enum class Fault {
  None,               // answer normally
  NoAnswer,           // read the request, never reply; hold the connection until the
                      // client closes it, Stop(), or ServerOptions::maxHold
  CloseBeforeAnswer,  // close without sending a byte
  ResetBeforeAnswer,  // reset without sending a byte
  CloseInHead,        // send cutAfter bytes of status line and headers, then close
  ResetInHead,        // the same, then reset
  CloseInBody,        // full head (Content-Length of the whole body), cutAfter body bytes, close
  ResetInBody,        // the same, then reset
  CutChunk,           // chunked head, one chunk announcing the whole body, cutAfter of its
                      // bytes, then close: the body ends inside a chunk
  NotHttp,            // send rawReply (default: garbage that is not HTTP), then close
  Trickle,            // send the normal answer in pieces with pauses (see Response::trickle)
};

struct Response {
  int status = 200;
  std::string reason = "OK";  // any text, sent as is (may be empty)
  HeaderList headers;         // sent in this order, as is
  std::string body;
  BodyProducer producer;  // used instead of body when producer.fill is set

  // Framing. Unless the headers already carry Content-Length or
  // Transfer-Encoding, the server adds Content-Length (or, with chunked,
  // "Transfer-Encoding: chunked" and sends chunks of chunkBytes). With
  // addContentLength false and no chunking the body ends at the close.
  bool chunked = false;
  std::size_t chunkBytes = 16 * 1024;
  bool addContentLength = true;
  bool close = false;  // close the connection after this answer ("Connection: close" added)

  std::chrono::milliseconds delay{0};  // wait before the first byte (bounded by maxHold)

  Fault fault = Fault::None;
  // Bytes sent before the cut: of the head for *InHead (at most its size - 1),
  // of the body for *InBody and CutChunk (at most the body's size - 1; an empty
  // body is replaced by 64 bytes of PatternBytes so that there is something to cut).
  std::size_t cutAfter = 12;
  std::string rawReply;  // for NotHttp; empty gives a default non-HTTP text

  // For Fault::Trickle: pieceBytes every interval, for at most maxHold in all;
  // when that bound is reached the connection is closed.
  std::size_t tricklePieceBytes = 1;
  std::chrono::milliseconds trickleInterval{20};

  // Answer with a JSON body and Content-Type application/json. An empty reason
  // gives the usual phrase of the status.
  static Response Json(int status, std::string body, std::string reason = {});
  static Response Text(int status, std::string body, std::string contentType = "text/plain", std::string reason = {});
  // Status line and headers only (an empty body with Content-Length 0).
  static Response Status(int status, std::string reason = {});
  // A streamed body (for example PatternBody(1 << 30)) as application/octet-stream.
  static Response Stream(BodyProducer producer, bool chunked = false);
  // The default answer with a fault; for Trickle the whole normal answer trickles.
  static Response WithFault(Fault fault, std::size_t cutAfter = 12);
  static Response NotHttp(std::string bytes = {});

  Response& Header(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }
};

// The usual reason phrase ("Not Found"), or "" for an unknown status.
std::string ReasonPhrase(int status);

struct ServerOptions {
  bool tls = false;  // serve HTTPS with a run-time self-signed certificate
  // Body bytes kept per RecordedRequest; set it to 0 for huge uploads and
  // compare bodySize and bodySha256 instead.
  std::size_t maxStoredBody = std::numeric_limits<std::size_t>::max();
  // Upper bound of NoAnswer, delays and trickles.
  std::chrono::milliseconds maxHold{std::chrono::seconds(60)};
  // How long a connection may stay silent (between requests, or inside one)
  // before the server closes it.
  std::chrono::milliseconds idleTimeout{std::chrono::seconds(30)};
  bool keepAlive = true;  // false: every answer carries "Connection: close"
};

class LoopbackServer {
 public:
  using Handler = std::function<Response(const RecordedRequest&)>;

  // Binds 127.0.0.1 on a free port and starts accepting; throws
  // std::runtime_error when that (or the certificate in TLS mode) fails.
  explicit LoopbackServer(ServerOptions options = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t Port() const;
  // "http://127.0.0.1:PORT/" ("https://..." in TLS mode). For a TLS client
  // talking to a plain server, build "https://127.0.0.1:" + Port() on a
  // plain server.
  std::string Url() const;
  // Url() followed by path, a leading "/" of path dropped.
  std::string Url(std::string_view path) const;
  bool IsTls() const;
  // PEM file of the self-signed certificate (CN 127.0.0.1, SAN IP 127.0.0.1
  // and DNS localhost) for a client that is told to trust it; "" in plain mode.
  // It is removed when the server is destroyed.
  const std::string& CertificatePemPath() const;

  // Scripting; safe to call from any thread, also while requests run. The
  // handler runs on the connection's thread, without any server lock held.
  void Enqueue(Response response);
  void SetHandler(Handler handler);
  // Forgets recorded requests, queued responses and the handler;
  // ConnectionCount() and TlsHandshakeFailures() keep counting.
  void Reset();

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  // The latest request; throws std::out_of_range when there is none.
  RecordedRequest LastRequest() const;
  // True once at least n requests are recorded; false after timeout.
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;
  std::size_t ConnectionCount() const;       // TCP connections accepted
  std::size_t TlsHandshakeFailures() const;  // handshakes the client (or server) broke off

  // Closes the listener and every connection and joins all threads. Idempotent.
  void Stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

struct ProxyOptions {
  std::size_t maxStoredBody = std::numeric_limits<std::size_t>::max();
  std::chrono::milliseconds idleTimeout{std::chrono::seconds(30)};
};

// A forward proxy for plain HTTP ("GET http://127.0.0.1:PORT/x HTTP/1.1"). It
// records each request as it arrived, sends it to its target in origin form
// with "Connection: close", and relays the answer unchanged apart from its
// Connection header (one request per client connection). CONNECT is tunnelled
// as well, so an https client can go through it. Targets other than loopback
// (127.0.0.0/8, ::1, localhost, which is never looked up) get 403 and are never
// contacted; an unreachable target gives 502. Refused requests are recorded too.
// A target's fault reaches the client as the proxy closing the connection
// where the target stopped (a reset becomes a close); test faults against the
// server directly.
class LoopbackProxy {
 public:
  explicit LoopbackProxy(ProxyOptions options = {});
  ~LoopbackProxy();
  LoopbackProxy(const LoopbackProxy&) = delete;
  LoopbackProxy& operator=(const LoopbackProxy&) = delete;

  std::uint16_t Port() const;
  std::string Url() const;       // "http://127.0.0.1:PORT"
  std::string HostPort() const;  // "127.0.0.1:PORT", the form of http_proxy values

  std::vector<RecordedRequest> Requests() const;
  std::size_t RequestCount() const;
  bool WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const;
  std::size_t RefusedCount() const;  // requests answered 403 for a non-loopback target

  void Stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zukr::test
