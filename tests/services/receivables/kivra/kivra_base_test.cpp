// What every mailbox operation shares: the checks before a request, the headers, the error
// map with its refinement by Kivra's own error number, the error record and the statuses
// after which the base URL is asked for again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/receivables/kivra/kivra_fixture.h"

namespace kivra_test {
namespace {

using ZUKR_Kivra::CActivate;
using ZUKR_Kivra::CGetAgreements;
using ZUKR_Kivra::CGetAgreementsToApprove;
using ZUKR_Kivra::CGetPriceList;
using ZUKR_Kivra::CUpdateTenant;

class KivraBase : public KivraTest {};

std::string Typed(const std::string& type) { return R"({"type":")" + type + R"(","title":"t","traceId":"r"})"; }
std::string Refined(const std::string& type, const std::string& kivraError) {
  return R"({"type":")" + type + R"(","kivraError":)" + kivraError + "}";
}

struct MapCase {
  int status;
  std::string body;  // JSON unless contentType says otherwise
  int expected;
  const char* contentType = "application/json";
};

TEST_F(KivraBase, ErrorMapRowsAndRefinementsAsOneTable) {
  const std::vector<MapCase> cases = {
      // Every row but ("", 200), which no failed answer reaches.
      {401, Typed("Unlisted"), 971},
      {401, Typed("ExpiredTokenException"), 971},
      {401, Typed("SecurityTokenValidationException"), 971},
      {401, Typed("EmployeeNotInCustomerException"), 978},
      {401, Typed("EmployeeNotAdminException"), 961},
      {401, Typed("ZunException"), 900},
      {401, Typed("AuthenticationException"), 900},
      {401, Typed("CustomerNoAccessException"), 974},
      {401, Typed("CustomerNotVerifiedException"), 962},
      {401, Typed("CustomerBlockedException"), 975},
      {401, Typed("CustomerNotAvailableException"), 963},
      {401, Typed("EmployeeNoAccessException"), 973},
      {401, Typed("NotActivatedException"), 972},
      {401, Typed("NoAgreementsAprovedException"), 964},
      {401, Typed("PubAgreementNotAprovedException"), 964},
      {401, Typed("TermsAndConditionsNotAprovedException"), 964},
      {400, Typed("InvalidSendrequestException"), 965},
      {400, Typed("KivraTechnicalException"), 966},
      {400, Typed("KivraLegalException"), 967},
      {400, Typed("TooManyRequestsException"), 952},
      {503, Typed("Anything"), 503},
      // The refinement of 966 and 967; an unknown number and none keep the code.
      {400, Refined("KivraTechnicalException", "40000"), 827},
      {400, Refined("KivraTechnicalException", "40013"), 820},
      {400, Refined("KivraTechnicalException", "40019"), 821},
      {400, Refined("KivraTechnicalException", "40021"), 822},
      {400, Refined("KivraTechnicalException", "40023"), 823},
      {400, Refined("KivraTechnicalException", "40028"), 824},
      {400, Refined("KivraTechnicalException", "40032"), 965},
      {400, Refined("KivraTechnicalException", "40105"), 965},
      {400, Refined("KivraTechnicalException", "40042"), 825},
      {400, Refined("KivraTechnicalException", "40044"), 826},
      {400, Refined("KivraTechnicalException", "42900"), 952},
      {400, Refined("KivraTechnicalException", "12345"), 966},
      {400, Refined("KivraTechnicalException", "\"40013\""), 966},
      {400, Refined("KivraLegalException", "11"), 801},
      {400, Refined("KivraLegalException", "12"), 802},
      {400, Refined("KivraLegalException", "20"), 810},
      {400, Refined("KivraLegalException", "40013"), 967},
      {400, Refined("KivraLegalException", "null"), 967},
      {400, Refined("TooManyRequestsException", "40013"), 952},  // only 966 and 967 are refined
      // A known type under another status, another letter case, statuses without rows.
      {401, Typed("KivraTechnicalException"), 971},
      {401, Typed("expiredtokenexception"), 971},
      {400, Typed("kivratechnicalexception"), 900},
      {403, Typed("CustomerNoAccessException"), 900},
      {403, "", 900},
      {409, Typed("KivraTechnicalException"), 900},
      {500, Typed(""), 900},
      {201, "{}", 0},  // 2xx: success, nothing read
      // Unreadable error bodies: the status's fallback row, else 900.
      {401, "<html>no</html>", 971, "text/html"},
      {400, "<html>no</html>", 900, "text/html"},
      {401, "{\"type\":", 971},
      {401, R"({"type":7})", 971},
      {401, R"({"type":null})", 971},
      {401, "[1,2]", 971},
      {401, "\"ExpiredTokenException\"", 971},
      {401, "null", 971},
      {400, R"({"type":"KivraTechnicalException","kivraError":1e20})", 966},
      {400, R"({"type":"KivraTechnicalException","kivraError":40013.9})", 820},
      {400, R"({"title":"only a title"})", 900},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.body);
    CGetAgreementsToApprove op;
    Authorize(op);
    server.Enqueue(Response::Text(c.status, c.body, c.contentType));
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.HttpStatus(), c.status);
  }
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(KivraBase, StatusesPassedOnAskTheDirectoryAgain) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : std::vector<Case>{{301, "{}"}, {302, Typed("X")}, {404, Typed("X")}, {502, "<html/>"}}) {
    SCOPED_TRACE(c.status);
    directory.Reset();
    server.Enqueue(Response::Text(c.status, c.body, "application/json"));
    CGetAgreementsToApprove op;
    Authorize(op);
    EXPECT_EQ(op.Call(), c.status);  // the directory knows no other URL
    EXPECT_EQ(directory.RequestCount(), 1u);
  }

  LoopbackServer moved;
  directory.Enqueue(DirectoryEntry(moved.Url()));
  server.Enqueue(Response::Json(404, Typed("Whatever")));
  CGetAgreementsToApprove op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(IniBaseUrl(), moved.Url());
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(moved.RequestCount(), 1u);
}

