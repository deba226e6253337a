// The company settings and the SIE files: two single uploads beside the batches.
#include <memory>
#include <vector>

#include "ZUKR_QuilloMigration.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/json/json_readers.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/accounting/quillomigration/batch_upload.h"
#include "services/accounting/quillomigration/migration_base.h"

namespace zukr {
namespace quillomigration {
namespace {

// Each enumerator is the index of its field in the record, and the setters below address fields by
// it. A new field therefore goes into this list and into kSettingsFields at the same place.
enum SettingsField {
  kCorporateIdentityNumber,
  kName,
  kAddress1,
  kAddress2,
  kPostalCode,
  kCity,
  kPhone,
  kMobile,
  kEmail,
  kWeb,
  kVatNumber,
  kBankgiroNumber,
  kPlusgiroNumber,
  kResidence,
  kEdiGlnNumber,
  kHasFTaxCard,
  kUsesReversedConstructionVat,
  kUsesMiddlemansSaleOfGoodsEc,
  kUsesRotReducedInvoicing,
  kUsesMoss,
  kNextCustomerInvoiceNumber,
  kNextCustomerOrderNumber,
  kNextCustomerQuoteNumber,
  kExportApplication,
  kCompanyType,
  kCompanyBankBic,
  kCompanyBankAccountBban,
  kCompanyBankAccountIban,
  kVatPeriod,
};
// The ints at -1 stand for "not set" and go out from 0 up.
constexpr FieldSpec kSettingsFields[] = {
    {"CorporateIdentityNumber", FieldKind::Text, kCorporateIdentityNumber, 20, SentWhen::NonEmpty, 0},
    {"Name", FieldKind::Text, kName, 100, SentWhen::NonEmpty, 0},
    {"Address1", FieldKind::Text, kAddress1, 40, SentWhen::NonEmpty, 0},
    {"Address2", FieldKind::Text, kAddress2, 40, SentWhen::NonEmpty, 0},
    {"PostalCode", FieldKind::Text, kPostalCode, 10, SentWhen::NonEmpty, 0},
    {"City", FieldKind::Text, kCity, 40, SentWhen::NonEmpty, 0},
    {"Phone", FieldKind::Text, kPhone, 20, SentWhen::NonEmpty, 0},
    {"Mobile", FieldKind::Text, kMobile, 20, SentWhen::NonEmpty, 0},
    {"Email", FieldKind::Text, kEmail, 255, SentWhen::NonEmpty, 0},
    {"Web", FieldKind::Text, kWeb, 255, SentWhen::NonEmpty, 0},
    {"VatNumber", FieldKind::Text, kVatNumber, 14, SentWhen::NonEmpty, 0},
    {"BankgiroNumber", FieldKind::Text, kBankgiroNumber, 20, SentWhen::NonEmpty, 0},
    {"PlusgiroNumber", FieldKind::Text, kPlusgiroNumber, 20, SentWhen::NonEmpty, 0},
    {"Residence", FieldKind::Text, kResidence, 80, SentWhen::NonEmpty, 0},
    {"EdiGlnNumber", FieldKind::Text, kEdiGlnNumber, 255, SentWhen::NonEmpty, 0},
    {"HasFTaxCard", FieldKind::Bool, kHasFTaxCard, 0, SentWhen::Always, 0},
    {"UsesReversedConstructionVat", FieldKind::Bool, kUsesReversedConstructionVat, 0, SentWhen::Always, 0},
    {"UsesMiddlemansSaleOfGoodsEc", FieldKind::Bool, kUsesMiddlemansSaleOfGoodsEc, 0, SentWhen::Always, 0},
    {"UsesRotReducedInvoicing", FieldKind::Bool, kUsesRotReducedInvoicing, 0, SentWhen::Always, 0},
    {"UsesMoss", FieldKind::Bool, kUsesMoss, 0, SentWhen::Always, 0},
    {"NextCustomerInvoiceNumber", FieldKind::Int, kNextCustomerInvoiceNumber, 0, SentWhen::NotNegative, -1},
    {"NextCustomerOrderNumber", FieldKind::Int, kNextCustomerOrderNumber, 0, SentWhen::NotNegative, -1},
    {"NextCustomerQuoteNumber", FieldKind::Int, kNextCustomerQuoteNumber, 0, SentWhen::NotNegative, -1},
    {"ExportApplication", FieldKind::Int, kExportApplication, 0, SentWhen::NotNegative, -1},
    {"CompanyType", FieldKind::Int, kCompanyType, 0, SentWhen::NotNegative, -1},
    {"CompanyBankBic", FieldKind::Text, kCompanyBankBic, 11, SentWhen::NonEmpty, 0},
    {"CompanyBankAccountBban", FieldKind::Text, kCompanyBankAccountBban, 35, SentWhen::NonEmpty, 0},
    {"CompanyBankAccountIban", FieldKind::Text, kCompanyBankAccountIban, 35, SentWhen::NonEmpty, 0},
    {"VatPeriod", FieldKind::Int, kVatPeriod, 0, SentWhen::NotNegative, -1},
};
// Checked at compile time, because a row out of step with the enum would send a value under
// another field's name without any error at run time.
static_assert(InMemberOrder(kSettingsFields) && FieldsFit(kSettingsFields), "kSettingsFields");
// Bool and int fields are both stored as numbers; the setters for bools pass 1 or 0.
bool Store(BatchRecord& record, int field, int value) { return record.SetNumber(field, value); }

}  // namespace

// Breaks a cycle: the constructor of CCompanySettings needs the layout, and the layout's NewRecord
// needs the class. The extern is also required because a const at namespace scope would otherwise
// have internal linkage.
extern const RecordLayout kSettingsLayout;

// Adds nothing to the record but its layout, so that a new settings record can be made without
// arguments.
class CCompanySettings final : public BatchRecord {
 public:
  CCompanySettings() : BatchRecord(kSettingsLayout) {}
};

// Holds its own copy of the settings, taken when the call starts.
class CUploadCompanySettingsCommand final : public JsonCommand {
 public:
  explicit CUploadCompanySettingsCommand(const BatchRecord& settings) : settings_(settings.Clone()) {}
  // The table decides what goes out. A record on which nothing was set gives only the five bools,
  // since empty texts and ints at -1 are left out; a next invoice number of 0 is sent.
  web::json::value GetJsonBody() const override { return settings_->ToJson(); }
  // Relative to the API prefix, which _Call puts in front: "api/v1/quillo/migrations/companies".
  utility::string_t GetPath() const override { return U("quillo/migrations/companies"); }

