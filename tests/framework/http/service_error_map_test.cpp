// The service error map's lookup over a row list of its own: an exact key, then the status's
// fallback row, else 900; and a first build from several threads at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/http/service_error_map.h"

namespace {

// 403 and 410 have a named row but no row with an empty text, so an unmatched text under them has
// nothing to fall back on and gives 900.
constexpr zukr::ServiceErrorRow kRows[] = {
    {"", 200, 0}, {"", 401, 971}, {"Locked", 401, 970}, {"Blocked", 403, 975}, {"", 404, 404}, {"Gone", 410, 959},
};

struct LookupCase {
  const char* name;
  const char* errorType;
  int status;
  int expected;
};

// The match is exact in letter case: "locked" misses the 970 row and gets 971 from the row for
// 401. In the last case 401 + 65536 is 65937, whose low 16 bits are 401 again.
TEST(ServiceErrorMap, ExactKeyThenTheStatusRowElse900) {
  const zukr::ServiceErrorMap map(kRows);
  const std::vector<LookupCase> cases = {
      {"exact key", "Locked", 401, 970},
      {"exact key without fallback row", "Blocked", 403, 975},
      {"letter case differs: the fallback row", "locked", 401, 971},
      {"letter case differs, no fallback row", "BLOCKED", 403, 900},
      {"known text under another status", "Locked", 404, 404},
      {"a text of another status's row", "Blocked", 401, 971},
      {"known text under a status without rows", "Locked", 500, 900},
      {"unknown text", "Other", 401, 971},
      {"empty text", "", 401, 971},
      {"empty text, no fallback row", "", 410, 900},
      {"no row at all", "", 409, 900},
      {"the success row", "", 200, 0},
      {"status taken as 16 bits", "", 401 + 65536, 971},
  };
  for (const LookupCase& c : cases) EXPECT_EQ(map.Lookup(c.errorType, c.status), c.expected) << c.name;
}

// The static map is built by the first call, and the language makes other threads wait until it is
// complete.
int LookupOnce(const char* errorType, int status) {
  static const zukr::ServiceErrorMap map(kRows);
  return map.Lookup(errorType, status);
}

TEST(ServiceErrorMap, EightThreadsMakeTheFirstLookupAtOnce) {
  std::atomic<int> ready{0};
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int n = 0; n < 8; ++n) {
    threads.emplace_back([&ready, &wrong, n] {
      // Each thread reports in and spins until all eight have, so that their first lookups fall
      // close together.
      ready.fetch_add(1);
      while (ready.load() < 8) std::this_thread::yield();
      const bool locked = n % 2 == 0;
      // Even threads expect 970, odd ones 959; misses are counted and checked after the joins.
      if (LookupOnce(locked ? "Locked" : "Gone", locked ? 401 : 410) != (locked ? 970 : 959)) wrong.fetch_add(1);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
