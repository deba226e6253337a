// Checks of the loopback servers with a client on a raw socket, so that every
// byte on the wire is seen as it is.
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace zukr::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// Checks the loopback servers byte by byte from the client's side. Each test scripts a
// LoopbackServer or LoopbackProxy, sends literal request text through a RawClient, and compares
// the bytes that come back and the requests that were recorded. RawClient's reading methods share
// one buffer of received but unconsumed bytes, so several answers can be read in turn from one
// connection. How a stream ended is kept as an End value, because closed, reset and silent
// connections are different results here. StartTls has to run before HTTP is sent to a TLS server,
// or right after the CONNECT answer in a tunnel.
enum class End { Eof, Reset, Timeout };

// A scoped enum has no stream operator of its own, so failure messages use this text.
const char* EndName(End e) { return e == End::Eof ? "EOF" : e == End::Reset ? "reset" : "time-out"; }

// What a client read up to the end of the stream (or a time-out).
struct Received {
  std::string bytes;
  End end = End::Timeout;
  std::size_t reads = 0;  // recv calls that returned data
};

struct Answer {
  std::string head;  // status line and headers, blank line included
  std::string body;  // decoded
  // True only when the answer was read to its end; otherwise head and body hold just the parts
  // finished before the failure.
  bool ok = false;
};

// A blocking client on 127.0.0.1, optionally speaking TLS.
class RawClient {
 public:
  // A failed connect does not throw; connected() reports it, and later sends and reads on the
  // socket fail.
  explicit RawClient(std::uint16_t port) {
    // send is given MSG_NOSIGNAL, but SSL_write reaches the socket without that flag, so a write
    // after the server has closed would raise SIGPIPE and end the test process. The signal stays
    // blocked for this thread afterwards.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    // Bounds each receive, so a server that never answers makes a test fail instead of hang.
    SetTimeout(5000ms);
  }
  ~RawClient() {
    // The SSL object goes before its context and the socket last. SSL_set_fd leaves the descriptor
    // with this class, so close is needed as well.
    if (ssl_) SSL_free(ssl_);
    if (ctx_) SSL_CTX_free(ctx_);
    if (fd_ >= 0) close(fd_);
  }
  // A copy would free the same SSL objects and close the same descriptor twice.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool connected() const { return connected_; }

  void SetTimeout(milliseconds t) {
    // Splits the time into seconds and microseconds: 1500 ms gives 1 and 500000. Zero would mean
    // waiting without a limit, so t has to be positive.
    timeval tv{static_cast<time_t>(t.count() / 1000), static_cast<suseconds_t>((t.count() % 1000) * 1000)};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  }

