// The two single uploads of the migration: the company settings as one JSON object, and the
// SIE files as their bytes.
#include <gtest/gtest.h>

#include <string>

#include "ZUKRComm.h"
#include "services/accounting/quillomigration/batch_test_helpers.h"
#include "support/temp_dir.h"

namespace {

using zukr::test::Parse;
using zukr::test::Response;
using zukr::test::TempDir;
using zukr::test::migration::Bytes;
using ZUKR_QuilloMigration::CUploadCompanySettings;
using ZUKR_QuilloMigration::CUploadSieFile;

using SettingsAndSie = zukr::test::migration::MigrationUploadTest;

TEST_F(SettingsAndSie, SettingsWithNothingSetGiveTheFiveFlags) {
  CUploadCompanySettings op;
  op.SetApiToken("tok");
  server.Enqueue(Response::Json(200, R"({"fileUploaded":"company.json"})"));
  EXPECT_EQ(op.GetFileUploaded(), nullptr);
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/companies");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok");
  EXPECT_EQ(Parse(request.body), Parse(R"({"HasFTaxCard":false,"UsesReversedConstructionVat":false,
      "UsesMiddlemansSaleOfGoodsEc":false,"UsesRotReducedInvoicing":false,"UsesMoss":false})"));
  EXPECT_STREQ(op.GetFileUploaded(), "company.json");
}

TEST_F(SettingsAndSie, EverySettingIsSentCutToItsLimit) {
  CUploadCompanySettings op;
  op.SetCorporateIdentityNumber(Bytes(25, 'c').c_str());
  op.SetName(Bytes(120, 'n').c_str());
  op.SetAddress1(Bytes(45, 'a').c_str());
  op.SetAddress2(Bytes(45, 'b').c_str());
  op.SetPostalCode(Bytes(15, 'p').c_str());
  op.SetCity("G\xE4vle");
  op.SetPhone(Bytes(25, 't').c_str());
  op.SetMobile(Bytes(25, 'm').c_str());
  op.SetEmail("");  // empty and NULL texts are left out
  op.SetWeb(nullptr);
  op.SetVatNumber(Bytes(20, 'v').c_str());
  op.SetBankgiroNumber(Bytes(25, 'g').c_str());
  op.SetPlusgiroNumber(Bytes(25, 'q').c_str());
  op.SetResidence(Bytes(90, 'r').c_str());
  op.SetEdiGlnNumber(Bytes(300, 'e').c_str());
  op.SetHasFTaxCard(true);
  op.SetUsesReversedConstructionVat(true);
  op.SetUsesMiddlemansSaleOfGoodsEc(false);
  op.SetUsesRotReducedInvoicing(true);
  op.SetUsesMoss(true);
  op.SetNextCustomerInvoiceNumber(0);
  op.SetNextCustomerOrderNumber(-5);  // negative: left out
  op.SetNextCustomerQuoteNumber(700);
  op.ExportApplication(3);
  op.CompanyType(0);
  op.CompanyBankBic(Bytes(12, 'B').c_str());
  op.CompanyBankAccountBban(Bytes(40, 'X').c_str());
  op.CompanyBankAccountIban(Bytes(40, 'I').c_str());
  op.VatPeriod(-1);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body),
            Parse(R"({"CorporateIdentityNumber":")" + Bytes(20, 'c') + R"(","Name":")" + Bytes(100, 'n') +
                  R"(","Address1":")" + Bytes(40, 'a') + R"(","Address2":")" + Bytes(40, 'b') + R"(","PostalCode":")" +
                  Bytes(10, 'p') + R"(","City":"G\u00e4vle","Phone":")" + Bytes(20, 't') + R"(","Mobile":")" +
                  Bytes(20, 'm') + R"(","VatNumber":")" + Bytes(14, 'v') + R"(","BankgiroNumber":")" + Bytes(20, 'g') +
                  R"(","PlusgiroNumber":")" + Bytes(20, 'q') + R"(","Residence":")" + Bytes(80, 'r') +
                  R"(","EdiGlnNumber":")" + Bytes(255, 'e') +
                  R"(","HasFTaxCard":true,"UsesReversedConstructionVat":true,"UsesMiddlemansSaleOfGoodsEc":false,
      "UsesRotReducedInvoicing":true,"UsesMoss":true,"NextCustomerInvoiceNumber":0,
      "NextCustomerQuoteNumber":700,"ExportApplication":3,"CompanyType":0,"CompanyBankBic":")" +
                  Bytes(11, 'B') + R"(","CompanyBankAccountBban":")" + Bytes(35, 'X') +
                  R"(","CompanyBankAccountIban":")" + Bytes(35, 'I') + R"("})"));

  // A copy sends the same settings; a failed answer keeps the earlier answer's text.
  CUploadCompanySettings copy(op);
  server.Enqueue(Response::Json(200, R"({"fileUploaded":"first"})"));
  ASSERT_EQ(copy.Call(), 0);
  EXPECT_EQ(server.Requests()[0].body, server.Requests()[1].body);
  server.Enqueue(Response::Json(400, R"({"message":"Validation Failed","code":1})"));
  EXPECT_EQ(copy.Call(), 955);
  EXPECT_STREQ(copy.GetFileUploaded(), "first");
}

