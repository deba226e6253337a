// The batch engine of the migration uploads, driven through the article upload: the current
// record, validation on add, the setters' limits, the request body and the answer.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "services/accounting/quillomigration/batch_test_helpers.h"
#include "services/accounting/quillomigration/batch_upload.h"

namespace {

using zukr::test::Parse;
using zukr::test::Response;
using zukr::test::migration::Bytes;
using zukr::test::migration::Keys;
using zukr::test::migration::kSection;
using ZUKR_QuilloMigration::CUploadArticles;

// Sees the capacity of the batch, which no exported member shows.
class ObservedArticles : public CUploadArticles {
 public:
  std::size_t Capacity() const { return batch ? batch->Capacity() : 0; }
  bool HasBatch() const { return batch != nullptr; }
};

// The smallest article that passes every check.
void SetMinimal(CUploadArticles& op) {
  op.SetNumber("A1");
  op.SetName("Pen");
  op.SetArticleAccountCode("3001");
}

using ArticleBatch = zukr::test::migration::MigrationUploadTest;

TEST_F(ArticleBatch, AddWithoutCurrentRecordAndCallWithoutRecords) {
  CUploadArticles op;
  EXPECT_EQ(op.AddArticle(), -1);
  EXPECT_EQ(op.GetCount(), 0u);
  EXPECT_EQ(op.Call(), 956);

  SetMinimal(op);
  EXPECT_EQ(op.AddArticle(), 0);
  EXPECT_EQ(op.AddArticle(), -1);  // the added record is no longer current
  EXPECT_EQ(op.GetCount(), 1u);

  ObservedArticles reserved;
  reserved.Reserve(100);
  EXPECT_GE(reserved.Capacity(), 100u);
  EXPECT_EQ(reserved.GetCount(), 0u);
  EXPECT_EQ(reserved.Call(), 956);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ArticleBatch, ReserveBeyondTheLargestBatchIsRefused) {
  for (unsigned int count : {1073741824u, 2147483648u, 4294967295u}) {
    ObservedArticles op;
    op.Reserve(count);
    EXPECT_EQ(op.Capacity(), 0u) << count;
    EXPECT_FALSE(op.HasBatch()) << count;
    SetMinimal(op);
    EXPECT_EQ(op.AddArticle(), 0);
    EXPECT_EQ(op.GetCount(), 1u);
  }
}

struct CheckCase {
  const char* what;
  std::function<void(CUploadArticles&)> set;
  int code;
};

// Each row changes the minimal article; the first failed check gives its code.
TEST_F(ArticleBatch, ChecksRunInOrderAndTheFirstFailureWins) {
  const CheckCase cases[] = {
      {"minimal", [](CUploadArticles&) {}, 0},
      {"number null", [](CUploadArticles& a) { a.SetNumber(nullptr); }, 1},
      {"number empty", [](CUploadArticles& a) { a.SetNumber(""); }, 1},
      {"number and name missing",
       [](CUploadArticles& a) {
         a.SetNumber("");
         a.SetName("");
       },
       1},
      {"name missing", [](CUploadArticles& a) { a.SetName(nullptr); }, 2},
      {"account code missing", [](CUploadArticles& a) { a.SetArticleAccountCode(""); }, 4},
      {"name and account code missing",
       [](CUploadArticles& a) {
         a.SetName("");
         a.SetArticleAccountCode("");
       },
       2},
      {"number 40", [](CUploadArticles& a) { a.SetNumber(Bytes(40).c_str()); }, 0},
      {"number 41", [](CUploadArticles& a) { a.SetNumber(Bytes(41).c_str()); }, 5},
      {"number 41, account code missing",
       [](CUploadArticles& a) {
         a.SetNumber(Bytes(41).c_str());
         a.SetArticleAccountCode("");
       },
       4},
      {"unit code 10", [](CUploadArticles& a) { a.SetUnitCode(Bytes(10).c_str()); }, 0},
      {"unit code 11", [](CUploadArticles& a) { a.SetUnitCode(Bytes(11).c_str()); }, 6},
      {"account code 10", [](CUploadArticles& a) { a.SetArticleAccountCode(Bytes(10).c_str()); }, 0},
      {"account code 11", [](CUploadArticles& a) { a.SetArticleAccountCode(Bytes(11).c_str()); }, 7},
      {"unit and account code 11",
       [](CUploadArticles& a) {
         a.SetUnitCode(Bytes(11).c_str());
         a.SetArticleAccountCode(Bytes(11).c_str());
       },
       6},
      {"net price ten million", [](CUploadArticles& a) { a.SetNetPrice("10000000"); }, 0},
      {"net price ten million.00", [](CUploadArticles& a) { a.SetNetPrice("10000000.00"); }, 0},
      {"net price ten million.01", [](CUploadArticles& a) { a.SetNetPrice("10000000.01"); }, 8},
      {"net price 12.50", [](CUploadArticles& a) { a.SetNetPrice("12.50"); }, 0},
      {"net price 12.505", [](CUploadArticles& a) { a.SetNetPrice("12.505"); }, 8},
      {"net price 12.5000", [](CUploadArticles& a) { a.SetNetPrice("12.5000"); }, 0},
      {"net price -1", [](CUploadArticles& a) { a.SetNetPrice("-1"); }, 8},
      {"net price -0", [](CUploadArticles& a) { a.SetNetPrice("-0"); }, 0},
      {"net price 1,5", [](CUploadArticles& a) { a.SetNetPrice("1,5"); }, 8},
      {"net price 1 5", [](CUploadArticles& a) { a.SetNetPrice("1 5"); }, 8},
      {"net price 5-", [](CUploadArticles& a) { a.SetNetPrice("5-"); }, 8},
      {"net price +.5", [](CUploadArticles& a) { a.SetNetPrice("+.5"); }, 0},
      {"net price empty", [](CUploadArticles& a) { a.SetNetPrice(""); }, 0},
      {"net price lone point", [](CUploadArticles& a) { a.SetNetPrice("."); }, 0},
      {"net price of 400 digits", [](CUploadArticles& a) { a.SetNetPrice(std::string(400, '9').c_str()); }, 8},
      {"gross price 10000000.001", [](CUploadArticles& a) { a.SetGrossPrice("10000000.001"); }, 9},
      {"gross price 0.00", [](CUploadArticles& a) { a.SetGrossPrice("0.00"); }, 0},
      {"gross price abc", [](CUploadArticles& a) { a.SetGrossPrice("abc"); }, 9},
      {"bad net and gross price",
       [](CUploadArticles& a) {
         a.SetNetPrice("x");
         a.SetGrossPrice("y");
       },
       8},
      {"stock -10000000.0000", [](CUploadArticles& a) { a.SetStockBalance("-10000000.0000"); }, 0},
      {"stock -10000000.0001", [](CUploadArticles& a) { a.SetStockBalance("-10000000.0001"); }, 10},
      {"stock 1.0001", [](CUploadArticles& a) { a.SetStockBalance("1.0001"); }, 0},
      {"stock 1.00001", [](CUploadArticles& a) { a.SetStockBalance("1.00001"); }, 10},
      {"stock 1.00010", [](CUploadArticles& a) { a.SetStockBalance("1.00010"); }, 0},
      {"bad gross price and stock",
       [](CUploadArticles& a) {
         a.SetGrossPrice("-1");
         a.SetStockBalance("z");
       },
       9},
      {"number 41 and bad price",
       [](CUploadArticles& a) {
         a.SetNumber(Bytes(41).c_str());
         a.SetNetPrice("x");
       },
       5},
  };
  for (const CheckCase& c : cases) {
    CUploadArticles op;
    SetMinimal(op);
    op.SetUnitCode("st");
    c.set(op);
    EXPECT_EQ(op.AddArticle(), c.code) << c.what;
    if (c.code == 0) {
      EXPECT_EQ(op.GetCount(), 1u) << c.what;
      continue;
    }
    // Refused: the record stays current with its values and the batch is unchanged.
    EXPECT_EQ(op.GetCount(), 0u) << c.what;
    EXPECT_EQ(op.AddArticle(), c.code) << c.what;
  }
}

TEST_F(ArticleBatch, RefusedRecordCanBeCorrectedOrReset) {
  CUploadArticles op;
  SetMinimal(op);
  op.SetNetPrice("12,50");
  ASSERT_EQ(op.AddArticle(), 8);
  op.SetNetPrice("12.50");
  ASSERT_EQ(op.AddArticle(), 0);
  EXPECT_EQ(op.GetCount(), 1u);

  // After an add, one setter starts a new record with every other field initial.
  op.SetName("Second");
  EXPECT_EQ(op.AddArticle(), 1);
  op.ResetArticle();
  EXPECT_EQ(op.AddArticle(), 1);  // reset keeps the record current, emptied
  op.SetNumber("B2");
  op.SetName("Second");
  op.SetArticleAccountCode("3002");
  ASSERT_EQ(op.AddArticle(), 0);
  op.ResetArticle();  // without a current record nothing happens
  EXPECT_EQ(op.AddArticle(), -1);

  ASSERT_EQ(op.Call(), 0);
  web::json::value body = Parse(server.LastRequest().body);
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0][U("NetPrice")].as_string(), "12.50");
  EXPECT_EQ(body[1][U("Number")].as_string(), "B2");
  EXPECT_FALSE(body[1].has_field(U("NetPrice")));
}

