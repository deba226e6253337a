// The loopback HTTP(S) server: requests recorded, answers queued or made by a handler.
#include "support/loopback_server.h"

#include "support/loopback_internal.h"

namespace zukr::test {

using namespace loopback_detail;

// ---------------------------------------------------------------------------

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // With lengths known to be equal, one index is valid for both strings in the loop below.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// With duplicate headers the first one wins. The pointer refers into headers, so it is valid only
// while this request lives and its headers are unchanged; null means the header is absent.
const std::string* RecordedRequest::FindHeader(std::string_view name) const {
  for (const auto& h : headers)
    if (EqualsNoCase(h.first, name)) return &h.second;
  return nullptr;
}

// The fallback stands in for a missing header only; one that is present but empty returns an empty
// string.
std::string RecordedRequest::HeaderValue(std::string_view name, std::string_view fallback) const {
  const std::string* v = FindHeader(name);
  return v ? *v : std::string(fallback);
}

// Shows duplicates, which FindHeader hides by stopping at the first match.
std::size_t RecordedRequest::HeaderCount(std::string_view name) const {
  return static_cast<std::size_t>(
      std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); }));
}

// Holds just the size and the fill function, so a very large body costs no memory until pieces of
// it are requested.
BodyProducer PatternBody(std::uint64_t size) { return BodyProducer{size, FillPattern}; }

// Uses the same fill function from offset 0, so the result equals a PatternBody of the same length
// and can be compared with it.
std::string PatternBytes(std::size_t len) {
  std::string out(len, '\0');
  FillPattern(0, out.data(), len);
  return out;
}

std::string Sha256Hex(std::string_view bytes) {
  Sha256 sha;
  sha.Add(bytes.data(), bytes.size());
  return sha.HexDigest();
}

// Hashes the body without holding it whole, asking for ranges in rising order. A body of 2.5 MiB
// takes three calls: 1 MiB at offset 0, 1 MiB at 1048576 and 524288 bytes at 2097152.
std::string Sha256Hex(const BodyProducer& body) {
  Sha256 sha;
  std::vector<char> buf(1 << 20);
  for (std::uint64_t off = 0; off < body.size;) {
    // The minimum is taken in 64 bits before narrowing, so a huge remainder can't be cut down to a
    // wrong small value.
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), body.size - off));
    body.fill(off, buf.data(), n);
    sha.Add(buf.data(), n);
    off += n;
  }
  return sha.HexDigest();
}

// An empty result means that the file could not be opened or read; an empty file still gives a
// real digest.
std::string Sha256HexOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Sha256 sha;
  std::vector<char> buf(1 << 20);
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    // The last read usually comes up short and sets the fail state, which ends the loop. gcount()
    // still gives the bytes it delivered, so the tail is hashed first.
    sha.Add(buf.data(), static_cast<std::size_t>(in.gcount()));
  }
  return in.bad() ? std::string() : sha.HexDigest();
}

std::string ReasonPhrase(int status) {
  static const std::pair<int, const char*> table[] = {{100, "Continue"},
                                                      {101, "Switching Protocols"},
                                                      {200, "OK"},
                                                      {201, "Created"},
                                                      {202, "Accepted"},
                                                      {203, "Non-Authoritative Information"},
                                                      {204, "No Content"},
                                                      {206, "Partial Content"},
                                                      {301, "Moved Permanently"},
                                                      {302, "Found"},
                                                      {303, "See Other"},
                                                      {304, "Not Modified"},
                                                      {307, "Temporary Redirect"},
                                                      {308, "Permanent Redirect"},
                                                      {400, "Bad Request"},
                                                      {401, "Unauthorized"},
                                                      {402, "Payment Required"},
                                                      {403, "Forbidden"},
                                                      {404, "Not Found"},
                                                      {405, "Method Not Allowed"},
                                                      {406, "Not Acceptable"},
                                                      {407, "Proxy Authentication Required"},
                                                      {408, "Request Timeout"},
                                                      {409, "Conflict"},
                                                      {410, "Gone"},
                                                      {411, "Length Required"},
                                                      {412, "Precondition Failed"},
                                                      {413, "Payload Too Large"},
                                                      {414, "URI Too Long"},
                                                      {415, "Unsupported Media Type"},
                                                      {422, "Unprocessable Entity"},
                                                      {423, "Locked"},
                                                      {429, "Too Many Requests"},
                                                      {500, "Internal Server Error"},
                                                      {501, "Not Implemented"},
                                                      {502, "Bad Gateway"},
                                                      {503, "Service Unavailable"},
                                                      {504, "Gateway Timeout"}};
  // A status missing from the table falls through to an empty phrase.
  for (const auto& [code, text] : table)
    if (code == status) return text;
  return {};
}

