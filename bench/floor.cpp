#include "floor.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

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

std::size_t SocketClient::Call() {
  if (fd_ < 0) fd_ = Connect();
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
    if (headEnd == std::string::npos && (headEnd = buffer_.find("\r\n\r\n")) != std::string::npos) {
      // The server always frames its answers with Content-Length.
      auto at = buffer_.find("Content-Length:");
      if (at == std::string::npos || at > headEnd) throw std::runtime_error("no Content-Length");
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
  httplib::Client client("127.0.0.1", port);
  httplib::Headers headers = {{"Authorization", std::string(kAuthorizationType) + " " + kAuthorization},
                              {"Accept", "application/json"}};
  auto result = client.Get(target, headers);
  if (!result || result->status != 200) throw std::runtime_error("cpp-httplib GET failed");
  return result->body.size();
}

}  // namespace zukr::bench
