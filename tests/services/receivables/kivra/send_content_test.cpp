// Sending a document: the files as they are added, the checks before a request, and the
// body with its conditional keys and the invoice's payment object.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/asyncrt_utils.h>

#include <string>
#include <vector>

#include "services/receivables/kivra/kivra_fixture.h"
#include "support/temp_dir.h"

namespace kivra_test {
namespace {

using zukr::test::TempDir;
using ZUKR_Kivra::CUserSendContent;
using ZUKR_Kivra::FileError;

// Builds documents from real files in a temporary folder, sends them with CUserSendContent and
// compares the JSON body the loopback server recorded. Ready() brings an operation to the point
// where Call() succeeds, so a test changes just the inputs it is about; SentBody() makes the call
// and parses the request it caused. The operation keeps its files and texts after a call, and
// several tests rely on that by changing one value and sending again. Refusals are checked through
// the return code together with a request count of 0.
class SendContent : public KivraTest {
 public:
  std::wstring WidePath(const std::string& name) const {
    const std::string path = files.file(name);
    return std::wstring(path.begin(), path.end());  // the temporary folder's path is ASCII
  }
  // Callers often take c_str() straight from the returned temporary; it lives until the end of the
  // full expression, which covers the AddFile call.
  std::wstring File(const std::string& name, const std::string& bytes) const {
    zukr::test::WriteFileBytes(files.file(name), bytes);
    return WidePath(name);
  }
  // A document that passes every check.
  void Ready(CUserSendContent& op) const {
    Authorize(op);
    op.Ssn(L"191212121212");
    op.Subject(L"Faktura 12");
    op.Type(L"letter");
    // A fatal assertion returns from the enclosing function only, and that function has to return
    // void; a failure here ends Ready() and not the test that called it.
    ASSERT_EQ(op.AddFile(File("doc.pdf", "%PDF").c_str(), L"doc.pdf", L"application/pdf"), ZUKR_Kivra::NoError);
  }
  // Each use sends another request, so two uses in a row compare two separate calls. A failed call
  // is recorded without stopping, and the body is then read from whatever request came last.
  web::json::value SentBody(CUserSendContent& op) {
    EXPECT_EQ(op.Call(), 0);
    return BodyOf(LastRequest());
  }

  // The test framework builds a new fixture object for each test, so files written by one test are
  // not seen by the next.
  TempDir files;
};

TEST_F(SendContent, AddFileRefusalsAsOneTable) {
  const std::wstring present = File("a.txt", "abc");
  const std::wstring empty = File("empty.txt", "");
  // Plain pointers let null be a case of its own. They do not own their text, so the path strings
  // are locals of the test that outlive the table.
  struct Case {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* contentType;
    FileError expected;
  };
  const std::wstring missing = WidePath("missing.txt");
  const std::wstring folder = WidePath("");
  // The refusals follow the order path, reading, name, type. Rows with two faults show it: an
  // empty file with an empty type gives FileNotRead, and a null name with an empty type gives
  // NoFileName.
  const std::vector<Case> cases = {
      {L"", L"n", L"text/plain", ZUKR_Kivra::NoFilePath},
      {nullptr, L"n", L"text/plain", ZUKR_Kivra::NoFilePath},
      {missing.c_str(), L"n", L"text/plain", ZUKR_Kivra::FileNotRead},
      {empty.c_str(), L"n", L"text/plain", ZUKR_Kivra::FileNotRead},
      {empty.c_str(), L"n", L"", ZUKR_Kivra::FileNotRead},  // the empty content before the type
      {folder.c_str(), L"n", L"text/plain", ZUKR_Kivra::FileNotRead},
      {present.c_str(), L"", L"text/plain", ZUKR_Kivra::NoFileName},
      {present.c_str(), nullptr, L"", ZUKR_Kivra::NoFileName},
      {present.c_str(), L"n", L"", ZUKR_Kivra::NoContentType},
      {present.c_str(), L"n", nullptr, ZUKR_Kivra::NoContentType},
  };
  // Everything but a file is set, so 992 can only mean that no file is held. The same object goes
  // through all the cases, so a refused file that stayed behind would change the code of the next
  // call.
  CUserSendContent op;
  Authorize(op);
  op.Ssn(L"1");
  op.Subject(L"s");
  op.Type(L"t");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.expected));
    EXPECT_EQ(op.AddFile(c.path, c.name, c.contentType), c.expected);
    EXPECT_EQ(op.Call(), 992);  // nothing was added
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(SendContent, FilesGoOutAsTheirBase64AsReadWhenAdded) {
  std::string every;
  for (int byte = 0; byte < 256; ++byte) every.push_back(static_cast<char>(byte));
  CUserSendContent op;
  Ready(op);
  const std::wstring path = File("bytes.bin", every);
  ASSERT_EQ(op.AddFile(path.c_str(), L"b\u00e5.bin", L"application/octet-stream"), ZUKR_Kivra::NoError);
  // The length is passed because the literal contains zero bytes; without it the string would end
  // before its first byte.
  ASSERT_EQ(op.AddFile(File("small.bin", std::string("\0\xFF\0a", 4)).c_str(), L"s", L"x/y"), ZUKR_Kivra::NoError);
  // Overwritten between AddFile and Call: the sent data must still decode to the 256 original
  // bytes, which fails if the file is read at the time of sending.
  zukr::test::WriteFileBytes(files.file("bytes.bin"), "changed later");

  // Kept in a named value because the array below is a reference into it.
  const web::json::value body = SentBody(op);
  const web::json::array& sent = body.at(U("files")).as_array();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent.at(0),
            web::json::value::parse(R"({"name":"doc.pdf","data":"JVBERg==","content_type":"application/pdf"})"));
  EXPECT_EQ(sent.at(1).at(U("name")).as_string(), "b\xC3\xA5.bin");
  EXPECT_EQ(sent.at(1).at(U("content_type")).as_string(), "application/octet-stream");
  const std::vector<unsigned char> decoded = utility::conversions::from_base64(sent.at(1).at(U("data")).as_string());
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), every);
  // The bytes 00 FF 00 61: the first three encode to AP8A, the last one to YQ==.
  EXPECT_EQ(sent.at(2).at(U("data")).as_string(), "AP8AYQ==");
  // A second call sends the same files again.
  EXPECT_EQ(SentBody(op).at(U("files")).as_array().size(), 3u);
}