class SieUpload : public SettingsAndSie {
 protected:
  std::string File(const std::string& name, const std::string& bytes) {
    const std::string path = files_.file(name);
    zukr::test::WriteFileBytes(path, bytes);
    return path;
  }
  TempDir files_;
};

TEST_F(SieUpload, OneFileGoesAsItsBytes) {
  const std::string bytes = std::string("#FLAGGA 0\r\n#PROGRAM \"x\" 1\r\n\0\xFF\x80", 30);
  CUploadSieFile op;
  op.SetApiToken("tok");
  op.SetFilePath(File("year.se", bytes).c_str());
  op.SetFilePathPreviousYear("");  // empty: one file only
  server.Enqueue(Response::Json(200, R"({"fileUploaded":"ignored"})"));
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/sie");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok");
  EXPECT_EQ(request.HeaderValue("Content-Type"), "application/octet-stream");
  EXPECT_EQ(request.body, bytes);
  EXPECT_EQ(op.GetFileUploaded(), nullptr);  // the answer of a success is not read
}

// The host's path is Windows-1252 text; the file on disk has the UTF-8 name.
TEST_F(SieUpload, PathIsTheHostsAnsiText) {
  const std::string onDisk = File("\xC3\xA5r.se", "YEAR");
  CUploadSieFile op;
  op.SetFilePath(files_.file("\xE5r.se").c_str());
  ASSERT_EQ(op.Call(), 0) << onDisk;
  EXPECT_EQ(server.LastRequest().body, "YEAR");
}

TEST_F(SieUpload, TwoFilesGoAsOneForm) {
  CUploadSieFile op;
  op.SetFilePath(File("this.se", "THIS YEAR").c_str());
  op.SetFilePathPreviousYear(File("last.se", "LAST YEAR").c_str());
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.HeaderValue("Content-Type").rfind("multipart/form-data", 0), 0u);
  const std::string part = "\r\nContent-Type: application/octet-stream\r\n\r\n";
  const std::size_t thisYear = request.body.find("filename=this.se" + part + "THIS YEAR\r\n");
  const std::size_t lastYear = request.body.find("filename=last.se" + part + "LAST YEAR\r\n");
  ASSERT_NE(thisYear, std::string::npos);
  ASSERT_NE(lastYear, std::string::npos);
  EXPECT_LT(thisYear, lastYear);
}

TEST_F(SieUpload, NoFileOrAnUnreadableOneSendsNothing) {
  CUploadSieFile none;
  EXPECT_EQ(none.Call(), 956);
  none.SetFilePathPreviousYear(File("last.se", "LAST").c_str());
  EXPECT_EQ(none.Call(), 956);
  none.SetFilePath(nullptr);
  EXPECT_EQ(none.Call(), 956);

  CUploadSieFile missing;
  missing.SetFilePath(files_.file("absent.se").c_str());
  EXPECT_EQ(missing.Call(), 899);
  CUploadSieFile folder;
  folder.SetFilePath(files_.path().c_str());
  EXPECT_EQ(folder.Call(), 899);
  CUploadSieFile secondMissing;
  secondMissing.SetFilePath(File("this.se", "THIS").c_str());
  secondMissing.SetFilePathPreviousYear(files_.file("absent.se").c_str());
  EXPECT_EQ(secondMissing.Call(), 899);
  EXPECT_EQ(server.RequestCount(), 0u);
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CUploadSieFile::_Call() [PostFiles]"));
}

// A success's body is drained, whatever it holds; the next refusal is still read.
TEST_F(SieUpload, AnySuccessBodyIsDrainedUnread) {
  CUploadSieFile op;
  op.SetFilePath(File("year.se", "X").c_str());
  const Response answers[] = {
      Response::Json(200, R"({"fileUploaded":"ignored"})"),
      Response::Text(201, "not JSON", "text/plain"),
      Response::Text(200, std::string(4 << 20, 'x'), "application/octet-stream"),
  };
  for (const Response& answer : answers) {
    server.Enqueue(answer);
    EXPECT_EQ(op.Call(), 0);
    EXPECT_EQ(op.GetFileUploaded(), nullptr);
  }
  server.Enqueue(Response::Json(400, R"({"message":"Validation Failed","code":4,
      "errors":[{"key":"file","message":"Ogiltig fil"}]})"));
  EXPECT_EQ(op.Call(), 955);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 1u);
}

TEST_F(SieUpload, RefusalIsReadAsTheErrorRecord) {
  CUploadSieFile op;
  op.SetFilePath(File("year.se", "X").c_str());
  server.Enqueue(Response::Json(400, R"({"message":"Validation Failed","code":4,
      "errors":[{"key":"file","message":"Ogiltig fil"}]})"));
  EXPECT_EQ(op.Call(), 955);
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 1u);
  EXPECT_STREQ(op.GetValidationError_Message(0), "Ogiltig fil");
  server.Enqueue(Response::Text(500, "<html>down</html>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_QuilloMigration::CUploadSieFile::_Call() [extract_error]"));
}

}  // namespace
