// Articles and article account codings: the requests as the server sees them, every row
// getter's key and type, and the labels inside an article.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/list_getters.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetArticleAccountCodings;
using ZUKR_QuilloApi::CGetArticles;

// Checks article and account coding requests down to the exact target, then reads rows and labels
// back from queued answers. Each test authorizes an operation, sets its options, calls, and looks
// at the recorded request or at the getters. The getter tables do double duty: the answer is built
// from a table and the same table then drives the checks, so key and getter are paired in one
// place.
class Articles : public QuilloTest {};

TEST_F(Articles, RequestsCarryTheFilterAndThePriceOption) {
  struct Case {
    // Null means the setter is not called at all, while "" is passed on; the last case needs that
    // difference for the id.
    const char* id;
    const char* time;
    int page;
    int pageSize;
    bool twoDecimals;
    const char* target;
  };
  // A page or page size of 0 leaves its parameter out. In values a blank becomes %20, a colon %3A
  // and a plus %2B, while the plus signs around "eq" and "ge" stay as they are. With both an id
  // and a time the id wins and $orderby goes too; an empty id counts as none, so "" with "T"
  // filters on the time.
  const Case cases[] = {
      {nullptr, nullptr, 0, 0, false, "/v2/articles"},
      {nullptr, nullptr, 0, 0, true, "/v2/articles?showPricesWithTwoDecimals=true"},
      {nullptr, nullptr, 1, 200, true, "/v2/articles?$page=1&$pagesize=200&showPricesWithTwoDecimals=true"},
      {"a 1", nullptr, 0, 0, true, "/v2/articles?$filter=Id+eq+a%201&showPricesWithTwoDecimals=true"},
      {nullptr, "2024-05-01T10:00:00+01:00", 0, 0, true,
       "/v2/articles?$filter=ChangedUtc+ge+2024-05-01T10%3A00%3A00%2B01%3A00&$orderby=ChangedUtc"
       "&showPricesWithTwoDecimals=true"},
      {"X", "T", 0, 0, false, "/v2/articles?$filter=Id+eq+X"},
      {"", "T", 0, 0, false, "/v2/articles?$filter=ChangedUtc+ge+T&$orderby=ChangedUtc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    // A new object for each case, because options stay set between calls and would leak into the
    // next target.
    CGetArticles articles;
    Authorize(articles);
    if (c.id) articles.SetId(c.id);
    if (c.time) articles.SetModifiedUtc(c.time);
    articles.SetPage(c.page);
    articles.SetPageSize(c.pageSize);
    articles.SetShowPricesWithTwoDecimals(c.twoDecimals);
    EXPECT_EQ(articles.Call(), 0);
    EXPECT_EQ(LastRequest().target, c.target);
  }

  CGetArticles articles;
  Authorize(articles);
  articles.SetShowPricesWithTwoDecimals(true);
  // Switching the option off again must remove the parameter, not send it as false.
  articles.SetShowPricesWithTwoDecimals(false);
  EXPECT_EQ(articles.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/articles");

  // One object serves all three calls, so the settings add up. The page size from the second call
  // is still there in the third, but the id has pushed out the time filter and its $orderby. A
  // page size without a page sends no $page.
  CGetArticleAccountCodings codings;
  Authorize(codings);
  EXPECT_EQ(codings.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/articleaccountcodings");
  codings.SetModifiedUtc("T");
  codings.SetPageSize(100);
  EXPECT_EQ(codings.Call(), 0);
  EXPECT_EQ(LastRequest().target,
            "/v2/articleaccountcodings?$pagesize=100&$filter=ChangedUtc+ge+T&$orderby=ChangedUtc");
  codings.SetId("c1");
  EXPECT_EQ(codings.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/articleaccountcodings?$pagesize=100&$filter=Id+eq+c1");
}

TEST_F(Articles, EveryGetterReadsItsKeyWithItsType) {
  CGetArticles articles;
  // The text is the JSON key and the pointer is the getter tried with it. The compiler cannot tie
  // the two together, so a renamed key or a new getter has to be entered here by hand.
  const std::vector<RowGetter<CGetArticles>> articleGetters = {
      Getter("Id", &CGetArticles::GetId),
      Getter("IsActive", &CGetArticles::GetIsActive),
      Getter("Number", &CGetArticles::GetNumber),
      Getter("Name", &CGetArticles::GetName),
      Getter("NameEnglish", &CGetArticles::GetNameEnglish),
      Getter("NetPrice", &CGetArticles::GetNetPrice),
      Getter("GrossPrice", &CGetArticles::GetGrossPrice),
      Getter("CodingId", &CGetArticles::GetCodingId),
      Getter("CodingName", &CGetArticles::GetCodingName),
      Getter("UnitId", &CGetArticles::GetUnitId),
      Getter("UnitName", &CGetArticles::GetUnitName),
      Getter("UnitAbbreviation", &CGetArticles::GetUnitAbbreviation),
      Getter("StockBalance", &CGetArticles::GetStockBalance),
      Getter("StockBalanceManuallyChangedUtc", &CGetArticles::GetStockBalanceManuallyChangedUtc),
      Getter("StockBalanceReserved", &CGetArticles::GetStockBalanceReserved),
      Getter("StockBalanceAvailable", &CGetArticles::GetStockBalanceAvailable),
      Getter("ChangedUtc", &CGetArticles::GetChangedUtc),
      Getter("HouseWorkType", &CGetArticles::GetHouseWorkType),
      Getter("PurchasePrice", &CGetArticles::GetPurchasePrice),
      Getter("PurchasePriceManuallyChangedUtc", &CGetArticles::GetPurchasePriceManuallyChangedUtc),
      Getter("SendToWebshop", &CGetArticles::GetSendToWebshop),
      Getter("UsesMoss", &CGetArticles::GetUsesMoss),
  };
  Authorize(articles);
  server.Enqueue(Response::Json(200, TwoRows(articleGetters)));
  // Stops here on a failure, since without an answer the row checks below would have nothing to
  // read.
  ASSERT_EQ(articles.Call(), 0);
  ExpectRowGetters(articles, articleGetters);

  CGetArticleAccountCodings codings;
  // Several account number keys differ by a single word, such as the exempt sales within and
  // outside the EU, so compare each key with its getter letter by letter when editing.
  const std::vector<RowGetter<CGetArticleAccountCodings>> codingGetters = {
      Getter("Id", &CGetArticleAccountCodings::GetId),
      Getter("Name", &CGetArticleAccountCodings::GetName),
      Getter("NameEnglish", &CGetArticleAccountCodings::GetNameEnglish),
      Getter("Type", &CGetArticleAccountCodings::GetType),
      Getter("VatRate", &CGetArticleAccountCodings::GetVatRate),
      Getter("IsActive", &CGetArticleAccountCodings::GetIsActive),
      Getter("VatRatePercent", &CGetArticleAccountCodings::GetVatRatePercent),
      Getter("DomesticSalesSubjectToReversedConstructionVatAccountNumber",
             &CGetArticleAccountCodings::GetDomesticSalesSubjectToReversedConstructionVatAccountNumber),
      Getter("DomesticSalesSubjectToVatAccountNumber",
             &CGetArticleAccountCodings::GetDomesticSalesSubjectToVatAccountNumber),
      Getter("DomesticSalesVatExemptAccountNumber", &CGetArticleAccountCodings::GetDomesticSalesVatExemptAccountNumber),
      Getter("ForeignSalesSubjectToMossAccountNumber",
             &CGetArticleAccountCodings::GetForeignSalesSubjectToMossAccountNumber),
      Getter("ForeignSalesSubjectToThirdPartySalesAccountNumber",
             &CGetArticleAccountCodings::GetForeignSalesSubjectToThirdPartySalesAccountNumber),
      Getter("ForeignSalesSubjectToVatWithinEuAccountNumber",
             &CGetArticleAccountCodings::GetForeignSalesSubjectToVatWithinEuAccountNumber),
      Getter("ForeignSalesVatExemptOutsideEuAccountNumber",
             &CGetArticleAccountCodings::GetForeignSalesVatExemptOutsideEuAccountNumber),
      Getter("ForeignSalesVatExemptWithinEuAccountNumber",
             &CGetArticleAccountCodings::GetForeignSalesVatExemptWithinEuAccountNumber),
      Getter("DomesticSalesVatCodeExemptAccountNumber",
             &CGetArticleAccountCodings::GetDomesticSalesVatCodeExemptAccountNumber),
      Getter("ChangedUtc", &CGetArticleAccountCodings::GetChangedUtc),
  };
  Authorize(codings);
  server.Enqueue(Response::Json(200, TwoRows(codingGetters)));
  ASSERT_EQ(codings.Call(), 0);
  ExpectRowGetters(codings, codingGetters);
}

TEST_F(Articles, LabelsAreCountedPerArticleAndEmptyPastTheEnd) {
  CGetArticles articles;
  Authorize(articles);
  // Three shapes of the label member: an array holding an object and a bare number, an empty
  // array, and an object where an array belongs.
  server.Enqueue(Response::Json(200, R"({"Data": [
      {"ArticleLabels": [{"Id": "l1", "Name": "Red", "Description": "Colour"}, 5]},
      {"ArticleLabels": []},
      {"ArticleLabels": {"Id": "l1"}}]})"));
  ASSERT_EQ(articles.Call(), 0);
  // Two, because the bare 5 takes a place in the count as well.
  ASSERT_EQ(articles.GetNumberOfLabels(0), 2u);
  EXPECT_STREQ(articles.GetLabel_Id(0, 0), "l1");
  EXPECT_STREQ(articles.GetLabel_Name(0, 0), "Red");
  EXPECT_STREQ(articles.GetLabel_Description(0, 0), "Colour");
  EXPECT_STREQ(articles.GetLabel_Name(0, 1), "");  // no object, still counted
  // Index 2 equals the count, so the getter gives null. Null means there is no such label, while
  // "" above means a label without that text.
  EXPECT_EQ(articles.GetLabel_Id(0, 2), nullptr);
  EXPECT_EQ(articles.GetNumberOfLabels(1), 0u);
  EXPECT_EQ(articles.GetLabel_Name(1, 0), nullptr);
  // An object in place of the array counts as no labels, even though it has an Id.
  EXPECT_EQ(articles.GetNumberOfLabels(2), 0u);
  // Only rows 0 to 2 exist; a row past the end gives a count of 0 and null texts.
  EXPECT_EQ(articles.GetNumberOfLabels(3), 0u);
  EXPECT_EQ(articles.GetLabel_Description(3, 0), nullptr);
}

}  // namespace
}  // namespace quillo_test
