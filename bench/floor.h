// The floor under every HTTP client: what the same request and answer cost on a
// plain blocking socket, and through a small synchronous HTTP client. Context for
// the table, not something the library could reach: it makes a new REST client,
// and so a new connection, for every call.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zukr::bench {

// Sends a fixed request (the exact bytes the library sent) and reads the answer
// to the end of its Content-Length; returns the body's size.
class SocketClient {
 public:
  // keepAlive: one connection for all calls; else a new connection per call.
  SocketClient(int port, std::string request, bool keepAlive);
  ~SocketClient();
  SocketClient(const SocketClient&) = delete;
  SocketClient& operator=(const SocketClient&) = delete;
  std::size_t Call();

 private:
  int Connect();
  int port_;
  std::string request_;
  bool keepAlive_;
  int fd_ = -1;
  std::string buffer_;
};

// The same GET through cpp-httplib, a new client and connection per call; returns the body's size.
std::size_t HttplibGet(int port, const std::string& target);

}  // namespace zukr::bench