  // TLS handshake on the open connection. trustPem empty: trust nothing but
  // the system's store, as a client that refuses self-signed certificates.
  // expectedHost: an IP literal or a DNS name the certificate must match.
  bool StartTls(const std::string& trustPem, const std::string& expectedHost, long* verifyResult = nullptr) {
    // Call it once per client, as ctx_ and ssl_ are assigned here and released only in the
    // destructor.
    ctx_ = SSL_CTX_new(TLS_client_method());
    // With SSL_VERIFY_PEER a client aborts the handshake when the certificate fails its check, so
    // SSL_connect itself reports the refusal.
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER, nullptr);
    // A connection closed without close_notify then reads as a normal end of stream. The fault
    // tests depend on it, because otherwise Recv would report such a close as a reset.
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    if (trustPem.empty())
      SSL_CTX_set_default_verify_paths(ctx_);
    else if (SSL_CTX_load_verify_locations(ctx_, trustPem.c_str(), nullptr) != 1)
      return false;
    ssl_ = SSL_new(ctx_);
    SSL_set_fd(ssl_, fd_);
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl_);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, expectedHost.c_str()) != 1) {
      X509_VERIFY_PARAM_set1_host(param, expectedHost.c_str(), 0);
      // The macro form casts in the old style.
      SSL_ctrl(ssl_, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, const_cast<char*>(expectedHost.c_str()));
    }
    ERR_clear_error();
    bool ok = SSL_connect(ssl_) == 1;
    // Copied even after a failed handshake, which is how the refusal tests learn the reason.
    if (verifyResult) *verifyResult = SSL_get_verify_result(ssl_);
    ERR_clear_error();
    return ok;
  }

  // Either call may accept fewer bytes than offered, so the loop goes on with the rest. After
  // false, part of the data may already have been sent.
  bool Send(std::string_view data) {
    while (!data.empty()) {
      long n = ssl_ ? SSL_write(ssl_, data.data(), static_cast<int>(data.size()))
                    : send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  // Reads until the server ends the stream, resets it, or timeout passes.
  Received ReadToEnd(milliseconds timeout = 5000ms) {
    // The limit applies to each receive and starts again with every piece, so a stream that keeps
    // sending can be read for longer than timeout.
    SetTimeout(timeout);
    Received r;
    // Bytes left over from an earlier read belong in front of what still arrives. The clear is
    // needed because a moved-from string has no specified content.
    r.bytes = std::move(pending_);
    pending_.clear();
    char buf[65536];
    for (;;) {
      // Left uninitialised on purpose of Recv's contract: it is written only when a read fails,
      // and it is used only then.
      End end;
      long n = Recv(buf, sizeof buf, &end);
      if (n <= 0) {
        r.end = end;
        break;
      }
      r.bytes.append(buf, static_cast<std::size_t>(n));
      ++r.reads;
    }
    // Puts the usual limit back, so that a short probe of 100 ms does not shorten later reads.
    SetTimeout(5000ms);
    return r;
  }

  // Reads exactly n bytes (false on end or time-out); counts the recv calls.
  bool ReadExactly(std::size_t n, std::string& out, std::size_t* reads = nullptr) {
    char buf[65536];
    // On failure the bytes read so far stay in pending_, where a later read still finds them.
    while (pending_.size() < n) {
      End end;
      // Asks for no more than is missing, so nothing beyond n leaves the socket. The CONNECT test
      // needs this: the TLS handshake starts on the same socket right after the proxy's answer,
      // and SSL reads the socket without looking at pending_.
      long got = Recv(buf, std::min(sizeof buf, n - pending_.size()), &end);
      if (got <= 0) return false;
      pending_.append(buf, static_cast<std::size_t>(got));
      if (reads) ++*reads;
    }
    out = pending_.substr(0, n);
    pending_.erase(0, n);
    return true;
  }

  // One HTTP answer, its body framed by Content-Length or chunks (or the end
  // of the stream when it has neither).
  Answer ReadAnswer(bool headRequest = false) {
    Answer a;
    std::size_t endOfHead;
    // Searches all of pending_ after each read, so a blank line split over two reads is still
    // found.
    while ((endOfHead = pending_.find("\r\n\r\n")) == std::string::npos)
      if (!Fill()) return a;
    a.head = pending_.substr(0, endOfHead + 4);
    pending_.erase(0, endOfHead + 4);
    // Only a copy for searching is lower-cased; the returned head keeps its spelling. The cast to
    // unsigned char matters because tolower is undefined for negative values.
    std::string lower = a.head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // These answers carry no body whatever their headers say. Without this exit, a HEAD answer
    // with "Content-Length: 9" would wait for nine bytes that never come. After a 100 Continue the
    // final answer is left for the next call.
    if (headRequest || a.head.rfind("HTTP/1.1 204", 0) == 0 || a.head.rfind("HTTP/1.1 1", 0) == 0) {
      a.ok = true;
      return a;
    }
    // Including the line breaks makes this match a whole header line and not a part of some other
    // value.
    if (lower.find("\r\ntransfer-encoding: chunked\r\n") != std::string::npos) {
      for (;;) {
        std::string line;
        if (!ReadLine(line)) return a;
        // The size is hexadecimal, so chunks of 1000 bytes arrive as "3e8". Parsing stops at the
        // first other character, which skips a chunk extension.
        std::size_t size = std::stoul(line, nullptr, 16);
        std::string data;
        if (size > 0 && !ReadExactly(size, data)) return a;
        a.body += data;
        // Takes the line break that ends the chunk's data. After the zero chunk it takes the
        // closing empty line, so trailers are not expected here.
        if (!ReadLine(line)) return a;
        if (size == 0) break;
      }
    } else if (std::size_t cl = lower.find("\r\ncontent-length: "); cl != std::string::npos) {
      // 18 is the length of the searched text, line break included, so parsing starts at the first
      // digit and stops at the carriage return.
      if (!ReadExactly(std::stoul(lower.substr(cl + 18)), a.body)) return a;
    } else {
      a.body = ReadToEnd().bytes;
    }
    a.ok = true;
    return a;
  }

 private:
  // One read for both transports. It returns a count above zero and leaves *end alone, or returns
  // -1 and sets *end.
  long Recv(char* buf, std::size_t n, End* end) {
    if (ssl_) {
      // SSL_get_error also consults this thread's error queue, so an entry left by an earlier call
      // could turn a time-out into a failure.
      ERR_clear_error();
      int r = SSL_read(ssl_, buf, static_cast<int>(n));
      if (r > 0) return r;
      // A receive time-out shows up as EAGAIN or as SSL_ERROR_WANT_READ. Any failure not
      // recognised as an end or a time-out, such as a TLS alert, counts as a reset.
      int e = SSL_get_error(ssl_, r);
      *end = e == SSL_ERROR_ZERO_RETURN                                              ? End::Eof
             : (e == SSL_ERROR_SYSCALL && errno == ECONNRESET)                       ? End::Reset
             : (errno == EAGAIN || errno == EWOULDBLOCK || e == SSL_ERROR_WANT_READ) ? End::Timeout
                                                                                     : End::Reset;
      ERR_clear_error();
      return -1;
    }
    // recv gives 0 after a FIN and ECONNRESET after a RST. Every other error counts as a time-out,
    // including the EAGAIN that SO_RCVTIMEO produces.
    ssize_t r = recv(fd_, buf, n, 0);
    if (r > 0) return static_cast<long>(r);
    *end = r == 0 ? End::Eof : errno == ECONNRESET ? End::Reset : End::Timeout;
    return -1;
  }
  bool Fill() {
    char buf[65536];
    End end;
    long n = Recv(buf, sizeof buf, &end);
    if (n <= 0) return false;
    pending_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  // Returns the line without its CRLF but removes both from pending_; a bare line feed does not
  // end a line.
  bool ReadLine(std::string& line) {
    std::size_t eol;
    while ((eol = pending_.find("\r\n")) == std::string::npos)
      if (!Fill()) return false;
    line = pending_.substr(0, eol);
    pending_.erase(0, eol + 2);
    return true;
  }

  int fd_ = -1;
  bool connected_ = false;
  SSL_CTX* ctx_ = nullptr;
  SSL* ssl_ = nullptr;
  // Bytes received but not yet handed out; the reading methods take them from the front before
  // they turn to the socket.
  std::string pending_;
};

// 72 bytes in all, 70 of head and 2 of body; the trickle test calculates with this size.
const std::string kDefaultAnswer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";

// A port on 127.0.0.1 where nothing listens.
std::uint16_t ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind picks a free one and getsockname reports which. The socket never
  // listens and is closed before the number is returned.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// --- recording ---------------------------------------------------------------

TEST(LoopbackServer, RecordsEachRequestExactlyAsItArrived) {
  LoopbackServer server;
  EXPECT_EQ(server.Url(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
  EXPECT_EQ(server.Url("/api/x"), server.Url() + "api/x");
  RawClient client(server.Port());
  ASSERT_TRUE(client.connected());

  // The length is explicit because the body starts with a NUL byte, at which a plain literal would
  // end.
  const std::string body("\0\r\n\xff{}x", 7);
  const std::string head1 =
      "POST /api/v1/a%20b?z=2&a=1 HTTP/1.1\r\n"
      "Host: 127.0.0.1\r\n"
      "X-Zeta: last-first\r\n"
      "accept: text/a\r\n"
      "ACCEPT:text/b  \r\n"
      "Content-Length: 7\r\n"
      "\r\n";
  ASSERT_TRUE(client.Send(head1 + body));
  Answer first = client.ReadAnswer();
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.head + first.body, kDefaultAnswer);

  // A second request on the same (kept-alive) connection.
  const std::string head2 = "GET /second HTTP/1.1\nHost: h\n\n";
  // The lines of this request end in bare line feeds, which the server has to accept and record
  // unchanged.
  ASSERT_TRUE(client.Send(head2));
  ASSERT_TRUE(client.ReadAnswer().ok);

  ASSERT_TRUE(server.WaitForRequests(2, 5s));
  std::vector<RecordedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  const RecordedRequest& r = requests[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/api/v1/a%20b?z=2&a=1");
  EXPECT_EQ(r.version, "HTTP/1.1");
  // head keeps the two blanks after "text/b" that the parsed header value loses.
  EXPECT_EQ(r.head, head1);
  const HeaderList expected = {{"Host", "127.0.0.1"},
                               {"X-Zeta", "last-first"},
                               {"accept", "text/a"},
                               {"ACCEPT", "text/b"},
                               {"Content-Length", "7"}};
  EXPECT_EQ(r.headers, expected);
  EXPECT_EQ(r.HeaderCount("Accept"), 2u);
  // Of the two Accept headers the first one sent wins, whatever the case of the name asked for.
  EXPECT_EQ(r.HeaderValue("aCcEpT"), "text/a");
  EXPECT_EQ(r.HeaderValue("x-zeta"), "last-first");
  EXPECT_FALSE(r.HasHeader("Authorization"));
  EXPECT_EQ(r.HeaderValue("Authorization", "none"), "none");
  EXPECT_EQ(r.body, body);
  EXPECT_EQ(r.bodySize, 7u);
  EXPECT_EQ(r.bodySha256, Sha256Hex(body));
  EXPECT_TRUE(r.complete);
  EXPECT_FALSE(r.chunked);

  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].target, "/second");
  EXPECT_EQ(requests[1].head, head2);
  EXPECT_EQ(requests[1].body, "");
  // The same connection index, with a connection count of one, shows that the first answer left
  // the connection open.
  EXPECT_EQ(requests[1].connection, r.connection);
  EXPECT_EQ(server.ConnectionCount(), 1u);
  EXPECT_EQ(server.LastRequest().target, "/second");
}

TEST(LoopbackServer, DecodesChunkedBodyAndAnswersExpectContinue) {
  LoopbackServer server;
  RawClient client(server.Port());
  // The body is held back until the interim answer has been read, as a client that sends Expect
  // would do.
  ASSERT_TRUE(client.Send("PUT /up HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n"));
  Answer cont = client.ReadAnswer();
  EXPECT_EQ(cont.head, "HTTP/1.1 100 Continue\r\n\r\n");
  // Chunks of 5 and hexadecimal A, that is 10, bytes make the 15 bytes expected below. The
  // extension and the trailer must not count as body.
  ASSERT_TRUE(client.Send("5;ext=1\r\nhello\r\nA\r\n, chunked!\r\n0\r\nX-Check: abc\r\n\r\n"));
  ASSERT_TRUE(client.ReadAnswer().ok);

  RecordedRequest r = server.LastRequest();
  EXPECT_TRUE(r.chunked);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.body, "hello, chunked!");
  EXPECT_EQ(r.bodySize, 15u);
  EXPECT_EQ(r.trailers, (HeaderList{{"X-Check", "abc"}}));
}

TEST(LoopbackServer, LargeUploadIsCountedAndHashedWithoutBeingKept) {
  ServerOptions options;
  // Keeps 100 bytes of a 24 MiB upload, while size and checksum still have to cover all of it.
  options.maxStoredBody = 100;
  LoopbackServer server(options);
  const std::string body = PatternBytes(24u << 20);
  RawClient client(server.Port());
  ASSERT_TRUE(
      client.Send("POST /big HTTP/1.1\r\nHost: h\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n"));
  ASSERT_TRUE(client.Send(body));
  ASSERT_TRUE(client.ReadAnswer().ok);

  RecordedRequest r = server.LastRequest();
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.bodySize, body.size());
  EXPECT_EQ(r.bodySha256, Sha256Hex(body));
  EXPECT_EQ(r.body, body.substr(0, 100));
  EXPECT_TRUE(r.bodyTruncated);
}

