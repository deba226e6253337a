// Case creation: the debtor and the invoice as one table of inputs (setter slot, kind,
// default, JSON key, when sent, check), and the invoice PDF read from disk as Base64.
#include <cpprest/asyncrt_utils.h>
#include <cpprest/json.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "ZUKR_Morvex.h"
#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/platform/user_files.h"
#include "framework/settings/log.h"
#include "framework/settings/settings.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/receivables/morvex/case_record.h"
#include "services/receivables/morvex/morvex_base.h"

namespace ZUKR_Morvex {

using namespace zukr::morvex;

namespace {

// The slots of the inputs, by kind, in setter order.
struct TextSlot {
  enum : int {
    Customer_CustomerNumber,
    Customer_OrganisationNumber,
    Customer_Name,
    Customer_AddresslineCo,
    Customer_AddresslineMain,
    Customer_CountryCode,
    Customer_ZipCode,
    Customer_City,
    Customer_Phone,
    Customer_Fax,
    Customer_Mobile,
    Customer_Email,
    Invoice_InvoiceNumber,
    Invoice_Description,
    Invoice_InvoiceDate,
    Invoice_DueDate,
    Invoice_InterestTo,
    Invoice_Currency,
    Invoice_OcrReference,
    Invoice_ReminderDate,
    Invoice_PdfFilename,
    Invoice_PdfFilepath,
    Invoice_InterestDescription,
    Count
  };
};
struct NumberSlot {
  enum : int { Customer_DebitorType, Invoice_PaymentTerms, Invoice_InterestTerms, Invoice_InterestType, Count };
};
struct AmountSlot {
  enum : int {
    Invoice_InterestPercentage,
    Invoice_OriginalInvoiceAmount,
    Invoice_RemainingInvoiceAmount,
    Invoice_PrecalulatedInterest,
    Invoice_ReminderCost,
    Invoice_OriginalInterestAmount,
    Invoice_RemainingInterestAmount,
    Count
  };
};

enum class Part { Customer, Invoice };
enum class Kind {
  Text,       // sent when not empty
  Number,     // a JSON number, sent when at least `least`
  Amount,     // FormatAmount text, sent when a finite number not below 0
  PdfName,    // sent only with the file's content
  PdfFolder,  // not sent: where the file is
};

struct CaseInput {
  Part part;
  Kind kind;
  int slot;
  const char* key;
  int least;  // Number: the least value sent (the default lies below it)
  int code;   // 0: optional; else the code when the input would not be sent
};

constexpr CaseInput kCaseInputs[] = {
    {Part::Customer, Kind::Number, NumberSlot::Customer_DebitorType, "DebitorType", 1, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_CustomerNumber, "CustomerNumber", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_OrganisationNumber, "OrganisationNumber", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_Name, "Name", 0, 992},
    {Part::Customer, Kind::Text, TextSlot::Customer_AddresslineCo, "AddresslineCo", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_AddresslineMain, "AddresslineMain", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_CountryCode, "CountryCode", 0, 992},
    {Part::Customer, Kind::Text, TextSlot::Customer_ZipCode, "ZipCode", 0, 992},
    {Part::Customer, Kind::Text, TextSlot::Customer_City, "City", 0, 992},
    {Part::Customer, Kind::Text, TextSlot::Customer_Phone, "Phone", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_Fax, "Fax", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_Mobile, "Mobile", 0, 0},
    {Part::Customer, Kind::Text, TextSlot::Customer_Email, "Email", 0, 0},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_InvoiceNumber, "InvoiceNumber", 0, 991},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_Description, "Description", 0, 991},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_InvoiceDate, "InvoiceDate", 0, 991},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_DueDate, "DueDate", 0, 991},
    {Part::Invoice, Kind::Number, NumberSlot::Invoice_PaymentTerms, "PaymentTerms", 0, 991},
    {Part::Invoice, Kind::Number, NumberSlot::Invoice_InterestTerms, "InterestTerms", 0, 0},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_InterestTo, "InterestTo", 0, 0},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_InterestPercentage, "InterestPercentage", 0, 991},
    {Part::Invoice, Kind::Number, NumberSlot::Invoice_InterestType, "InterestType", 0, 991},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_OriginalInvoiceAmount, "OriginalInvoiceAmount", 0, 991},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_RemainingInvoiceAmount, "RemainingInvoiceAmount", 0, 991},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_PrecalulatedInterest, "PrecalulatedInterest", 0, 0},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_Currency, "Currency", 0, 991},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_OcrReference, "OcrReference", 0, 0},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_ReminderCost, "ReminderCost", 0, 0},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_ReminderDate, "ReminderDate", 0, 0},
    {Part::Invoice, Kind::PdfName, TextSlot::Invoice_PdfFilename, "PdfFilename", 0, 0},
    {Part::Invoice, Kind::PdfFolder, TextSlot::Invoice_PdfFilepath, nullptr, 0, 0},
    {Part::Invoice, Kind::Text, TextSlot::Invoice_InterestDescription, "InterestDescription", 0, 0},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_OriginalInterestAmount, "OriginalInterestAmount", 0, 0},
    {Part::Invoice, Kind::Amount, AmountSlot::Invoice_RemainingInterestAmount, "RemainingInterestAmount", 0, 0},
};

