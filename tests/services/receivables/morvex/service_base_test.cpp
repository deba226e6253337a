// The debt-collection service base: the headers of each kind of operation, the checks
// before anything is sent, the mapping of failed answers to codes, the error record, and
// the re-resolution of the base URL.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/receivables/morvex/morvex_fixture.h"

namespace morvex_test {
namespace {

using ZUKR_Morvex::CGetApiToken;
using ZUKR_Morvex::CGetPriceList;
using ZUKR_Morvex::CIsCompanyRegistered;
using ZUKR_Morvex::CRegisterCompany;
using ZUKR_Morvex::ZUKRMXMiscFunc;

class MorvexBase : public MorvexTest {
 protected:
  static void FillCompany(CRegisterCompany& op) {
    op.SetUser_Name("Eva");
    op.SetUser_Email("eva@example.se");
    op.SetCity("Lund");
    op.SetCompanyName("Bolaget AB");
    op.SetCountryCode("SE");
    op.SetZipCode("22100");
    op.SetOrganisationNumber("556677-8899");
    op.SetBankgiroNumber("123-4567");
  }
};

struct HeaderCase {
  const char* name;
  std::function<int(MorvexBase&)> call;
  const char* apiToken;  // expected "ApiToken", null: none
  bool programData;
};

TEST_F(MorvexBase, EachKindOfOperationSendsItsOwnHeaders) {
  StorePassword("eva", "pw");
  const std::vector<HeaderCase> cases = {
      {"token operation with a token",
       [](MorvexBase&) {
         CIsCompanyRegistered op;
         Identify(op, "tok-1");
         return op.Call();
       },
       "tok-1", true},
      {"token operation without a token",
       [](MorvexBase&) {
         CIsCompanyRegistered op;
         Identify(op, nullptr);
         return op.Call();
       },
       nullptr, true},
      {"the token request",
       [](MorvexBase&) {
         CGetApiToken op;
         op.SetCustomerId("C1");
         op.SetUsername("eva");
         return op.Call();
       },
       nullptr, false},
      {"the price list",
       [](MorvexBase&) {
         CGetPriceList op;
         op.SetMarket("SE");
         op.SetLanguage("sv");
         return op.Call();
       },
       nullptr, false},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Reset();
    ASSERT_EQ(c.call(*this), 0);
    const RecordedRequest request = server.LastRequest();
    EXPECT_EQ(request.HeaderValue("ApiToken", "<none>"), c.apiToken ? c.apiToken : "<none>");
    EXPECT_EQ(request.HasHeader("ProgramName"), c.programData);
    EXPECT_EQ(request.HasHeader("ProgramVersion"), c.programData);
    if (c.programData) {
      EXPECT_EQ(request.HeaderValue("ProgramName"), "Kassa");
      EXPECT_EQ(request.HeaderValue("ProgramVersion"), "7.1");
    }
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("CustomerId"));
    EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  }
}

TEST_F(MorvexBase, ProgramDataAndBaseUrlAreCheckedInOrderBeforeAnythingIsSent) {
  CIsCompanyRegistered op;
  EXPECT_EQ(op.Call(), 994);
  op.SetProgramName("Kassa");
  EXPECT_EQ(op.Call(), 993);
  op.SetProgramVersion("7.1");
  ClearBaseUrl();
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_EQ(directory.RequestCount(), 1u);  // only the last one got as far as the lookup
}

TEST_F(MorvexBase, AnOwnCheckKeepsTheErrorRecordAndTheProgramChecksHaveDroppedIt) {
  CRegisterCompany op;
  FillCompany(op);
  Identify(op);
  server.Enqueue(Response::Json(400, R"({"CorrelationId":"c-1","ErrorCode":12})"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetErrorCode(), 12);

  op.SetUser_Name("");
  EXPECT_EQ(op.Call(), 992);
  EXPECT_EQ(op.GetErrorCode(), 12);
  EXPECT_STREQ(op.GetCorrelationId(), "c-1");

  op.SetUser_Name("Eva");
  op.SetProgramName("");
  EXPECT_EQ(op.Call(), 994);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetCorrelationId(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);
}

struct ReasonCase {
  int status;
  const char* reason;
  int tokenOperation;  // CIsCompanyRegistered
  int priceList;
  int tokenRequest;  // CGetApiToken
};

TEST_F(MorvexBase, FailedAnswersMapByTheirReasonPhrase) {
  const ReasonCase cases[] = {
      {404, "CaseNotFound", 959, 959, 959},
      {409, "NotAllowedForCurrentState", 958, 958, 958},
      {409, "CaseInvoiceNumberAlreadyExists", 957, 957, 957},
      {401, "Unauthorized", 971, 971, 979},
      {401, "NotAuthorized", 971, 971, 979},
      {403, "CustomerNotActivated", 972, 972, 972},
      {403, "UserIsLockedOut", 970, 970, 970},
      {400, "Something else", 400, 400, 400},
      {500, "caseNotFound", 500, 500, 500},  // the whole phrase, letter case included
  };
  for (const ReasonCase& c : cases) {
    SCOPED_TRACE(c.reason);
    {
      CIsCompanyRegistered op;
      Identify(op);
      server.Enqueue(Response::Json(c.status, "{}", c.reason));
      EXPECT_EQ(op.Call(), c.tokenOperation);
      EXPECT_EQ(op.HttpStatus(), c.status);
      EXPECT_STREQ(op.ReasonPhrase(), c.reason);
    }
    {
      CGetPriceList op;
      op.SetMarket("SE");
      op.SetLanguage("sv");
      server.Enqueue(Response::Json(c.status, "{}", c.reason));
      EXPECT_EQ(op.Call(), c.priceList);
    }
    {
      StorePassword("eva", "pw");
      CGetApiToken op;
      op.SetCustomerId("C1");
      op.SetUsername("eva");
      server.Enqueue(Response::Json(c.status, "{}", c.reason));
      EXPECT_EQ(op.Call(), c.tokenRequest);
    }
  }
  // None of these asked the directory for another address; 404 "CaseNotFound" included.
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(MorvexBase, A404WithAnotherPhraseGives985WhenTheDirectoryNamesANewUrl) {
  LoopbackServer moved;
  CIsCompanyRegistered op;
  Identify(op);
  server.Enqueue(Response::Json(404, "{}", "Not Found"));
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(directory.RequestCount(), 1u);
  EXPECT_EQ(IniBaseUrl(), moved.Url());

  moved.Enqueue(Response::Json(404, "{}", "Not Found"));
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(op.Call(), 404);  // the same address again: the status stays
  EXPECT_EQ(moved.RequestCount(), 1u);
}

TEST_F(MorvexBase, TheErrorRecordHoldsEveryFieldOfTheAnswer) {
  CIsCompanyRegistered op;
  Identify(op);
  EXPECT_EQ(op.GetCorrelationId(), nullptr);
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);

  server.Enqueue(Response::Json(400, R"({"CorrelationId":"corr-\u00e5","ErrorCode":17,
      "ErrorDescription":"Fel","ValidationErrors":[{"Field":"City","Errors":["saknas","f\u00f6r kort"]},
      {"Field":"Zip","Errors":[]},{"Errors":null}]})"));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_STREQ(op.GetCorrelationId(), "corr-\xE5");
  EXPECT_EQ(op.GetErrorCode(), 17);
  EXPECT_STREQ(op.GetErrorDescription(), "Fel");
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 3u);
  EXPECT_STREQ(op.GetValidationError_Field(0), "City");
  ASSERT_EQ(op.GetValidationError_NumberOfErrors(0), 2u);
  EXPECT_STREQ(op.GetValidationError_Error(0, 0), "saknas");
  EXPECT_STREQ(op.GetValidationError_Error(0, 1), "f\xF6r kort");
  EXPECT_EQ(op.GetValidationError_Error(0, 2), nullptr);
  EXPECT_STREQ(op.GetValidationError_Field(1), "Zip");
  EXPECT_EQ(op.GetValidationError_NumberOfErrors(1), 0u);
  EXPECT_STREQ(op.GetValidationError_Field(2), "");
  EXPECT_EQ(op.GetValidationError_NumberOfErrors(2), 0u);
  EXPECT_EQ(op.GetValidationError_Field(3), nullptr);
  EXPECT_EQ(op.GetValidationError_NumberOfErrors(3), 0u);
  EXPECT_EQ(op.GetValidationError_Error(3, 0), nullptr);

  // A successful call drops it.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetCorrelationId(), nullptr);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct ErrorBodyCase {
  const char* name;
  Response answer;
  bool record;              // an error record is held afterwards
  const char* correlation;  // its CorrelationId getter
  int errorCode;
  unsigned int validationErrors;
  bool extractErrorLogged;
};

TEST_F(MorvexBase, ErrorBodiesThatAreOddOrUnreadable) {
  Response empty = Response::Status(409);
  const std::vector<ErrorBodyCase> cases = {
      {"ErrorCode as a string", Response::Json(400, R"({"CorrelationId":"c","ErrorCode":"12"})"), true, "c", 0, 0,
       false},
      {"a number among the Errors", Response::Json(400, R"({"CorrelationId":"c","ErrorCode":3,
          "ValidationErrors":[{"Field":"f","Errors":["a",1]}]})"),
       false, nullptr, 0, 0, true},
      {"an object where the list stands", Response::Json(400, R"({"CorrelationId":"c","ValidationErrors":{}})"), false,
       nullptr, 0, 0, true},
      {"an HTML body", Response::Text(500, "<html><body>Fel</body></html>", "text/html"), false, nullptr, 0, 0, true},
      {"an empty body without Content-Type", empty, true, "", 0, 0, false},
  };
  for (const ErrorBodyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string label = "ZUKR_Morvex::CIsCompanyRegistered::_Call() [extract_error]";
    const std::size_t logged = Occurrences(env.Log(), label);
    CIsCompanyRegistered op;
    Identify(op);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.answer.status);
    if (c.correlation) {
      EXPECT_STREQ(op.GetCorrelationId(), c.correlation);
    } else {
      EXPECT_EQ(op.GetCorrelationId(), nullptr);
    }
    EXPECT_EQ(op.GetErrorDescription() != nullptr, c.record);
    EXPECT_EQ(op.GetErrorCode(), c.errorCode);
    EXPECT_EQ(op.GetNumberOfValidationErrors(), c.validationErrors);
    EXPECT_EQ(Occurrences(env.Log(), label) > logged, c.extractErrorLogged);
  }
}