TEST(LoopbackServer, RequestCutOffByTheClientIsRecordedIncomplete) {
  LoopbackServer server;
  {
    // The client's scope ends after 10 of the 100 announced bytes, and its destructor closes the
    // socket.
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send("POST /cut HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n0123456789"));
  }
  ASSERT_TRUE(server.WaitForRequests(1, 5s));
  RecordedRequest r = server.LastRequest();
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.body, "0123456789");
}

TEST(LoopbackServer, MalformedRequestsGet400AndAreNotRecorded) {
  LoopbackServer server;
  // Each case takes a new connection because the server is expected to close after its 400.
  for (const char* bad : {"garbage\r\n\r\n", "GET /x\r\n\r\n", "GET /x HTTP/1.1\r\n folded: no\r\n\r\n",
                          "GET /x HTTP/1.1\r\nno colon\r\n\r\n", "POST /x HTTP/1.1\r\nContent-Length: 12x\r\n\r\n"}) {
    SCOPED_TRACE(bad);
    RawClient client(server.Port());
    ASSERT_TRUE(client.Send(bad));
    Received got = client.ReadToEnd();
    EXPECT_EQ(got.bytes.rfind("HTTP/1.1 400 Bad Request\r\n", 0), 0u) << got.bytes;
    EXPECT_EQ(got.end, End::Eof);
  }
  // The bad Content-Length request got as far as its head, so it is recorded
  // as incomplete; the others never made a request.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_FALSE(server.LastRequest().complete);
}