 private:
  std::unique_ptr<BatchRecord> settings_;
};

// Supplies only the path. The files travel beside the command, as an argument of the runner that
// posts them.
class CUploadSieCmd final : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("quillo/migrations/sie"); }
};

// The settings are one record, never checked and never gathered in a batch.
const RecordLayout kSettingsLayout = RecordLayout{
    kSettingsFields, sizeof(kSettingsFields) / sizeof(kSettingsFields[0]), nullptr, 0, NewRecord<CCompanySettings>,
    nullptr};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

// ---- CUploadCompanySettings --------------------------------------------------

CUploadCompanySettings::CUploadCompanySettings() : settings(std::make_unique<CCompanySettings>()) {}

// The record is cloned so that a setter on one operation never changes the other. Both
// constructors leave settings non-null, and the setters and _Call dereference it without a check.
CUploadCompanySettings::CUploadCompanySettings(const CUploadCompanySettings& other)
    : CQLBase(other), settings(other.settings->Clone()), fileUploaded(other.fileUploaded) {}

CUploadCompanySettings& CUploadCompanySettings::operator=(const CUploadCompanySettings& other) {
  if (this != &other) {
    CQLBase::operator=(other);
    // A fresh clone replaces the record held so far; sharing the pointer would tie the two
    // operations together.
    settings = other.settings->Clone();
    fileUploaded = other.fileUploaded;
  }
  return *this;
}