Response Response::Json(int status, std::string body, std::string reason) {
  return Text(status, std::move(body), "application/json", std::move(reason));
}

Response Response::Text(int status, std::string body, std::string contentType, std::string reason) {
  Response r = Status(status, std::move(reason));
  r.body = std::move(body);
  r.headers.emplace_back("Content-Type", std::move(contentType));
  return r;
}

// An empty reason selects the table's phrase, so a caller who wants a listed status with no phrase
// must clear r.reason afterwards.
Response Response::Status(int status, std::string reason) {
  Response r;
  r.status = status;
  r.reason = reason.empty() ? ReasonPhrase(status) : std::move(reason);
  return r;
}

// Stores the producer without running it; body stays unset.
Response Response::Stream(BodyProducer producer, bool chunked) {
  Response r = Status(200);
  r.headers.emplace_back("Content-Type", "application/octet-stream");
  r.producer = std::move(producer);
  r.chunked = chunked;
  return r;
}

// Starts from an ordinary 200 with the two-byte body "{}", so that there is a well-formed answer
// for the fault to act on.
Response Response::WithFault(Fault fault, std::size_t cutAfter) {
  Response r = Json(200, "{}");
  r.fault = fault;
  r.cutAfter = cutAfter;
  return r;
}

// Bypasses Status(), leaving status and reason at their defaults, since the reply is carried in
// rawReply.
Response Response::NotHttp(std::string bytes) {
  Response r;
  r.fault = Fault::NotHttp;
  r.rawReply = std::move(bytes);
  return r;
}

// ---------------------------------------------------------------------------

struct LoopbackServer::Impl : Acceptor {
  explicit Impl(ServerOptions o) : options(o) {
    // The identity must exist before listening starts, because Serve reads tls without a lock and
    // takes a null pointer to mean plain HTTP.
    if (options.tls) tls = MakeTlsIdentity();
    StartListening();
  }
  ~Impl() override { StopAll(); }

  // Queued responses come first, each used once in the order queued and shared by all connections.
  // Then comes the handler, and with neither set a plain 200 with "{}".
  Response Choose(const RecordedRequest& req) {
    Handler h;
    {
      std::lock_guard<std::mutex> l(scriptMu);
      if (!queue.empty()) {
        Response r = std::move(queue.front());
        queue.pop_front();
        return r;
      }
      // The handler is copied so that it runs after the lock is released. It may then call Enqueue
      // or SetHandler itself, which would otherwise lock scriptMu twice, and a slow handler
      // doesn't hold up other connections.
      h = handler;
    }
    if (h) {
      try {
        return h(req);
      } catch (const std::exception& e) {
        // The exception text goes into the 500 body, so a failing handler shows up on the client
        // side of the test.
        return Response::Text(500, std::string("handler threw: ") + e.what());
      }
    }
    return Response::Json(200, "{}");
  }

