// Case creation: the body from the inputs that are set, the checks in their order, and
// the invoice PDF read from disk.
#include <gtest/gtest.h>

#include <cpprest/asyncrt_utils.h>
#include <cpprest/json.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "services/receivables/morvex/morvex_fixture.h"
#include "support/temp_dir.h"

namespace morvex_test {
namespace {

using ZUKR_Morvex::CCreateCase;

// Both values stand for numbers that cannot be written as an amount. An optional input with one of
// them is left out of the body, and a required one stops the call.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class MorvexCreateCase : public MorvexTest {
 protected:
  // With this default answer, tests that look only at the sent body need not queue a response.
  void SetUp() override {
    MorvexTest::SetUp();
    server.SetHandler([](const RecordedRequest&) { return Response::Json(200, kFullCase); });
  }

  // Every required input and nothing else.
  static void FillRequired(CCreateCase& op) {
    // Unlike the helper for the company tests, this one includes the program data, so a filled
    // operation is ready to be sent. A test of the 994 or 993 check has to clear that data again.
    Identify(op);
    op.SetCustomer_Name("Kund AB");
    op.SetCustomer_CountryCode("SE");
    op.SetCustomer_ZipCode("11122");
    op.SetCustomer_City("Stockholm");
    op.SetInvoice_InvoiceNumber("F-100");
    op.SetInvoice_Description("Konsulttj\xE4nster");  // Windows-1252
    op.SetInvoice_InvoiceDate("2026-10-01");
    op.SetInvoice_DueDate("2026-10-31");
    op.SetInvoice_PaymentTerms(30);
    op.SetInvoice_InterestPercentage(8.5);
    op.SetInvoice_InterestType(1);
    op.SetInvoice_OriginalInvoiceAmount(1234.5);
    op.SetInvoice_RemainingInvoiceAmount(1000);
    op.SetInvoice_Currency("SEK");
  }

  static std::set<std::string> Keys(const web::json::value& object) {
    std::set<std::string> keys;
    for (const auto& member : object.as_object()) keys.insert(member.first);
    return keys;
  }

  // Reads the last request the server got, so it is meaningful only after a call that was really
  // sent.
  web::json::value SentInvoice() { return LastBody().at(U("Invoice")); }

  // Counts how often the phrase occurs in the log. Each search starts one position after the last
  // hit, so the same line is not found twice. The log grows over a whole test, which is why
  // callers compare the count before and after a call.
  std::size_t PdfLogLines() const {
    const std::string log = env.Log();
    std::size_t count = 0;
    for (std::size_t at = log.find("The invoice PDF"); at != std::string::npos;
         at = log.find("The invoice PDF", at + 1))
      ++count;
    return count;
  }
};

TEST_F(MorvexCreateCase, TheRequiredInputsAloneGiveExactlyTheirKeys) {
  CCreateCase op;
  FillRequired(op);
  server.Enqueue(Response::Json(200, kFullCase));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetId(), "case-1");

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/case/CreateCase");
  // Amounts and the percentage go out as texts with two decimals (8.5 as "8.50", 1000 as
  // "1000.00"), while the payment terms and the interest type are JSON numbers. The comparison
  // covers the whole body, so a key for an input that was not set would fail it.
  const web::json::value expected = web::json::value::parse(
      "{\"Customer\":{\"Name\":\"Kund AB\",\"CountryCode\":\"SE\",\"ZipCode\":\"11122\",\"City\":\"Stockholm\"},"
      "\"Invoice\":{\"InvoiceNumber\":\"F-100\",\"Description\":\"Konsulttj\xC3\xA4nster\","
      "\"InvoiceDate\":\"2026-10-01\",\"DueDate\":\"2026-10-31\",\"PaymentTerms\":30,\"InterestPercentage\":\"8.50\","
      "\"InterestType\":1,\"OriginalInvoiceAmount\":\"1234.50\",\"RemainingInvoiceAmount\":\"1000.00\","
      "\"Currency\":\"SEK\"}}");
  EXPECT_EQ(LastBody(), expected) << request.body;

  // Inputs stay: a second call sends the same case.
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().body, request.body);
}

