// The floor under every HTTP client: what the same request and answer cost on a
// plain blocking socket, and through a small synchronous HTTP client, against a
// server that adds no work of its own. Context for the table, not something the
// library could reach: it makes a new REST client, and so a new connection, for
// every call.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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
  // The last answer as it arrived: status line, headers and body.
  const std::string& Answer() const { return buffer_; }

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

// A server on 127.0.0.1 whose whole work is the wire's: one thread, a blocking
// accept, the request's head (and a body of its Content-Length) read, one fixed
// answer written. The recording server of the tests starts a thread per connection
// and keeps and hashes every request, which adds its own time to every call; it stays
// what the wire check and the rows that need concurrent or routed answers use.
class PlainServer {
 public:
  // closeAfterAnswer: one request per connection, then the server closes it; else it
  // answers on the connection until the client closes it (one client at a time).
  PlainServer(std::string answer, bool closeAfterAnswer);
  ~PlainServer();
  PlainServer(const PlainServer&) = delete;
  PlainServer& operator=(const PlainServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:PORT/".
  std::string Url() const;
  // Requests read so far, so that a run can tell its calls all came here.
  std::size_t Requests() const { return requests_.load(); }

 private:
  void Serve();
  std::string answer_;
  bool closeAfterAnswer_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<std::size_t> requests_{0};
  std::mutex connectionMutex_;  // guards connection_ against Stop's shutdown
  int connection_ = -1;
  std::thread thread_;
};

}  // namespace zukr::bench
