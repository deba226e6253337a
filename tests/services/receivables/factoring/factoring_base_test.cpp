// The service base shared by every factoring operation: the headers, the input checks, the
// result's lifetime and the error map over status and the error body's title.
#include <string>
#include <vector>

#include "services/receivables/factoring/factoring_fixture.h"

namespace factoring_test {
namespace {

using ZUKR_Factoring::CFactoringDeliveryStatus;
using ZUKR_Factoring::CSellInvoices;

class FactoringBase : public FactoringTest {};

TEST_F(FactoringBase, SendsAuthorizationAndTheOtherHeadersOnlyWhenSet) {
  CSellInvoices op;
  Authorize(op);
  op.DeliveryId(L"D1");
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/Invoice/SellInvoices/D1");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer ZmFjdG9yaW5nLWNyZWRz");
  for (const char* header : {"CustomerId", "ProgramName", "ProgramVersion", "ApiToken"})
    EXPECT_FALSE(request.HasHeader(header)) << header;

  // "Ł" is outside the ANSI code page: the header carries its base letter.
  op.SetCustomerId(L"556677-8899");
  op.SetProgramName(L"\u0141oner");
  op.SetProgramVersion(L"2.1");
  ASSERT_EQ(op.Call(), 0);
  request = LastRequest();
  EXPECT_EQ(request.HeaderValue("CustomerId"), "556677-8899");
  EXPECT_EQ(request.HeaderValue("ProgramName"), "Loner");
  EXPECT_EQ(request.HeaderValue("ProgramVersion"), "2.1");
  EXPECT_FALSE(request.HasHeader("ApiToken"));

  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_Factoring::CSellInvoices::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() +
                     "Invoice/SellInvoices/D1"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("ZmFjdG9yaW5nLWNyZWRz"), std::string::npos);
}

TEST_F(FactoringBase, MissingInputsFailBeforeAnythingIsSent) {
  {
    CSellInvoices op;
    EXPECT_EQ(op.Call(), 994);
    op.SetAuthorizationType("Bearer");
    EXPECT_EQ(op.Call(), 988);
    op.SetAuthorization(nullptr);
    EXPECT_EQ(op.Call(), 988);
  }
  env.SetBaseUrl("FactoringApi", "");
  directory.Enqueue(Response::Json(200, "[]"));
  CSellInvoices op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(FactoringBase, ARefusedCallKeepsTheResultAndATransportFailureDropsIt) {
  CFactoringDeliveryStatus op;
  Authorize(op);
  server.Enqueue(Response::Json(200, R"({"deliveryId":"D1","invoData":[{"invoiceId":"I1"}]})"));
  ASSERT_EQ(op.Call(), 0);
  op.SetAuthorization("");
  EXPECT_EQ(op.Call(), 988);
  EXPECT_STREQ(op.DeliveryId(), L"D1");
  EXPECT_EQ(op.Invoice_Count(), 1);

  Authorize(op);
  server.Enqueue(Response::WithFault(zukr::test::Fault::ResetBeforeAnswer));
  const int failed = op.Call();
  EXPECT_GE(failed, 893);
  EXPECT_LE(failed, 899);
  EXPECT_STREQ(op.DeliveryId(), L"");
  EXPECT_EQ(op.Invoice_Count(), 0);
}

struct MapCase {
  const char* name;
  Response answer;
  int expected;
};

Response Titled(int status, const std::string& title) {
  return Response::Json(status, R"({"type":"x","title":")" + title + R"(","status":1})");
}

TEST_F(FactoringBase, TheErrorMapReadsTheTitleOfAJsonErrorBodyOnly) {
  const std::vector<MapCase> cases = {
      {"401 fallback row", Response::Json(401, R"({"title":"Other"})"), 971},
      {"CustomerNoAccessException", Titled(401, "CustomerNoAccessException"), 974},
      {"EmployeeNoAccessException", Titled(401, "EmployeeNoAccessException"), 973},
      {"CustomerNotOnboardedException", Titled(401, "CustomerNotOnboardedException"), 960},
      {"the same title under 403", Titled(403, "CustomerNotOnboardedException"), 900},
      {"title in lower case", Titled(401, "customernotonboardedexception"), 971},
      {"JSON without title", Response::Json(401, R"({"message":"no"})"), 900},
      {"title not a string", Response::Json(401, R"({"title":5})"), 900},
      {"broken JSON", Response::Json(401, R"({"title":)"), 900},
      {"401 HTML", Response::Text(401, "<html/>", "text/html"), 971},
      {"301", Response::Status(301), 301},
      {"302", Response::Status(302), 302},
      {"404", Response::Json(404, R"({"title":"NotFound"})"), 666},
      {"503", Response::Status(503), 503},
      {"500", Titled(500, "Boom"), 900},
      {"400", Response::Status(400), 900},
      {"409", Response::Json(409, "{}"), 900},
      {"201", Response::Json(201, R"({"initialStatus":"N"})"), 900},
      {"204", Response::Status(204), 900},
      {"200 text", Response::Text(200, "fine", "text/plain"), 898},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Enqueue(c.answer);
    CSellInvoices op;
    Authorize(op);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.HttpStatus(), c.answer.status);
    EXPECT_EQ(op.GetStatus(), 0);
  }
  // 301, 302 and 404 handed on: only the first two ask the directory again.
  EXPECT_EQ(directory.RequestCount(), 2u);
}

TEST_F(FactoringBase, A502AsksTheDirectoryAgain) {
  auto entry = [](const std::string& uri) {
    web::json::value body = web::json::value::object();
    body[U("Id")] = web::json::value::string(U("BaseUrl.SpotFactoring"));
    body[U("Uri")] = web::json::value::string(uri);
    return Response::Json(200, body.serialize());
  };
  CSellInvoices op;
  Authorize(op);
  server.Enqueue(Response::Status(502));
  directory.Enqueue(entry(server.Url()));
  EXPECT_EQ(op.Call(), 502);
  server.Enqueue(Response::Status(502));
  directory.Enqueue(entry("http://127.0.0.1:9/f"));
  EXPECT_EQ(op.Call(), 985);
  ASSERT_EQ(directory.RequestCount(), 2u);
  EXPECT_NE(directory.LastRequest().target.find("BaseUrl.SpotFactoring"), std::string::npos);
}

}  // namespace
}  // namespace factoring_test
