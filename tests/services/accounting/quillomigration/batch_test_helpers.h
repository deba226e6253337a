// What the tests of the migration uploads share: the keys of a sent body, and the service
// fixture on the migration service's section.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>
#include <vector>

#include "support/service_fixture.h"

namespace zukr::test::migration {

constexpr const char* kSection = "KorvanaMigrationService";

inline std::vector<std::string> Keys(const web::json::value& object) {
  std::vector<std::string> keys;
  for (const auto& member : object.as_object()) keys.push_back(member.first);
  return keys;
}

inline std::string Bytes(std::size_t n, char c = 'x') { return std::string(n, c); }

class MigrationUploadTest : public ServiceFixture {
 protected:
  MigrationUploadTest() : ServiceFixture(kSection) {}
};

}  // namespace zukr::test::migration
