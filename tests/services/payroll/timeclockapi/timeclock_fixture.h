// What the time-clock tests share: the service fixture on [Timeclock.Azure] and operations
// made ready to call.
#pragma once

#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace timeclock_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServiceFixture;

constexpr const char* kSection = "Timeclock.Azure";
constexpr const char* kServiceId = "BaseUrl.Timeclock.Azure";

using zukr::test::Parse;

class TimeClockTest : public ServiceFixture {
 protected:
  TimeClockTest() : ServiceFixture(kSection, kServiceId) {}

  // Program name and version set, and a token unless none is given.
  template <class Operation>
  static Operation& Ready(Operation& operation, const char* token = "tok-1") {
    operation.SetProgramName("Lon");
    operation.SetProgramVersion("24.1");
    if (token) operation.SetApiToken(token);
    return operation;
  }
};

}  // namespace timeclock_test