  void Serve(int fd, std::size_t index) override {
    Conn c(fd, stop_);
    // The handshake comes before any HTTP is read. A failed one is counted and drops the
    // connection, so it leaves no recorded request.
    if (tls && !c.AcceptTls(TlsContext(*tls), Clock::now() + options.idleTimeout)) {
      ++tlsFailures;
      return;
    }
    // One reader serves the whole connection. Bytes it has buffered beyond one request belong to
    // the next, and a new reader on each pass would lose them.
    Reader rd(c, options.idleTimeout);
    for (;;) {
      RecordedRequest req;
      req.connection = index;
      Parse head = ReadRequestHead(rd, req);
      if (head == Parse::Closed || head == Parse::Broken) return;
      if (head == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);
      // This must precede reading the body: a client that sent the Expect header may hold its body
      // back until the interim answer arrives.
      if (ListHasToken(req.HeaderValue("Expect"), "100-continue") &&
          !c.Write("HTTP/1.1 100 Continue\r\n\r\n", Clock::now() + options.idleTimeout))
        return;
      Parse body = ReadRequestBody(rd, req, options.maxStoredBody, {});
      // Recorded before the answer is chosen, so that a test waiting for the
      // request sees it even while a handler or a fault holds the answer back.
      log.Add(req);
      // After a malformed body the start of the next request is unknown, so the connection ends
      // with the 400. An incomplete body ends it with no answer; both are already in the log.
      if (body == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);
      if (!req.complete) return;
      // Choose runs only here, past the early returns, so a malformed or incomplete request
      // doesn't use up a queued response. A false result ends the connection; otherwise the loop
      // waits for the next request.
      if (!WriteAnswer(c, stop_, options, WantsClose(req), EqualsNoCase(req.method, "HEAD"), Choose(req))) return;
    }
  }

  ServerOptions options;
  TlsIdentityPtr tls;
  RequestLog log;
  // Guards queue and handler, which tests may change while connections are being served.
  std::mutex scriptMu;
  std::deque<Response> queue;
  Handler handler;
  std::atomic<std::size_t> tlsFailures{0};
};

LoopbackServer::LoopbackServer(ServerOptions options) : impl_(std::make_unique<Impl>(options)) {}
LoopbackServer::~LoopbackServer() = default;

std::uint16_t LoopbackServer::Port() const { return impl_->port(); }

std::string LoopbackServer::Url() const {
  return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + "/";
}

std::string LoopbackServer::Url(std::string_view path) const {
  // One leading slash is removed because Url() already ends in one: "a" and "/a" give the same
  // address, while "//a" keeps its second slash.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return Url() + std::string(path);
}

bool LoopbackServer::IsTls() const { return impl_->tls != nullptr; }

const std::string& LoopbackServer::CertificatePemPath() const {
  // Gives the plain HTTP case an object that outlives the call, since the function returns a
  // reference.
  static const std::string none;
  return impl_->tls ? TlsPemPath(*impl_->tls) : none;
}

void LoopbackServer::Enqueue(Response response) {
  std::lock_guard<std::mutex> l(impl_->scriptMu);
  impl_->queue.push_back(std::move(response));
}

// Takes effect at the next Choose that finds the queue empty; a call already running finishes with
// its own copy of the old handler.
void LoopbackServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> l(impl_->scriptMu);
  impl_->handler = std::move(handler);
}

// Clears the script and the log but not the connection and handshake failure counts, so tests that
// reuse a server should compare those with an earlier reading. The two steps are not atomic: a
// request still being served can be logged after the clear.
void LoopbackServer::Reset() {
  {
    std::lock_guard<std::mutex> l(impl_->scriptMu);
    impl_->queue.clear();
    impl_->handler = nullptr;
  }
  impl_->log.Clear();
}

std::vector<RecordedRequest> LoopbackServer::Requests() const { return impl_->log.All(); }
std::size_t LoopbackServer::RequestCount() const { return impl_->log.Count(); }
RecordedRequest LoopbackServer::LastRequest() const { return impl_->log.Last(); }
bool LoopbackServer::WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
  return impl_->log.WaitFor(n, timeout);
}
std::size_t LoopbackServer::ConnectionCount() const { return impl_->accepted(); }
std::size_t LoopbackServer::TlsHandshakeFailures() const { return impl_->tlsFailures.load(); }
void LoopbackServer::Stop() { impl_->StopAll(); }

}  // namespace zukr::test
