#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <linux/sockios.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace zukr::test {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxLine = 64 * 1024;
constexpr std::size_t kMaxHead = 1024 * 1024;
constexpr std::size_t kIoBuffer = 64 * 1024;
constexpr milliseconds kConnectTimeout{5000};
constexpr milliseconds kLingerBound{2000};
constexpr const char* kDefaultGarbage = "THIS IS NOT HTTP AT ALL\r\n\x01\x02\x03\r\n\r\n";

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// True when a comma-separated header value lists token (case-insensitive).
bool ListHasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view item = TrimBlanks(list.substr(0, comma));
    if (EqualsNoCase(item, token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

bool HeadersHave(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& h) { return EqualsNoCase(h.first, name); });
}

std::string Hex(const unsigned char* p, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1)
      throw std::runtime_error("SHA-256 unavailable");
  }
  ~Sha256() { EVP_MD_CTX_free(ctx_); }
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Add(const void* p, std::size_t n) { EVP_DigestUpdate(ctx_, p, n); }
  std::string HexDigest() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx_, md, &len);
    return Hex(md, len);
  }

 private:
  EVP_MD_CTX* ctx_;
};

std::uint64_t Mix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

void FillPattern(std::uint64_t offset, char* out, std::size_t len) {
  while (len > 0) {
    std::uint64_t word = Mix64(offset >> 3);
    unsigned first = static_cast<unsigned>(offset & 7);
    std::size_t n = std::min<std::size_t>(8 - first, len);
    for (std::size_t j = 0; j < n; ++j) out[j] = static_cast<char>(word >> (8 * (first + j)));
    out += n;
    offset += n;
    len -= n;
  }
}

// SSL writes go through write(2), which raises SIGPIPE on a socket the peer
// has closed; keeping it blocked on the server's threads turns that into EPIPE
// without changing the test process's disposition.
void BlockSigpipeOnThisThread() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// A flag every wait of a server also polls on, so that Stop() wakes them all.
class StopSignal {
 public:
  StopSignal() {
    if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
  }
  ~StopSignal() {
    close(fds_[0]);
    close(fds_[1]);
  }
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  void Raise() {
    if (!raised_.exchange(true)) {
      [[maybe_unused]] ssize_t n = write(fds_[1], "x", 1);
    }
  }
  bool Raised() const { return raised_.load(); }
  int fd() const { return fds_[0]; }
  // Sleeps for d; true when the stop came first.
  bool SleepFor(milliseconds d) const {
    pollfd p{fds_[0], POLLIN, 0};
    auto deadline = Clock::now() + d;
    for (;;) {
      if (Raised()) return true;
      auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      poll(&p, 1, static_cast<int>(std::min<long long>(left, 1000)));
    }
  }

 private:
  int fds_[2] = {-1, -1};
  std::atomic<bool> raised_{false};
};

int PollTimeout(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count() + 1;
  return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

// Waits until fd is ready for events; false on time-out or stop.
bool WaitReady(int fd, short events, const StopSignal& stop, Clock::time_point deadline) {
  for (;;) {
    if (stop.Raised()) return false;
    if (Clock::now() >= deadline) return false;
    pollfd p[2] = {{fd, events, 0}, {stop.fd(), POLLIN, 0}};
    int r = poll(p, 2, PollTimeout(deadline));
    if (r < 0 && errno != EINTR) return false;
    if (p[1].revents) return false;
    if (p[0].revents) return true;
  }
}


// A non-blocking connect to a loopback address; -1 when it fails.
int ConnectTo(const sockaddr* addr, socklen_t len, const StopSignal& stop) {
  int fd = socket(addr->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (connect(fd, addr, len) == 0) return fd;
  if (errno == EINPROGRESS && WaitReady(fd, POLLOUT, stop, Clock::now() + kConnectTimeout)) {
    int err = 0;
    socklen_t elen = sizeof err;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &elen) == 0 && err == 0) return fd;
  }
  close(fd);
  return -1;
}

// One accepted or outgoing TCP connection, optionally with TLS on top.
class Conn {
 public:
  Conn(int fd, const StopSignal& stop) : fd_(fd), stop_(stop) {}
  ~Conn() { Drop(); }
  Conn(const Conn&) = delete;
  Conn& operator=(const Conn&) = delete;

  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  bool AcceptTls(SSL_CTX* ctx, Clock::time_point deadline) {
    ssl_ = SSL_new(ctx);
    if (!ssl_ || SSL_set_fd(ssl_, fd_) != 1) return false;
    for (;;) {
      ERR_clear_error();
      int r = SSL_accept(ssl_);
      if (r == 1) return true;
      int e = SSL_get_error(ssl_, r);
      if (e == SSL_ERROR_WANT_READ && WaitReady(fd_, POLLIN, stop_, deadline)) continue;
      if (e == SSL_ERROR_WANT_WRITE && WaitReady(fd_, POLLOUT, stop_, deadline)) continue;
      ERR_clear_error();
      return false;
    }
  }

