// The debt-collection price list: inputs before any lookup, the request without token or
// program data, and the rows of the answer.
#include <gtest/gtest.h>

#include <string>

#include "services/receivables/morvex/morvex_fixture.h"

namespace morvex_test {
namespace {

using ZUKR_Morvex::CGetPriceList;

class MorvexPriceList : public MorvexTest {};

TEST_F(MorvexPriceList, InputsAreCheckedBeforeAnyLookup) {
  ClearBaseUrl();
  CGetPriceList op;
  EXPECT_EQ(op.Call(), 994);
  op.SetLanguage("sv");
  EXPECT_EQ(op.Call(), 994);
  op.SetLanguage(nullptr);
  op.SetMarket("SE");
  EXPECT_EQ(op.Call(), 993);
  EXPECT_EQ(directory.RequestCount(), 0u);
  op.SetLanguage("sv");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(directory.RequestCount(), 1u);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MorvexPriceList, RequestAndRowsOfTheAnswer) {
  CGetPriceList op;
  op.SetMarket("SE");
  op.SetLanguage("sv");
  server.Enqueue(Response::Json(200, R"({"PriceList":[
      {"Order":1,"Id":"P1","Description":"Inkasso \u0141\u00f6d","UnitPrice":180.5},
      {"Order":"2","Id":7,"Description":null}]})"));
  ASSERT_EQ(op.Call(), 0);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/pricelist/GetPriceList");
  EXPECT_EQ(web::json::value::parse(request.body), web::json::value::parse(R"({"Market":"SE","Language":"sv"})"));

  ASSERT_EQ(op.GetNumberOfPrices(), 2u);
  EXPECT_EQ(op.GetOrder(0), 1);
  EXPECT_STREQ(op.GetId(0), "P1");
  EXPECT_STREQ(op.GetDesription(0),
               "Inkasso L\xF6"
               "d");  // a letter outside the code page loses its stroke
  EXPECT_DOUBLE_EQ(op.GetUnitPrice(0), 180.5);
  EXPECT_EQ(op.GetOrder(1), 0);  // "Order" as a string
  EXPECT_STREQ(op.GetId(1), "");
  EXPECT_STREQ(op.GetDesription(1), "");
  EXPECT_EQ(op.GetUnitPrice(1), 0.0);  // no "UnitPrice"
  EXPECT_EQ(op.GetOrder(2), 0);
  EXPECT_EQ(op.GetId(2), nullptr);
  EXPECT_EQ(op.GetDesription(2), nullptr);
  EXPECT_EQ(op.GetUnitPrice(2), 0.0);
}

TEST_F(MorvexPriceList, AnswersWithoutRowsAndUnreadableOnes) {
  struct Case {
    Response answer;
    int code;
    bool list;  // a list (maybe empty) is held afterwards: the earlier row is gone either way
  };
  const Case cases[] = {
      {Response::Json(200, "{}"), 0, true},
      {Response::Json(200, R"({"PriceList":[]})"), 0, true},
      {Response::Json(200, R"({"PriceList":null})"), 0, true},
      {Response::Json(200, R"({"PriceList":{"Order":1}})"), 898, false},
      {Response::Text(200, "<html/>", "text/html"), 898, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    CGetPriceList op;
    op.SetMarket("SE");
    op.SetLanguage("sv");
    server.Enqueue(Response::Json(200, R"({"PriceList":[{"Id":"old"}]})"));
    ASSERT_EQ(op.Call(), 0);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.code);
    EXPECT_EQ(op.GetNumberOfPrices(), 0u);
    EXPECT_EQ(op.GetId(0), nullptr);
  }
  EXPECT_TRUE(LogHas("ZUKR_Morvex::CGetPriceList::_Call() [extract_json]"));
}

TEST_F(MorvexPriceList, AFailedCallKeepsTheListAndReadsNoErrorBody) {
  CGetPriceList op;
  op.SetMarket("SE");
  op.SetLanguage("sv");
  server.Enqueue(Response::Json(200, R"({"PriceList":[{"Id":"kept"}]})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Text(401, "<html/>", "text/html", "Unauthorized"));
  EXPECT_EQ(op.Call(), 971);
  EXPECT_STREQ(op.GetId(0), "kept");
  EXPECT_FALSE(LogHas("[extract_error]"));
}

}  // namespace
}  // namespace morvex_test