CUploadCompanySettings::~CUploadCompanySettings() = default;

// Like the other setters, this changes only the operation's own record and passes the record's
// verdict to the host. Nothing is sent before _Call, which works on a clone.
bool CUploadCompanySettings::SetCorporateIdentityNumber(const char* number) {
  return settings->SetText(kCorporateIdentityNumber, number);
}
bool CUploadCompanySettings::SetName(const char* name) { return settings->SetText(kName, name); }
bool CUploadCompanySettings::SetAddress1(const char* address) { return settings->SetText(kAddress1, address); }
bool CUploadCompanySettings::SetAddress2(const char* address) { return settings->SetText(kAddress2, address); }
bool CUploadCompanySettings::SetPostalCode(const char* code) { return settings->SetText(kPostalCode, code); }
bool CUploadCompanySettings::SetCity(const char* city) { return settings->SetText(kCity, city); }
bool CUploadCompanySettings::SetPhone(const char* phone) { return settings->SetText(kPhone, phone); }
bool CUploadCompanySettings::SetMobile(const char* mobile) { return settings->SetText(kMobile, mobile); }
bool CUploadCompanySettings::SetEmail(const char* email) { return settings->SetText(kEmail, email); }
bool CUploadCompanySettings::SetWeb(const char* address) { return settings->SetText(kWeb, address); }
bool CUploadCompanySettings::SetVatNumber(const char* number) { return settings->SetText(kVatNumber, number); }
bool CUploadCompanySettings::SetBankgiroNumber(const char* number) {
  return settings->SetText(kBankgiroNumber, number);
}
bool CUploadCompanySettings::SetPlusgiroNumber(const char* number) {
  return settings->SetText(kPlusgiroNumber, number);
}
bool CUploadCompanySettings::SetResidence(const char* residence) { return settings->SetText(kResidence, residence); }
bool CUploadCompanySettings::SetEdiGlnNumber(const char* number) { return settings->SetText(kEdiGlnNumber, number); }
// Bool fields are sent in every upload, so a flag that was never set still reaches the service
// with its starting value.
bool CUploadCompanySettings::SetHasFTaxCard(bool hasCard) { return Store(*settings, kHasFTaxCard, hasCard ? 1 : 0); }
bool CUploadCompanySettings::SetUsesReversedConstructionVat(bool uses) {
  return Store(*settings, kUsesReversedConstructionVat, uses ? 1 : 0);
}
bool CUploadCompanySettings::SetUsesMiddlemansSaleOfGoodsEc(bool uses) {
  return Store(*settings, kUsesMiddlemansSaleOfGoodsEc, uses ? 1 : 0);
}
bool CUploadCompanySettings::SetUsesRotReducedInvoicing(bool uses) {
  return Store(*settings, kUsesRotReducedInvoicing, uses ? 1 : 0);
}
bool CUploadCompanySettings::SetUsesMoss(bool uses) { return Store(*settings, kUsesMoss, uses ? 1 : 0); }
// A number held below 0 is left out of the body, while 0 is sent. Setting 0 is therefore not a way
// to clear the field; the same holds for the other number setters.
bool CUploadCompanySettings::SetNextCustomerInvoiceNumber(int number) {
  return Store(*settings, kNextCustomerInvoiceNumber, number);
}
bool CUploadCompanySettings::SetNextCustomerOrderNumber(int number) {
  return Store(*settings, kNextCustomerOrderNumber, number);
}
bool CUploadCompanySettings::SetNextCustomerQuoteNumber(int number) {
  return Store(*settings, kNextCustomerQuoteNumber, number);
}
// A setter in spite of its name, like CompanyType, the three CompanyBank methods and VatPeriod
// below: it stores the value and starts no export.
bool CUploadCompanySettings::ExportApplication(int application) {
  return Store(*settings, kExportApplication, application);
}
bool CUploadCompanySettings::CompanyType(int type) { return Store(*settings, kCompanyType, type); }
bool CUploadCompanySettings::CompanyBankBic(const char* bic) { return settings->SetText(kCompanyBankBic, bic); }
bool CUploadCompanySettings::CompanyBankAccountBban(const char* bban) {
  return settings->SetText(kCompanyBankAccountBban, bban);
}
bool CUploadCompanySettings::CompanyBankAccountIban(const char* iban) {
  return settings->SetText(kCompanyBankAccountIban, iban);
}
bool CUploadCompanySettings::VatPeriod(int period) { return Store(*settings, kVatPeriod, period); }