  // >0 bytes read, 0 orderly end, -1 failure, time-out or stop.
  long Read(char* buf, std::size_t n, Clock::time_point deadline) {
    n = std::min<std::size_t>(n, 1 << 30);
    for (;;) {
      if (stop_.Raised() || fd_ < 0) return -1;
      if (ssl_) {
        ERR_clear_error();
        int r = SSL_read(ssl_, buf, static_cast<int>(n));
        if (r > 0) return r;
        int e = SSL_get_error(ssl_, r);
        if (e == SSL_ERROR_ZERO_RETURN) return 0;
        if (e == SSL_ERROR_WANT_READ && WaitReady(fd_, POLLIN, stop_, deadline)) continue;
        if (e == SSL_ERROR_WANT_WRITE && WaitReady(fd_, POLLOUT, stop_, deadline)) continue;
        ERR_clear_error();
        return -1;
      }
      ssize_t r = recv(fd_, buf, n, MSG_DONTWAIT);
      if (r >= 0) return static_cast<long>(r);
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitReady(fd_, POLLIN, stop_, deadline))
        continue;
      return -1;
    }
  }

  bool Write(std::string_view data, Clock::time_point deadline) {
    while (!data.empty()) {
      if (stop_.Raised() || fd_ < 0) return false;
      int chunk = static_cast<int>(std::min<std::size_t>(data.size(), 1 << 20));
      if (ssl_) {
        ERR_clear_error();
        int r = SSL_write(ssl_, data.data(), chunk);
        if (r > 0) {
          data.remove_prefix(static_cast<std::size_t>(r));
          continue;
        }
        int e = SSL_get_error(ssl_, r);
        if (e == SSL_ERROR_WANT_WRITE && WaitReady(fd_, POLLOUT, stop_, deadline)) continue;
        if (e == SSL_ERROR_WANT_READ && WaitReady(fd_, POLLIN, stop_, deadline)) continue;
        ERR_clear_error();
        return false;
      }
      ssize_t r = send(fd_, data.data(), static_cast<std::size_t>(chunk), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (r > 0) {
        data.remove_prefix(static_cast<std::size_t>(r));
        continue;
      }
      if (r < 0 && errno == EINTR) continue;
      if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) &&
          WaitReady(fd_, POLLOUT, stop_, deadline))
        continue;
      return false;
    }
    return true;
  }

  // FIN at once, no close_notify: the peer sees the stream end where it is.
  void Close() {
    if (fd_ < 0) return;
    FreeSsl();
    shutdown(fd_, SHUT_WR);
    DiscardPending();
    Drop();
  }

  // RST. Bytes written before are first let out of the send queue, since a
  // reset throws away what the kernel has not sent yet.
  void Reset() {
    if (fd_ < 0) return;
    FreeSsl();
    auto deadline = Clock::now() + kLingerBound;
    int queued = 0;
    while (ioctl(fd_, SIOCOUTQ, &queued) == 0 && queued > 0 && Clock::now() < deadline &&
           !stop_.SleepFor(milliseconds(1))) {
    }
    linger l{1, 0};
    setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    Drop();
  }

  // Orderly end: close_notify, FIN, then wait (bounded) for the peer to close
  // so that late bytes from it cannot turn our close into a reset that would
  // destroy the answer in flight.
  void Finish() {
    if (fd_ < 0) return;
    if (ssl_) {
      ERR_clear_error();
      SSL_shutdown(ssl_);
      FreeSsl();
    }
    shutdown(fd_, SHUT_WR);
    auto deadline = Clock::now() + kLingerBound;
    char buf[4096];
    while (WaitReady(fd_, POLLIN, stop_, deadline)) {
      ssize_t r = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
      if (r == 0 || (r < 0 && errno != EINTR && errno != EAGAIN)) break;
    }
    Drop();
  }

 private:
  void FreeSsl() {
    if (ssl_) {
      SSL_free(ssl_);
      ssl_ = nullptr;
    }
  }
  void DiscardPending() {
    char buf[4096];
    while (recv(fd_, buf, sizeof buf, MSG_DONTWAIT) > 0) {
    }
  }
  void Drop() {
    FreeSsl();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

  int fd_;
  SSL* ssl_ = nullptr;
  const StopSignal& stop_;
};

enum class Got { Ok, End, Broken, TooLong };

// Buffered reading of lines and counted bytes off a connection.
class Reader {
 public:
  Reader(Conn& conn, milliseconds idle) : conn_(conn), idle_(idle), buf_(kIoBuffer) {}

  // A line ending in LF (CR LF or LF), without its line end. End: the peer
  // closed before the line's first byte.
  Got Line(std::string& out, std::string* raw, std::size_t max) {
    out.clear();
    bool any = false;
    for (;;) {
      if (pos_ == end_) {
        long r = Fill();
        if (r == 0) return any ? Got::Broken : Got::End;
        if (r < 0) return Got::Broken;
      }
      const char* s = buf_.data() + pos_;
      std::size_t avail = end_ - pos_;
      const char* nl = static_cast<const char*>(std::memchr(s, '\n', avail));
      std::size_t take = nl ? static_cast<std::size_t>(nl - s) + 1 : avail;
      out.append(s, take);
      if (raw) raw->append(s, take);
      pos_ += take;
      any = true;
      if (nl) {
        out.pop_back();
        if (!out.empty() && out.back() == '\r') out.pop_back();
        return Got::Ok;
      }
      if (out.size() > max) return Got::TooLong;
    }
  }

