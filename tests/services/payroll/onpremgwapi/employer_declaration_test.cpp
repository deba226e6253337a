// Employer declarations: upload, validation report and link.
#include "framework/text/text_conversion.h"
#include "gateway_fixture.h"

namespace gateway_test {
namespace {

using ZUKR_OnPremGWApi::CGetAGILink;
using ZUKR_OnPremGWApi::CGetAGIValidation;
using ZUKR_OnPremGWApi::CUploadAGI;

// The constructor takes the document in the ANSI code page and the request carries it as UTF-8, so
// the one byte C5 arrives as the two bytes C3 85.
TEST_F(GatewayTest, UploadSendsTheDocumentBytesAsXml) {
  // Windows-1252 "<Skatteverket>Åsa</Skatteverket>".
  CUploadAGI op("<Skatteverket>\xC5sa</Skatteverket>");
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"inlamningId":12345})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetReceipt(), 12345);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/agi?customerId=4711");
  EXPECT_EQ(request.body, "<Skatteverket>\xC3\x85sa</Skatteverket>");
  // A second Content-Type header beside the XML one would make the request ambiguous, so the count
  // is checked as well as the value.
  EXPECT_EQ(request.HeaderCount("Content-Type"), 1u);
  EXPECT_EQ(request.HeaderValue("Content-Type"), "application/xml");
  EXPECT_EQ(request.HeaderValue("Authorization"), ExpectedBasic());
  // The log text has a single colon before _Call here, unlike that of the other gateway
  // operations.
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CUploadAGI:_Call();HttpStatus: 200"));
  ExpectNoSecretInLog();
}

TEST_F(GatewayTest, UploadWithoutDocumentSendsNothing) {
  // Both elements must have the same type for the list to be deduced, which is why the null
  // pointer is cast.
  for (const char* xml : {static_cast<const char*>(nullptr), ""}) {
    CUploadAGI op(xml);
    EXPECT_EQ(op.Call(), 994);  // before the login checks
    LogIn(op);
    EXPECT_EQ(op.Call(), 994);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GatewayTest, UploadReceiptNumber) {
  // Fractions are cut towards zero, so -12345.9 gives -12345. 9007199254740993 is 2^53 + 1, which
  // a double cannot hold, so it must be read as an integer. 1e300 and 2^64 - 1 do not fit a long
  // long and give 0, as do texts, null and a missing number.
  struct Case {
    const char* body;
    long long receipt;
  } cases[] = {
      {R"({"inlamningId":12345.9})", 12345},
      {R"({"inlamningId":-12345.9})", -12345},
      {R"({"inlamningId":9007199254740993})", 9007199254740993LL},
      {R"({"inlamningId":"12345"})", 0},
      {R"({"inlamningId":null})", 0},
      {R"({})", 0},
      {R"({"inlamningId":1e300})", 0},
      {R"({"inlamningId":18446744073709551615})", 0},
      {R"([1])", 0},
  };
  for (const Case& c : cases) {
    CUploadAGI op("<x/>");
    LogIn(op);
    // 201 is a success just like 200, whatever the receipt turns out to be.
    server.Enqueue(Response::Json(201, c.body));
    EXPECT_EQ(op.Call(), 0) << c.body;
    EXPECT_EQ(op.GetReceipt(), c.receipt) << c.body;
  }
}

TEST_F(GatewayTest, UnreadableUploadAnswerKeepsTheReceipt) {
  CUploadAGI op("<x/>");
  EXPECT_EQ(op.GetReceipt(), 0);
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"inlamningId":77})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(400, R"({"felkod":3,"Message":"Fel"})"));
  // Call returns the HTTP status, while the service's own code 3 is kept apart in the error
  // record.
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetErrorCode(), 3);
  server.Enqueue(Response::Text(200, "Mottaget", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetReceipt(), 77);
  // Read again as the error record, which it is not either: no record left.
  EXPECT_EQ(op.GetErrorCode(), 0);
  EXPECT_TRUE(LogHas("ZUKR_OnPremGWApi::CUploadAGI:_Call() [extract_json]"));
}

