// Following a delivery: its status, its receipts written to a file (never half-written), and
// the status changes of sold invoices since a point in time.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/receivables/factoring/factoring_fixture.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

extern char** environ;

namespace factoring_test {
namespace {

using zukr::test::ReadFileBytes;
using zukr::test::WriteFileBytes;
using ZUKR_Factoring::CFactoringDeliveryStatus;
using ZUKR_Factoring::CGetReceipts;
using ZUKR_Factoring::CInvoiceStatusUpdates;

class StatusAndReceipts : public FactoringTest {
 protected:
  zukr::test::TempDir files;
};

// ---- Delivery status ------------------------------------------------------------

TEST_F(StatusAndReceipts, TheDeliveryStatusIsAskedWithoutABodyAndRead) {
  server.Enqueue(Response::Json(200, R"({"deliveryId":"D1","status":"OFFERED","validTo":"2026-02-01","receipt":true,
      "message":"Ok","invoData":[
        {"invoiceId":"I1","attachmentCount":2,"agreedPrice":100.5,"fee":3.25,"feeVAT":0.81,
         "ediFormat":"PDF","reasonPhrase":"fine","status":"SOLD"},
        {"invoiceId":7,"attachmentCount":null,"agreedPrice":"1","fee":null,"ediFormat":false}]})"));
  CFactoringDeliveryStatus op;
  Authorize(op);
  op.DeliveryId(L"D/1");
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/Invoice/FactoringDeliveryStatus/D%2F1");
  EXPECT_EQ(request.body, "");

  EXPECT_STREQ(op.DeliveryId(), L"D1");
  EXPECT_STREQ(op.DeliveryStatus(), L"OFFERED");
  EXPECT_STREQ(op.ValidTo(), L"2026-02-01");
  EXPECT_TRUE(op.Receipt());
  EXPECT_STREQ(op.Message(), L"Ok");
  ASSERT_EQ(op.Invoice_Count(), 2);
  EXPECT_STREQ(op.Invoice_Id(0), L"I1");
  EXPECT_EQ(op.Invoice_AttachmentCount(0), 2);
  EXPECT_DOUBLE_EQ(op.Invoice_AgreedPrice(0), 100.5);
  EXPECT_DOUBLE_EQ(op.Invoice_Fee(0), 3.25);
  EXPECT_DOUBLE_EQ(op.Invoice_FeeVAT(0), 0.81);
  EXPECT_STREQ(op.Invoice_EdiFormat(0), L"PDF");
  EXPECT_STREQ(op.Invoice_ReasonPhrase(0), L"fine");
  EXPECT_STREQ(op.Invoice_Status(0), L"SOLD");
  // Null and mistyped members.
  EXPECT_STREQ(op.Invoice_Id(1), L"");
  EXPECT_EQ(op.Invoice_AttachmentCount(1), 0);
  EXPECT_DOUBLE_EQ(op.Invoice_AgreedPrice(1), 0.0);
  EXPECT_DOUBLE_EQ(op.Invoice_Fee(1), 0.0);
  EXPECT_STREQ(op.Invoice_EdiFormat(1), L"");
  EXPECT_STREQ(op.Invoice_Status(1), L"");
  // Out of range on both sides.
  EXPECT_DOUBLE_EQ(op.Invoice_Fee(-1), 0.0);
  EXPECT_DOUBLE_EQ(op.Invoice_Fee(op.Invoice_Count()), 0.0);
  EXPECT_STREQ(op.Invoice_Id(-1), L"");
  EXPECT_STREQ(op.Invoice_Status(2), L"");
  EXPECT_EQ(op.Invoice_AttachmentCount(2), 0);
}

TEST_F(StatusAndReceipts, AMissingOrMistypedStatusReadsAsEmpty) {
  server.Enqueue(Response::Json(200, R"({"deliveryId":null,"receipt":"true","invoData":{"invoiceId":"I1"}})"));
  CFactoringDeliveryStatus op;
  Authorize(op);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/FactoringDeliveryStatus/");
  EXPECT_STREQ(op.DeliveryId(), L"");
  EXPECT_STREQ(op.DeliveryStatus(), L"");
  EXPECT_FALSE(op.Receipt());
  EXPECT_EQ(op.Invoice_Count(), 0);
  EXPECT_STREQ(op.Invoice_Id(0), L"");

  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.Invoice_Count(), 0);
}

// ---- Receipts -----------------------------------------------------------------------

TEST_F(StatusAndReceipts, WithoutAFileNameTheReceiptsGoToANewTemporaryFile) {
  CGetReceipts op;
  Authorize(op);
  op.DeliveryId(L"D/1");
  EXPECT_EQ(op.FileName(), nullptr);
  static const char kFirst[] = "PK\0\x03\x04 receipts\0";
  const std::string first(kFirst, sizeof kFirst - 1);
  server.Enqueue(Response::Text(200, first, "application/zip"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().method, "GET");
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/GetReceipts/D%2F1");

  ASSERT_NE(op.FileName(), nullptr);
  const std::string path = zukr::WcharToWide(op.FileName());
  const std::filesystem::path file(path);
  EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), std::filesystem::temp_directory_path())) << path;
  EXPECT_EQ(file.filename().native().compare(0, 3, "zuk"), 0) << path;
  EXPECT_EQ(ReadFileBytes(path), first);

  // The same file is written again, and an empty body leaves it empty.
  const std::string second("\0\0\0", 3);
  server.Enqueue(Response::Text(200, second, "application/octet-stream"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(zukr::WcharToWide(op.FileName()), path);
  EXPECT_EQ(ReadFileBytes(path), second);
  server.Enqueue(Response::Status(200));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_TRUE(zukr::test::FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), "");
  std::filesystem::remove(path);
}