// --- scripting ---------------------------------------------------------------

TEST(LoopbackServer, AnswersQueueFirstThenHandlerThenDefault) {
  LoopbackServer server;
  server.Enqueue(Response::Json(401, R"({"error":"token"})", "Unauthorized"));
  server.Enqueue(Response::Status(599, "Some Custom Reason, with commas")
                     .Header("X-Zulu", "1")
                     .Header("Set-Cookie", "a=1")
                     .Header("x-alpha", "2")
                     .Header("Set-Cookie", "b=2"));
  // Set before the first request, so /1 and /2 also prove that queued answers go before the
  // handler.
  server.SetHandler([](const RecordedRequest& r) { return Response::Text(202, "saw " + r.target); });

  RawClient client(server.Port());
  // Every question goes over the same client, so an answer that closed the connection would make
  // the next one fail.
  auto ask = [&](const std::string& target) {
    client.Send("GET " + target + " HTTP/1.1\r\nHost: h\r\n\r\n");
    Answer a = client.ReadAnswer();
    EXPECT_TRUE(a.ok);
    return a.head + a.body;
  };
  EXPECT_EQ(ask("/1"),
            "HTTP/1.1 401 Unauthorized\r\nContent-Type: application/json\r\nContent-Length: 17\r\n\r\n"
            R"({"error":"token"})");
  EXPECT_EQ(ask("/2"),
            "HTTP/1.1 599 Some Custom Reason, with commas\r\nX-Zulu: 1\r\nSet-Cookie: a=1\r\n"
            "x-alpha: 2\r\nSet-Cookie: b=2\r\nContent-Length: 0\r\n\r\n");
  EXPECT_EQ(ask("/3"), "HTTP/1.1 202 Accepted\r\nContent-Type: text/plain\r\nContent-Length: 6\r\n\r\nsaw /3");
  // An exception from the handler has to become a 500 on that connection, which stays usable for
  // /5.
  server.SetHandler([](const RecordedRequest&) -> Response { throw std::runtime_error("boom"); });
  EXPECT_EQ(ask("/4").rfind("HTTP/1.1 500 Internal Server Error\r\n", 0), 0u);
  // Drops the throwing handler along with the records, so /5 gets the default answer and is
  // counted as the first request.
  server.Reset();
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(ask("/5"), kDefaultAnswer);
  EXPECT_EQ(server.RequestCount(), 1u);
}