// One object is completed step by step, and each call stops at the first unmet check. The code
// therefore moves from 994 through 993, 992 and 991, and returns to 994 when only the
// authorization is missing.
TEST_F(SendContent, ChecksInTheirOrder) {
  CUserSendContent op;
  EXPECT_EQ(op.Call(), 994);  // neither identity number nor e-mail address
  op.Email(L"a@b.se");
  EXPECT_EQ(op.Call(), 994);  // no subject
  op.Subject(L"s");
  EXPECT_EQ(op.Call(), 994);  // no type
  op.Type(L"invoice");
  // Retain makes the retention time required. The file is missing here too, so 993 rather than 992
  // shows which check runs first.
  op.Retain(true);
  EXPECT_EQ(op.Call(), 993);
  op.Retention_time(L"P1Y");
  EXPECT_EQ(op.Call(), 992);
  ASSERT_EQ(op.AddFile(File("f", "x").c_str(), L"f", L"text/plain"), ZUKR_Kivra::NoError);
  op.Payment_Payable(true);
  EXPECT_EQ(op.Call(), 991);  // one payment value given: the six texts are required
  op.Payment_Currency(L"SEK");
  op.Payment_Due_date(L"2027-01-31");
  op.Payment_Total_owed(L"100.00");
  op.Payment_Type(L"SE_OCR");
  op.Payment_Method(L"1");
  // Five of the six texts are present; the missing account alone keeps the code at 991.
  EXPECT_EQ(op.Call(), 991);
  op.Payment_Account(L"123-4567");
  EXPECT_EQ(op.Call(), 994);  // the base's checks come last
  EXPECT_EQ(server.RequestCount(), 0u);
  Authorize(op);
  EXPECT_EQ(op.Call(), 0);
}

TEST_F(SendContent, DocumentKeysAndWhenTheyAreSent) {
  {
    CUserSendContent op;
    Ready(op);
    op.Email(L"a@b.se");
    op.Retention_time(L"P1Y");  // without Retain: not sent
    web::json::value body = SentBody(op);
    EXPECT_EQ(body.at(U("ssn")).as_string(), "191212121212");
    // With both identities set, the number is sent and the address is left out.
    EXPECT_FALSE(body.has_field(U("email")));
    // Retain was not called, yet its key goes out as false, unlike the optional keys below, which
    // are absent until given.
    EXPECT_EQ(body.at(U("retain")), web::json::value::boolean(false));
    EXPECT_FALSE(body.has_field(U("retention_time")));
    EXPECT_FALSE(body.has_field(U("nr_attachments")));
    EXPECT_FALSE(body.has_field(U("generated_at")));
    EXPECT_FALSE(body.has_field(U("tenant_info")));
    EXPECT_FALSE(body.has_field(U("invoice")));
    EXPECT_EQ(body.size(), 5u);  // ssn, subject, type, retain, files
    const RecordedRequest request = LastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/v1/kivra/SendContent/User");
    EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer a2l2cmEtc2VjcmV0");
    EXPECT_EQ(request.HeaderValue("CustomerId"), "C-4711");
    EXPECT_FALSE(LogHas("191212121212"));
  }
  {
    CUserSendContent op;
    Ready(op);
    // Emptying the number takes it back, so the address becomes the identity that is sent.
    op.Ssn(L"");
    op.Email(L"a@b.se");
    op.Generated_at(L"2026-12-29");
    op.Tenant_info(L"info");
    op.Retain(true);
    op.Retention_time(L"P1Y");
    // Zero is a real value and is sent; the state without the key is reached by not calling the
    // setter or, as below, by a negative number.
    op.Nr_attachments(0);
    web::json::value body = SentBody(op);
    EXPECT_EQ(body, web::json::value::parse(R"({"email":"a@b.se","subject":"Faktura 12","generated_at":"2026-12-29",
      "type":"letter","retain":true,"retention_time":"P1Y","tenant_info":"info","nr_attachments":0,
      "files":[{"name":"doc.pdf","data":"JVBERg==","content_type":"application/pdf"}]})"));
    op.Nr_attachments(3);
    EXPECT_EQ(SentBody(op).at(U("nr_attachments")), web::json::value::number(3));
    op.Nr_attachments(-1);
    EXPECT_FALSE(SentBody(op).has_field(U("nr_attachments")));
  }
}

