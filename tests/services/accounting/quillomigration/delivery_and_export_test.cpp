// Delivery terms and methods as batch uploads, and the two state changes of the export.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using zukr::test::LoopbackServer;
using zukr::test::Parse;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using ZUKR_QuilloMigration::CCompleteExport;
using ZUKR_QuilloMigration::CDiscard;
using ZUKR_QuilloMigration::CUploadDeliveryMethods;
using ZUKR_QuilloMigration::CUploadDeliveryTerms;

// This file does not include the shared batch helpers, so it has its own copy of the section name;
// the two must stay equal.
constexpr const char* kSection = "KorvanaMigrationService";

// Gives the tests the loopback server and the log lookup of the service fixture, bound to the
// section above.
class DeliveryAndExport : public zukr::test::ServiceFixture {
 protected:
  DeliveryAndExport() : ServiceFixture(kSection) {}
};

// Terms and methods share the codes 50 (no code) and 51 (code over 20 bytes). Nothing here may
// reach the server, which the last line checks.
TEST_F(DeliveryAndExport, DeliveryCodesAreChecked) {
  CUploadDeliveryTerms terms;
  EXPECT_EQ(terms.AddDeliveryTerm(), -1);
  EXPECT_EQ(terms.Call(), 956);
  // A name alone starts a record, so the add below complains about the code (50) instead of
  // returning -1.
  terms.SetName("Fritt v\xE5rt lager");
  EXPECT_EQ(terms.AddDeliveryTerm(), 50);
  terms.SetCode(std::string(21, 'K').c_str());
  EXPECT_EQ(terms.AddDeliveryTerm(), 51);
  // Exactly 20 bytes pass. The same record has now been refused twice and is corrected in place.
  terms.SetCode(std::string(20, 'K').c_str());
  EXPECT_EQ(terms.AddDeliveryTerm(), 0);
  EXPECT_EQ(terms.GetCount(), 1u);

  CUploadDeliveryMethods methods;
  EXPECT_EQ(methods.AddDeliveryMethod(), -1);
  // Even a null text makes a record current: the add gives 50, not -1.
  methods.SetCode(nullptr);
  EXPECT_EQ(methods.AddDeliveryMethod(), 50);
  methods.SetCode("POST");
  // Drops a code that would have passed, so the 50 that follows proves the reset cleared it.
  methods.ResetDeliveryMethod();
  EXPECT_EQ(methods.AddDeliveryMethod(), 50);
  EXPECT_EQ(methods.GetCount(), 0u);
  EXPECT_EQ(methods.Call(), 956);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(DeliveryAndExport, DeliveryTermsAndMethodsAsTheServerSawThem) {
  CUploadDeliveryTerms terms;
  terms.SetApiToken("tok");
  terms.SetCode("FVL");
  // 150 bytes in Windows-1252, one per character; the setter keeps the first 100.
  terms.SetName(std::string(150, '\xE5').c_str());
  ASSERT_EQ(terms.AddDeliveryTerm(), 0);
  // This record gets no name. Its expected object has the code alone, so the long name of the
  // first record is not carried over.
  terms.SetCode("X");
  ASSERT_EQ(terms.AddDeliveryTerm(), 0);
  server.Enqueue(Response::Json(200, R"({"fileUploaded":"terms"})"));
  ASSERT_EQ(terms.Call(), 0);
  EXPECT_STREQ(terms.GetFileUploaded(), "terms");

  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/DeliveryTerms");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok");
  std::string name;
  // The cut comes before the conversion: 100 characters remain and become 200 bytes of UTF-8. A
  // limit applied to the UTF-8 text would leave 50.
  for (int i = 0; i < 100; ++i) name += "\xC3\xA5";
  web::json::value expected = web::json::value::array(2);
  expected[0] = Parse(R"({"Code":"FVL"})");
  expected[0][U("Name")] = web::json::value::string(name);
  expected[1] = Parse(R"({"Code":"X"})");
  EXPECT_EQ(Parse(request.body), expected);
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CUploadDeliveryTerms::_Call();HttpStatus: 200 ReasonPhrase: OK;" +
                     server.Url() + "api/v1/quillo/migrations/DeliveryTerms"));

  CUploadDeliveryMethods methods;
  methods.SetApiToken("tok");
  methods.SetCode("POST");
  methods.SetName("Posten");
  ASSERT_EQ(methods.AddDeliveryMethod(), 0);
  server.Enqueue(Response::Json(400, R"({"code":25})"));
  // The result is the library's own code, neither the HTTP status 400 nor the 25 in the body.
  EXPECT_EQ(methods.Call(), 973);
  // A failed upload has no file name, and the getter then gives null, so callers must test before
  // using it.
  EXPECT_EQ(methods.GetFileUploaded(), nullptr);
  request = server.LastRequest();
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/DeliveryMethods");
  EXPECT_EQ(Parse(request.body), Parse(R"([{"Code":"POST","Name":"Posten"}])"));
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CUploadDeliveryMethods::_Call();HttpStatus: 400"));
}

TEST_F(DeliveryAndExport, DiscardIsADeleteWithoutBody) {
  CDiscard discard;
  discard.SetApiToken("tok-d");
  // 204 has no body; the call must succeed without trying to read one.
  server.Enqueue(Response::Status(204));
  ASSERT_EQ(discard.Call(), 0);
  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "DELETE");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/Discard");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok-d");
  EXPECT_TRUE(request.body.empty());
  EXPECT_EQ(discard.HttpStatus(), 204);

  // Without a token the request still goes, and the service decides.
  CDiscard noToken;
  server.Enqueue(Response::Json(401, R"({"code":7})"));
  EXPECT_EQ(noToken.Call(), 988);
  EXPECT_EQ(server.RequestCount(), 2u);
}

// One object makes three calls, which shows what a later answer changes and what it leaves in
// place.
TEST_F(DeliveryAndExport, CompleteExportIsAPutWithoutBody) {
  CCompleteExport complete;
  complete.SetApiToken("tok-c");
  // The body is plain text, not JSON, and the call still succeeds: on success the answer's content
  // is not parsed.
  server.Enqueue(Response::Text(200, "not read", "text/plain"));
  ASSERT_EQ(complete.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "PUT");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/CompleteExport");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok-c");
  EXPECT_TRUE(request.body.empty());
  EXPECT_EQ(request.HeaderValue("Content-Length", "0"), "0");

  server.Enqueue(Response::Json(403, R"({"message":"Blocked","code":44})"));
  EXPECT_EQ(complete.Call(), 975);
  EXPECT_STREQ(complete.Get_Message(), "Blocked");
  // An error whose body is not JSON: the failed reading is logged as extract_error and the call
  // gives 898.
  server.Enqueue(Response::Text(502, "<html>", "text/html"));
  EXPECT_EQ(complete.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CCompleteExport::_Call() [extract_error]"));
  // Still the text of the 403 before it. An unreadable error answer does not clear the message, so
  // it may belong to an earlier call.
  EXPECT_STREQ(complete.Get_Message(), "Blocked");
}

}  // namespace