constexpr bool IsTextKind(Kind kind) { return kind == Kind::Text || kind == Kind::PdfName || kind == Kind::PdfFolder; }

// Each kind's slots are 0, 1, 2, ... in table order, and fill that kind's storage exactly.
template <std::size_t N>
constexpr bool SlotsInOrder(const CaseInput (&table)[N]) {
  int texts = 0, numbers = 0, amounts = 0;
  for (const CaseInput& input : table) {
    int& next = IsTextKind(input.kind) ? texts : input.kind == Kind::Number ? numbers : amounts;
    if (input.slot != next++) return false;
  }
  return texts == TextSlot::Count && numbers == NumberSlot::Count && amounts == AmountSlot::Count;
}
static_assert(SlotsInOrder(kCaseInputs), "CaseInput");
static_assert(sizeof(kCaseInputs) / sizeof(kCaseInputs[0]) == 34, "the 34 setters");

// The values the command takes; the defaults lie below what is sent (DebitorType 0, else -1).
struct CaseValues {
  const ZUKRText* texts;
  const int* numbers;
  const double* amounts;
};

bool IsSent(const CaseInput& input, const CaseValues& values) {
  switch (input.kind) {
    case Kind::Number:
      return values.numbers[input.slot] >= input.least;
    case Kind::Amount: {
      // A value that is no finite number is no amount: never "nan" or "inf" on the wire.
      const double amount = values.amounts[input.slot];
      return std::isfinite(amount) && amount >= 0.0;
    }
    default: {
      const ZUKRText& text = values.texts[input.slot];
      return text && !text->empty();
    }
  }
}

int CheckCase(const CaseValues& values) {
  for (const CaseInput& input : kCaseInputs)
    if (input.code != 0 && !IsSent(input, values)) return input.code;
  return 0;
}

constexpr std::size_t kMaxPdfBytes = 3145728;  // its Base64 text stays within 4194304 characters

// The invoice PDF as Base64 text; 899 with one log line when it cannot be sent.
int ReadInvoicePdf(const std::string& path, utility::string_t& base64, const char* context) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  const char* cause = nullptr;
  if (!std::filesystem::exists(status)) {
    cause = "is missing";
  } else if (!std::filesystem::is_regular_file(status)) {
    cause = "is no regular file";
  } else {
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxPdfBytes) cause = "is larger than 3145728 bytes";
  }
  if (!cause) {
    std::string bytes;
    switch (zukr::platform::ReadWholeFile(path, kMaxPdfBytes, bytes)) {
      case zukr::platform::FileReadResult::kOk:
        base64 = utility::conversions::to_base64(std::vector<unsigned char>(bytes.begin(), bytes.end()));
        return 0;
      case zukr::platform::FileReadResult::kMissing:
        cause = "is missing";
        break;
      case zukr::platform::FileReadResult::kFailed:
        cause = "cannot be read";
        break;
    }
  }
  const std::string message = "The invoice PDF " + path + " " + cause + ": the case is not sent";
  zukr::WriteLogLine(message.c_str(), context);
  return 899;
}

}  // namespace

// The debtor ("Customer") and the invoice ("Invoice") of the body, from the inputs.
class CCreateCaseCmd : public JsonCommand {
 public:
  CCreateCaseCmd(const CaseValues& values, utility::string_t pdfContent) : pdfContent_(std::move(pdfContent)) {
    web::json::value customer = web::json::value::object();
    web::json::value invoice = web::json::value::object();
    for (const CaseInput& input : kCaseInputs) {
      if (!input.key || !IsSent(input, values)) continue;
      if (input.kind == Kind::PdfName && pdfContent_.empty()) continue;
      web::json::value& part = input.part == Part::Customer ? customer : invoice;
      const utility::string_t key = utility::conversions::to_string_t(std::string(input.key));
      switch (input.kind) {
        case Kind::Number:
          part[key] = web::json::value::number(values.numbers[input.slot]);
          break;
        case Kind::Amount:
          part[key] = web::json::value::string(zukr::FormatAmount(values.amounts[input.slot]));
          break;
        default:
          part[key] = web::json::value::string(zukr::ToWideString(values.texts[input.slot]));
          break;
      }
    }
    if (!pdfContent_.empty()) invoice[U("PdfFileContent")] = web::json::value::string(pdfContent_);
    body_ = web::json::value::object();
    body_[U("Customer")] = customer;
    body_[U("Invoice")] = invoice;
  }
  utility::string_t GetPath() const override { return U("case/CreateCase"); }
  web::json::value GetJsonBody() const override { return body_; }

 private:
  utility::string_t pdfContent_;
  web::json::value body_;
};

// ---- CCreateCase ---------------------------------------------------------------

CCreateCase::CCreateCase() {
  for (const CaseInput& input : kCaseInputs) {
    if (input.kind == Kind::Number) caseNumbers[input.slot] = input.least - 1;
    if (input.kind == Kind::Amount) caseAmounts[input.slot] = -1.0;
  }
}
CCreateCase::CCreateCase(const CCreateCase& other) = default;
CCreateCase& CCreateCase::operator=(const CCreateCase& other) = default;
CCreateCase::~CCreateCase() = default;

