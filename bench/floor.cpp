/*
 * Exchanges HTTP over loopback with as little work as possible: a client on a bare socket, a GET
 * through cpp-httplib and a server that gives the same prepared bytes to each request. The socket
 * code looks at a message only far enough to find where it ends. PlainServer accepts on its own
 * thread and serves one connection at a time. Its destructor stops that thread through an atomic
 * flag and by shutting down the sockets, with a mutex guarding the current connection's
 * descriptor.
 */
#include "floor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "bench_env.h"

namespace zukr::bench {

SocketClient::SocketClient(int port, std::string request, bool keepAlive)
    : port_(port), request_(std::move(request)), keepAlive_(keepAlive) {}

SocketClient::~SocketClient() {
  if (fd_ >= 0) close(fd_);
}

int SocketClient::Connect() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  int one = 1;
  // Sends small segments at once instead of holding them back until earlier data is acknowledged.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port_));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    throw std::runtime_error("connect failed");
  }
  return fd;
}

// Sends the stored request and reads exactly one answer, returning the size of its body. With
// keepAlive the connection opened by the first call serves the later ones too.
std::size_t SocketClient::Call() {
  if (fd_ < 0) fd_ = Connect();
  // send may take only part of the bytes, so the loop goes on from where it stopped. MSG_NOSIGNAL
  // turns a closed peer into an error instead of a SIGPIPE.
  for (std::size_t sent = 0; sent < request_.size();) {
    ssize_t n = send(fd_, request_.data() + sent, request_.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("send failed");
    sent += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  std::size_t headEnd = std::string::npos, total = std::string::npos;
  char chunk[16384];
  while (total == std::string::npos || buffer_.size() < total) {
    ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("the answer ended early");
    buffer_.append(chunk, static_cast<std::size_t>(n));
    // Searches the whole buffer, since the blank line may be split between two chunks.
    if (headEnd == std::string::npos && (headEnd = buffer_.find("\r\n\r\n")) != std::string::npos) {
      // The server always frames its answers with Content-Length.
      auto at = buffer_.find("Content-Length:");
      if (at == std::string::npos || at > headEnd) throw std::runtime_error("no Content-Length");
      // The 4 covers the blank line's bytes and the 15 the header name with its colon. A head
      // ending at 60 with a length of 100 gives a total of 164, of which the call returns 100.
      total = headEnd + 4 + std::strtoul(buffer_.c_str() + at + 15, nullptr, 10);
    }
  }
  if (!keepAlive_) {
    close(fd_);
    fd_ = -1;
  }
  return total - (headEnd + 4);
}

std::size_t HttplibGet(int port, const std::string& target) {
  // A new client for each call, so the time to connect is part of it.
  httplib::Client client("127.0.0.1", port);
  httplib::Headers headers = {{"Authorization", std::string(kAuthorizationType) + " " + kAuthorization},
                              {"Accept", "application/json"}};
  auto result = client.Get(target, headers);
  // A transport failure leaves the result empty, so that is tested before the status.
  if (!result || result->status != 200) throw std::runtime_error("cpp-httplib GET failed");
  return result->body.size();
}

namespace {

// The Content-Length of a request's head, or 0 (the requests served here are GETs).
std::size_t ContentLength(std::string_view head) {
  // The leading line break ties the match to the start of a header line, so "X-Content-Length:"
  // does not count. The name is in lower case because only the request's bytes are lowered.
  constexpr std::string_view kName = "\r\ncontent-length:";
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
    if (head.size() - at < kName.size()) break;
    bool same = true;
    for (std::size_t i = 0; i < kName.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(head[at + i])) == kName[i];
    // The view has no terminating zero; the number ends at the carriage return behind it in the
    // same buffer.
    if (same) return std::strtoul(head.data() + at + kName.size(), nullptr, 10);
  }
  return 0;
}

// Reads one request off the connection; what came after it stays in buffer. False at
// the connection's end.
bool ReadRequest(int fd, std::string& buffer) {
  std::size_t headEnd = std::string::npos, total = std::string::npos;
  char chunk[16384];
  for (;;) {
    if (headEnd == std::string::npos && (headEnd = buffer.find("\r\n\r\n")) != std::string::npos)
      total = headEnd + 4 + ContentLength(std::string_view(buffer).substr(0, headEnd + 2));
    if (total != std::string::npos && buffer.size() >= total) {
      // Removes just this request, so the start of a following one is kept for the next call.
      buffer.erase(0, total);
      return true;
    }
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

bool WriteAll(int fd, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

PlainServer::PlainServer(std::string answer, bool closeAfterAnswer)
    : answer_(std::move(answer)), closeAfterAnswer_(closeAfterAnswer) {
  listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_ < 0) throw std::runtime_error("socket failed");
  int one = 1;
  setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in the zeroed address is 0, which lets the system choose a free one; getsockname then
  // reports it.
  if (bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listen_, 128) != 0 ||
      getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(listen_);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, because Serve uses the listening socket right away.
  thread_ = std::thread([this] { Serve(); });
}

PlainServer::~PlainServer() {
  // The order matters: the flag is set before the wake-up so that the thread sees it, and the
  // listening socket is closed only after the join, when nothing can still be accepting on it.
  stopping_.store(true);
  // Wakes the blocked accept, and a read on a connection still open.
  shutdown(listen_, SHUT_RDWR);
  {
    std::lock_guard<std::mutex> lock(connectionMutex_);
    if (connection_ >= 0) shutdown(connection_, SHUT_RDWR);
  }
  thread_.join();
  close(listen_);
}

std::string PlainServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void PlainServer::Serve() {
  std::string buffer;
  while (!stopping_.load()) {
    int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      // An interrupted call or a client that gave up early is no reason to stop; other errors,
      // such as the one after the destructor's shutdown, end the loop.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      break;
    }
    {
      std::lock_guard<std::mutex> lock(connectionMutex_);
      connection_ = fd;
    }
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Bytes left over from the former connection must not be taken for the start of this one's
    // request.
    buffer.clear();
    while (!stopping_.load() && ReadRequest(fd, buffer)) {
      // Counted before the answer goes out, so that a client that has it sees its count.
      requests_.fetch_add(1);
      if (!WriteAll(fd, answer_) || closeAfterAnswer_) break;
    }
    // Resetting and closing under one lock keeps the destructor from shutting down a descriptor
    // number that has been closed and perhaps reused.
    std::lock_guard<std::mutex> lock(connectionMutex_);
    connection_ = -1;
    close(fd);
  }
}

}  // namespace zukr::bench
