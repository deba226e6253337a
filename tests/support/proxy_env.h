// The proxy variables of the environment cleared for one scope, so that
// requests to the loopback servers go direct whatever the test run's
// environment holds. The old values come back afterwards.
#pragma once

#include "support/scoped_env.h"

namespace zukr::test {

class NoProxyEnvironment {
 private:
  ScopedEnv httpLower_{"http_proxy", nullptr};
  ScopedEnv httpUpper_{"HTTP_PROXY", nullptr};
  ScopedEnv httpsLower_{"https_proxy", nullptr};
  ScopedEnv httpsUpper_{"HTTPS_PROXY", nullptr};
};

}  // namespace zukr::test