TEST(LoopbackServer, FramesAnswersAsAskedAndStreamsLargeBodies) {
  LoopbackServer server;
  // 16777223 bytes are no multiple of the chunk size of 1000, so the stream ends with a short
  // chunk of 223.
  const std::uint64_t size = (16u << 20) + 7;
  Response chunked = Response::Stream(PatternBody(size), true);
  chunked.chunkBytes = 1000;
  server.Enqueue(chunked);
  server.Enqueue(Response::Stream(PatternBody(size)));
  server.Enqueue(Response::Status(204));
  server.Enqueue(Response::Text(200, "head only"));
  Response untilClose = Response::Text(200, "ends at close");
  // Has to be queued last: the end of this body is marked by closing the connection, so no further
  // answer could follow on this client.
  untilClose.addContentLength = false;
  server.Enqueue(untilClose);

  RawClient client(server.Port());
  client.Send("GET /chunked HTTP/1.1\r\nHost: h\r\n\r\n");
  Answer a = client.ReadAnswer();
  ASSERT_TRUE(a.ok);
  EXPECT_NE(a.head.find("\r\nTransfer-Encoding: chunked\r\n"), std::string::npos);
  EXPECT_EQ(a.body.size(), size);
  EXPECT_EQ(Sha256Hex(a.body), Sha256Hex(PatternBody(size)));

  client.Send("GET /length HTTP/1.1\r\nHost: h\r\n\r\n");
  a = client.ReadAnswer();
  EXPECT_NE(a.head.find("\r\nContent-Length: " + std::to_string(size) + "\r\n"), std::string::npos);
  EXPECT_EQ(Sha256Hex(a.body), Sha256Hex(PatternBody(size)));

  client.Send("DELETE /x HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(client.ReadAnswer().head, "HTTP/1.1 204 No Content\r\n\r\n");

  client.Send("HEAD /x HTTP/1.1\r\nHost: h\r\n\r\n");
  // The argument tells the reader that no body follows, although the head announces the nine bytes
  // a GET would return.
  a = client.ReadAnswer(true);
  EXPECT_EQ(a.head, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\n");

  client.Send("GET /x HTTP/1.1\r\nHost: h\r\n\r\n");
  Received rest = client.ReadToEnd();
  // The script never asked for "Connection: close"; the server has to add it because the answer
  // has no other framing.
  EXPECT_EQ(rest.bytes, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\nends at close");
  EXPECT_EQ(rest.end, End::Eof);
}

TEST(LoopbackServer, ClosesWhenTheClientOrTheScriptAsks) {
  LoopbackServer server;
  {
    RawClient client(server.Port());
    client.Send("GET / HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
    Received got = client.ReadToEnd();
    EXPECT_EQ(got.bytes,
              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
              "Connection: close\r\n\r\n{}");
    EXPECT_EQ(got.end, End::Eof);
  }
  {
    RawClient client(server.Port());
    // HTTP/1.0 has no persistent connections by default, so the server must close without being
    // asked to.
    client.Send("GET / HTTP/1.0\r\n\r\n");
    EXPECT_EQ(client.ReadToEnd().end, End::Eof);
  }
  {
    Response r = Response::Json(200, "{}");
    r.close = true;
    server.Enqueue(r);
    RawClient client(server.Port());
    client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(client.ReadToEnd().end, End::Eof);
  }
  EXPECT_EQ(server.ConnectionCount(), 3u);
}

// --- faults ------------------------------------------------------------------

TEST(LoopbackServer, FaultModesCutTheAnswerWhereAsked) {
  // 26 letters, which is why the cut chunk below announces "1a" as its size.
  const std::string body = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 26\r\n\r\n";
  const std::string chunkedHead = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
  struct Case {
    const char* name;
    Fault fault;
    std::size_t cutAfter;
    std::string expected;
    End end;
  };
  // Cuts beyond the end are limited to one byte less than the whole: 10000 sends all of the head
  // but its last line feed, 1000 sends 25 of the 26 letters. So a cut never yields a complete
  // answer. Bytes sent before a reset are expected to arrive too.
  const Case cases[] = {
      {"close before answer", Fault::CloseBeforeAnswer, 0, "", End::Eof},
      {"reset before answer", Fault::ResetBeforeAnswer, 0, "", End::Reset},
      {"close in status line", Fault::CloseInHead, 12, "HTTP/1.1 200", End::Eof},
      {"reset in headers", Fault::ResetInHead, 30, head.substr(0, 30), End::Reset},
      {"cut larger than head", Fault::CloseInHead, 10000, head.substr(0, head.size() - 1), End::Eof},
      {"close in body", Fault::CloseInBody, 10, head + "ABCDEFGHIJ", End::Eof},
      {"reset in body", Fault::ResetInBody, 10, head + "ABCDEFGHIJ", End::Reset},
      {"close at body start", Fault::CloseInBody, 0, head, End::Eof},
      {"cut larger than body", Fault::CloseInBody, 1000, head + body.substr(0, 25), End::Eof},
      {"cut chunk", Fault::CutChunk, 10, chunkedHead + "1a\r\nABCDEFGHIJ", End::Eof},
  };
  LoopbackServer server;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Response r = Response::Text(200, body);
    r.fault = c.fault;
    r.cutAfter = c.cutAfter;
    server.Enqueue(r);
    // Each fault ends its connection, so every case needs a client of its own.
    RawClient client(server.Port());
    client.Send("GET /fault HTTP/1.1\r\nHost: h\r\n\r\n");
    Received got = client.ReadToEnd();
    EXPECT_EQ(got.bytes, c.expected);
    EXPECT_EQ(got.end, c.end) << EndName(got.end);
  }
  EXPECT_EQ(server.RequestCount(), std::size(cases));
}

TEST(LoopbackServer, BodyFaultWithEmptyBodyStillCutsInsideABody) {
  LoopbackServer server;
  Response empty = Response::Status(200);
  empty.fault = Fault::CloseInBody;
  empty.cutAfter = 5;
  server.Enqueue(empty);
  RawClient client(server.Port());
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  Received got = client.ReadToEnd();
  EXPECT_NE(got.bytes.find("\r\nContent-Length: 64\r\n\r\n"), std::string::npos) << got.bytes;
  // With cutAfter at 5, the stream must end with the first five bytes of the substituted body.
  EXPECT_EQ(got.bytes.substr(got.bytes.size() - 5), PatternBytes(5));
}

TEST(LoopbackServer, NotHttpSendsTheGivenBytes) {
  LoopbackServer server;
  server.Enqueue(Response::NotHttp());
  // Twelve counts the written NUL and the literal's own terminator; without a length the string
  // would stop after ten bytes.
  server.Enqueue(Response::NotHttp(std::string("\x16\x03\x01 binary\0", 12)));
  for (std::string expected : {std::string(), std::string("\x16\x03\x01 binary\0", 12)}) {
    RawClient client(server.Port());
    client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
    Received got = client.ReadToEnd();
    // An empty entry stands for the default text, of which only the lack of an HTTP start is
    // checked.
    if (expected.empty())
      EXPECT_EQ(got.bytes.rfind("HTTP", 0), std::string::npos) << got.bytes;
    else
      EXPECT_EQ(got.bytes, expected);
    EXPECT_FALSE(got.bytes.empty());
    EXPECT_EQ(got.end, End::Eof);
  }
}

TEST(LoopbackServer, TrickleSendsTheWholeAnswerInSmallPieces) {
  LoopbackServer server;
  Response r = Response::WithFault(Fault::Trickle);
  // 72 bytes in threes make 24 pieces; the check below asks for more than 12 reads, which leaves
  // room for merged ones.
  r.tricklePieceBytes = 3;
  r.trickleInterval = 5ms;
  server.Enqueue(r);
  RawClient client(server.Port());
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  std::string got;
  std::size_t reads = 0;
  ASSERT_TRUE(client.ReadExactly(kDefaultAnswer.size(), got, &reads));
  EXPECT_EQ(got, kDefaultAnswer);
  // The pieces arrive one by one (a few may merge on a busy machine).
  EXPECT_GT(reads, kDefaultAnswer.size() / 3 / 2);
  // The connection stays usable afterwards.
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  Answer next = client.ReadAnswer();
  EXPECT_EQ(next.head + next.body, kDefaultAnswer);
}

TEST(LoopbackServer, TrickleIsCutAtTheHoldBound) {
  ServerOptions options;
  options.maxHold = 200ms;
  LoopbackServer server(options);
  // At one byte every 50 ms, a bound of 200 ms lets about four bytes through, so the limit of 20
  // below leaves room for a slow machine.
  Response r = Response::Text(200, std::string(1000, 'x'));
  r.fault = Fault::Trickle;
  r.trickleInterval = 50ms;
  server.Enqueue(r);
  RawClient client(server.Port());
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  Received got = client.ReadToEnd();
  EXPECT_EQ(got.end, End::Eof);
  EXPECT_GT(got.bytes.size(), 0u);
  EXPECT_LT(got.bytes.size(), 20u);
}

TEST(LoopbackServer, NoAnswerHoldsTheConnectionOpenUntilTheHoldBound) {
  ServerOptions options;
  options.maxHold = 500ms;
  LoopbackServer server(options);
  server.Enqueue(Response::WithFault(Fault::NoAnswer));
  RawClient client(server.Port());
  client.Send("GET /silent HTTP/1.1\r\nHost: h\r\n\r\n");
  ASSERT_TRUE(server.WaitForRequests(1, 5s));
  // This probe ends well before the 500 ms bound, so a time-out here, and not an end of stream,
  // shows that the connection is being held open.
  Received early = client.ReadToEnd(100ms);
  EXPECT_EQ(early.end, End::Timeout);
  EXPECT_EQ(early.bytes, "");
  Received late = client.ReadToEnd(10s);
  EXPECT_EQ(late.end, End::Eof);
  EXPECT_EQ(late.bytes, "");
}

TEST(LoopbackServer, DelayHoldsTheAnswerBack) {
  LoopbackServer server;
  Response r = Response::Json(200, "{}");
  r.delay = 400ms;
  server.Enqueue(r);
  RawClient client(server.Port());
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  // Looks inside the 400 ms delay. The time-out does not harm the connection, and the answer can
  // still be read next.
  EXPECT_EQ(client.ReadToEnd(100ms).bytes, "");
  Answer a = client.ReadAnswer();
  EXPECT_EQ(a.head + a.body, kDefaultAnswer);
}

TEST(LoopbackServer, StopEndsHeldConnectionsWithoutWaitingForTheirBounds) {
  // Held by pointer so that the test can destroy the server while its clients are still connected.
  auto server = std::make_unique<LoopbackServer>();
  Response slow = Response::WithFault(Fault::Trickle);
  slow.trickleInterval = 10s;
  Response late = Response::Json(200, "{}");
  late.delay = 50s;
  server->Enqueue(Response::WithFault(Fault::NoAnswer));
  server->Enqueue(slow);
  server->Enqueue(late);
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < 3; ++i) {
    clients.push_back(std::make_unique<RawClient>(server->Port()));
    clients.back()->Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
    // Waiting after each send ties the queue order to the clients: the first gets no answer, the
    // second the trickle, the third the delay.
    ASSERT_TRUE(server->WaitForRequests(static_cast<std::size_t>(i + 1), 5s));
  }
  RawClient idle(server->Port());  // connected, never sends

  auto start = std::chrono::steady_clock::now();
  server.reset();
  // Ten seconds is far less than the 60 s hold and the 50 s delay, so passing means that the waits
  // were cut short.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  // Either an end or a reset will do, since both show that the server let go of the connection.
  for (auto& c : clients) EXPECT_NE(c->ReadToEnd(5s).end, End::Timeout);
  EXPECT_NE(idle.ReadToEnd(5s).end, End::Timeout);
}

// --- TLS ---------------------------------------------------------------------

std::string CertificateText(const std::string& pemPath) {
  // Returns an empty string when the certificate cannot be opened or parsed, and the caller's
  // searches then fail.
  FILE* f = std::fopen(pemPath.c_str(), "r");
  if (!f) return {};
  X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
  std::fclose(f);
  if (!cert) return {};
  BIO* bio = BIO_new(BIO_s_mem());
  X509_print(bio, cert);
  char* data = nullptr;
  // data points into memory owned by the BIO, so the text is copied before BIO_free.
  long len = BIO_get_mem_data(bio, &data);
  std::string text(data, static_cast<std::size_t>(len));
  BIO_free(bio);
  X509_free(cert);
  return text;
}

TEST(LoopbackServerTls, ClientTrustingTheCertificateGetsThrough) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);
  EXPECT_TRUE(server.IsTls());
  EXPECT_EQ(server.Url(), "https://127.0.0.1:" + std::to_string(server.Port()) + "/");
  std::string text = CertificateText(server.CertificatePemPath());
  EXPECT_NE(text.find("CN=127.0.0.1"), std::string::npos) << text;
  EXPECT_NE(text.find("IP Address:127.0.0.1"), std::string::npos) << text;
  EXPECT_NE(text.find("DNS:localhost"), std::string::npos) << text;

  // The address is checked against the certificate's IP entry and the name against its DNS entry,
  // so both have to be present.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(host);
    RawClient client(server.Port());
    // Starts at a value that is not X509_V_OK, so a success can only come from the handshake.
    long verify = -1;
    ASSERT_TRUE(client.StartTls(server.CertificatePemPath(), host, &verify));
    EXPECT_EQ(verify, X509_V_OK);
    client.Send(std::string("POST /secure HTTP/1.1\r\nHost: ") + host + "\r\nContent-Length: 3\r\n\r\nabc");
    Answer a = client.ReadAnswer();
    EXPECT_EQ(a.head + a.body, kDefaultAnswer);
  }
  ASSERT_EQ(server.RequestCount(), 2u);
  EXPECT_EQ(server.LastRequest().body, "abc");
  EXPECT_EQ(server.TlsHandshakeFailures(), 0u);
}