// Zero is a real value for the invoice numbers and is sent; a negative one, NaN or infinity means
// "not set" and leaves no key. The debtor type differs, since 0 also counts as not set there.
TEST_F(MorvexCreateCase, NumbersGoOutWhenNotNegativeAndTheDebitorTypeWhenPositive) {
  CCreateCase op;
  FillRequired(op);
  op.SetInvoice_PaymentTerms(0);
  op.SetInvoice_InterestPercentage(0.0);
  op.SetInvoice_InterestTerms(-1);
  op.SetInvoice_ReminderCost(-0.5);
  op.SetInvoice_PrecalulatedInterest(kNaN);
  op.SetInvoice_OriginalInterestAmount(kInfinity);
  // Half a hundredth is rounded up: 0.005 must arrive as "0.01", not "0.00".
  op.SetInvoice_RemainingInterestAmount(0.005);
  op.SetCustomer_DebitorType(0);
  ASSERT_EQ(op.Call(), 0);
  web::json::value invoice = SentInvoice();
  EXPECT_EQ(invoice.at(U("PaymentTerms")).as_integer(), 0);
  EXPECT_EQ(invoice.at(U("InterestPercentage")).as_string(), "0.00");
  EXPECT_EQ(invoice.at(U("RemainingInterestAmount")).as_string(), "0.01");
  // These four were set to -1, -0.5, NaN and infinity above; the call succeeds and simply omits
  // them.
  for (const char* absent : {"InterestTerms", "ReminderCost", "PrecalulatedInterest", "OriginalInterestAmount"})
    EXPECT_FALSE(invoice.has_field(absent)) << absent;
  EXPECT_FALSE(LastBody().at(U("Customer")).has_field(U("DebitorType")));

  op.SetCustomer_DebitorType(-2);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_FALSE(LastBody().at(U("Customer")).has_field(U("DebitorType")));
  op.SetCustomer_DebitorType(2);
  // The same operation is used again, so a value that was left out before is sent as soon as it is
  // valid.
  op.SetInvoice_InterestTerms(14);
  op.SetInvoice_PrecalulatedInterest(12.345);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastBody().at(U("Customer")).at(U("DebitorType")).as_integer(), 2);
  // Fetched again because the copy above still belongs to the first request.
  invoice = SentInvoice();
  EXPECT_EQ(invoice.at(U("InterestTerms")).as_integer(), 14);
  EXPECT_EQ(invoice.at(U("PrecalulatedInterest")).as_string(), "12.35");
}

TEST_F(MorvexCreateCase, EveryOptionalTextGoesUnderItsOwnKey) {
  using Setter = bool (CCreateCase::*)(const char*);
  // One row pairs a setter with the object and the key where its text must appear, so a new
  // optional text needs only a new row.
  struct Case {
    Setter setter;
    const char* part;
    const char* key;
  };
  const Case cases[] = {
      {&CCreateCase::SetCustomer_CustomerNumber, "Customer", "CustomerNumber"},
      {&CCreateCase::SetCustomer_OrganisationNumber, "Customer", "OrganisationNumber"},
      {&CCreateCase::SetCustomer_AddresslineCo, "Customer", "AddresslineCo"},
      {&CCreateCase::SetCustomer_AddresslineMain, "Customer", "AddresslineMain"},
      {&CCreateCase::SetCustomer_Phone, "Customer", "Phone"},
      {&CCreateCase::SetCustomer_Fax, "Customer", "Fax"},
      {&CCreateCase::SetCustomer_Mobile, "Customer", "Mobile"},
      {&CCreateCase::SetCustomer_Email, "Customer", "Email"},
      {&CCreateCase::SetInvoice_InterestTo, "Invoice", "InterestTo"},
      {&CCreateCase::SetInvoice_OcrReference, "Invoice", "OcrReference"},
      {&CCreateCase::SetInvoice_ReminderDate, "Invoice", "ReminderDate"},
      {&CCreateCase::SetInvoice_InterestDescription, "Invoice", "InterestDescription"},
  };
  CCreateCase plain;
  FillRequired(plain);
  ASSERT_EQ(plain.Call(), 0);
  // The body of a case with just the required inputs is the starting point; each row adds one key
  // to a copy of it.
  const web::json::value base = LastBody();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new operation for each row, since inputs stay set and the texts of earlier rows would
    // otherwise pile up in the body.
    CCreateCase op;
    FillRequired(op);
    // The value contains the key's own name, for example "v-Phone", so a text that ends up under
    // another key is noticed.
    const std::string value = std::string("v-") + c.key;
    (op.*c.setter)(value.c_str());
    ASSERT_EQ(op.Call(), 0);
    web::json::value expected = base;
    // The [] operator adds the missing key to the expected body. The names are converted because
    // the string type of cpprest is wide on Windows and narrow elsewhere.
    expected[utility::conversions::to_string_t(std::string(c.part))]
            [utility::conversions::to_string_t(std::string(c.key))] = web::json::value::string(value);
    // Comparing whole bodies catches both a missing key and an extra one.
    EXPECT_EQ(LastBody(), expected);
  }
}

