// The plumbing that the loopback server, its faults, its TLS identity and the proxy share:
// sockets, connections, request parsing, the accepting thread and the request log.
// Internal to tests/support/loopback_*.cpp; tests include loopback_server.h.
#pragma once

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

#if defined(ZUKR_LOOPBACK_THREADS_OUT_OF_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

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

#include "support/loopback_server.h"

namespace zukr::test::loopback_detail {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kMaxLine = 64 * 1024;
constexpr std::size_t kMaxHead = 1024 * 1024;
constexpr std::size_t kIoBuffer = 64 * 1024;
constexpr milliseconds kConnectTimeout{5000};
constexpr milliseconds kLingerBound{2000};
constexpr const char* kDefaultGarbage = "THIS IS NOT HTTP AT ALL\r\n\x01\x02\x03\r\n\r\n";

inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// True when a comma-separated header value lists token (case-insensitive).
inline bool ListHasToken(std::string_view list, std::string_view token) {
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view item = TrimBlanks(list.substr(0, comma));
    if (EqualsNoCase(item, token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

inline bool HeadersHave(const HeaderList& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const auto& h) { return EqualsNoCase(h.first, name); });
}

inline std::string Hex(const unsigned char* p, std::size_t n) {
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
    if (!ctx_ || EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr) != 1) throw std::runtime_error("SHA-256 unavailable");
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

inline std::uint64_t Mix64(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

inline void FillPattern(std::uint64_t offset, char* out, std::size_t len) {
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
inline void BlockSigpipeOnThisThread() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

// The fuzz targets run the leak check after each input, while a server's thread may still be in
// that input's exchange (its request read, its answer written, the client's close awaited); the
// check has been seen to report that thread's buffers. They are the harness's, and no code of
// the library runs on a server's thread, so in the fuzz build what these threads allocate is
// left out of the check, and it sees only what the library and the target hold.
inline void LeaveThisThreadOutOfLeakChecks() {
#if defined(ZUKR_LOOPBACK_THREADS_OUT_OF_LEAK_CHECKS)
  __lsan_disable();
#endif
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

inline int PollTimeout(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count() + 1;
  return static_cast<int>(std::clamp<long long>(left, 0, 1000));
}

// Waits until fd is ready for events; false on time-out or stop.
inline bool WaitReady(int fd, short events, const StopSignal& stop, Clock::time_point deadline) {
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
inline int ConnectTo(const sockaddr* addr, socklen_t len, const StopSignal& stop) {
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
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitReady(fd_, POLLIN, stop_, deadline)) continue;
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
      if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitReady(fd_, POLLOUT, stop_, deadline)) continue;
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

inline Parse FromGot(Got g) { return g == Got::TooLong ? Parse::Malformed : Parse::Broken; }

// Reads header lines up to the blank line into headers (and raw).
inline Parse ReadHeaderLines(Reader& rd, HeaderList& headers, std::string* raw) {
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
inline bool CanStartRequest(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("!#$%&'*+-.^_`|~\r\n", c) != nullptr;
}

inline Parse ReadRequestHead(Reader& rd, RecordedRequest& req) {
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

inline bool ParseDecimal(std::string_view s, std::uint64_t& out) {
  if (s.empty() || s.size() > 19) return false;
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return true;
}

inline bool ParseChunkSize(std::string_view line, std::uint64_t& out) {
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
inline Parse ReadRequestBody(Reader& rd, RecordedRequest& req, std::size_t maxStored,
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

inline bool WantsClose(const RecordedRequest& req) {
  std::string connection = req.HeaderValue("Connection");
  if (req.version == "HTTP/1.0") return !ListHasToken(connection, "keep-alive");
  return ListHasToken(connection, "close");
}

inline std::string StatusHead(int status, const std::string& reason, const HeaderList& headers) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
  for (const auto& h : headers) head += h.first + ": " + h.second + "\r\n";
  head += "\r\n";
  return head;
}

inline void SendSimple(Conn& c, int status, milliseconds idle) {
  std::string reason = ReasonPhrase(status);
  std::string body = reason + "\n";
  c.Write(
      StatusHead(
          status, reason,
          {{"Content-Type", "text/plain"}, {"Content-Length", std::to_string(body.size())}, {"Connection", "close"}}) +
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
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 128) != 0 ||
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
    LeaveThisThreadOutOfLeakChecks();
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
          LeaveThisThreadOutOfLeakChecks();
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

// The size line of one chunk.
inline std::string ChunkHeader(std::uint64_t size) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%llx\r\n", static_cast<unsigned long long>(size));
  return buf;
}

// The run-time self-signed identity of a TLS server (loopback_tls.cpp).
class TlsIdentity;
struct TlsIdentityDeleter {
  void operator()(TlsIdentity* identity) const;
};
using TlsIdentityPtr = std::unique_ptr<TlsIdentity, TlsIdentityDeleter>;
TlsIdentityPtr MakeTlsIdentity();
SSL_CTX* TlsContext(const TlsIdentity& identity);
const std::string& TlsPemPath(const TlsIdentity& identity);

// Sends one answer, or its fault (loopback_faults.cpp); true when the connection stays open.
bool WriteAnswer(Conn& c, const StopSignal& stop, const ServerOptions& options, bool clientWantsClose, bool headRequest,
                 Response r);

}  // namespace zukr::test::loopback_detail