// Limits count the bytes of the Windows-1252 text: "Å" is one byte there, two on the wire.
TEST_F(ArticleBatch, SettersKeepTheFirstBytesUpToTheirLimit) {
  CUploadArticles op;
  op.SetApiToken("tok");
  SetMinimal(op);
  const std::string letters(150, '\xC5');
  op.SetName(letters.c_str());
  op.SetNameEnglish(letters.c_str());
  op.SetUnitName(letters.c_str());
  op.SetArticleAccountName(letters.c_str());
  op.SetNumber(std::string(40, '\xC5').c_str());
  ASSERT_EQ(op.AddArticle(), 0);
  ASSERT_EQ(op.Call(), 0);

  web::json::value article = Parse(server.LastRequest().body)[0];
  auto repeated = [](std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += "\xC3\x85";
    return s;
  };
  EXPECT_EQ(article[U("Name")].as_string(), repeated(50));
  EXPECT_EQ(article[U("NameEnglish")].as_string(), repeated(50));
  EXPECT_EQ(article[U("UnitName")].as_string(), repeated(100));
  EXPECT_EQ(article[U("ArticleAccountName")].as_string(), repeated(100));
  EXPECT_EQ(article[U("Number")].as_string(), repeated(40));

  CUploadArticles longNumber;
  SetMinimal(longNumber);
  longNumber.SetNumber(std::string(41, '\xC5').c_str());  // no setter limit: the check refuses it
  EXPECT_EQ(longNumber.AddArticle(), 5);
}

