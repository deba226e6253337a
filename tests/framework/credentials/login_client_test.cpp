/*
 * Runs MakeLoginClient with a base URL and again without one. Both tests get the password in
 * protected form through the process-wide password cache, so Basic credentials can come out right
 * only if the client unprotects that form.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>

#include "framework/credentials/login_client.h"
#include "framework/credentials/password_store.h"
#include "framework/http/rest_client.h"
#include "support/service_env.h"

namespace zukr {
namespace {

constexpr const char* kSection = "LoginTest";
constexpr const char* kServiceId = "BaseUrl.LoginTest";

// The protected form of a password, as the password store keeps it.
ZUKROwned<std::string> Protected(const std::string& user, const char* password) {
  // The last argument, false, means the password is not to be remembered in the user store.
  EXPECT_TRUE(_SetPassword(user, password, false));
  std::lock_guard<std::mutex> lock(passwordCacheMutex);
  // The entry points into the shared cache, so its blob is read while the lock is still held.
  const PasswordCacheEntry* entry = FindCachedPassword(user);
  return entry ? ZUKROwned<std::string>(entry->blob) : ZUKROwned<std::string>();
}

TEST(MakeLoginClient, BasicCredentialsOfUserAndPasswordUnderThePrefix) {
  test::ServiceEnv env;
  env.SetBaseUrl(kSection, "http://127.0.0.1:9/svc/");
  ZUKRServiceUrl url(kSection, kServiceId);
  ZUKRText user;
  user.emplace() = "anna@example.se";
  std::unique_ptr<ZUKRestClient> client;
  // \xE4 is "ä" as one Windows-1252 byte; the credentials below carry it as the two UTF-8 bytes C3
  // A4.
  ASSERT_EQ(MakeLoginClient(url, user, Protected(*user, "s\xE4kert"), U("api/v1/"), client), 0);
  ASSERT_TRUE(client);
  EXPECT_EQ(client->authorizationType, "Basic");
  // base64("anna@example.se:säkert"), the password as UTF-8
  EXPECT_EQ(client->authorization, "YW5uYUBleGFtcGxlLnNlOnPDpGtlcnQ=");
  EXPECT_EQ(client->pathPrefix, "api/v1/");
}

TEST(MakeLoginClient, NoBaseUrlGives986AndNoClient) {
  test::ServiceEnv env;
  env.SetBaseUrl(kSection, "");
  ZUKRServiceUrl url(kSection, kServiceId);
  ZUKRText user;
  user.emplace() = "anna@example.se";
  std::unique_ptr<ZUKRestClient> client;
  EXPECT_EQ(MakeLoginClient(url, user, Protected(*user, "pw"), U("api/v1/"), client), 986);
  EXPECT_FALSE(client);
}

}  // namespace
}  // namespace zukr
