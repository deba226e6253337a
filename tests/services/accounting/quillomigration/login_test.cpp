// Login of the migration service (user name and stored password), the customer list, and
// the mapping of the service's error answers to codes.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using namespace std::chrono_literals;
using zukr::test::LoopbackServer;
using zukr::test::Response;
using ZUKR_QuilloMigration::CDiscard;
using ZUKR_QuilloMigration::CGetCustomers;
using ZUKR_QuilloMigration::CGetToken;

constexpr const char* kSection = "KorvanaMigrationService";

// Windows-1252: "Åsa" and "lösenord€".
const char kUser[] = "\xC5sa";
const char kPassword[] = "l\xF6senord\x80";
// Base64 of the UTF-8 text "Åsa:lösenord€".
const char kBasic[] = "Basic w4VzYTpsw7ZzZW5vcmTigqw=";

class MigrationLogin : public zukr::test::ServiceFixture {
 protected:
  MigrationLogin() : ServiceFixture(kSection) {}

  // Stores the password of the user for this process, as a host does once.
  static void StorePassword(const char* user, const char* password) {
    CGetToken op;
    op.SetUsername(user);
    ASSERT_TRUE(op.SetPassword(password, false));
  }

  template <class Op>
  static void LogIn(Op& op) {
    op.SetUsername(kUser);
    StorePassword(kUser, kPassword);
  }

  void ExpectNoSecretInLog() const { ExpectNotLogged({kPassword, "l\xC3\xB6senord", "w4VzYTpsw7ZzZW5vcmTigqw"}); }
};

TEST_F(MigrationLogin, TokenRequestCarriesBasicCredentialsOfTheStoredPassword) {
  CGetToken op;
  LogIn(op);
  op.SetCustomerId("C-17");
  EXPECT_EQ(op.GetToken(), nullptr);
  server.Enqueue(Response::Json(200, R"({"token":"t\u00e5k"})"));

  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/authentications/authenticate/C-17");
  EXPECT_EQ(request.HeaderValue("Authorization"), kBasic);
  EXPECT_FALSE(request.HasHeader("ApiToken"));
  EXPECT_STREQ(op.GetToken(), "t\xE5k");
  EXPECT_EQ(op.HttpStatus(), 200);
  ExpectNoSecretInLog();
}

TEST_F(MigrationLogin, CustomerListRequestCarriesTheSameCredentials) {
  CGetCustomers op;
  LogIn(op);
  server.Enqueue(Response::Json(200, "[]"));

  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/authentications/customers/");
  EXPECT_EQ(request.HeaderValue("Authorization"), kBasic);
  ExpectNoSecretInLog();
}