TEST_F(ArticleBatch, BatchOfThreeGoesAsOneArrayInOrder) {
  CUploadArticles op;
  op.SetApiToken("tok-1");
  op.Reserve(3);

  SetMinimal(op);
  ASSERT_EQ(op.AddArticle(), 0);

  op.SetIsActive(true);
  op.SetNumber("B\xE5");
  op.SetName("Bl\xE5 penna");
  op.SetNameEnglish("Blue pen");
  op.SetNetPrice("12.50");
  op.SetGrossPrice("15.625");  // refused: three decimals
  op.SetUnitCode("st");
  op.SetUnitName("styck");
  op.SetArticleAccountCode("3002");
  op.SetArticleAccountName("F\xF6rs\xE4ljning");
  op.SetIsQuilloAccountCode(true);
  op.SetStockBalance("-3.2500");
  op.SetRotRutType(2);
  ASSERT_EQ(op.AddArticle(), 9);
  op.SetGrossPrice("15.63");
  ASSERT_EQ(op.AddArticle(), 0);

  op.SetNumber("C");
  op.SetName("Tom");
  op.SetArticleAccountCode("3003");
  op.SetNameEnglish("");
  op.SetNetPrice("");
  op.SetStockBalance(nullptr);
  ASSERT_EQ(op.AddArticle(), 0);
  ASSERT_EQ(op.GetCount(), 3u);

  server.Enqueue(Response::Json(200, R"({"fileUploaded":"articles-\u00e5.json"})"));
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/articles");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok-1");
  EXPECT_NE(request.HeaderValue("Content-Type").find("application/json"), std::string::npos);

  web::json::value body = Parse(request.body);
  ASSERT_TRUE(body.is_array());
  ASSERT_EQ(body.size(), 3u);
  EXPECT_EQ(body[0], Parse(R"({"IsActive":false,"Number":"A1","Name":"Pen","ArticleAccountCode":"3001",
                               "IsQuilloAccountCode":false,"RotRutType":0})"));
  EXPECT_EQ(body[1], Parse(R"({"IsActive":true,"Number":"B\u00e5","Name":"Bl\u00e5 penna","NameEnglish":"Blue pen",
                               "NetPrice":"12.50","GrossPrice":"15.63","UnitCode":"st","UnitName":"styck",
                               "ArticleAccountCode":"3002","ArticleAccountName":"F\u00f6rs\u00e4ljning",
                               "IsQuilloAccountCode":true,"StockBalance":"-3.2500","RotRutType":2})"));
  EXPECT_EQ(Keys(body[2]), (std::vector<std::string>{"ArticleAccountCode", "IsActive", "IsQuilloAccountCode", "Name",
                                                     "Number", "RotRutType"}));
  EXPECT_STREQ(op.GetFileUploaded(), "articles-\xE5.json");
}

