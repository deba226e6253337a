// Logging a JSON value with further member names hidden: at any depth, letter case ignored,
// a null left as it is, and the log's own secret names still hidden.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <string>

#include "framework/settings/log.h"
#include "support/service_env.h"

namespace {

TEST(LogJsonMasking, HidesTheNamedMembersWhereverTheyStand) {
  zukr::test::ServiceEnv env;
  const web::json::value value = web::json::value::parse(
      R"({"PersonNumber":"19121212-1212","list":[{"personnumber":"19121212-9999","keep":"k1"}],
          "nested":{"PERSONNUMBER":null,"PersonNumberHint":"h"},"apiToken":"tok-1","Message":"ok"})");
  zukr::LogJsonValue(value, "ctx", {"PersonNumber"});
  const std::string log = env.Log();
  EXPECT_EQ(log.find("19121212"), std::string::npos) << log;
  EXPECT_EQ(log.find("tok-1"), std::string::npos) << log;
  EXPECT_NE(log.find(";ctx;{"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("PERSONNUMBER":null)"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("PersonNumberHint":"h")"), std::string::npos) << log;  // only whole names
  EXPECT_NE(log.find(R"("keep":"k1")"), std::string::npos) << log;
  EXPECT_NE(log.find(R"("Message":"ok")"), std::string::npos) << log;

  // Without names: as the plain form writes it.
  zukr::LogJsonValue(web::json::value::parse(R"({"PersonNumber":"p-2"})"), "ctx", {});
  EXPECT_NE(env.Log().find(R"("PersonNumber":"p-2")"), std::string::npos);
}

}  // namespace