TEST_F(MorvexBase, TransportFailureLeavesStatusAndRecordAsPreCallLeftThem) {
  CIsCompanyRegistered op;
  Identify(op);
  server.Enqueue(Response::Json(200, R"({"IsRegistered":true})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::WithFault(zukr::test::Fault::CloseBeforeAnswer));
  const int code = op.Call();
  EXPECT_GE(code, 893);
  EXPECT_LE(code, 899);
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_EQ(op.ReasonPhrase(), nullptr);
  EXPECT_TRUE(op.GetIsRegistered());  // the result of the earlier answer stays
}

TEST_F(MorvexBase, SettingsClassReadsAndWritesTheSection) {
  ZUKRMXMiscFunc::SetBaseUrl("http://127.0.0.1:1/mx");
  char buffer[64] = {};
  ZUKRMXMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:1/mx/");
  EXPECT_EQ(IniBaseUrl(), "http://127.0.0.1:1/mx/");
}

TEST_F(MorvexBase, CopiesOwnTheirErrorRecord) {
  CIsCompanyRegistered op;
  Identify(op);
  server.Enqueue(Response::Json(400, R"({"CorrelationId":"first"})"));
  EXPECT_EQ(op.Call(), 400);
  CIsCompanyRegistered copy(op);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetCorrelationId(), nullptr);
  EXPECT_STREQ(copy.GetCorrelationId(), "first");
  EXPECT_EQ(copy.Call(), 0);  // the copy makes its own client
}

}  // namespace
}  // namespace morvex_test