TEST_F(ArticleBatch, SecondCallSendsTheSameRecordsAndTheAnswerIsKeptThroughFailures) {
  CUploadArticles op;
  EXPECT_EQ(op.GetFileUploaded(), nullptr);
  SetMinimal(op);
  ASSERT_EQ(op.AddArticle(), 0);
  op.SetNumber("A2");
  op.SetName("Ink");
  op.SetArticleAccountCode("3001");
  ASSERT_EQ(op.AddArticle(), 0);

  server.Enqueue(Response::Json(200, R"({"fileUploaded":"first"})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(500, R"({"message":"down"})"));
  EXPECT_EQ(op.Call(), 500);
  EXPECT_STREQ(op.GetFileUploaded(), "first");
  server.Enqueue(Response::Text(200, "done", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_STREQ(op.GetFileUploaded(), "first");
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CUploadArticles::_Call() [extract_json]"));
  server.Enqueue(Response::Json(200, R"({"fileUploaded":7})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetFileUploaded(), "");

  ASSERT_EQ(server.RequestCount(), 4u);
  const std::vector<zukr::test::RecordedRequest> requests = server.Requests();
  for (const auto& request : requests) EXPECT_EQ(request.body, requests[0].body);
  EXPECT_EQ(Parse(requests[0].body).size(), 2u);
  EXPECT_EQ(op.GetCount(), 2u);
}

TEST_F(ArticleBatch, ServiceValidationFailureIsReadable) {
  CUploadArticles op;
  SetMinimal(op);
  ASSERT_EQ(op.AddArticle(), 0);
  server.Enqueue(Response::Json(400, R"({"message":"Validation Failed","code":1,
      "errors":[{"key":"[0].Number","message":"Finns redan"}]})"));
  EXPECT_EQ(op.Call(), 955);
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 1u);
  EXPECT_STREQ(op.GetValidationError_Key(0), "[0].Number");
  EXPECT_STREQ(op.GetValidationError_Message(0), "Finns redan");

  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);
}

TEST_F(ArticleBatch, CopyOwnsItsBatchAndCurrentRecord) {
  CUploadArticles original;
  SetMinimal(original);
  ASSERT_EQ(original.AddArticle(), 0);
  original.SetNumber("CUR");  // current, not yet added

  CUploadArticles copy(original);
  copy.SetName("Copy");
  copy.SetArticleAccountCode("1");
  ASSERT_EQ(copy.AddArticle(), 0);
  EXPECT_EQ(copy.GetCount(), 2u);
  EXPECT_EQ(original.GetCount(), 1u);
  EXPECT_EQ(original.AddArticle(), 2);  // the original's current record has no name

  CUploadArticles assigned;
  assigned = copy;
  ASSERT_EQ(assigned.Call(), 0);
  web::json::value sent = Parse(server.LastRequest().body);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1][U("Number")].as_string(), "CUR");
  EXPECT_EQ(sent[1][U("Name")].as_string(), "Copy");

  ASSERT_EQ(original.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body).size(), 1u);
}

}  // namespace
