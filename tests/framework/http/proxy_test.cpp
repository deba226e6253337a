// gtest first: the SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include "framework/http/proxy.h"

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using zukr::GetSystemProxy;
using zukr::ProxyFromList;

TEST(ProxyFromList, EntryOfTheUrlsScheme) {
  struct Case {
    const char* list;
    const char* scheme;
    const char* expected;
  };
  const Case cases[] = {
      {"http=a:80 https=b:443", "https", "https://b:443"},
      {"http=a:80 https=b:443", "http", "http://a:80"},
      // "https=" must not serve an http URL just because it begins with "http".
      {"https=b:443 http=a:80", "http", "http://a:80"},
      {"https=b:443 http=a:80", "https", "https://b:443"},
      {"https=b:443", "http", ""},
      // A bare entry serves every scheme.
      {"b:8080", "https", "https://b:8080"},
      {"b:8080", "http", "http://b:8080"},
      {"a:1 https=b:443", "http", "http://a:1"},
      {"a:1 c:2", "http", "http://c:2"},
      {"https=b:443 c:2", "https", "https://b:443"},
      // The first entry of the scheme wins.
      {"http=a:1 http=a:2", "http", "http://a:1"},
      {"http=a:80  https=b:443 ", "https", "https://b:443"},
      {"ftp=f:21", "http", ""},
      {"", "http", ""},
      {"   ", "http", ""},
      {"http=", "http", ""},
      // The value keeps everything after the first "=".
      {"http=a=b:1", "http", "http://a=b:1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProxyFromList(c.list, c.scheme), c.expected) << '"' << c.list << "\" for " << c.scheme;
  }
}

// Sets proxy variables for one test and restores what was there.
class ProxyEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      // The value is copied before unsetenv, which may invalidate the pointer getenv returned.
      // nullopt keeps an unset variable apart from one set to empty text.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // A variable that was unset has to be removed again, since setting it to "" would leave it
    // present for later tests.
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "REQUEST_METHOD"};
  // The names may be kept as plain pointers because they point to string literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(ProxyEnvironment, DirectAccessGivesNoProxy) {
  EXPECT_EQ(GetSystemProxy("https://127.0.0.1:8443/api"), "");
  EXPECT_EQ(GetSystemProxy("http://127.0.0.1/"), "");
}

TEST_F(ProxyEnvironment, ProxyOfTheUrlsSchemeFromTheEnvironment) {
  setenv("http_proxy", "http://user:pw@a:80/", 1);
  setenv("HTTPS_PROXY", "http://b:443", 1);
  EXPECT_EQ(GetSystemProxy("https://service.test/x"), "https://b:443");
  EXPECT_EQ(GetSystemProxy("http://service.test/x"), "http://a:80");
  EXPECT_EQ(GetSystemProxy("ftp://service.test/x"), "");
  unsetenv("http_proxy");
  EXPECT_EQ(GetSystemProxy("http://service.test/x"), "");
}

// http_proxy is set so that the empty results can come only from the URL text.
TEST_F(ProxyEnvironment, TextWithoutSchemeGivesNoProxy) {
  setenv("http_proxy", "a:80", 1);
  EXPECT_EQ(GetSystemProxy("service.test/x"), "");
  EXPECT_EQ(GetSystemProxy("://service.test"), "");
  EXPECT_EQ(GetSystemProxy(""), "");
}

}  // namespace
