// The price list, the company watch and the person-number decryption.
#include <string>

#include "services/receivables/creditcheck/creditcheck_fixture.h"

namespace creditcheck_test {
namespace {

using ZUKR_CreditCheck::CDecryptPersonNumber;
using ZUKR_CreditCheck::CGetPrice;
using ZUKR_CreditCheck::CStartWatch;

// Checks three small operations by the same pattern: queue an answer, call, and compare the result
// code, the request body and the getters. Several tests call the same operation again to see which
// state lasts: inputs stay until they are changed, while the values read from an answer are
// replaced by the next one. The decryption test also reads the log, since the person number may
// reach the caller but not the log file.
class PriceWatchDecrypt : public CreditCheckTest {};

TEST_F(PriceWatchDecrypt, ThePriceListIsRead) {
  // The first item is complete. The second has its price as a string and lacks the other texts,
  // and ServiceInfoVersion is a string too, so the wrong types and missing keys are read next to
  // good ones.
  server.Enqueue(Response::Json(200, R"({"PriceList":{"Items":[
      {"InternalName":"cc","Name":"Kreditupplysning","Price":95.5,"Currency":"SEK","Description":"F\u00f6retag"},
      {"InternalName":"w","Price":"10"}],"PriceListVersion":2,"ServiceInfoVersion":"5",
      "ThreeLetterISOLanguageName":"SWE"}})"));
  CGetPrice op;
  Prepare(op);
  op.TwoLetterCountryCode(L"SE");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfItems(), 2u);
  EXPECT_STREQ(op.GetInternalName(0), L"cc");
  EXPECT_STREQ(op.GetName(0), L"Kreditupplysning");
  EXPECT_STREQ(op.GetCurrency(0), L"SEK");
  EXPECT_STREQ(op.GetDescription(0), L"F\u00f6retag");
  EXPECT_DOUBLE_EQ(op.GetPrice(0), 95.5);
  // The string "10" is not converted; a price that is no JSON number reads as 0, like one past the
  // end.
  EXPECT_DOUBLE_EQ(op.GetPrice(1), 0.0);
  EXPECT_STREQ(op.GetName(1), L"");
  EXPECT_STREQ(op.GetName(2), L"");
  EXPECT_DOUBLE_EQ(op.GetPrice(2), 0.0);
  EXPECT_EQ(op.GetPriceListVersion(), 2);
  EXPECT_EQ(op.GetServiceInfoVersion(), 0);
  EXPECT_STREQ(op.GetThreeLetterISOLanguageName(), L"SWE");
}

TEST_F(PriceWatchDecrypt, TheCompanyNameIsSentOnlyWhileSet) {
  CStartWatch op;
  Prepare(op);
  op.CompleteCompanyNumber(L"5561234567");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/StartWatchOnCompany?customerId=C%201%262");
  // An optional name that was never set is left out altogether, not sent as an empty text.
  EXPECT_FALSE(LastBody().has_field(U("OptionalCompanyName")));
  EXPECT_EQ(LastBody().at(U("CompleteCompanyNumber")).as_string(), "5561234567");

  op.OptionalCompanyName(L"Bolaget AB");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastBody().at(U("OptionalCompanyName")).as_string(), "Bolaget AB");
  // The empty text takes back the name that the previous call sent, so the key disappears again.
  op.OptionalCompanyName(L"");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_FALSE(LastBody().has_field(U("OptionalCompanyName")));
}

TEST_F(PriceWatchDecrypt, AnAlreadyWatchedCompanyGives934WithTheAnswersState) {
  CStartWatch op;
  Prepare(op);
  op.CompleteCompanyNumber(L"5561234567");
  // A failed status does not keep the watch data from being read: error number 28 gives 934, and
  // the caller still learns since when and until when the company is watched.
  server.Enqueue(Response::Json(409, R"({"errorCode":28,"CompanyNumber":"5561234567","IsWatched":true,
      "WatchStartDateUtc":"2026-01-01T00:00:00Z","WatchEndDateUtc":"2027-01-01T00:00:00Z"})"));
  EXPECT_EQ(op.Call(), 934);
  EXPECT_TRUE(op.GetIsWatched());
  EXPECT_STREQ(op.GetCompanyNumber(), L"5561234567");
  EXPECT_STREQ(op.GetWatchStartDateUtc(), L"2026-01-01T00:00:00Z");
  EXPECT_STREQ(op.GetWatchEndDateUtc(), L"2027-01-01T00:00:00Z");

  // The second answer has no company number and a text for the flag. Both getters must fall back
  // to empty and false and not repeat the first answer.
  server.Enqueue(Response::Json(409, R"({"errorCode":28,"IsWatched":"yes"})"));
  EXPECT_EQ(op.Call(), 934);
  EXPECT_FALSE(op.GetIsWatched());
  EXPECT_STREQ(op.GetCompanyNumber(), L"");
}

TEST_F(PriceWatchDecrypt, TheDecryptedNumberIsReadButNeverLogged) {
  CDecryptPersonNumber op;
  Prepare(op);
  op.EncryptedPersonNumber(L"ENC-abc");
  server.Enqueue(Response::Json(200, R"({"errorCode":0,"PersonNumber":"19121212-1212","Message":"ok"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/DecryptPersonNumber?customerId=C%201%262");
  EXPECT_EQ(LastBody().at(U("EncryptedPersonNumber")).as_string(), "ENC-abc");
  EXPECT_STREQ(op.GetPersonNumber(), L"19121212-1212");

  const std::string log = env.Log();
  // The answer is logged with the number replaced by asterisks, while other members such as
  // Message stay readable. The getter above still returns the real number, so the masking affects
  // only the logged text.
  EXPECT_EQ(log.find("19121212-1212"), std::string::npos) << log;
  EXPECT_NE(log.find("ZUKR_CreditCheck::CDecryptPersonNumber::_Call();{"), std::string::npos) << log;
  EXPECT_NE(log.find("\"PersonNumber\":\"***\""), std::string::npos) << log;
  EXPECT_NE(log.find("\"Message\":\"ok\""), std::string::npos) << log;

  // Without the key in the new answer the number from the call before must be gone.
  server.Enqueue(Response::Json(200, R"({"errorCode":0})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetPersonNumber(), L"");
}

}  // namespace
}  // namespace creditcheck_test
