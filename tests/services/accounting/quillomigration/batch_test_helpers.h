// What the tests of the migration uploads share: the sent body as JSON, and a fixture with
// the service's base URL at a loopback server.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>
#include <vector>

#include "support/loopback_server.h"
#include "support/service_env.h"

namespace zukr::test::migration {

constexpr const char* kSection = "KorvanaMigrationService";

inline web::json::value Parse(const std::string& body) { return web::json::value::parse(body); }

inline std::vector<std::string> Keys(const web::json::value& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.as_object()) keys.push_back(member.first);
  return keys;
}

inline std::string Bytes(std::size_t n, char c = 'x') { return std::string(n, c); }

class MigrationUploadTest : public ::testing::Test {
 protected:
  void SetUp() override { env_.SetBaseUrl(kSection, server_.Url()); }

  bool Logged(const std::string& text) const { return env_.Log().find(text) != std::string::npos; }

  ServiceEnv env_;
  LoopbackServer server_;
};

}  // namespace zukr::test::migration