  // Exactly n bytes, handed to sink piece by piece; sink returns false to stop.
  template <class Sink>
  Got Bytes(std::uint64_t n, Sink&& sink) {
    while (n > 0) {
      if (pos_ == end_ && Fill() <= 0) return Got::Broken;
      std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, end_ - pos_));
      if (!sink(buf_.data() + pos_, take)) return Got::Broken;
      pos_ += take;
      n -= take;
    }
    return Got::Ok;
  }

  // The next byte without taking it.
  Got Peek(char& c) {
    if (pos_ == end_) {
      long r = Fill();
      if (r == 0) return Got::End;
      if (r < 0) return Got::Broken;
    }
    c = buf_[pos_];
    return Got::Ok;
  }

  // Bytes read ahead and not handed out yet.
  std::string TakeBuffered() {
    std::string out(buf_.data() + pos_, end_ - pos_);
    pos_ = end_ = 0;
    return out;
  }

 private:
  long Fill() {
    pos_ = end_ = 0;
    long r = conn_.Read(buf_.data(), buf_.size(), Clock::now() + idle_);
    if (r > 0) end_ = static_cast<std::size_t>(r);
    return r;
  }

  Conn& conn_;
  milliseconds idle_;
  std::vector<char> buf_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

enum class Parse { Ok, Closed, Malformed, Broken };

Parse FromGot(Got g) { return g == Got::TooLong ? Parse::Malformed : Parse::Broken; }

// Reads header lines up to the blank line into headers (and raw).
Parse ReadHeaderLines(Reader& rd, HeaderList& headers, std::string* raw) {
  std::string line;
  std::size_t total = 0;
  for (;;) {
    Got g = rd.Line(line, raw, kMaxLine);
    if (g != Got::Ok) return FromGot(g);
    if (line.empty()) return Parse::Ok;
    total += line.size();
    if (total > kMaxHead) return Parse::Malformed;
    // Folded continuation lines are obsolete; a request with one is refused.
    if (line[0] == ' ' || line[0] == '\t') return Parse::Malformed;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) return Parse::Malformed;
    std::string name = line.substr(0, colon);
    if (name.find_first_of(" \t") != std::string::npos) return Parse::Malformed;
    headers.emplace_back(std::move(name), std::string(TrimBlanks(std::string_view(line).substr(colon + 1))));
  }
}

// Bytes a request line can begin with: a method's token characters, or the
// line end of a blank line before it.
bool CanStartRequest(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~\r\n", c) != nullptr;
}

Parse ReadRequestHead(Reader& rd, RecordedRequest& req) {
  std::string line;
  // A TLS hello (or other binary) need not contain a line end for a long
  // while; it is refused on its first byte instead of waiting for one.
  char first = 0;
  Got peeked = rd.Peek(first);
  if (peeked == Got::End) return Parse::Closed;
  if (peeked != Got::Ok) return Parse::Broken;
  if (first == '\0' || !CanStartRequest(first)) return Parse::Malformed;
  // A client may send blank lines between requests; they belong to none.
  for (int blank = 0;; ++blank) {
    req.head.clear();
    Got g = rd.Line(line, &req.head, kMaxLine);
    if (g == Got::End) return Parse::Closed;
    if (g != Got::Ok) return FromGot(g);
    if (!line.empty()) break;
    if (blank > 8) return Parse::Malformed;
  }
  std::size_t sp1 = line.find(' ');
  std::size_t sp2 = sp1 == std::string::npos ? sp1 : line.find(' ', sp1 + 1);
  if (sp1 == 0 || sp2 == std::string::npos || sp2 == sp1 + 1) return Parse::Malformed;
  req.method = line.substr(0, sp1);
  req.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  req.version = line.substr(sp2 + 1);
  if (req.version.rfind("HTTP/", 0) != 0) return Parse::Malformed;
  return ReadHeaderLines(rd, req.headers, &req.head);
}

// Keeps up to a limit of the body and a running count and checksum of all of it.
class BodyRecorder {
 public:
  BodyRecorder(RecordedRequest& req, std::size_t maxStored) : req_(req), maxStored_(maxStored) {
    req_.body.clear();
    req_.bodySize = 0;
    req_.bodyTruncated = false;
  }
  void Add(const char* p, std::size_t n) {
    req_.bodySize += n;
    sha_.Add(p, n);
    std::size_t room = maxStored_ > req_.body.size() ? maxStored_ - req_.body.size() : 0;
    if (n > room) req_.bodyTruncated = true;
    req_.body.append(p, std::min(n, room));
  }
  ~BodyRecorder() { req_.bodySha256 = sha_.HexDigest(); }
  BodyRecorder(const BodyRecorder&) = delete;
  BodyRecorder& operator=(const BodyRecorder&) = delete;

 private:
  RecordedRequest& req_;
  std::size_t maxStored_;
  Sha256 sha_;
};

