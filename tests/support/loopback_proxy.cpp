// The loopback HTTP proxy: forwards absolute-form requests and CONNECT tunnels to 127.0.0.1 only.
#include "support/loopback_internal.h"

namespace zukr::test {
namespace {

using namespace loopback_detail;

// Parsed "http://host:port/path" or CONNECT authority.
struct Target {
  std::string host;  // without brackets
  std::uint16_t port = 80;
  // This default suits CONNECT, which never sets it; ParseAbsoluteHttp overwrites it for the other
  // methods.
  std::string originForm = "/";
};

// Splits "user@host:port" into host and port. An IPv6 literal needs its brackets: a bare "::1"
// splits at the last colon into host ":" and port 1, which LoopbackAddress then rejects. On false,
// t may already hold a host, so callers must drop it.
bool ParseAuthority(std::string_view authority, std::uint16_t defaultPort, Target& t) {
  std::size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view portText;
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    t.host = std::string(authority.substr(1, close - 1));
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      portText = rest.substr(1);
    }
  } else {
    std::size_t colon = authority.rfind(':');
    t.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (t.host.empty()) return false;
  std::uint64_t port = defaultPort;
  if (!portText.empty() && (!ParseDecimal(portText, port) || port == 0 || port > 65535)) return false;
  t.port = static_cast<std::uint16_t>(port);
  return true;
}

bool ParseAbsoluteHttp(std::string_view target, Target& t) {
  constexpr std::string_view scheme = "http://";
  if (target.size() < scheme.size() || !EqualsNoCase(target.substr(0, scheme.size()), scheme)) return false;
  target.remove_prefix(scheme.size());
  std::size_t end = target.find_first_of("/?#");
  if (!ParseAuthority(target.substr(0, end), 80, t)) return false;
  std::string_view rest = end == std::string_view::npos ? std::string_view() : target.substr(end);
  // The fragment is dropped and a missing path becomes "/": "/a?b#c" gives "/a?b", "?q=1" gives
  // "/?q=1" and an empty rest gives "/".
  rest = rest.substr(0, rest.find('#'));
  t.originForm = rest.empty() || rest.front() != '/' ? "/" + std::string(rest) : std::string(rest);
  return true;
}

// Loopback literals only; "localhost" is taken as 127.0.0.1 and never looked up.
bool LoopbackAddress(const std::string& host, std::uint16_t port, sockaddr_storage& out, socklen_t& len) {
  std::memset(&out, 0, sizeof out);
  in_addr v4{};
  in6_addr v6{};
  if (EqualsNoCase(host, "localhost") ||
      (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127)) {
    // For "localhost" the condition above short-circuits before inet_pton, so v4 is still zero
    // here and must be filled in.
    if (EqualsNoCase(host, "localhost")) v4.s_addr = htonl(INADDR_LOOPBACK);
    auto* a = reinterpret_cast<sockaddr_in*>(&out);
    a->sin_family = AF_INET;
    a->sin_addr = v4;
    a->sin_port = htons(port);
    len = sizeof(sockaddr_in);
    return true;
  }
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6)) {
    auto* a = reinterpret_cast<sockaddr_in6*>(&out);
    a->sin6_family = AF_INET6;
    a->sin6_addr = v6;
    a->sin6_port = htons(port);
    len = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

// Names the headers that both Serve and Relay drop; each then adds its own "Connection: close".
// Transfer-Encoding is not listed and passes through, so a chunked body must still be chunked when
// it is sent on.
bool HopByHop(std::string_view name) {
  for (std::string_view h : {"Connection", "Proxy-Connection", "Keep-Alive", "Proxy-Authorization"})
    if (EqualsNoCase(name, h)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------

struct LoopbackProxy::Impl : Acceptor {
  // Listening starts in the constructor body, once options, log and refused exist, because Serve
  // uses all three. The destructor stops for the same reason: the base class is destroyed after
  // these members.
  explicit Impl(ProxyOptions o) : options(o) { StartListening(); }
  ~Impl() override { StopAll(); }

  // Computed afresh for each read or write, so the timeout limits a stall and not the length of a
  // whole transfer.
  Clock::time_point Deadline() const { return Clock::now() + options.idleTimeout; }

  // Reads (and records) the body of a request that is not forwarded, then answers.
  void Refuse(Conn& c, Reader& rd, RecordedRequest& req, int status) {
    // Counts targets outside loopback, not the 400 and 502 answers that also come through here.
    if (status == 403) ++refused;
    ReadRequestBody(rd, req, options.maxStoredBody, {});
    log.Add(req);
    SendSimple(c, status, options.idleTimeout);
  }

  // Checks the address again right where the socket is opened, so no caller can reach another
  // host. The -1 makes an invalid Conn, which Serve answers with 502.
  int Connect(const Target& t) {
    sockaddr_storage addr;
    socklen_t len = 0;
    if (!LoopbackAddress(t.host, t.port, addr, len)) return -1;
    return ConnectTo(reinterpret_cast<sockaddr*>(&addr), len, stop_);
  }

  void Serve(int fd, std::size_t index) override {
    Conn c(fd, stop_);
    Reader rd(c, options.idleTimeout);
    RecordedRequest req;
    req.connection = index;
    Parse head = ReadRequestHead(rd, req);
    // A connection that closed or broke gets no answer and no log entry; a malformed head gets a
    // 400 but is not logged either.
    if (head == Parse::Closed || head == Parse::Broken) return;
    if (head == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);

    Target t;
    sockaddr_storage unused;
    socklen_t unusedLen = 0;
    const bool tunnel = EqualsNoCase(req.method, "CONNECT");
    bool parsed = tunnel ? ParseAuthority(req.target, 443, t) : ParseAbsoluteHttp(req.target, t);
    if (!parsed) return Refuse(c, rd, req, 400);
    // The address itself is discarded. The check is made ahead of Connect so that a forbidden
    // target gives 403 while a failed connection gives 502.
    if (!LoopbackAddress(t.host, t.port, unused, unusedLen)) return Refuse(c, rd, req, 403);
    Conn up(Connect(t), stop_);
    if (!up.valid()) return Refuse(c, rd, req, 502);
    if (tunnel) return Tunnel(c, rd, up, std::move(req));

    std::string upstreamHead = req.method + " " + t.originForm + " " + req.version + "\r\n";
    for (const auto& h : req.headers)
      if (!HopByHop(h.first)) upstreamHead += h.first + ": " + h.second + "\r\n";
    // Asks the target to close after its answer, since Relay copies until the upstream read ends
    // and does not parse the body's length.
    upstreamHead += "Connection: close\r\n\r\n";
    if (!up.Write(upstreamHead, Deadline())) return;
    // Each piece becomes a new chunk, so chunk boundaries may differ from the client's. A piece
    // must not be empty when chunked, because a zero-size chunk ends the body.
    auto forward = [&](std::string_view p) {
      return req.chunked ? up.Write(ChunkHeader(p.size()) + std::string(p) + "\r\n", Deadline())
                         : up.Write(p, Deadline());
    };
    Parse body = ReadRequestBody(rd, req, options.maxStoredBody, forward);
    // Both flags are taken out before req is moved into the log, after which its fields can't be
    // relied on.
    bool complete = body == Parse::Ok && req.complete;
    bool chunked = req.chunked;
    log.Add(std::move(req));
    if (!complete) return;
    // The closing chunk is sent only for a complete body, so the target can't mistake a truncated
    // upload for a whole one.
    if (chunked && !up.Write("0\r\n\r\n", Deadline())) return;
    Relay(c, up);
  }

  // Sends the target's answer back with its Connection header replaced, since
  // the proxy serves one request per connection.
  void Relay(Conn& c, Conn& up) {
    Reader urd(up, options.idleTimeout);
    std::string statusLine;
    HeaderList headers;
    // Nothing has reached the client yet, so a bad upstream head can still be turned into a clean
    // 502.
    if (urd.Line(statusLine, nullptr, kMaxLine) != Got::Ok || ReadHeaderLines(urd, headers, nullptr) != Parse::Ok)
      return SendSimple(c, 502, options.idleTimeout);
    std::string head = statusLine + "\r\n";
    for (const auto& h : headers)
      if (!HopByHop(h.first)) head += h.first + ": " + h.second + "\r\n";
    head += "Connection: close\r\n\r\n";
    // The reader may have read past the headers. Those body bytes must go out before the loop
    // reads from up directly, or they would be lost.
    if (!c.Write(head + urd.TakeBuffered(), Deadline())) return;
    std::vector<char> buf(kIoBuffer);
    long n;
    while ((n = up.Read(buf.data(), buf.size(), Deadline())) > 0)
      if (!c.Write(std::string_view(buf.data(), static_cast<std::size_t>(n)), Deadline())) return;
    c.Finish();
  }

  void Tunnel(Conn& c, Reader& rd, Conn& up, RecordedRequest req) {
    // Logged before the 200 goes out, so a client that sees its tunnel open can already find the
    // request in the log.
    log.Add(std::move(req));
    if (!c.Write("HTTP/1.1 200 Connection Established\r\n\r\n", Deadline())) return;
    // A client may send its first tunnel bytes right behind the CONNECT head. They already sit in
    // rd, where poll would not report them.
    if (!up.Write(rd.TakeBuffered(), Deadline())) return;
    std::vector<char> buf(kIoBuffer);
    for (;;) {
      pollfd p[3] = {{c.fd(), POLLIN, 0}, {up.fd(), POLLIN, 0}, {stop_.fd(), POLLIN, 0}};
      int r = poll(p, 3, static_cast<int>(options.idleTimeout.count()));
      // Ends on a timeout with both sides silent, on a real poll error or on a stop signal. After
      // EINTR the loop goes round and polls again.
      if (r == 0 || (r < 0 && errno != EINTR) || p[2].revents) return;
      for (int i = 0; i < 2; ++i) {
        if (!p[i].revents) continue;
        Conn& from = i == 0 ? c : up;
        Conn& to = i == 0 ? up : c;
        long n = from.Read(buf.data(), buf.size(), Deadline());
        // An end or error on either side closes the whole tunnel; there is no half-closed state.
        if (n <= 0 || !to.Write(std::string_view(buf.data(), static_cast<std::size_t>(n)), Deadline())) return;
      }
    }
  }

  ProxyOptions options;
  RequestLog log;
  std::atomic<std::size_t> refused{0};
};

LoopbackProxy::LoopbackProxy(ProxyOptions options) : impl_(std::make_unique<Impl>(options)) {}
LoopbackProxy::~LoopbackProxy() = default;
std::uint16_t LoopbackProxy::Port() const { return impl_->port(); }
std::string LoopbackProxy::Url() const { return "http://" + HostPort(); }
std::string LoopbackProxy::HostPort() const { return "127.0.0.1:" + std::to_string(Port()); }
std::vector<RecordedRequest> LoopbackProxy::Requests() const { return impl_->log.All(); }
std::size_t LoopbackProxy::RequestCount() const { return impl_->log.Count(); }
bool LoopbackProxy::WaitForRequests(std::size_t n, std::chrono::milliseconds timeout) const {
  return impl_->log.WaitFor(n, timeout);
}
std::size_t LoopbackProxy::RefusedCount() const { return impl_->refused.load(); }
// The destructor calls StopAll again after this, so StopAll must tolerate a second call.
void LoopbackProxy::Stop() { impl_->StopAll(); }

}  // namespace zukr::test