TEST_F(MorvexCreateCase, ChecksComeInTheirOrder) {
  // Each row receives a complete operation and spoils one or two inputs, so the code can come only
  // from what the row changed.
  struct Case {
    const char* name;
    std::function<void(CCreateCase&)> spoil;
    int expected;
  };
  // Customer inputs give 992, invoice inputs 991, the program name 994 and the program version
  // 993. Null and an empty text are treated alike. The number rows use negatives, NaN and
  // infinity, as zero is allowed. Rows with two spoiled inputs show the order: city and currency
  // together give 992.
  const std::vector<Case> cases = {
      {"customer name", [](CCreateCase& op) { op.SetCustomer_Name(""); }, 992},
      {"country code", [](CCreateCase& op) { op.SetCustomer_CountryCode(nullptr); }, 992},
      {"zip code", [](CCreateCase& op) { op.SetCustomer_ZipCode(""); }, 992},
      {"city", [](CCreateCase& op) { op.SetCustomer_City(""); }, 992},
      {"invoice number", [](CCreateCase& op) { op.SetInvoice_InvoiceNumber(""); }, 991},
      {"description", [](CCreateCase& op) { op.SetInvoice_Description(""); }, 991},
      {"invoice date", [](CCreateCase& op) { op.SetInvoice_InvoiceDate(""); }, 991},
      {"due date", [](CCreateCase& op) { op.SetInvoice_DueDate(""); }, 991},
      {"payment terms", [](CCreateCase& op) { op.SetInvoice_PaymentTerms(-1); }, 991},
      {"interest percentage NaN", [](CCreateCase& op) { op.SetInvoice_InterestPercentage(kNaN); }, 991},
      {"interest percentage", [](CCreateCase& op) { op.SetInvoice_InterestPercentage(-0.01); }, 991},
      {"interest type", [](CCreateCase& op) { op.SetInvoice_InterestType(-5); }, 991},
      {"original amount infinite", [](CCreateCase& op) { op.SetInvoice_OriginalInvoiceAmount(kInfinity); }, 991},
      {"remaining amount", [](CCreateCase& op) { op.SetInvoice_RemainingInvoiceAmount(-kInfinity); }, 991},
      {"remaining amount NaN", [](CCreateCase& op) { op.SetInvoice_RemainingInvoiceAmount(kNaN); }, 991},
      {"currency", [](CCreateCase& op) { op.SetInvoice_Currency(""); }, 991},
      {"program name", [](CCreateCase& op) { op.SetProgramName(""); }, 994},
      {"program version", [](CCreateCase& op) { op.SetProgramVersion(""); }, 993},
      {"the debtor before the invoice",
       [](CCreateCase& op) {
         op.SetInvoice_Currency("");
         op.SetCustomer_City("");
       },
       992},
      {"texts before numbers",
       [](CCreateCase& op) {
         op.SetInvoice_PaymentTerms(-1);
         op.SetInvoice_DueDate("");
       },
       991},
      {"inputs before the program data",
       [](CCreateCase& op) {
         // The program name is missing as well, but 991 shows that the invoice inputs are checked
         // before it.
         op.SetProgramName("");
         op.SetInvoice_Currency("");
       },
       991},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCreateCase op;
    FillRequired(op);
    c.spoil(op);
    EXPECT_EQ(op.Call(), c.expected);
  }
  CCreateCase fresh;  // the defaults of -1 must all be set
  Identify(fresh);
  EXPECT_EQ(fresh.Call(), 992);
  // All inputs are complete, so the missing base URL is the only possible reason for 986. The URL
  // is cleared at the end because the rows above need it.
  CCreateCase noUrl;
  FillRequired(noUrl);
  ClearBaseUrl();
  EXPECT_EQ(noUrl.Call(), 986);
  // Covers the table and both single operations: none of them sent a request.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(MorvexCreateCase, AnInvoiceAlreadyInACaseGives957AndKeepsTheEarlierCase) {
  CCreateCase op;
  FillRequired(op);
  server.Enqueue(Response::Json(200, kFullCase));
  ASSERT_EQ(op.Call(), 0);
  // The status 409 alone does not decide the code. With this error text it gives 957, while the
  // same status with "NotAllowedForCurrentState" gives 958 when a case is cancelled.
  server.Enqueue(Response::Json(409, R"({"ErrorDescription":"Finns redan"})", "CaseInvoiceNumberAlreadyExists"));
  EXPECT_EQ(op.Call(), 957);
  EXPECT_STREQ(op.GetErrorDescription(), "Finns redan");
  EXPECT_STREQ(op.GetId(), "case-1");
}