bool ParseDecimal(std::string_view s, std::uint64_t& out) {
  if (s.empty() || s.size() > 19) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

bool ParseChunkSize(std::string_view line, std::uint64_t& out) {
  line = TrimBlanks(line.substr(0, line.find(';')));
  if (line.empty() || line.size() > 15) return false;
  out = 0;
  for (char c : line) {
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                     : -1;
    if (d < 0) return false;
    out = out * 16 + static_cast<std::uint64_t>(d);
  }
  return true;
}

// Reads the body that the head announces. forward (may be empty) sees the
// decoded bytes as they arrive and may end the read by returning false.
// Malformed framing gives Malformed; a body cut off gives Ok with
// req.complete false.
Parse ReadRequestBody(Reader& rd, RecordedRequest& req, std::size_t maxStored,
                      const std::function<bool(std::string_view)>& forward) {
  BodyRecorder rec(req, maxStored);
  auto sink = [&](const char* p, std::size_t n) {
    rec.Add(p, n);
    return !forward || forward(std::string_view(p, n));
  };
  req.complete = false;

  const std::string* te = req.FindHeader("Transfer-Encoding");
  if (te) {
    std::string_view codings = *te;
    std::size_t comma = codings.rfind(',');
    std::string_view last = TrimBlanks(comma == std::string_view::npos ? codings : codings.substr(comma + 1));
    if (!EqualsNoCase(last, "chunked")) return Parse::Malformed;
    req.chunked = true;
    std::string line;
    for (;;) {
      if (rd.Line(line, nullptr, kMaxLine) != Got::Ok) return Parse::Ok;
      std::uint64_t size = 0;
      if (!ParseChunkSize(line, size)) return Parse::Malformed;
      if (size == 0) break;
      if (rd.Bytes(size, sink) != Got::Ok) return Parse::Ok;
      if (rd.Line(line, nullptr, kMaxLine) != Got::Ok) return Parse::Ok;
      if (!line.empty()) return Parse::Malformed;
    }
    Parse p = ReadHeaderLines(rd, req.trailers, nullptr);
    if (p == Parse::Malformed) return p;
    req.complete = p == Parse::Ok;
    return Parse::Ok;
  }

  std::uint64_t length = 0;
  bool seen = false;
  for (const auto& h : req.headers) {
    if (!EqualsNoCase(h.first, "Content-Length")) continue;
    std::uint64_t v = 0;
    if (!ParseDecimal(h.second, v) || (seen && v != length)) return Parse::Malformed;
    length = v;
    seen = true;
  }
  req.complete = rd.Bytes(length, sink) == Got::Ok;
  return Parse::Ok;
}

bool WantsClose(const RecordedRequest& req) {
  std::string connection = req.HeaderValue("Connection");
  if (req.version == "HTTP/1.0") return !ListHasToken(connection, "keep-alive");
  return ListHasToken(connection, "close");
}

std::string StatusHead(int status, const std::string& reason, const HeaderList& headers) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
  for (const auto& h : headers) head += h.first + ": " + h.second + "\r\n";
  head += "\r\n";
  return head;
}

void SendSimple(Conn& c, int status, milliseconds idle) {
  std::string reason = ReasonPhrase(status);
  std::string body = reason + "\n";
  c.Write(StatusHead(status, reason,
                     {{"Content-Type", "text/plain"},
                      {"Content-Length", std::to_string(body.size())},
                      {"Connection", "close"}}) +
              body,
          Clock::now() + idle);
  c.Finish();
}

// ---------------------------------------------------------------------------
// The accepting half shared by the server and the proxy: a listener on
// 127.0.0.1 and one thread per connection.

class Acceptor {
 public:
  virtual ~Acceptor() = default;
  std::uint16_t port() const { return port_; }
  std::size_t accepted() const { return accepted_.load(); }

  // Must run before the derived object's members go away. Idempotent.
  void StopAll() {
    std::lock_guard<std::mutex> once(stopMu_);
    stop_.Raise();
    if (thread_.joinable()) thread_.join();
    std::list<Worker> workers;
    {
      std::lock_guard<std::mutex> l(workersMu_);
      workers.swap(workers_);
    }
    for (auto& w : workers)
      if (w.thread.joinable()) w.thread.join();
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
  }

 protected:
  void StartListening() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listenFd_, 128) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      close(listenFd_);
      listenFd_ = -1;
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { AcceptLoop(); });
  }

  virtual void Serve(int fd, std::size_t index) = 0;

  StopSignal stop_;
  std::atomic<std::size_t> accepted_{0};

 private:
  struct Worker {
    std::thread thread;
    std::atomic<bool> done{false};
  };

  void AcceptLoop() {
    BlockSigpipeOnThisThread();
    while (WaitReady(listenFd_, POLLIN, stop_, Clock::time_point::max())) {
      int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) {
        if (errno != EAGAIN && errno != EINTR && stop_.SleepFor(milliseconds(10))) return;
        continue;
      }
      int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      std::size_t index = ++accepted_;
      std::lock_guard<std::mutex> l(workersMu_);
      workers_.remove_if([](Worker& w) {
        if (!w.done.load()) return false;
        w.thread.join();
        return true;
      });
      Worker& w = workers_.emplace_back();
      try {
        w.thread = std::thread([this, &w, fd, index] {
          BlockSigpipeOnThisThread();
          try {
            Serve(fd, index);
          } catch (...) {
            // A failing connection must not take the test process down.
          }
          w.done = true;
        });
      } catch (const std::system_error&) {
        close(fd);
        workers_.pop_back();
      }
    }
  }

  int listenFd_ = -1;
  std::uint16_t port_ = 0;
  std::thread thread_;
  std::mutex stopMu_;
  std::mutex workersMu_;
  std::list<Worker> workers_;
};