TEST_F(StatusAndReceipts, ATemporaryFileThatCannotBeMadeGives900BeforeAnyRequest) {
  zukr::test::ScopedEnv tmp("TMPDIR", files.file("missing"));
  CGetReceipts op;
  Authorize(op);
  EXPECT_EQ(op.Call(), 900);
  EXPECT_EQ(op.FileName(), nullptr);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StatusAndReceipts, AFileInAMissingFolderGives900) {
  CGetReceipts op;
  Authorize(op);
  op.FileName(zukr::WideToWchar(files.file("missing/receipts.zip")).c_str());
  EXPECT_EQ(zukr::WcharToWide(op.FileName()), files.file("missing/receipts.zip"));
  server.Enqueue(Response::Text(200, "bytes", "application/zip"));
  EXPECT_EQ(op.Call(), 900);
  op.FileName(nullptr);
  EXPECT_EQ(op.FileName(), nullptr);
}

// Runs the receipts helper with a file-size limit; its printed result, or -1.
int RunHelper(const std::string& limit, const std::string& iniFolder, const std::string& path,
              const std::string& deliveryId) {
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/receipts_helper";
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {helper, limit, iniFolder, path, deliveryId};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string printed;
  char buf[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, static_cast<size_t>(n));
  close(out[0]);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // The helper returns from main right after its Call(): it must exit, and cleanly.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty()) return -1;
  return std::stoi(printed);
}

TEST_F(StatusAndReceipts, AFailedAnswerOrWriteLeavesTheOldFileWhole) {
  const std::string path = files.file("receipts.zip");
  const std::string old = "the earlier receipts";
  WriteFileBytes(path, old);
  CGetReceipts op;
  Authorize(op);
  op.FileName(zukr::WideToWchar(path).c_str());

  server.Enqueue(Response::Status(404));
  EXPECT_EQ(op.Call(), 666);
  EXPECT_EQ(ReadFileBytes(path), old);

  Response cut = Response::Text(200, zukr::test::PatternBytes(4096), "application/zip");
  cut.fault = zukr::test::Fault::CloseInBody;
  cut.cutAfter = 100;
  server.Enqueue(cut);
  EXPECT_EQ(op.Call(), 895);
  EXPECT_EQ(ReadFileBytes(path), old);

  // A file-size limit makes the write fail in the helper process.
  const std::string folder = std::filesystem::path(zukr::GetIniFilePath()).parent_path().native();
  server.Enqueue(Response::Text(200, zukr::test::PatternBytes(8192), "application/zip"));
  EXPECT_EQ(RunHelper("1000", folder, path, "D1"), 900);
  EXPECT_EQ(ReadFileBytes(path), old);
  server.Enqueue(Response::Text(200, "new", "application/zip"));
  EXPECT_EQ(RunHelper("1000", folder, path, "D1"), 0);
  EXPECT_EQ(ReadFileBytes(path), "new");

  // Nothing but the receipts file is left in its folder.
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(files.path()))
    entries += entry.path() == path ? 1u : 100u;
  EXPECT_EQ(entries, 1u);
}

// ---- Invoice status updates -----------------------------------------------------------

TEST_F(StatusAndReceipts, TheTimeIsOnePercentEncodedPathSegment) {
  CInvoiceStatusUpdates op;
  Authorize(op);
  ASSERT_EQ(op.Call(), 0);  // before LastTime: as with an empty time
  EXPECT_EQ(LastRequest().method, "GET");
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/InvoiceStatusUpdates/");
  op.LastTime(L"2026-01-02 10:11:12+01:00");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/InvoiceStatusUpdates/2026-01-02%2010%3A11%3A12%2B01%3A00");
  op.LastTime(nullptr);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/Invoice/InvoiceStatusUpdates/");
}

TEST_F(StatusAndReceipts, TheUpdatesAreReadRowByRow) {
  server.Enqueue(Response::Json(200, R"([
      {"deliveryId":"D1","invoiceId":"I1","status":"PAID","timestamp":"2026-01-03T00:00:00Z","paymentRef":"P1"},
      {"deliveryId":1,"invoiceId":null}])"));
  CInvoiceStatusUpdates op;
  Authorize(op);
  op.LastTime(L"2026-01-01");
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.Invoice_Count(), 2);
  EXPECT_STREQ(op.Invoice_DeliveryId(0), L"D1");
  EXPECT_STREQ(op.Invoice_Id(0), L"I1");
  EXPECT_STREQ(op.Invoice_Status(0), L"PAID");
  EXPECT_STREQ(op.Invoice_TimeStamp(0), L"2026-01-03T00:00:00Z");
  EXPECT_STREQ(op.Invoice_PaymentRef(0), L"P1");
  EXPECT_STREQ(op.Invoice_DeliveryId(1), L"");
  EXPECT_STREQ(op.Invoice_Id(1), L"");
  EXPECT_STREQ(op.Invoice_PaymentRef(2), L"");
  EXPECT_STREQ(op.Invoice_Status(-1), L"");

  server.Enqueue(Response::Json(200, R"({"deliveryId":"D1"})"));
  EXPECT_EQ(op.Call(), 0);  // an object is no list
  EXPECT_EQ(op.Invoice_Count(), 0);
}

}  // namespace
}  // namespace factoring_test
