// gtest first: the SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include "framework/http/transport_errors.h"

#include <arpa/inet.h>
#include <cpprest/http_client.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

// The SDK keeps its TLS context and OpenSSL's per-thread state of a failed handshake until the
// process ends (a leak of the SDK itself, open upstream). Without frame pointers in OpenSSL the
// leak check sees no deeper than the OpenSSL allocator, so this program, which uses OpenSSL only
// through the SDK, ignores allocations made there and still sees every other.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcrypto.so\nleak:libssl.so\n"; }

namespace {

using zukr::TransportCodeFromWinHttpError;
using zukr::WinHttpErrorNumber;

struct MappingCase {
  const char* what;
  int value;
  int number;
};

// The texts and values are those the Linux SDK throws (seen against a loopback server),
// except where noted.
const MappingCase kMappingCases[] = {
    // Time-outs, whatever step they cut short.
    {"Failed to read HTTP status line", 110, 12002},
    {"Failed to read response body", 110, 12002},
    {"Failed to write request body", 110, 12002},
    {"Request canceled by user.", 110, 12002},  // connect time-out
    {"Error in SSL handshake", 110, 12002},
    {"Error resolving address", 110, 12002},
    // Name lookup (never provoked here: a lookup would leave the machine).
    {"Error resolving address", 1, 12007},
    {"Error resolving address", -2, 12007},
    {"Error resolving proxy address", 1, 12007},
    // Nothing listening, or the connection dropped while connecting.
    {"Failed to connect to any resolved endpoint", 113, 12029},
    {"Failed to connect to any resolved endpoint", 111, 12029},
    {"Failed to connect to any resolved endpoint", 104, 12029},
    {"Failed to connect to any resolved proxy endpoint", 111, 12029},
    // TLS: wrong protocol on the port, certificate refused, peer gone mid-handshake.
    {"Error in SSL handshake", 167772427, 12175},
    {"Error in SSL handshake", 167772294, 12175},
    {"Error in SSL handshake", 1, 12175},
    {"Error in SSL handshake", 104, 12175},
    // A reply that is not HTTP.
    {"Invalid HTTP status line", 0, 12152},
    {"Invalid HTTP status line during proxy connection", 0, 12152},
    {"Invalid chunked response header", 0, 12152},
    // Closed or reset before or inside the answer.
    {"Failed to read HTTP status line", 103, 12030},
    {"Failed to read HTTP status line", 104, 12030},
    {"Failed to read response body", 2, 12030},
    {"Failed to read response body", 104, 12030},
    {"Failed to read chunked response part", 2, 12030},
    {"Failed to write request body", 104, 12030},
    {"Failed to write request headers", 32, 12030},
    // Numbers that already are WinHTTP numbers stay.
    {"Failed to read HTTP status line", 12031, 12031},
    {"anything", 12000, 12000},
    {"anything", 12192, 12192},
    // The SDK's own complaints carry no system error: no WinHTTP number either.
    {"Failed to decompress the response body", 0, 0},
    {"Failed to read HTTP status line", 0, 0},
    // Any other system or TLS error is an unspecified network problem.
    {"Failed to read HTTP status line", 1, 12000},
    {"Failed to read response body", 5, 12000},
    {"Request canceled by user.", 125, 12000},
    {"anything", 11999, 12000},
    {"anything", 12193, 12000},
};

TEST(WinHttpErrorNumber, EveryRowOfTheMapping) {
  for (const MappingCase& c : kMappingCases) {
    EXPECT_EQ(WinHttpErrorNumber(c.what, c.value), c.number) << '"' << c.what << "\" value " << c.value;
  }
}

TEST(TransportCodeFromWinHttpError, TheTransportTable) {
  const std::pair<int, int> cases[] = {
      {11999, 899}, {12000, 893}, {12001, 893}, {12002, 896}, {12007, 897}, {12029, 893},
      {12030, 895}, {12031, 895}, {12037, 894}, {12038, 894}, {12152, 893}, {12157, 894},
      {12175, 893}, {12192, 893}, {12193, 899}, {0, 899},     {-1, 899},    {110, 899},
  };
  for (const auto& [number, code] : cases) {
    EXPECT_EQ(TransportCodeFromWinHttpError(number), code) << number;
  }
}

// The SDK's real failures against a raw loopback socket, mapped end to end: catches a change of
// the SDK's texts or values that the table would no longer recognise.
class RawServer {
 public:
  explicit RawServer(std::function<void(int)> serve) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    if (!serve) {  // nothing listens on the port
      close(listener_);
      listener_ = -1;
      return;
    }
    listen(listener_, 4);
    thread_ = std::thread([this, serve] {
      pollfd ready{listener_, POLLIN, 0};
      if (poll(&ready, 1, 10000) != 1) return;
      int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      serve(connection);
      close(connection);
    });
  }
  ~RawServer() {
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

void ReadRequest(int connection) {
  char buffer[4096];
  recv(connection, buffer, sizeof buffer, 0);
}

void Send(int connection, const std::string& bytes) { send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

void Reset(int connection) {
  linger abort{1, 0};
  setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
}

// Holds the connection until the client gives up (bounded, so the server always ends).
void WaitForClientToLeave(int connection) {
  char buffer[256];
  pollfd ready{connection, POLLIN, 0};
  for (int i = 0; i < 100 && poll(&ready, 1, 100) >= 0; ++i) {
    if ((ready.revents & POLLIN) && recv(connection, buffer, sizeof buffer, 0) <= 0) return;
  }
}

// The WinHTTP number of the failure of one GET, body included; -1 when it did not fail.
int FailureNumber(const std::string& scheme, int port, int timeoutSeconds = 10) {
  web::http::client::http_client_config config;
  config.set_timeout(std::chrono::seconds(timeoutSeconds));
  try {
    web::http::client::http_client client(scheme + "://127.0.0.1:" + std::to_string(port) + "/", config);
    web::http::http_response response = client.request(web::http::methods::GET).get();
    response.extract_string().get();
    return -1;
  } catch (const web::http::http_exception& error) {
    return WinHttpErrorNumber(error.what(), error.error_code().value());
  }
}

TEST(WinHttpErrorNumber, FailuresOfTheSdkOnLoopback) {
  struct Case {
    const char* name;
    std::function<void(int)> serve;
    const char* scheme;
    int number;
  };
  const Case cases[] = {
      {"connection refused", nullptr, "http", 12029},
      {"closed before the headers", ReadRequest, "http", 12030},
      {"reset before the headers",
       [](int c) {
         ReadRequest(c);
         Reset(c);
       },
       "http", 12030},
      {"closed inside the headers",
       [](int c) {
         ReadRequest(c);
         Send(c, "HTTP/1.1 200 OK\r\nContent-Le");
       },
       "http", 12030},
      {"closed inside the body",
       [](int c) {
         ReadRequest(c);
         Send(c, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
       },
       "http", 12030},
      {"cut chunk",
       [](int c) {
         ReadRequest(c);
         Send(c, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n01234");
       },
       "http", 12030},
      {"reply that is not HTTP",
       [](int c) {
         ReadRequest(c);
         Send(c, "this is not http\r\n\r\n");
         WaitForClientToLeave(c);
       },
       "http", 12152},
      {"TLS to a plain port",
       [](int c) {
         ReadRequest(c);
         Send(c, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
         WaitForClientToLeave(c);
       },
       "https", 12175},
      {"TLS peer closes", ReadRequest, "https", 12175},
  };
  for (const Case& c : cases) {
    RawServer server(c.serve);
    EXPECT_EQ(FailureNumber(c.scheme, server.port()), c.number) << c.name;
  }
}

TEST(WinHttpErrorNumber, TimeOutsOfTheSdkOnLoopback) {
  for (const char* scheme : {"http", "https"}) {
    RawServer silent([](int c) {
      ReadRequest(c);
      WaitForClientToLeave(c);
    });
    EXPECT_EQ(FailureNumber(scheme, silent.port(), 1), 12002) << scheme;
  }
  RawServer slowBody([](int c) {
    ReadRequest(c);
    Send(c, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n01");
    WaitForClientToLeave(c);
  });
  EXPECT_EQ(FailureNumber("http", slowBody.port(), 1), 12002);
}

}  // namespace