// ---------------------------------------------------------------------------
// Self-signed certificate made at run time.

template <class T, void (*Free)(T*)>
struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
  if (!ext) throw std::runtime_error("certificate extension failed");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

class TlsIdentity {
 public:
  TlsIdentity() {
    // EVP_EC_gen's macro casts the constness away in the old style.
    char curve[] = "P-256";
    PkeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", curve));
    X509Ptr cert(X509_new());
    if (!key || !cert) throw std::runtime_error("key generation failed");
    X509_set_version(cert.get(), 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f;
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Loopback test server"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
      throw std::runtime_error("certificate signing failed");

    std::string pattern = (std::filesystem::temp_directory_path() / "zukr-cert-XXXXXX").string();
    std::vector<char> dir(pattern.begin(), pattern.end());
    dir.push_back('\0');
    if (!mkdtemp(dir.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = dir.data();
    pemPath_ = dir_ + "/cert.pem";
    FILE* f = std::fopen(pemPath_.c_str(), "w");
    bool written = f && PEM_write_X509(f, cert.get()) == 1;
    if (f) std::fclose(f);
    if (!written) {
      RemoveFiles();
      throw std::runtime_error("cannot write the certificate");
    }

    ctx_ = SSL_CTX_new(TLS_server_method());
    if (!ctx_ || SSL_CTX_use_certificate(ctx_, cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(ctx_, key.get()) != 1) {
      SSL_CTX_free(ctx_);
      RemoveFiles();
      throw std::runtime_error("TLS context failed");
    }
    SSL_CTX_set_min_proto_version(ctx_, TLS1_2_VERSION);
    SSL_CTX_set_options(ctx_, SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_set_mode(ctx_, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  }
  ~TlsIdentity() {
    SSL_CTX_free(ctx_);
    RemoveFiles();
  }
  TlsIdentity(const TlsIdentity&) = delete;
  TlsIdentity& operator=(const TlsIdentity&) = delete;

  SSL_CTX* ctx() const { return ctx_; }
  const std::string& pemPath() const { return pemPath_; }

 private:
  void RemoveFiles() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  SSL_CTX* ctx_ = nullptr;
  std::string dir_;
  std::string pemPath_;
};

// Output of one answer: all at once, or as a trickle bounded in total time.
class Sender {
 public:
  Sender(Conn& c, const StopSignal& stop, Clock::time_point deadline) : c_(c), stop_(stop), deadline_(deadline) {}
  void Trickle(std::size_t piece, milliseconds interval) {
    piece_ = std::max<std::size_t>(piece, 1);
    interval_ = interval;
  }
  bool Send(std::string_view data) {
    if (piece_ == 0) return c_.Write(data, deadline_);
    while (!data.empty()) {
      if (paused_ && (Clock::now() + interval_ > deadline_ || stop_.SleepFor(interval_))) return false;
      std::size_t n = std::min(piece_, data.size());
      if (!c_.Write(data.substr(0, n), deadline_)) return false;
      data.remove_prefix(n);
      paused_ = true;
    }
    return true;
  }

 private:
  Conn& c_;
  const StopSignal& stop_;
  Clock::time_point deadline_;
  std::size_t piece_ = 0;
  milliseconds interval_{0};
  bool paused_ = false;  // a piece went out, so the next one waits
};

// Hands the body [0, limit) out in pieces of at most piece bytes.
template <class Fn>
bool ForEachBodyPiece(const Response& r, std::uint64_t limit, std::size_t piece, Fn&& fn) {
  piece = std::max<std::size_t>(piece, 1);
  if (!r.producer.fill) {
    std::string_view body(r.body);
    body = body.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(limit, body.size())));
    for (std::size_t off = 0; off < body.size(); off += piece)
      if (!fn(body.substr(off, piece))) return false;
    return true;
  }
  std::vector<char> buf(std::min<std::uint64_t>(piece, std::max<std::uint64_t>(limit, 1)));
  for (std::uint64_t off = 0; off < limit;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), limit - off));
    r.producer.fill(off, buf.data(), n);
    if (!fn(std::string_view(buf.data(), n))) return false;
    off += n;
  }
  return true;
}

std::string ChunkHeader(std::uint64_t size) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llx\r\n", static_cast<unsigned long long>(size));
  return buf;
}

// Parsed "http://host:port/path" or CONNECT authority.
struct Target {
  std::string host;  // without brackets
  std::uint16_t port = 80;
  std::string originForm = "/";
};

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
  rest = rest.substr(0, rest.find('#'));
  t.originForm = rest.empty() || rest.front() != '/' ? "/" + std::string(rest) : std::string(rest);
  return true;
}