TEST(LoopbackServerTls, ClientRefusingSelfSignedCertificatesFailsTheHandshake) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);
  RawClient client(server.Port());
  long verify = X509_V_OK;
  EXPECT_FALSE(client.StartTls("", "127.0.0.1", &verify));
  // Both codes mean a self-signed certificate that nothing in the trust store vouches for.
  EXPECT_TRUE(verify == X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT || verify == X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN)
      << X509_verify_cert_error_string(verify);
  // The server counts the failure on its own thread, possibly after the client has given up, so
  // this polls for up to 5 s.
  for (int i = 0; i < 500 && server.TlsHandshakeFailures() == 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(server.TlsHandshakeFailures(), 1u);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(LoopbackServerTls, CertificateForAnotherNameIsRefused) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);
  RawClient client(server.Port());
  long verify = X509_V_OK;
  // The certificate is trusted here but names another address, so the expected error shows that
  // the name check alone refused it.
  EXPECT_FALSE(client.StartTls(server.CertificatePemPath(), "127.0.0.2", &verify));
  EXPECT_EQ(verify, X509_V_ERR_IP_ADDRESS_MISMATCH);
}

TEST(LoopbackServerTls, FaultsWorkInsideTls) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);
  Response r = Response::Text(200, "0123456789");
  r.fault = Fault::CloseInBody;
  r.cutAfter = 4;
  server.Enqueue(r);
  RawClient client(server.Port());
  ASSERT_TRUE(client.StartTls(server.CertificatePemPath(), "127.0.0.1"));
  client.Send("GET / HTTP/1.1\r\nHost: h\r\n\r\n");
  Received got = client.ReadToEnd();
  EXPECT_EQ(got.bytes, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 10\r\n\r\n0123");
  // End of stream is expected although the fault sends no close_notify, which works through the
  // option set in StartTls.
  EXPECT_EQ(got.end, End::Eof);
}

