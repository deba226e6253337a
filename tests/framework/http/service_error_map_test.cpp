#include <gtest/gtest.h>

#include <string>

#include "framework/http/service_error_map.h"

namespace zukr {
namespace {

constexpr ServiceErrorRow kRows[] = {
    {"CaseNotFound", 404, 959},
    {"", 404, 666},  // the fallback row of 404
    {"UserLocked", 403, 970},
    {"CaseNotFound", 409, 957},
};

TEST(ServiceErrorMap, ExactRowThenTheStatusFallbackThen900) {
  const ServiceErrorMap map(kRows);
  struct Case {
    const char* type;
    int status;
    int code;
  };
  const Case cases[] = {
      {"CaseNotFound", 404, 959},  // exact
      {"CaseNotFound", 409, 957},  // the same name under another status is another row
      {"Other", 404, 666},         // fallback row of the status
      {"", 404, 666},
      {"casenotfound", 404, 666},  // letter case counts: no exact row
      {"userlocked", 403, 900},    // ...and 403 has no fallback row
      {"UserLocked", 403, 970},
      {"CaseNotFound", 500, 900},  // no row for the status at all
      {"", 200, 900},
  };
  for (const Case& c : cases) EXPECT_EQ(map.Lookup(c.type, c.status), c.code) << c.type << " " << c.status;
}

}  // namespace
}  // namespace zukr
