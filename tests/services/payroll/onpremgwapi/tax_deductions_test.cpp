// Tax-deduction decisions for a list of personal identity numbers.
#include "gateway_fixture.h"
#include "services/payroll/onpremgwapi/gateway_base.h"

namespace gateway_test {
namespace {

using ZUKR_OnPremGWApi::CGWFOS;

// Drives CGWFOS against the loopback server: numbers are added, Call posts them as one JSON list,
// and getters read the decisions by row index. An answer has to be queued on the server before
// Call, and the recorded request is inspected afterwards. Rows from an answer stay readable
// through later failures and are replaced by the next answer that parses as JSON. The last test
// needs no server and feeds the integer reader directly.
TEST_F(GatewayTest, FosNeedsANumber) {
  CGWFOS op("a", "b");
  LogIn(op);
  // The login is complete, so 994 comes from the empty number list alone. The second operation has
  // a number but no login and gets 998.
  EXPECT_EQ(op.Call(), 994);
  CGWFOS other("a", "b");
  other.AddPersonnummer("1");
  EXPECT_EQ(other.Call(), 998);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GatewayTest, FosSendsTheNumbersNewestFirstAsXmlTyped) {
  // The slash in the first identifier has to arrive as %2F, or it would split the path into one
  // segment too many.
  CGWFOS op("2024/1", "");
  LogIn(op);
  EXPECT_EQ(op.AddPersonnummer("A"), 0);
  EXPECT_EQ(op.AddPersonnummer("B\xE5"), 0);
  // A null number is accepted and takes a place in the list as an empty string. The repeated "A"
  // is kept as well.
  EXPECT_EQ(op.AddPersonnummer(nullptr), 0);
  EXPECT_EQ(op.AddPersonnummer("A"), 0);
  server.Enqueue(Response::Json(200, "[]"));
  ASSERT_EQ(op.Call(), 0);

  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  // Empty identifiers still go out, each as its own segment.
  EXPECT_EQ(request.target, "/fos/2024%2F1/?customerId=4711");
  EXPECT_EQ(request.HeaderCount("Content-Type"), 1u);
  EXPECT_EQ(request.HeaderValue("Content-Type"), "application/xml");
  // Both sides are parsed, so spacing is ignored but array order counts: the last number added
  // comes first. The body is JSON although the header says XML.
  EXPECT_EQ(Parse(request.body), Parse(R"({"personnummer":["A","","B\u00e5","A"]})"));

  // The list only grows: a second call asks for every number again.
  op.AddPersonnummer("C");
  server.Enqueue(Response::Json(200, "[]"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body), Parse(R"({"personnummer":["C","A","","B\u00e5","A"]})"));
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CGWFOS:_Call();HttpStatus: 200"));
}

TEST_F(GatewayTest, FosDecisionRows) {
  CGWFOS op("a", "b");
  // Before any answer.
  EXPECT_EQ(op.GetNumberOfEmployees(), 0u);
  // With no rows at all HasError is true, yet past the end of a received list it is false, so it
  // cannot serve as a bounds check.
  EXPECT_TRUE(op.HasError(0));
  EXPECT_EQ(op.GetSkattetabell(0), 0);
  EXPECT_EQ(op.GetProcentbeslut(0), -1);
  EXPECT_EQ(op.GetFelkod(0), 0);
  EXPECT_EQ(op.GetPersonnummer(0), nullptr);
  EXPECT_EQ(op.GetFelmeddelande(0), nullptr);
  LogIn(op);
  op.AddPersonnummer("1");
  server.Enqueue(Response::Json(200, R"([
      {"personnummer":"19121212-1212","skatteform":"A","skattetabell":"33","procentbeslut":30,
       "giltig-from":"2024-01-01","giltig-tom":"2024-12-31","felkod":"0"},
      {"personnummer":"x","felkod":12,"felmeddelande":"Ok\u00e4nd"},
      7])"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfEmployees(), 3u);
  EXPECT_STREQ(op.GetPersonnummer(0), "19121212-1212");
  EXPECT_STREQ(op.GetSkatteform(0), "A");
  EXPECT_EQ(op.GetSkattetabell(0), 33);
  EXPECT_EQ(op.GetProcentbeslut(0), 30);
  EXPECT_STREQ(op.GetGiltigFrom(0), "2024-01-01");
  EXPECT_STREQ(op.GetGiltigTom(0), "2024-12-31");
  EXPECT_FALSE(op.HasError(0));
  EXPECT_EQ(op.GetFelkod(0), 0);
  // A key missing from an existing row reads as an empty text; null is kept for an index without a
  // row.
  EXPECT_STREQ(op.GetFelmeddelande(0), "");
  EXPECT_TRUE(op.HasError(1));
  EXPECT_EQ(op.GetFelkod(1), 12);
  EXPECT_STREQ(op.GetFelmeddelande(1), "Ok\xE4nd");
  // The missing value gives -1 here, while an index past the end gives 0 for this getter.
  // GetProcentbeslut gives -1 in both cases.
  EXPECT_EQ(op.GetSkattetabell(1), -1);
  EXPECT_EQ(op.GetProcentbeslut(1), -1);
  // A non-object element is a row without values.
  EXPECT_STREQ(op.GetPersonnummer(2), "");
  EXPECT_FALSE(op.HasError(2));
  // Past the end.
  EXPECT_EQ(op.GetPersonnummer(3), nullptr);
  EXPECT_EQ(op.GetSkatteform(3), nullptr);
  EXPECT_EQ(op.GetGiltigFrom(3), nullptr);
  EXPECT_EQ(op.GetGiltigTom(3), nullptr);
  EXPECT_EQ(op.GetFelmeddelande(3), nullptr);
  EXPECT_EQ(op.GetSkattetabell(3), 0);
  EXPECT_EQ(op.GetProcentbeslut(3), -1);
  EXPECT_EQ(op.GetFelkod(3), 0);
  EXPECT_FALSE(op.HasError(3));
}

TEST_F(GatewayTest, FosKeepsItsRowsAfterFailures) {
  CGWFOS op("a", "b");
  LogIn(op);
  op.AddPersonnummer("1");
  server.Enqueue(Response::Json(200, R"([{"personnummer":"p1"}])"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Text(200, "<fel/>", "application/xml"));
  // The status is 200, but the body is no JSON, so the call fails and the earlier row survives.
  EXPECT_EQ(op.Call(), 898);
  EXPECT_STREQ(op.GetPersonnummer(0), "p1");
  server.Enqueue(Response::Json(500, R"({"felkod":2})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.GetPersonnummer(0), "p1");
  EXPECT_EQ(op.GetErrorCode(), 2);
  // An object, or null, is no list of rows.
  for (const char* body : {R"({"personnummer":"p"})", "null"}) {
    server.Enqueue(Response::Json(200, body));
    EXPECT_EQ(op.Call(), 0) << body;
    // These bodies do parse, so they count as answers and clear the row that the two failures left
    // in place.
    EXPECT_EQ(op.GetNumberOfEmployees(), 0u) << body;
  }
}

// The third argument, -1, is the fallback. Text may have leading whitespace, one sign and trailing
// characters: " 33x" gives 33, but "+-8" has two signs and falls back. 2147483648 is one above the
// int range and gives -1 instead of wrapping. The JSON number -12.7 is cut towards zero to -12.
TEST(ReadIntOrString, NumbersAsTextsOrNumbers) {
  struct Case {
    const char* object;
    int value;
  } cases[] = {
      {R"({"v":"33"})", 33},
      {R"({"v":" 33x"})", 33},
      {R"({"v":"\t-7"})", -7},
      {R"({"v":"+8"})", 8},
      {R"({"v":"+-8"})", -1},
      {R"({"v":"abc"})", -1},
      {R"({"v":""})", -1},
      {R"({"v":" "})", -1},
      {R"({"v":null})", -1},
      {R"({})", -1},
      {R"({"v":12})", 12},
      {R"({"v":-12.7})", -12},
      {R"({"v":"2147483647"})", 2147483647},
      {R"({"v":"2147483648"})", -1},
      {R"({"v":"-2147483649"})", -1},
      {R"({"v":"99999999999999999999"})", -1},
      {R"({"v":true})", -1},
      {R"({"v":[1]})", -1},
      {R"({"v":{"a":1}})", -1},
      {R"("33")", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zukr::gateway::ReadIntOrString(web::json::value::parse(c.object), U("v"), -1), c.value) << c.object;
}

}  // namespace
}  // namespace gateway_test
