// What the tests of the online accounting API share: the directory fixture (an INI file,
// a log and a per-user store of the test's own, no proxy, [ServiceDirectory] naming a
// loopback directory) and [QuilloApi] BaseUrl naming a second loopback server.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ZUKRComm.h"
#include "support/directory_fixture.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

namespace quillo_test {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kServiceId = "BaseUrl.quillo.Api";

class QuilloTest : public zukr::test::DirectoryFixture {
 protected:
  void SetUp() override {
    DirectoryFixture::SetUp();
    SetIniValue("QuilloApi", "BaseUrl", server.Url());
  }

  template <class Operation>
  static void Authorize(Operation& operation) {
    operation.SetAuthorizationType("Bearer");
    operation.SetAuthorization("c2VjcmV0LWNyZWRlbnRpYWxz");
  }

  // The request the last Call() sent to the accounting API.
  RecordedRequest LastRequest() {
    EXPECT_GE(server.RequestCount(), 1u);
    return server.LastRequest();
  }

  LoopbackServer server;  // the accounting API
};

}  // namespace quillo_test