// Loopback literals only; "localhost" is taken as 127.0.0.1 and never looked up.
bool LoopbackAddress(const std::string& host, std::uint16_t port, sockaddr_storage& out, socklen_t& len) {
  std::memset(&out, 0, sizeof out);
  in_addr v4{};
  in6_addr v6{};
  if (EqualsNoCase(host, "localhost") || (inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127)) {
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

bool HopByHop(std::string_view name) {
  for (std::string_view h : {"Connection", "Proxy-Connection", "Keep-Alive", "Proxy-Authorization"})
    if (EqualsNoCase(name, h)) return true;
  return false;
}

// A mutex-guarded list of recorded requests with a wait for their number.
class RequestLog {
 public:
  void Add(RecordedRequest r) {
    {
      std::lock_guard<std::mutex> l(mu_);
      requests_.push_back(std::move(r));
    }
    cv_.notify_all();
  }
  std::vector<RecordedRequest> All() const {
    std::lock_guard<std::mutex> l(mu_);
    return requests_;
  }
  std::size_t Count() const {
    std::lock_guard<std::mutex> l(mu_);
    return requests_.size();
  }
  RecordedRequest Last() const {
    std::lock_guard<std::mutex> l(mu_);
    if (requests_.empty()) throw std::out_of_range("no request recorded");
    return requests_.back();
  }
  bool WaitFor(std::size_t n, milliseconds timeout) const {
    std::unique_lock<std::mutex> l(mu_);
    return cv_.wait_for(l, timeout, [&] { return requests_.size() >= n; });
  }
  void Clear() {
    std::lock_guard<std::mutex> l(mu_);
    requests_.clear();
  }

 private:
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace

// ---------------------------------------------------------------------------

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

const std::string* RecordedRequest::FindHeader(std::string_view name) const {
  for (const auto& h : headers)
    if (EqualsNoCase(h.first, name)) return &h.second;
  return nullptr;
}

std::string RecordedRequest::HeaderValue(std::string_view name, std::string_view fallback) const {
  const std::string* v = FindHeader(name);
  return v ? *v : std::string(fallback);
}

std::size_t RecordedRequest::HeaderCount(std::string_view name) const {
  return static_cast<std::size_t>(std::count_if(
      headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); }));
}

BodyProducer PatternBody(std::uint64_t size) { return BodyProducer{size, FillPattern}; }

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

std::string Sha256Hex(const BodyProducer& body) {
  Sha256 sha;
  std::vector<char> buf(1 << 20);
  for (std::uint64_t off = 0; off < body.size;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), body.size - off));
    body.fill(off, buf.data(), n);
    sha.Add(buf.data(), n);
    off += n;
  }
  return sha.HexDigest();
}

std::string Sha256HexOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Sha256 sha;
  std::vector<char> buf(1 << 20);
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    sha.Add(buf.data(), static_cast<std::size_t>(in.gcount()));
  }
  return in.bad() ? std::string() : sha.HexDigest();
}