// One row describes what is put on disk and how the folder is passed, together with the code the
// call must return.
struct PdfCase {
  const char* name;
  std::size_t bytes;  // of the file written; 0: none is written
  bool folderOnly;    // the name names a folder
  // The folder is given as "dir/" instead of "dir"; both forms must lead to the same file.
  bool trailingSlash;
  int expected;
};

TEST_F(MorvexCreateCase, TheInvoicePdfIsSentWholeOrTheCallStopsBeforeSending) {
  // The limit is 3145728 bytes (3 * 1024 * 1024): that size is still sent, and one byte more gives
  // 899. A missing file and a folder bearing the file's name give the same code.
  const PdfCase cases[] = {
      {"small file", 1000, false, false, 0},
      {"folder with a trailing slash", 1000, false, true, 0},
      {"the largest file", 3145728, false, false, 0},
      {"one byte more", 3145729, false, false, 899},
      {"far too large", 4194305, false, false, 899},
      {"missing file", 0, false, false, 899},
      {"a folder in place of the file", 0, true, false, 899},
  };
  for (const PdfCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Created in every round, so a file written for one row cannot be found by the next.
    zukr::test::TempDir dir;
    const std::string name = "faktura \xE5.pdf";                      // Windows-1252 name
    // The file lies on disk under its UTF-8 name while the operation gets the Windows-1252 name,
    // so it is found only if the name is converted before the file is opened.
    const std::string fileOnDisk = dir.file("faktura \xC3\xA5.pdf");  // its UTF-8 form
    const std::string bytes = zukr::test::PatternBytes(c.bytes);
    if (c.bytes) zukr::test::WriteFileBytes(fileOnDisk, bytes);
    if (c.folderOnly) {
      ASSERT_TRUE(std::filesystem::create_directory(fileOnDisk));
    }

    CCreateCase op;
    FillRequired(op);
    op.SetInvoice_PdfFilepath((dir.path() + (c.trailingSlash ? "/" : "")).c_str());
    op.SetInvoice_PdfFilename(name.c_str());
    // Server and log live through all rows, so both counts are taken before the call and only the
    // difference is checked.
    const std::size_t requests = server.RequestCount();
    const std::size_t logLines = PdfLogLines();
    EXPECT_EQ(op.Call(), c.expected);
    if (c.expected != 0) {
      EXPECT_EQ(server.RequestCount(), requests);
      // Each refused file must leave exactly one log line, and a file that is sent leaves none.
      EXPECT_EQ(PdfLogLines(), logLines + 1);
      // Nothing was sent, so the last request, if there is one, belongs to an earlier row and must
      // not be read.
      continue;
    }
    const web::json::value invoice = SentInvoice();
    EXPECT_EQ(invoice.at(U("PdfFilename")).as_string(), "faktura \xC3\xA5.pdf");
    const std::string base64 = invoice.at(U("PdfFileContent")).as_string();
    // Base64 turns every started group of 3 bytes into 4 characters. For 1000 bytes that is 1002 /
    // 3 = 334 groups and 1336 characters; the largest file gives 4194304.
    EXPECT_EQ(base64.size(), (c.bytes + 2) / 3 * 4);
    const std::vector<unsigned char> decoded = utility::conversions::from_base64(base64);
    // EXPECT_TRUE on the comparison keeps GoogleTest from printing megabytes of bytes when the
    // contents differ.
    EXPECT_TRUE(std::string(decoded.begin(), decoded.end()) == bytes);
    EXPECT_EQ(PdfLogLines(), logLines);
  }
}

// Half of the pair is not an error, in contrast to a file that cannot be found: the case is
// created without a PDF and nothing about it is logged.
TEST_F(MorvexCreateCase, OnlyOneOfNameAndFolderSendsNoPdf) {
  zukr::test::TempDir dir;
  // The file really exists, so the keys are absent because the other half of the path was not
  // given and not because there was nothing to read.
  zukr::test::WriteFileBytes(dir.file("a.pdf"), "%PDF-1.4");
  for (int which = 0; which < 2; ++which) {
    CCreateCase op;
    FillRequired(op);
    if (which == 0) op.SetInvoice_PdfFilename("a.pdf");
    if (which == 1) op.SetInvoice_PdfFilepath(dir.path().c_str());
    ASSERT_EQ(op.Call(), 0);
    const web::json::value invoice = SentInvoice();
    EXPECT_FALSE(invoice.has_field(U("PdfFilename")));
    EXPECT_FALSE(invoice.has_field(U("PdfFileContent")));
  }
  EXPECT_EQ(PdfLogLines(), 0u);
}

}  // namespace
}  // namespace morvex_test