TEST_F(MigrationLogin, InputsAreCheckedInOrderBeforeAnyRequest) {
  CGetToken token;
  EXPECT_EQ(token.Call(), 998);  // nothing set: the customer id comes first
  token.SetCustomerId("");
  token.SetUsername("");
  EXPECT_EQ(token.Call(), 998);
  token.SetCustomerId("C1");
  EXPECT_EQ(token.Call(), 999);
  token.SetUsername("nobody");
  EXPECT_EQ(token.Call(), 997);
  StorePassword("nobody", "secret");
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(token.Call(), 986);

  CGetCustomers customers;
  EXPECT_EQ(customers.Call(), 999);
  customers.SetUsername("someone");
  EXPECT_EQ(customers.Call(), 997);
  StorePassword("someone", "secret");
  EXPECT_EQ(customers.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);

  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(token.Call(), 0);
  EXPECT_EQ(customers.Call(), 0);
  EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(MigrationLogin, LoginCodeRemovesTheStoredPasswordOnlyOnLoginOperations) {
  CGetToken token;
  LogIn(token);
  token.SetCustomerId("C1");
  server.Enqueue(Response::Json(401, R"({"message":"Wrong password","code":2})"));
  EXPECT_EQ(token.Call(), 979);
  EXPECT_STREQ(token.Get_Message(), "Wrong password");
  EXPECT_EQ(token.Call(), 997);  // the password is gone

  CGetCustomers customers;
  LogIn(customers);
  server.Enqueue(Response::Json(401, R"({"code":34})"));
  EXPECT_EQ(customers.Call(), 979);
  EXPECT_EQ(customers.Call(), 997);

  // The same code on a token operation means an invalid token and touches no password.
  StorePassword(kUser, kPassword);
  CDiscard discard;
  discard.SetApiToken("tok");
  server.Enqueue(Response::Json(401, R"({"code":2})"));
  EXPECT_EQ(discard.Call(), 988);
  CGetCustomers again;
  again.SetUsername(kUser);
  EXPECT_EQ(again.Call(), 0);
}

struct ErrorCase {
  int status;
  const char* body;
  int expected;
};

// The codes of the service's error answers, as a token operation maps them.
TEST_F(MigrationLogin, ErrorAnswersMapToCodes) {
  const ErrorCase cases[] = {
      {400, R"({"message":"Validation Failed","code":8})", 955},  // the message wins over the code
      {400, R"({"message":"validation failed","code":8})", 970},
      {400, R"({"message":"Validation Failed ","code":8})", 970},
      {400, R"({"message":"Validation Failed"})", 955},
      {400, R"({"message":"x"})", 400},  // no code: the HTTP status
      {409, R"({})", 409},
      {400, R"({"code":null})", 900},
      {400, R"({"code":"8"})", 900},
      {400, R"({"code":0})", 900},
      {401, R"({"code":1})", 988},
      {401, R"({"code":2})", 988},
      {401, R"({"code":4})", 988},
      {401, R"({"code":6})", 988},
      {401, R"({"code":7})", 988},
      {401, R"({"code":9})", 988},
      {401, R"({"code":22})", 988},
      {401, R"({"code":34})", 988},
      {401, R"({"code":35})", 988},
      {401, R"({"code":39})", 988},
      {401, R"({"code":40})", 988},
      {401, R"({"code":45})", 988},
      {401, R"({"code":48})", 988},
      {403, R"({"code":8})", 970},
      {403, R"({"code":23})", 974},
      {403, R"({"code":25})", 973},
      {403, R"({"code":44})", 975},
      {403, R"({"code":50})", 969},
      {422, R"({"code":3})", 422},  // a code of the range without a meaning of its own
      {422, R"({"code":49})", 422},
      {422, R"({"code":51})", 422},
      {422, R"({"code":-1})", 422},
      {422, R"({"code":-7})", 422},
      {500, R"([1,2])", 500},
  };
  for (const ErrorCase& c : cases) {
    CDiscard op;
    op.SetApiToken("tok");
    server.Enqueue(Response::Json(c.status, c.body));
    EXPECT_EQ(op.Call(), c.expected) << c.status << " " << c.body;
  }

  CDiscard op;
  server.Enqueue(Response::Text(400, "not json", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CDiscard::_Call() [extract_error]"));
}

// Only a list is read as validation errors; any other "errors" leaves the rest of the record.
TEST_F(MigrationLogin, ErrorsThatAreNoListGiveNoValidationErrors) {
  const char* bodies[] = {
      R"({"message":"Bad","type":"T","code":8,"errors":null})",
      R"({"message":"Bad","type":"T","code":8,"errors":{"key":"Number","message":"m"}})",
      R"({"message":"Bad","type":"T","code":8,"errors":"Number"})",
      R"({"message":"Bad","type":"T","code":8,"errors":17})",
  };
  for (const char* body : bodies) {
    CDiscard op;
    server.Enqueue(Response::Json(400, body));
    EXPECT_EQ(op.Call(), 970) << body;
    EXPECT_STREQ(op.Get_Message(), "Bad") << body;
    EXPECT_STREQ(op.Get_Type(), "T") << body;
    EXPECT_EQ(op.Get_Code(), 8) << body;
    EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u) << body;
  }
}

TEST_F(MigrationLogin, ErrorRecordIsReadAndKeptUntilTheNextFailedAnswer) {
  CDiscard op;
  EXPECT_EQ(op.Get_Message(), nullptr);
  EXPECT_EQ(op.Get_Type(), nullptr);
  EXPECT_EQ(op.Get_Code(), -1);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
  EXPECT_EQ(op.GetValidationError_Key(0), nullptr);

  server.Enqueue(Response::Json(400, R"({"message":"Validation Failed","type":"Fel","code":12,
      "errors":[{"key":"Name","message":"F\u00f6r l\u00e5ngt"},{"key":7},"x"]})"));
  EXPECT_EQ(op.Call(), 955);
  EXPECT_STREQ(op.Get_Type(), "Fel");
  EXPECT_EQ(op.Get_Code(), 12);
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 3u);
  EXPECT_STREQ(op.GetValidationError_Key(0), "Name");
  EXPECT_STREQ(op.GetValidationError_Message(0), "F\xF6r l\xE5ngt");
  EXPECT_STREQ(op.GetValidationError_Key(1), "");
  EXPECT_STREQ(op.GetValidationError_Message(2), "");
  EXPECT_EQ(op.GetValidationError_Key(3), nullptr);
  EXPECT_EQ(op.GetValidationError_Message(3), nullptr);

  server.Enqueue(Response::Status(204));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.Get_Message(), "Validation Failed");
  EXPECT_EQ(op.Get_Code(), 12);

  server.Enqueue(Response::Json(500, R"({"message":"Later"})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.Get_Message(), "Later");
  EXPECT_EQ(op.Get_Code(), -1);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
}

// A customer id can never leave its path segment.
TEST_F(MigrationLogin, CustomerIdIsOnePathSegment) {
  struct Case {
    const char* id;
    const char* target;
  } cases[] = {
      {"a/b", "/api/v1/authentications/authenticate/a%2Fb"},
      {"../customers/", "/api/v1/authentications/authenticate/..%2Fcustomers%2F"},
      {"x?y=1#z", "/api/v1/authentications/authenticate/x%3Fy%3D1%23z"},
      {"\xC5 1", "/api/v1/authentications/authenticate/%C3%85%201"},
      {"Az09-._~", "/api/v1/authentications/authenticate/Az09-._~"},
  };
  for (const Case& c : cases) {
    CGetToken op;
    LogIn(op);
    op.SetCustomerId(c.id);
    ASSERT_EQ(op.Call(), 0) << c.id;
    EXPECT_EQ(server.LastRequest().target, c.target);
  }
}

TEST_F(MigrationLogin, TokenIsReplacedOnlyBySuccess) {
  CGetToken op;
  LogIn(op);
  op.SetCustomerId("C1");
  server.Enqueue(Response::Json(200, R"({"other":1})"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_NE(op.GetToken(), nullptr);
  EXPECT_STREQ(op.GetToken(), "");

  server.Enqueue(Response::Json(200, R"({"token":"abc"})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(500, R"({})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.GetToken(), "abc");
  server.Enqueue(Response::Text(200, "token=abc", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_STREQ(op.GetToken(), "abc");
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CGetToken::_Call() [extract_json]"));

  // A copy owns its token.
  CGetToken copy(op);
  server.Enqueue(Response::Json(200, R"({"token":"new"})"));
  ASSERT_EQ(copy.Call(), 0);
  EXPECT_STREQ(copy.GetToken(), "new");
  EXPECT_STREQ(op.GetToken(), "abc");
}

TEST_F(MigrationLogin, CustomerListIsReadFromAnArray) {
  CGetCustomers op;
  LogIn(op);
  EXPECT_EQ(op.GetNumberOfCustomers(), 0u);
  EXPECT_EQ(op.GetName(0), nullptr);
  EXPECT_EQ(op.GetNumber(0), 0);

  server.Enqueue(Response::Json(200, R"([
      {"name":"Bj\u00f6rk AB","id":"id-1","number":1001,"countryId":"SE","customerStatus":2,
       "customerRegistrationNumber":"556677-8899","firstname":"\u00c5sa","lastname":"Ek"},
      {"name":null,"number":"12","customerStatus":1.9},
      7])"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfCustomers(), 3u);
  EXPECT_STREQ(op.GetName(0), "Bj\xF6rk AB");
  EXPECT_STREQ(op.GetId(0), "id-1");
  EXPECT_EQ(op.GetNumber(0), 1001);
  EXPECT_STREQ(op.GetCountryId(0), "SE");
  EXPECT_EQ(op.GetCustomerStatus(0), 2);
  EXPECT_STREQ(op.GetCustomerRegistrationNumber(0), "556677-8899");
  EXPECT_STREQ(op.GetFirstName(0), "\xC5sa");
  EXPECT_STREQ(op.GetLastName(0), "Ek");
  EXPECT_STREQ(op.GetName(1), "");
  EXPECT_EQ(op.GetNumber(1), 0);
  EXPECT_EQ(op.GetCustomerStatus(1), 1);
  EXPECT_STREQ(op.GetId(2), "");
  EXPECT_EQ(op.GetName(3), nullptr);
  EXPECT_EQ(op.GetLastName(3), nullptr);
  EXPECT_EQ(op.GetCustomerStatus(3), 0);

  // A failed call keeps the list; a success with no array empties it.
  server.Enqueue(Response::Json(503, R"({})"));
  EXPECT_EQ(op.Call(), 503);
  EXPECT_EQ(op.GetNumberOfCustomers(), 3u);
  server.Enqueue(Response::Json(200, R"({"customers":[]})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfCustomers(), 0u);
}

// After 404 the directory is asked again; a new address is stored and asks the host to call again.
TEST_F(MigrationLogin, MovedServiceIsLookedUpAgain) {
  const std::string moved = "http://127.0.0.1:1/moved/";
  directory.SetHandler(
      [&](const zukr::test::RecordedRequest&) { return DirectoryEntry("BaseUrl.KorvanaMigrationService", moved); });

  CGetToken token;
  LogIn(token);
  token.SetCustomerId("C1");
  server.Enqueue(Response::Json(404, R"({})"));
  EXPECT_EQ(token.Call(), 985);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.KorvanaMigrationService");
  char stored[128] = {};
  ZUKR_QuilloMigration::ZUKRQLMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_EQ(moved, stored);

  env.SetBaseUrl(kSection, server.Url());
  CDiscard discard;
  server.Enqueue(Response::Json(502, R"({})"));
  EXPECT_EQ(discard.Call(), 985);
  server.Enqueue(Response::Json(409, R"({})"));
  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(discard.Call(), 409);  // other codes never ask the directory
  EXPECT_EQ(directory.RequestCount(), 2u);
}

TEST_F(MigrationLogin, CommunicationSwitchedOffSendsNothing) {
  CGetToken op;
  ZUKRMiscFunc::DisableCommunication(true);
  EXPECT_EQ(op.Call(), 0);
  ZUKRMiscFunc::DisableCommunication(false);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MigrationLogin, SettingsClassReadsAndWritesTheSection) {
  ZUKR_QuilloMigration::ZUKRQLMiscFunc::SetBaseUrl("http://127.0.0.1:1/x");
  char buffer[64] = {};
  ZUKR_QuilloMigration::ZUKRQLMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:1/x/");
}

}  // namespace