std::string ReasonPhrase(int status) {
  static const std::pair<int, const char*> table[] = {
      {100, "Continue"}, {101, "Switching Protocols"}, {200, "OK"}, {201, "Created"},
      {202, "Accepted"}, {203, "Non-Authoritative Information"}, {204, "No Content"},
      {206, "Partial Content"}, {301, "Moved Permanently"}, {302, "Found"}, {303, "See Other"},
      {304, "Not Modified"}, {307, "Temporary Redirect"}, {308, "Permanent Redirect"},
      {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"}, {403, "Forbidden"},
      {404, "Not Found"}, {405, "Method Not Allowed"}, {406, "Not Acceptable"},
      {407, "Proxy Authentication Required"}, {408, "Request Timeout"}, {409, "Conflict"},
      {410, "Gone"}, {411, "Length Required"}, {412, "Precondition Failed"},
      {413, "Payload Too Large"}, {414, "URI Too Long"}, {415, "Unsupported Media Type"},
      {422, "Unprocessable Entity"}, {423, "Locked"}, {429, "Too Many Requests"},
      {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
      {503, "Service Unavailable"}, {504, "Gateway Timeout"}};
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

Response Response::Status(int status, std::string reason) {
  Response r;
  r.status = status;
  r.reason = reason.empty() ? ReasonPhrase(status) : std::move(reason);
  return r;
}

Response Response::Stream(BodyProducer producer, bool chunked) {
  Response r = Status(200);
  r.headers.emplace_back("Content-Type", "application/octet-stream");
  r.producer = std::move(producer);
  r.chunked = chunked;
  return r;
}

Response Response::WithFault(Fault fault, std::size_t cutAfter) {
  Response r = Json(200, "{}");
  r.fault = fault;
  r.cutAfter = cutAfter;
  return r;
}

Response Response::NotHttp(std::string bytes) {
  Response r;
  r.fault = Fault::NotHttp;
  r.rawReply = std::move(bytes);
  return r;
}

// ---------------------------------------------------------------------------

struct LoopbackServer::Impl : Acceptor {
  explicit Impl(ServerOptions o) : options(o) {
    if (options.tls) tls = std::make_unique<TlsIdentity>();
    StartListening();
  }
  ~Impl() override { StopAll(); }

  Response Choose(const RecordedRequest& req) {
    Handler h;
    {
      std::lock_guard<std::mutex> l(scriptMu);
      if (!queue.empty()) {
        Response r = std::move(queue.front());
        queue.pop_front();
        return r;
      }
      h = handler;
    }
    if (h) {
      try {
        return h(req);
      } catch (const std::exception& e) {
        return Response::Text(500, std::string("handler threw: ") + e.what());
      }
    }
    return Response::Json(200, "{}");
  }

  void Serve(int fd, std::size_t index) override {
    Conn c(fd, stop_);
    if (tls && !c.AcceptTls(tls->ctx(), Clock::now() + options.idleTimeout)) {
      ++tlsFailures;
      return;
    }
    Reader rd(c, options.idleTimeout);
    for (;;) {
      RecordedRequest req;
      req.connection = index;
      Parse head = ReadRequestHead(rd, req);
      if (head == Parse::Closed || head == Parse::Broken) return;
      if (head == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);
      if (ListHasToken(req.HeaderValue("Expect"), "100-continue") &&
          !c.Write("HTTP/1.1 100 Continue\r\n\r\n", Clock::now() + options.idleTimeout))
        return;
      Parse body = ReadRequestBody(rd, req, options.maxStoredBody, {});
      // Recorded before the answer is chosen, so that a test waiting for the
      // request sees it even while a handler or a fault holds the answer back.
      log.Add(req);
      if (body == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);
      if (!req.complete) return;
      if (!Answer(c, WantsClose(req), EqualsNoCase(req.method, "HEAD"), Choose(req))) return;
    }
  }

  // Sends one answer (or its fault); true when the connection stays open.
  bool Answer(Conn& c, bool clientWantsClose, bool headRequest, Response r) {
    milliseconds hold = std::max(options.maxHold, milliseconds(0));
    if (r.delay.count() > 0 && stop_.SleepFor(std::min(r.delay, hold))) return false;
    auto deadline = Clock::now() + hold;
    switch (r.fault) {
      case Fault::NoAnswer: {
        char buf[4096];
        while (c.Read(buf, sizeof buf, deadline) > 0) {
        }
        c.Close();
        return false;
      }
      case Fault::CloseBeforeAnswer:
        c.Close();
        return false;
      case Fault::ResetBeforeAnswer:
        c.Reset();
        return false;
      case Fault::NotHttp:
        c.Write(r.rawReply.empty() ? std::string(kDefaultGarbage) : r.rawReply, deadline);
        c.Finish();
        return false;
      default:
        break;
    }

    const bool bodyFault = r.fault == Fault::CloseInBody || r.fault == Fault::ResetInBody ||
                           r.fault == Fault::CutChunk;
    if (bodyFault && (r.producer.fill ? r.producer.size == 0 : r.body.empty())) {
      r.producer = {};
      r.body = PatternBytes(64);
    }
    const std::uint64_t size = r.producer.fill ? r.producer.size : r.body.size();
    const bool bodyAllowed = !(r.status / 100 == 1 || r.status == 204 || r.status == 304);
    const bool chunked = r.fault == Fault::CutChunk || (r.chunked && !bodyFault);
    const bool framedByTest = HeadersHave(r.headers, "Content-Length") || HeadersHave(r.headers, "Transfer-Encoding");
    bool close = r.close || !options.keepAlive || clientWantsClose;
    if (!framedByTest && bodyAllowed) {
      if (chunked)
        r.headers.emplace_back("Transfer-Encoding", "chunked");
      else if (r.addContentLength)
        r.headers.emplace_back("Content-Length", std::to_string(size));
      else
        close = true;  // the body ends where the connection does
    }
    if (close && !HeadersHave(r.headers, "Connection")) r.headers.emplace_back("Connection", "close");
    const std::string head = StatusHead(r.status, r.reason, r.headers);

    Sender out(c, stop_, deadline);
    if (r.fault == Fault::Trickle) out.Trickle(r.tricklePieceBytes, r.trickleInterval);

    if (r.fault == Fault::CloseInHead || r.fault == Fault::ResetInHead) {
      out.Send(std::string_view(head).substr(0, std::min(r.cutAfter, head.size() - 1)));
      r.fault == Fault::CloseInHead ? c.Close() : c.Reset();
      return false;
    }
    if (!out.Send(head)) return false;
    if (bodyFault) {
      const std::uint64_t cut = std::min<std::uint64_t>(r.cutAfter, size - 1);
      if (r.fault == Fault::CutChunk && !out.Send(ChunkHeader(size))) return false;
      ForEachBodyPiece(r, cut, kIoBuffer, [&](std::string_view p) { return out.Send(p); });
      r.fault == Fault::ResetInBody ? c.Reset() : c.Close();
      return false;
    }
    if (bodyAllowed && !headRequest) {
      bool sent = ForEachBodyPiece(r, size, chunked ? r.chunkBytes : kIoBuffer, [&](std::string_view p) {
        return chunked ? out.Send(ChunkHeader(p.size()) + std::string(p) + "\r\n") : out.Send(p);
      });
      if (!sent || (chunked && !out.Send("0\r\n\r\n"))) return false;
    }
    if (close) {
      c.Finish();
      return false;
    }
    return true;
  }

  ServerOptions options;
  std::unique_ptr<TlsIdentity> tls;
  RequestLog log;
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
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return Url() + std::string(path);
}

bool LoopbackServer::IsTls() const { return impl_->tls != nullptr; }

const std::string& LoopbackServer::CertificatePemPath() const {
  static const std::string none;
  return impl_->tls ? impl_->tls->pemPath() : none;
}

void LoopbackServer::Enqueue(Response response) {
  std::lock_guard<std::mutex> l(impl_->scriptMu);
  impl_->queue.push_back(std::move(response));
}

void LoopbackServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> l(impl_->scriptMu);
  impl_->handler = std::move(handler);
}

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

// ---------------------------------------------------------------------------

struct LoopbackProxy::Impl : Acceptor {
  explicit Impl(ProxyOptions o) : options(o) { StartListening(); }
  ~Impl() override { StopAll(); }

  Clock::time_point Deadline() const { return Clock::now() + options.idleTimeout; }

  // Reads (and records) the body of a request that is not forwarded, then answers.
  void Refuse(Conn& c, Reader& rd, RecordedRequest& req, int status) {
    if (status == 403) ++refused;
    ReadRequestBody(rd, req, options.maxStoredBody, {});
    log.Add(req);
    SendSimple(c, status, options.idleTimeout);
  }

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
    if (head == Parse::Closed || head == Parse::Broken) return;
    if (head == Parse::Malformed) return SendSimple(c, 400, options.idleTimeout);

    Target t;
    sockaddr_storage unused;
    socklen_t unusedLen = 0;
    const bool tunnel = EqualsNoCase(req.method, "CONNECT");
    bool parsed = tunnel ? ParseAuthority(req.target, 443, t) : ParseAbsoluteHttp(req.target, t);
    if (!parsed) return Refuse(c, rd, req, 400);
    if (!LoopbackAddress(t.host, t.port, unused, unusedLen)) return Refuse(c, rd, req, 403);
    Conn up(Connect(t), stop_);
    if (!up.valid()) return Refuse(c, rd, req, 502);
    if (tunnel) return Tunnel(c, rd, up, std::move(req));

    std::string upstreamHead = req.method + " " + t.originForm + " " + req.version + "\r\n";
    for (const auto& h : req.headers)
      if (!HopByHop(h.first)) upstreamHead += h.first + ": " + h.second + "\r\n";
    upstreamHead += "Connection: close\r\n\r\n";
    if (!up.Write(upstreamHead, Deadline())) return;
    auto forward = [&](std::string_view p) {
      return req.chunked ? up.Write(ChunkHeader(p.size()) + std::string(p) + "\r\n", Deadline())
                         : up.Write(p, Deadline());
    };
    Parse body = ReadRequestBody(rd, req, options.maxStoredBody, forward);
    bool complete = body == Parse::Ok && req.complete;
    bool chunked = req.chunked;
    log.Add(std::move(req));
    if (!complete) return;
    if (chunked && !up.Write("0\r\n\r\n", Deadline())) return;
    Relay(c, up);
  }

  // Sends the target's answer back with its Connection header replaced, since
  // the proxy serves one request per connection.
  void Relay(Conn& c, Conn& up) {
    Reader urd(up, options.idleTimeout);
    std::string statusLine;
    HeaderList headers;
    if (urd.Line(statusLine, nullptr, kMaxLine) != Got::Ok ||
        ReadHeaderLines(urd, headers, nullptr) != Parse::Ok)
      return SendSimple(c, 502, options.idleTimeout);
    std::string head = statusLine + "\r\n";
    for (const auto& h : headers)
      if (!HopByHop(h.first)) head += h.first + ": " + h.second + "\r\n";
    head += "Connection: close\r\n\r\n";
    if (!c.Write(head + urd.TakeBuffered(), Deadline())) return;
    std::vector<char> buf(kIoBuffer);
    long n;
    while ((n = up.Read(buf.data(), buf.size(), Deadline())) > 0)
      if (!c.Write(std::string_view(buf.data(), static_cast<std::size_t>(n)), Deadline())) return;
    c.Finish();
  }

  void Tunnel(Conn& c, Reader& rd, Conn& up, RecordedRequest req) {
    log.Add(std::move(req));
    if (!c.Write("HTTP/1.1 200 Connection Established\r\n\r\n", Deadline())) return;
    if (!up.Write(rd.TakeBuffered(), Deadline())) return;
    std::vector<char> buf(kIoBuffer);
    for (;;) {
      pollfd p[3] = {{c.fd(), POLLIN, 0}, {up.fd(), POLLIN, 0}, {stop_.fd(), POLLIN, 0}};
      int r = poll(p, 3, static_cast<int>(options.idleTimeout.count()));
      if (r == 0 || (r < 0 && errno != EINTR) || p[2].revents) return;
      for (int i = 0; i < 2; ++i) {
        if (!p[i].revents) continue;
        Conn& from = i == 0 ? c : up;
        Conn& to = i == 0 ? up : c;
        long n = from.Read(buf.data(), buf.size(), Deadline());
        if (n <= 0 || !to.Write(std::string_view(buf.data(), static_cast<std::size_t>(n)), Deadline()))
          return;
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
void LoopbackProxy::Stop() { impl_->StopAll(); }

}  // namespace zukr::test