// Null until an upload was answered with a 2xx status and readable JSON. The text is handed out
// through the object's scratch text, so the host should copy it before it asks for another.
const char* CUploadCompanySettings::GetFileUploaded() { return fileUploaded ? _TmpText(*fileUploaded) : nullptr; }

// Posts a snapshot of the settings and leaves the evaluation of the answer to FinishAnswer, so a
// refused upload ends with the error record filled and a mapped code.
int CUploadCompanySettings::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CUploadCompanySettings::_Call()";
  CUploadCompanySettingsCommand command(*settings);
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  int result = zukr::RunPostJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  // A code from the runner means there is no answer to evaluate, so the status, the reason and the
  // error record are not touched here.
  if (result != 0) return result;
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_json]",
                              [this](const web::json::value& body) {
                                // Runs inside FinishAnswer, while this object is certainly alive,
                                // and only for a 2xx answer whose body was read. Any other outcome
                                // leaves the earlier value in place.
                                fileUploaded = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("fileUploaded")));
                              });
}

// ---- CUploadSieFile ----------------------------------------------------------

CUploadSieFile::CUploadSieFile() = default;
CUploadSieFile::CUploadSieFile(const CUploadSieFile& other) = default;
CUploadSieFile& CUploadSieFile::operator=(const CUploadSieFile& other) = default;
CUploadSieFile::~CUploadSieFile() = default;

// Only remembers the path, which _PreCall requires to be non-empty; the path for the previous year
// may be left unset.
bool CUploadSieFile::SetFilePath(const char* path) { return zukr::AssignText(filePath, path); }
bool CUploadSieFile::SetFilePathPreviousYear(const char* path) { return zukr::AssignText(filePathPreviousYear, path); }

const char* CUploadSieFile::GetFileUploaded() { return fileUploaded ? _TmpText(*fileUploaded) : nullptr; }

int CUploadSieFile::_PreCall() {
  // Tested ahead of the base class's checks, so a missing file is reported as 956 before anything
  // else is examined. _Call relies on it when it converts filePath.
  if (!filePath || filePath->empty()) return 956;
  return CQLBase::_PreCall();
}

int CUploadSieFile::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CUploadSieFile::_Call()";
  CUploadSieCmd command;
  std::vector<utility::string_t> files{zukr::ToWideString(filePath)};
  // The previous year's file is optional: unset or empty means that one file is posted instead of
  // two. When present it comes second, after the main file.
  if (filePathPreviousYear && !filePathPreviousYear->empty()) files.push_back(zukr::ToWideString(filePathPreviousYear));
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  // Only an error answer's body is read: a 2xx body is drained, not kept.
  course.Response().RouteBody(zukr::DiscardBodyOfSuccess());
  // Both files go out in a single request. The routing of the body is set before this call because
  // it has to be in place when the answer arrives.
  int result =
      zukr::RunPostFiles(course.Context(), course.Response(), *client, command, files, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  // The null callback belongs to the drained body: FinishAnswer then returns 0 on a 2xx status
  // without reading JSON. With a callback it would try to parse a body that was not kept.
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_error]", nullptr);
}

}  // namespace ZUKR_QuilloMigration
