// What the factoring tests share: the service environment, a loopback factoring service
// named by [FactoringApi] BaseUrl and a loopback service directory.
#pragma once

// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>
#include <cpprest/json.h>

#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace factoring_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

class FactoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZUKRMiscFunc::DisableCommunication(false);
    // The process keeps the directory's URL once loaded; empty texts make it read the INI file.
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
    env.SetIniValue("ServiceDirectory", "BaseUrl", directory.Url());
    env.SetIniValue("ServiceDirectory", "CountryCode", "SE");
    env.SetBaseUrl("FactoringApi", server.Url());
  }
  void TearDown() override {
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetBaseUrl("");
    ZUKR_ServiceDirectory::ZUKRSDMiscFunc::SetCountryCode("");
  }

  template <class Operation>
  static void Authorize(Operation& op) {
    op.SetAuthorizationType("Bearer");
    op.SetAuthorization("ZmFjdG9yaW5nLWNyZWRz");
  }

  RecordedRequest LastRequest() {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }
  web::json::value LastBody() { return web::json::value::parse(LastRequest().body); }

  zukr::test::ServiceEnv env;
  LoopbackServer server;     // the factoring service
  LoopbackServer directory;  // the service directory
};

// One part of a multipart/form-data body: its header lines and its bytes.
struct Part {
  std::string head;
  std::string bytes;
};

inline std::vector<Part> MultipartParts(const RecordedRequest& request) {
  std::vector<Part> parts;
  const std::string type = request.HeaderValue("Content-Type");
  const std::size_t at = type.find("boundary=");
  if (at == std::string::npos) return parts;
  const std::string delimiter = "--" + type.substr(at + 9);
  const std::string& body = request.body;
  std::size_t start = body.find(delimiter);
  while (start != std::string::npos) {
    start += delimiter.size();
    if (body.compare(start, 2, "--") == 0) break;
    start += 2;  // CR LF
    const std::size_t end = body.find("\r\n" + delimiter, start);
    if (end == std::string::npos) break;
    const std::size_t split = body.find("\r\n\r\n", start);
    if (split == std::string::npos || split > end) break;
    parts.push_back({body.substr(start, split - start), body.substr(split + 4, end - split - 4)});
    start = end + 2;
  }
  return parts;
}

}  // namespace factoring_test