static_assert(TextSlot::Count == 23 && NumberSlot::Count == 4 && AmountSlot::Count == 7,
              "the storage of the public class");

#define ZUKR_MX_TEXT_SETTER(Name) \
  bool CCreateCase::Set##Name(const char* text) { return _AssignMember(caseTexts[TextSlot::Name], text); }
#define ZUKR_MX_NUMBER_SETTER(Name)        \
  bool CCreateCase::Set##Name(int value) { \
    caseNumbers[NumberSlot::Name] = value; \
    return true;                           \
  }
#define ZUKR_MX_AMOUNT_SETTER(Name)           \
  bool CCreateCase::Set##Name(double value) { \
    caseAmounts[AmountSlot::Name] = value;    \
    return true;                              \
  }

ZUKR_MX_NUMBER_SETTER(Customer_DebitorType)
ZUKR_MX_TEXT_SETTER(Customer_CustomerNumber)
ZUKR_MX_TEXT_SETTER(Customer_OrganisationNumber)
ZUKR_MX_TEXT_SETTER(Customer_Name)
ZUKR_MX_TEXT_SETTER(Customer_AddresslineCo)
ZUKR_MX_TEXT_SETTER(Customer_AddresslineMain)
ZUKR_MX_TEXT_SETTER(Customer_CountryCode)
ZUKR_MX_TEXT_SETTER(Customer_ZipCode)
ZUKR_MX_TEXT_SETTER(Customer_City)
ZUKR_MX_TEXT_SETTER(Customer_Phone)
ZUKR_MX_TEXT_SETTER(Customer_Fax)
ZUKR_MX_TEXT_SETTER(Customer_Mobile)
ZUKR_MX_TEXT_SETTER(Customer_Email)
ZUKR_MX_TEXT_SETTER(Invoice_InvoiceNumber)
ZUKR_MX_TEXT_SETTER(Invoice_Description)
ZUKR_MX_TEXT_SETTER(Invoice_InvoiceDate)
ZUKR_MX_TEXT_SETTER(Invoice_DueDate)
ZUKR_MX_NUMBER_SETTER(Invoice_PaymentTerms)
ZUKR_MX_NUMBER_SETTER(Invoice_InterestTerms)
ZUKR_MX_TEXT_SETTER(Invoice_InterestTo)
ZUKR_MX_AMOUNT_SETTER(Invoice_InterestPercentage)
ZUKR_MX_NUMBER_SETTER(Invoice_InterestType)
ZUKR_MX_AMOUNT_SETTER(Invoice_OriginalInvoiceAmount)
ZUKR_MX_AMOUNT_SETTER(Invoice_RemainingInvoiceAmount)
ZUKR_MX_AMOUNT_SETTER(Invoice_PrecalulatedInterest)
ZUKR_MX_TEXT_SETTER(Invoice_Currency)
ZUKR_MX_TEXT_SETTER(Invoice_OcrReference)
ZUKR_MX_AMOUNT_SETTER(Invoice_ReminderCost)
ZUKR_MX_TEXT_SETTER(Invoice_ReminderDate)
ZUKR_MX_TEXT_SETTER(Invoice_PdfFilename)
ZUKR_MX_TEXT_SETTER(Invoice_PdfFilepath)
ZUKR_MX_TEXT_SETTER(Invoice_InterestDescription)
ZUKR_MX_AMOUNT_SETTER(Invoice_OriginalInterestAmount)
ZUKR_MX_AMOUNT_SETTER(Invoice_RemainingInterestAmount)

#undef ZUKR_MX_TEXT_SETTER
#undef ZUKR_MX_NUMBER_SETTER
#undef ZUKR_MX_AMOUNT_SETTER

int CCreateCase::_PreCall() {
  const int code = CheckCase({caseTexts, caseNumbers, caseAmounts});
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CCreateCase::_Call() {
  // The PDF goes out only when both folder and name are set; one that cannot be sent stops
  // the call before anything is sent, since the case could not be sent again with it.
  utility::string_t pdfContent;
  const ZUKRText& folder = caseTexts[TextSlot::Invoice_PdfFilepath];
  const ZUKRText& name = caseTexts[TextSlot::Invoice_PdfFilename];
  if (folder && !folder->empty() && name && !name->empty()) {
    const std::string context = zukr::CallContext(kNamespace, "CCreateCase");
    const int code = ReadInvoicePdf(zukr::AnsiToWide(zukr::JoinPath(*folder, *name)), pdfContent, context.c_str());
    if (code != 0) return code;
  }
  CCreateCaseCmd command({caseTexts, caseNumbers, caseAmounts}, std::move(pdfContent));
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service, &errorInfo}, "CCreateCase", zukr::kRunPostJson, command,
      [this] { caseInfo.reset(); },
      [this](const web::json::value& body) { caseInfo = ZUKROwned<zukr::Record>(ParseCase(body)); });
}

}  // namespace ZUKR_Morvex
