// The offer (a multipart upload of its description and the ZIP file) and the sale (an array
// body): what the service receives, and the first status and polling hint of the answer.
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/receivables/factoring/factoring_fixture.h"
#include "support/temp_dir.h"

namespace factoring_test {
namespace {

using ZUKR_Factoring::CRequestFactoringOffer;
using ZUKR_Factoring::CSellInvoices;
using ZUKR_Factoring::FactoringBulkOfferType;

class OfferAndSale : public FactoringTest {
 protected:
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = files.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  web::json::value JsonData(const RecordedRequest& request) {
    const std::vector<Part> parts = MultipartParts(request);
    EXPECT_EQ(parts.size(), 2u);
    if (parts.empty()) return web::json::value();
    EXPECT_NE(parts[0].head.find("name=JsonData"), std::string::npos) << parts[0].head;
    return web::json::value::parse(parts[0].bytes);
  }

  zukr::test::TempDir files;
};

TEST_F(OfferAndSale, TheOfferCarriesItsDescriptionAndTheFile) {
  const std::string bytes = zukr::test::PatternBytes(1234) + std::string("\0\r\n--x", 6);
  const std::string path = WriteFile("delivery.zip", bytes);
  CRequestFactoringOffer op;
  Authorize(op);
  op.DeliveryId(L"D/1");
  op.BulkOfferTypeSelect(ZUKR_Factoring::AlwaysRecourse);
  op.AddInvoice(L"I1", 2, L"PDF");
  op.AddInvoice(L"\u00c5-2", 0, nullptr);
  ASSERT_TRUE(op.FileName(zukr::WideToWchar(path).c_str()));
  server.Enqueue(Response::Json(200, R"({"initialStatus":"\u00c5terkallad","pollingHintMS":1500})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetInitialStatus(), L'\u00c5');
  EXPECT_EQ(op.GetPollingHintMS(), 1500);

  const RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/Invoice/RequestFactoringOffer/D%2F1");
  const std::vector<Part> parts = MultipartParts(request);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_NE(parts[1].head.find("Content-Type: application/x-zip-compressed"), std::string::npos) << parts[1].head;
  EXPECT_EQ(parts[1].bytes, bytes);
  const web::json::value data = JsonData(request);
  EXPECT_EQ(data.at(U("DeliveryId")).as_string(), "D/1");
  EXPECT_EQ(data.at(U("FileName")).as_string(), "delivery.zip");
  EXPECT_EQ(data.at(U("FileSize")).as_number().to_int64(), static_cast<std::int64_t>(bytes.size()));
  EXPECT_EQ(data.at(U("BulkOfferTypeSelect")).as_string(), "ALWAYS_RECOURSE");
  const web::json::value& rows = data.at(U("InvoData"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.at(0).at(U("InvoiceId")).as_string(), "I1");
  EXPECT_EQ(rows.at(0).at(U("AttachmentCount")).as_integer(), 2);
  EXPECT_EQ(rows.at(0).at(U("EdiFormat")).as_string(), "PDF");
  EXPECT_EQ(rows.at(1).at(U("InvoiceId")).as_string(), "\xC3\x85-2");
  EXPECT_EQ(rows.at(1).at(U("EdiFormat")).as_string(), "");
}

TEST_F(OfferAndSale, OptionalKeysOfTheDescription) {
  const std::string path = WriteFile("a.zip", "zip");
  struct BulkCase {
    int type;
    const char* expected;  // null: no key
  };
  const std::vector<BulkCase> cases = {
      {0, nullptr}, {1, "NO_RECOURSE_WHEN_POSSIBLE"}, {2, "ALWAYS_RECOURSE"}, {7, nullptr}, {-1, nullptr}};
  for (const BulkCase& c : cases) {
    SCOPED_TRACE(c.type);
    CRequestFactoringOffer op;
    Authorize(op);
    op.BulkOfferTypeSelect(static_cast<FactoringBulkOfferType>(c.type));
    ASSERT_TRUE(op.FileName(zukr::WideToWchar(path).c_str()));
    ASSERT_EQ(op.Call(), 0);
    const web::json::value data = JsonData(LastRequest());
    EXPECT_FALSE(data.has_field(U("DeliveryId")));
    EXPECT_EQ(data.at(U("InvoData")).size(), 0u);
    EXPECT_TRUE(data.at(U("InvoData")).is_array());
    if (c.expected)
      EXPECT_EQ(data.at(U("BulkOfferTypeSelect")).as_string(), c.expected);
    else
      EXPECT_FALSE(data.has_field(U("BulkOfferTypeSelect")));
  }
}

TEST_F(OfferAndSale, TheFileSizeIsSixtyFourBits) {
  const std::string path = files.file("big.zip");
  const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0600);
  ASSERT_GE(fd, 0);
  const off_t big = (static_cast<off_t>(5) << 30) + 7;  // sparse, above 4 GiB
  ASSERT_EQ(::ftruncate(fd, big), 0);
  CRequestFactoringOffer op;
  Authorize(op);
  ASSERT_TRUE(op.FileName(zukr::WideToWchar(path).c_str()));
  // The size is the one seen by FileName; the upload then sends the file as it is by now.
  ASSERT_EQ(::ftruncate(fd, 3), 0);
  ::close(fd);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(JsonData(LastRequest()).at(U("FileSize")).as_number().to_int64(), static_cast<std::int64_t>(big));
}

TEST_F(OfferAndSale, WithoutAFileNothingIsSent) {
  CRequestFactoringOffer op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 899);  // no FileName yet
  const std::string path = WriteFile("a.zip", "zip");
  ASSERT_TRUE(op.FileName(zukr::WideToWchar(path).c_str()));
  EXPECT_FALSE(op.FileName(zukr::WideToWchar(files.file("missing.zip")).c_str()));
  EXPECT_FALSE(op.FileName(nullptr));
  EXPECT_EQ(op.Call(), 899);  // the failed FileName left no stored path
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(LogHas("No file"));
}

TEST_F(OfferAndSale, TheSaleSendsEveryRowAsAnArray) {
  CSellInvoices op;
  Authorize(op);
  op.DeliveryId(L"..");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/SellInvoices/%2E%2E");
  EXPECT_EQ(LastBody().serialize(), "[]");

  op.DeliveryId(L"D 7");
  op.AddInvoice(L"I1", 1250.5);
  op.AddInvoice(L"I2", 0.0);
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.Call(), 0);  // a second call resends every row
  EXPECT_EQ(server.RequestCount(), 3u);
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/SellInvoices/D%207");
  const web::json::value body = LastBody();
  ASSERT_TRUE(body.is_array());
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body.at(0).at(U("InvoiceId")).as_string(), "I1");
  EXPECT_DOUBLE_EQ(body.at(0).at(U("AgreedPrice")).as_double(), 1250.5);
  EXPECT_EQ(body.at(1).at(U("InvoiceId")).as_string(), "I2");
}

struct AnswerCase {
  const char* name;
  std::string body;
  wchar_t status;
  int hint;
};

TEST_F(OfferAndSale, TheAnswersFirstStatusAndHint) {
  const std::vector<AnswerCase> cases = {
      {"a status and a hint", R"({"initialStatus":"NEW","pollingHintMS":250})", L'N', 250},
      {"a first letter outside ASCII", R"({"initialStatus":"\u00c5","pollingHintMS":1})", L'\u00c5', 1},
      {"empty status, hint as text", R"({"initialStatus":"","pollingHintMS":"250"})", 0, 0},
      {"nothing", "{}", 0, 0},
      {"mistyped", R"({"initialStatus":7,"pollingHintMS":null})", 0, 0},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Enqueue(Response::Json(200, c.body));
    CSellInvoices op;
    Authorize(op);
    ASSERT_EQ(op.Call(), 0);
    EXPECT_EQ(op.GetStatus(), c.status);
    EXPECT_EQ(op.GetPollingHintMS(), c.hint);
  }
  CSellInvoices op;
  Authorize(op);
  server.Enqueue(Response::Json(200, R"({"initialStatus":"NEW","pollingHintMS":250})"));
  ASSERT_EQ(op.Call(), 0);
  server.Enqueue(Response::Json(201, R"({"initialStatus":"NEW","pollingHintMS":250})"));
  EXPECT_EQ(op.Call(), 900);  // no success, and the earlier result is gone
  EXPECT_EQ(op.GetStatus(), 0);
  EXPECT_EQ(op.GetPollingHintMS(), 0);
}

}  // namespace
}  // namespace factoring_test