TEST_F(SendContent, InvoiceObjectOnlyForAnInvoiceWithPaymentOrReference) {
  // Gives the six required texts and none of the optional values, so the first body compared after
  // it shows the defaults.
  auto fullPayment = [](CUserSendContent& op) {
    op.Payment_Currency(L"SEK");
    op.Payment_Due_date(L"2027-01-31");
    op.Payment_Total_owed(L"100.00");
    op.Payment_Type(L"SE_OCR");
    op.Payment_Method(L"1");
    op.Payment_Account(L"123-4567");
  };
  {
    CUserSendContent op;  // "invoice" without payment or reference: no key, no payment checks
    Ready(op);
    op.Type(L"invoice");
    EXPECT_FALSE(SentBody(op).has_field(U("invoice")));
    // A reference alone creates the object; it brings in neither a payment key nor the check for
    // the six texts.
    op.Invoice_reference(L"F-12");
    EXPECT_EQ(SentBody(op).at(U("invoice")), web::json::value::parse(R"({"invoice_reference":"F-12"})"));
  }
  {
    CUserSendContent op;  // another letter case is no invoice: no key, no checks
    Ready(op);
    op.Type(L"Invoice");
    op.Payment_Payable(true);
    op.Invoice_reference(L"F-12");
    EXPECT_FALSE(SentBody(op).has_field(U("invoice")));
  }
  {
    CUserSendContent op;
    Ready(op);
    op.Type(L"invoice");
    fullPayment(op);
    // The two flags are sent as false although nobody set them, while reference and min_amount
    // have no key until they are given.
    EXPECT_EQ(SentBody(op).at(U("invoice")), web::json::value::parse(R"({"payment":{"payable":false,
      "currency":"SEK","due_date":"2027-01-31","total_owed":"100.00","type":"SE_OCR","method":"1",
      "account":"123-4567","variable_amount":false}})"));
    op.Payment_Payable(true);
    op.Payment_Reference(L"OCR 1");
    op.Payment_Variable_amount(true);
    op.Payment_Min_amount(L"10.00");
    op.Invoice_reference(L"F-12");
    EXPECT_EQ(SentBody(op).at(U("invoice")), web::json::value::parse(R"({"invoice_reference":"F-12","payment":{
      "payable":true,"currency":"SEK","due_date":"2027-01-31","total_owed":"100.00","type":"SE_OCR","method":"1",
      "account":"123-4567","reference":"OCR 1","variable_amount":true,"min_amount":"10.00"}})"));
  }
  {
    CUserSendContent op;  // the payment is marked given by any Payment_ setter, even with a false value
    Ready(op);
    op.Type(L"invoice");
    op.Payment_Variable_amount(false);
    EXPECT_EQ(op.Call(), 991);
  }
}

TEST_F(SendContent, AnyAnswerBodyGivesACodeAndNoCrash) {
  struct Case {
    Response answer;
    int expected;
  };
  // With 200 or 202 the status decides and the body does not matter. With 400 the body selects the
  // code: 965 and 821 come from its type and kivraError, and 900 is the result when it cannot be
  // read.
  const std::vector<Case> cases = {
      {Response::Text(200, "\xFF\xFE\0garbage", "application/json"), 0},
      {Response::Text(202, "", "text/plain"), 0},
      {Response::Text(400, std::string("\0\xFF{", 3), "application/json"), 900},
      {Response::Json(400, R"({"type":"InvalidSendrequestException"})"), 965},
      {Response::Json(400, R"({"type":"KivraTechnicalException","kivraError":40019})"), 821},
      {Response::NotHttp(), 0},
  };
  for (const Case& c : cases) {
    CUserSendContent op;
    Ready(op);
    server.Enqueue(c.answer);
    const int code = op.Call();
    // The expected value of this case is not compared; the code just has to be 893 or higher.
    if (c.answer.fault == zukr::test::Fault::NotHttp)
      EXPECT_GE(code, 893);
    else
      EXPECT_EQ(code, c.expected);
  }
}

}  // namespace
}  // namespace kivra_test