TEST(LoopbackServerTls, TlsClientOnAPlainPortFailsTheHandshake) {
  LoopbackServer server;
  RawClient client(server.Port());
  // The plain server receives a TLS greeting where it expects a request line, so nothing may be
  // recorded.
  EXPECT_FALSE(client.StartTls("", "127.0.0.1"));
  EXPECT_EQ(server.RequestCount(), 0u);
}

// --- proxy -------------------------------------------------------------------

TEST(LoopbackProxy, ForwardsAbsoluteFormRequestsToTheLoopbackTarget) {
  LoopbackServer server;
  LoopbackProxy proxy;
  EXPECT_EQ(proxy.HostPort(), "127.0.0.1:" + std::to_string(proxy.Port()));
  EXPECT_EQ(proxy.Url(), "http://" + proxy.HostPort());
  // The scripted "keep-alive" is there to be replaced: the client must see "Connection: close"
  // instead.
  server.Enqueue(Response::Json(418, R"({"tea":1})", "A Custom Reason").Header("Connection", "keep-alive"));
  server.Enqueue(Response::Text(201, "second"));

  const std::string authority = "127.0.0.1:" + std::to_string(server.Port());
  {
    // The proxy handles one request per connection, so each request gets its own client.
    RawClient client(proxy.Port());
    client.Send("POST http://" + authority + "/p/q%2F?x=1 HTTP/1.1\r\nHost: " + authority +
                "\r\nProxy-Connection: keep-alive\r\nX-Test: 1\r\nContent-Length: 5\r\n\r\nhello");
    Received got = client.ReadToEnd();
    EXPECT_EQ(got.bytes,
              "HTTP/1.1 418 A Custom Reason\r\nContent-Type: application/json\r\nContent-Length: 9\r\n"
              "Connection: close\r\n\r\n"
              R"({"tea":1})");
    EXPECT_EQ(got.end, End::Eof);
  }
  {
    RawClient client(proxy.Port());
    // The URL has a query but no path, so the proxy has to insert the slash and the server sees
    // "/?only=query".
    client.Send(
        "PUT http://localhost:" + std::to_string(server.Port()) +
        "?only=query HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    Answer a = client.ReadAnswer();
    EXPECT_EQ(a.body, "second");
  }

  ASSERT_TRUE(proxy.WaitForRequests(2, 5s));
  std::vector<RecordedRequest> seen = proxy.Requests();
  EXPECT_EQ(seen[0].target, "http://" + authority + "/p/q%2F?x=1");
  EXPECT_EQ(seen[0].HeaderValue("Proxy-Connection"), "keep-alive");
  EXPECT_EQ(seen[0].body, "hello");
  EXPECT_TRUE(seen[1].chunked);

  ASSERT_EQ(server.RequestCount(), 2u);
  std::vector<RecordedRequest> arrived = server.Requests();
  EXPECT_EQ(arrived[0].method, "POST");
  // The encoded slash has to pass through undecoded, or the target would name another path.
  EXPECT_EQ(arrived[0].target, "/p/q%2F?x=1");
  // Proxy-Connection must be gone, the other headers keep their order, and "Connection: close"
  // comes last.
  EXPECT_EQ(arrived[0].headers,
            (HeaderList{{"Host", authority}, {"X-Test", "1"}, {"Content-Length", "5"}, {"Connection", "close"}}));
  EXPECT_EQ(arrived[0].body, "hello");
  EXPECT_EQ(arrived[1].target, "/?only=query");
  EXPECT_TRUE(arrived[1].chunked);
  EXPECT_EQ(arrived[1].body, "abcde");
  EXPECT_EQ(proxy.RefusedCount(), 0u);
}

TEST(LoopbackProxy, RefusesEveryTargetOffLoopback) {
  LoopbackProxy proxy;
  struct Case {
    std::string request;
    std::string status;
  };
  const std::string closed = std::to_string(ClosedPort());
  const Case cases[] = {
      {"GET http://192.0.2.1/x HTTP/1.1\r\nHost: 192.0.2.1\r\n\r\n", "403"},
      {"GET http://host.invalid:8080/x HTTP/1.1\r\nHost: host.invalid\r\n\r\n", "403"},
      {"GET http://127.0.0.1.host.invalid/ HTTP/1.1\r\nHost: x\r\n\r\n", "403"},
      {"POST http://[2001:db8::1]:80/x HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nab", "403"},
      {"CONNECT 192.0.2.1:443 HTTP/1.1\r\nHost: 192.0.2.1:443\r\n\r\n", "403"},
      {"GET https://127.0.0.1/x HTTP/1.1\r\nHost: x\r\n\r\n", "400"},
      {"GET /origin-form HTTP/1.1\r\nHost: x\r\n\r\n", "400"},
      {"GET http://127.0.0.1:" + closed + "/x HTTP/1.1\r\nHost: x\r\n\r\n", "502"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    RawClient client(proxy.Port());
    client.Send(c.request);
    Received got = client.ReadToEnd();
    // Twelve characters cover "HTTP/1.1 " and the three digits of the status.
    EXPECT_EQ(got.bytes.substr(0, 12), "HTTP/1.1 " + c.status);
  }
  // Only the five 403 cases count as refused; the two malformed targets and the unreachable port
  // do not.
  EXPECT_EQ(proxy.RefusedCount(), 5u);
  ASSERT_EQ(proxy.RequestCount(), std::size(cases));
  // The body of a refused request is still read and recorded.
  EXPECT_EQ(proxy.Requests()[3].body, "ab");
}

TEST(LoopbackProxy, TunnelsConnectToATlsServer) {
  ServerOptions options;
  options.tls = true;
  LoopbackServer server(options);
  LoopbackProxy proxy;
  const std::string authority = "127.0.0.1:" + std::to_string(server.Port());
  RawClient client(proxy.Port());
  client.Send("CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
  std::string established;
  // 39 is the full length of the expected answer, blank line included. Reading exactly that much
  // leaves the socket at the point where TLS begins.
  ASSERT_TRUE(client.ReadExactly(39, established));
  EXPECT_EQ(established, "HTTP/1.1 200 Connection Established\r\n\r\n");
  // The handshake now runs through the tunnel, so the certificate being checked is the target
  // server's.
  ASSERT_TRUE(client.StartTls(server.CertificatePemPath(), "127.0.0.1"));
  client.Send("GET /through HTTP/1.1\r\nHost: " + authority + "\r\n\r\n");
  Answer a = client.ReadAnswer();
  EXPECT_EQ(a.head + a.body, kDefaultAnswer);
  EXPECT_EQ(server.LastRequest().target, "/through");
  // Requests inside the tunnel are encrypted, so the proxy records only the CONNECT.
  ASSERT_EQ(proxy.RequestCount(), 1u);
  EXPECT_EQ(proxy.Requests()[0].method, "CONNECT");
  EXPECT_EQ(proxy.Requests()[0].target, authority);
}

// --- helpers -----------------------------------------------------------------

TEST(LoopbackHelpers, PatternAndChecksumsAgree) {
  // A fixed digest ties Sha256Hex to an outside value; the checksum comparisons below only set the
  // helpers against each other.
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  const std::string bytes = PatternBytes(100000);
  EXPECT_EQ(Sha256Hex(PatternBody(bytes.size())), Sha256Hex(bytes));
  // Offsets that do not fall on the pattern's 8-byte words give the same bytes.
  std::string part(13, '\0');
  // 4099 is 512 * 8 + 3, so this piece starts three bytes into a word.
  PatternBody(bytes.size()).fill(4099, part.data(), part.size());
  EXPECT_EQ(part, bytes.substr(4099, 13));
  // No short period that a shifted copy could hide behind.
  EXPECT_NE(bytes.substr(0, 4096), bytes.substr(4096, 4096));
  EXPECT_NE(bytes.substr(0, 256), bytes.substr(256, 256));

  TempDir dir;
  WriteFileBytes(dir.file("f"), bytes);
  EXPECT_EQ(Sha256HexOfFile(dir.file("f")), Sha256Hex(bytes));
  // A file that cannot be read gives an empty string and not the checksum of empty input.
  EXPECT_EQ(Sha256HexOfFile(dir.file("missing")), "");
  EXPECT_EQ(ReasonPhrase(404), "Not Found");
  EXPECT_EQ(ReasonPhrase(799), "");
}

}  // namespace
}  // namespace zukr::test