TEST_F(KivraBase, RecordNotFoundByKivraAsksNoDirectory) {
  directory.Enqueue(DirectoryEntry("http://127.0.0.1:9/elsewhere/"));
  server.Enqueue(Response::Json(400, Refined("KivraTechnicalException", "40400")));
  CActivate op;
  Authorize(op);
  for (auto setter :
       {&CActivate::DisplayName, &CActivate::LegalName, &CActivate::VatNr, &CActivate::OrgNr, &CActivate::FirstName,
        &CActivate::LastName, &CActivate::Phone, &CActivate::EmailContactPerson, &CActivate::GeneralEmail})
    (op.*setter)(L"x");
  EXPECT_EQ(op.Call(), 666);
  EXPECT_EQ(op.GetError_KivraError(), 40400);
  EXPECT_EQ(directory.RequestCount(), 0u);
  EXPECT_EQ(IniBaseUrl(), server.Url());
}

TEST_F(KivraBase, ErrorRecordHoldsTheBodyUntilTheNextCall) {
  CGetAgreementsToApprove op;
  Authorize(op);
  EXPECT_EQ(Wide(op.GetError_Type()), L"(null)");
  EXPECT_EQ(op.GetError_KivraError(), 0);

  server.Enqueue(
      Response::Json(400, R"({"type":"KivraLegalException","title":"N\u00e4r","traceId":"trace-9","kivraError":12})"));
  EXPECT_EQ(op.Call(), 802);
  EXPECT_EQ(Wide(op.GetError_Type()), L"KivraLegalException");
  EXPECT_EQ(Wide(op.GetError_Title()), L"N\u00e4r");
  EXPECT_EQ(Wide(op.GetError_TraceId()), L"trace-9");
  EXPECT_EQ(op.GetError_KivraError(), 12);
  // The text stays readable until the next text getter call.
  const wchar_t* title = op.GetError_Title();
  EXPECT_EQ(op.GetError_KivraError(), 12);
  EXPECT_EQ(Wide(title), L"N\u00e4r");
  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_Kivra::CGetAgreementsToApprove::_Call();HttpStatus: 400"), std::string::npos) << log;
  EXPECT_NE(log.find("ZUKR_Kivra::CGetAgreementsToApprove::_Call();{"), std::string::npos) << log;

  // A body with a title and no type: 900, the record kept with an empty type.
  server.Enqueue(Response::Json(400, R"({"title":"only a title"})"));
  EXPECT_EQ(op.Call(), 900);
  EXPECT_EQ(Wide(op.GetError_Type()), L"");
  EXPECT_EQ(Wide(op.GetError_Title()), L"only a title");
  EXPECT_EQ(Wide(op.GetError_TraceId()), L"");

  // Not JSON: no record, the failure logged.
  server.Enqueue(Response::Text(401, "<html>login</html>", "text/html"));
  EXPECT_EQ(op.Call(), 971);
  EXPECT_EQ(Wide(op.GetError_Type()), L"(null)");
  EXPECT_EQ(op.GetError_KivraError(), 0);
  EXPECT_TRUE(LogHas("ZUKR_Kivra::CGetAgreementsToApprove::_Call() [extract_error];"));

  server.Enqueue(Response::Json(401, Typed("ExpiredTokenException")));
  EXPECT_EQ(op.Call(), 971);
  EXPECT_EQ(Wide(op.GetError_Type()), L"ExpiredTokenException");
  // Gone once the next call begins, also when that call succeeds.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(Wide(op.GetError_Type()), L"(null)");
  // A call refused by its checks begins no _Call and keeps it.
  server.Enqueue(Response::Json(401, Typed("ExpiredTokenException")));
  EXPECT_EQ(op.Call(), 971);
  op.SetAuthorization("");
  EXPECT_EQ(op.Call(), 988);
  EXPECT_EQ(Wide(op.GetError_Type()), L"ExpiredTokenException");
}