TEST_F(GatewayTest, ValidationReportCollectsErrorsInOrder) {
  // The identifier is a signed number and goes into the path with its sign.
  CGetAGIValidation op(-42);
  LogIn(op);
  // The errors are gathered into one flat list: first the validation errors, then those of each
  // period in turn, and last the processing errors.
  const char* answer = R"({"status":"Fel","kontrollrapport":{
      "valideringsfel":[{"felmeddelande":"v1"}],
      "redovisningsperioder":[
        {"perioder":[{"kontrollfel":[{"felmeddelande":"p1a"},{"felmeddelande":"p1b"}]}]},
        {"perioder":[{"kontrollfel":[{"felmeddelande":"p2a"},{"kod":1}]}]}],
      "bearbetningsfel":[{"felmeddelande":"b\u00e5"}]}})";
  server.Enqueue(Response::Json(200, answer));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/agi/-42?customerId=4711");
  EXPECT_STREQ(op.GetStatus(), "Fel");
  const char* expected[] = {"v1", "p1a", "p1b", "p2a", "", "b\xE5"};
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 6u);
  // The element that has only "kod" still takes its place as an empty text, so the errors after it
  // keep their positions.
  for (unsigned int i = 0; i < 6; ++i) EXPECT_STREQ(op.GetValidationError(i), expected[i]) << i;
  EXPECT_EQ(op.GetValidationError(6), nullptr);
  // The whole answer as compact JSON text, in the ANSI code page.
  EXPECT_EQ(op.GetResult(), zukr::WideToAnsi(Parse(answer).serialize()));
}

TEST_F(GatewayTest, ValidationReportWithoutOrWithOddLists) {
  // An object where a list is expected gives no errors. In a real list each element counts, even
  // 1, "x" or null, so the fourth case gives 3. Periods that are not objects are passed over.
  struct Case {
    const char* body;
    unsigned int errors;
  } cases[] = {
      {R"({"status":"OK"})", 0},
      {R"({"status":"OK","kontrollrapport":null})", 0},
      {R"({"status":"OK","kontrollrapport":{"valideringsfel":{"felmeddelande":"x"}}})", 0},
      {R"({"status":"OK","kontrollrapport":{"valideringsfel":[1,"x",null]}})", 3},
      {R"({"status":"OK","kontrollrapport":{"redovisningsperioder":[1,{"perioder":{}},{"perioder":[2]}]}})", 0},
  };
  for (const Case& c : cases) {
    CGetAGIValidation op(1);
    // Before the first answer the texts are empty and not null, but asking for an error that does
    // not exist gives null.
    EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
    EXPECT_STREQ(op.GetStatus(), "");
    EXPECT_STREQ(op.GetResult(), "");
    EXPECT_EQ(op.GetValidationError(0), nullptr);
    LogIn(op);
    server.Enqueue(Response::Json(200, c.body));
    ASSERT_EQ(op.Call(), 0) << c.body;
    EXPECT_STREQ(op.GetStatus(), "OK") << c.body;
    EXPECT_EQ(op.GetNumberOfValidationErrors(), c.errors) << c.body;
  }
}

// The slash becomes %2F and the blank %20. Left as it is, the slash would split the first
// identifier into two path segments.
TEST_F(GatewayTest, LinkIdentifiersAreOneSegmentEach) {
  CGetAGILink op("2024/01", "a b");
  LogIn(op);
  server.Enqueue(Response::Json(200, R"({"link":"https://example.invalid/x","tillstand":"KLAR","meddelande":"ok"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/agi/2024%2F01/a%20b?customerId=4711");
  EXPECT_STREQ(op.GetLink(), "https://example.invalid/x");
  EXPECT_STREQ(op.GetState(), "KLAR");
  EXPECT_STREQ(op.GetMsg(), "ok");

  server.Enqueue(Response::Text(200, "not json", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  // Here an unreadable success clears the result, whereas the upload keeps its earlier receipt
  // number.
  EXPECT_STREQ(op.GetLink(), "");
}

TEST_F(GatewayTest, LinkNeedsBothIdentifiers) {
  // Empty and null are treated alike, and either identifier missing is enough for 994.
  const char* pairs[][2] = {{"", "b"}, {"a", ""}, {nullptr, "b"}, {"a", nullptr}};
  for (const auto& pair : pairs) {
    CGetAGILink op(pair[0], pair[1]);
    // The same code before and after the login shows that the identifiers are checked first.
    EXPECT_EQ(op.Call(), 994);
    LogIn(op);
    EXPECT_EQ(op.Call(), 994);
    EXPECT_STREQ(op.GetLink(), "");
    EXPECT_STREQ(op.GetState(), "");
    EXPECT_STREQ(op.GetMsg(), "");
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
}  // namespace gateway_test