TEST_F(KivraBase, AuthorizedRequestsCarryAuthorizationAndCustomerIdOnly) {
  CGetAgreementsToApprove op;
  Authorize(op);
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/kivra/GetAgreementsToAprove");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer a2l2cmEtc2VjcmV0");
  EXPECT_EQ(request.HeaderCount("Authorization"), 1u);
  EXPECT_EQ(request.HeaderValue("CustomerId"), "C-4711");
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  for (const char* header : {"ApiToken", "ProgramName", "ProgramVersion"})
    EXPECT_FALSE(request.HasHeader(header)) << header;

  // A customer id in the host's text goes out as the code page allows; an empty one not at all.
  op.SetCustomerId(L"K\u00f6p");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().HeaderValue("CustomerId"), "K\xC3\xB6p");
  op.SetCustomerId(nullptr);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_FALSE(LastRequest().HasHeader("CustomerId"));
  EXPECT_TRUE(LastRequest().HasHeader("Authorization"));

  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_Kivra::CGetAgreementsToApprove::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() +
                     "GetAgreementsToAprove"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("a2l2cmEtc2VjcmV0"), std::string::npos);
}

TEST_F(KivraBase, PriceListAndAgreementsGoOutWithoutAuthorization) {
  CGetPriceList prices;
  CGetAgreements agreements;
  Authorize(prices);
  Authorize(agreements);
  ASSERT_EQ(prices.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.target, "/api/v1/kivra/PriceList");
  ASSERT_EQ(agreements.Call(), 0);
  RecordedRequest second = LastRequest();
  EXPECT_EQ(second.target, "/api/v1/kivra/GetAgreements");
  for (const RecordedRequest& r : {request, second}) {
    EXPECT_EQ(r.method, "GET");
    for (const char* header : {"Authorization", "CustomerId", "ApiToken", "ProgramName", "ProgramVersion"})
      EXPECT_FALSE(r.HasHeader(header)) << header;
  }
  // Nor does a missing authorization stop them.
  CGetPriceList bare;
  EXPECT_EQ(bare.Call(), 0);
}

TEST_F(KivraBase, MissingAuthorizationOrBaseUrlSendsNothing) {
  CGetAgreementsToApprove op;
  EXPECT_EQ(op.Call(), 994);
  op.SetAuthorizationType("Bearer");
  EXPECT_EQ(op.Call(), 988);
  op.SetAuthorization("x");
  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);  // the directory knows none either
  EXPECT_EQ(server.RequestCount(), 0u);

  CUpdateTenant update;
  EXPECT_EQ(update.Call(), 994);  // its own check comes first
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(KivraBase, CopiesKeepTheirOwnInputsAndRecord) {
  CGetAgreementsToApprove source;
  Authorize(source);
  server.Enqueue(Response::Json(401, Typed("NotActivatedException")));
  EXPECT_EQ(source.Call(), 972);
  CGetAgreementsToApprove copy(source);
  CGetAgreementsToApprove assigned;
  assigned = source;
  source.SetAuthorization("");
  EXPECT_EQ(source.Call(), 988);
  for (CGetAgreementsToApprove* op : {&copy, &assigned}) {
    EXPECT_EQ(Wide(op->GetError_Type()), L"NotActivatedException");
    EXPECT_EQ(op->Call(), 0);
  }
}

}  // namespace
}  // namespace kivra_test
