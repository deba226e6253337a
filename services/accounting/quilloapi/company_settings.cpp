// Company settings: read them, or set the inbound e-invoice status and read what the
// service answers with. Both keep the answer as one CompanySettingsRecord.
#include <cpprest/json.h>

#include "ZUKR_QuilloApi.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "services/accounting/quilloapi/api_access.h"

namespace ZUKR_QuilloApi {

using zukr::quilloapi::Access;
namespace {

struct CompanySettingsRecord {
  enum : int {
    Name,
    Email,
    Phone,
    MobilePhone,
    Address1,
    Address2,
    CountryCode,
    PostalCode,
    City,
    Website,
    CurrencyCode,
    TermsOfPaymentId,
    CorporateIdentityNumber,
    VatCode,
    BankGiro,
    PlusGiro,
    BankAccount,
    Iban,
    AccountingLockedTo,
    Gln,
    ProductVariant,
    TypeOfBusiness,
    VatPeriod,
    NextCustomerNumber,
    NextSupplierNumber,
    NextCustomerInvoiceNumber,
    NextQuoteNumber,
    ShowPricesExclVatPC,
    IsPayslipActivated,
    UsesMoss,
    UsesPaymentReferenceNumber,
    DomesticCurrencyRounding,
    UsesReverseConstructionVat,
    CompanyIdentifier,
    ActivatedModules,
    CustomerInvoiceTextDomestic,
    CustomerInvoiceTextForeign,
    OrderTextDomestic,
    OrderTextForeign,
    OverDueTextDomestic,
    OverDueTextForeign,
    TavrixActivationStatus,
    TavrixB2CStatus,
    TavrixInboundStatus,
    UsesSupplierInvoiceApproval,
    UsesVatReportApproval,
  };
};

using zukr::FieldKind;
using CS = CompanySettingsRecord;
constexpr zukr::RecordField kCompanySettingsRecord[] = {
    {"Name", FieldKind::Text, CS::Name},
    {"Email", FieldKind::Text, CS::Email},
    {"Phone", FieldKind::Text, CS::Phone},
    {"MobilePhone", FieldKind::Text, CS::MobilePhone},
    {"Address1", FieldKind::Text, CS::Address1},
    {"Address2", FieldKind::Text, CS::Address2},
    {"CountryCode", FieldKind::Text, CS::CountryCode},
    {"PostalCode", FieldKind::Text, CS::PostalCode},
    {"City", FieldKind::Text, CS::City},
    {"Website", FieldKind::Text, CS::Website},
    {"CurrencyCode", FieldKind::Text, CS::CurrencyCode},
    {"TermsOfPaymentId", FieldKind::Text, CS::TermsOfPaymentId},
    {"CorporateIdentityNumber", FieldKind::Text, CS::CorporateIdentityNumber},
    {"VatCode", FieldKind::Text, CS::VatCode},
    {"BankGiro", FieldKind::Text, CS::BankGiro},
    {"PlusGiro", FieldKind::Text, CS::PlusGiro},
    {"BankAccount", FieldKind::Text, CS::BankAccount},
    {"Iban", FieldKind::Text, CS::Iban},
    {"AccountingLockedTo", FieldKind::Text, CS::AccountingLockedTo},
    {"Gln", FieldKind::Text, CS::Gln},
    {"ProductVariant", FieldKind::Int, CS::ProductVariant},
    {"TypeOfBusiness", FieldKind::Int, CS::TypeOfBusiness},
    {"VatPeriod", FieldKind::Int, CS::VatPeriod},
    {"NextCustomerNumber", FieldKind::Int, CS::NextCustomerNumber},
    {"NextSupplierNumber", FieldKind::Int, CS::NextSupplierNumber},
    {"NextCustomerInvoiceNumber", FieldKind::Int, CS::NextCustomerInvoiceNumber},
    {"NextQuoteNumber", FieldKind::Int, CS::NextQuoteNumber},
    {"ShowPricesExclVatPC", FieldKind::Bool, CS::ShowPricesExclVatPC},
    {"IsPayslipActivated", FieldKind::Bool, CS::IsPayslipActivated},
    {"UsesMoss", FieldKind::Bool, CS::UsesMoss},
    {"UsesPaymentReferenceNumber", FieldKind::Bool, CS::UsesPaymentReferenceNumber},
    {"DomesticCurrencyRounding", FieldKind::Int, CS::DomesticCurrencyRounding},
    {"UsesReverseConstructionVat", FieldKind::Bool, CS::UsesReverseConstructionVat},
    {"CompanyIdentifier", FieldKind::Text, CS::CompanyIdentifier},
    {"ActivatedModules", FieldKind::Texts, CS::ActivatedModules},
    {"CustomerInvoiceTextDomestic", FieldKind::Text, CS::CustomerInvoiceTextDomestic, "CompanyText"},
    {"CustomerInvoiceTextForeign", FieldKind::Text, CS::CustomerInvoiceTextForeign, "CompanyText"},
    {"OrderTextDomestic", FieldKind::Text, CS::OrderTextDomestic, "CompanyText"},
    {"OrderTextForeign", FieldKind::Text, CS::OrderTextForeign, "CompanyText"},
    {"OverDueTextDomestic", FieldKind::Text, CS::OverDueTextDomestic, "CompanyText"},
    {"OverDueTextForeign", FieldKind::Text, CS::OverDueTextForeign, "CompanyText"},
    {"TavrixActivationStatus", FieldKind::Int, CS::TavrixActivationStatus, "Tavrix"},
    {"TavrixB2CStatus", FieldKind::Int, CS::TavrixB2CStatus, "Tavrix"},
    {"TavrixInboundStatus", FieldKind::Int, CS::TavrixInboundStatus, "Tavrix"},
    {"UsesSupplierInvoiceApproval", FieldKind::Bool, CS::UsesSupplierInvoiceApproval, "ApprovalSettings"},
    {"UsesVatReportApproval", FieldKind::Bool, CS::UsesVatReportApproval, "ApprovalSettings"},
};
static_assert(zukr::InMemberOrder(kCompanySettingsRecord), "CompanySettingsRecord");

class CGetCompanySettingsCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("companysettings"); }
};

class CPutCompanySettingsTxInboundStatusCmd : public JsonCommand {
 public:
  explicit CPutCompanySettingsTxInboundStatusCmd(int status) : status_(status) {}
  utility::string_t GetPath() const override { return U("companysettings/tavrix/inbound"); }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    if (status_ != -1) body[U("TavrixInboundStatus")] = web::json::value::number(status_);
    return body;
  }

 private:
  int status_;
};

}  // namespace

// ---- ZUKRFjCompanySettings -----------------------------------------------

ZUKRFjCompanySettings::ZUKRFjCompanySettings() = default;
ZUKRFjCompanySettings::ZUKRFjCompanySettings(const ZUKRFjCompanySettings& other) = default;
ZUKRFjCompanySettings& ZUKRFjCompanySettings::operator=(const ZUKRFjCompanySettings& other) = default;
ZUKRFjCompanySettings::~ZUKRFjCompanySettings() = default;

const char* ZUKRFjCompanySettings::GetName() { return Access::SettingText(*this, CS::Name); }
const char* ZUKRFjCompanySettings::GetEmail() { return Access::SettingText(*this, CS::Email); }
const char* ZUKRFjCompanySettings::GetPhone() { return Access::SettingText(*this, CS::Phone); }
const char* ZUKRFjCompanySettings::GetMobilePhone() { return Access::SettingText(*this, CS::MobilePhone); }
const char* ZUKRFjCompanySettings::GetAddress1() { return Access::SettingText(*this, CS::Address1); }
const char* ZUKRFjCompanySettings::GetAddress2() { return Access::SettingText(*this, CS::Address2); }
const char* ZUKRFjCompanySettings::GetCountryCode() { return Access::SettingText(*this, CS::CountryCode); }
const char* ZUKRFjCompanySettings::GetPostalCode() { return Access::SettingText(*this, CS::PostalCode); }
const char* ZUKRFjCompanySettings::GetCity() { return Access::SettingText(*this, CS::City); }
const char* ZUKRFjCompanySettings::GetWebsite() { return Access::SettingText(*this, CS::Website); }
const char* ZUKRFjCompanySettings::GetCurrencyCode() { return Access::SettingText(*this, CS::CurrencyCode); }
const char* ZUKRFjCompanySettings::GetTermsOfPaymentId() { return Access::SettingText(*this, CS::TermsOfPaymentId); }
const char* ZUKRFjCompanySettings::GetCorporateIdentityNumber() {
  return Access::SettingText(*this, CS::CorporateIdentityNumber);
}
const char* ZUKRFjCompanySettings::GetVatCode() { return Access::SettingText(*this, CS::VatCode); }
const char* ZUKRFjCompanySettings::GetBankGiro() { return Access::SettingText(*this, CS::BankGiro); }
const char* ZUKRFjCompanySettings::GetPlusGiro() { return Access::SettingText(*this, CS::PlusGiro); }
const char* ZUKRFjCompanySettings::GetBankAccount() { return Access::SettingText(*this, CS::BankAccount); }
const char* ZUKRFjCompanySettings::GetIban() { return Access::SettingText(*this, CS::Iban); }
const char* ZUKRFjCompanySettings::GetAccountingLockedTo() {
  return Access::SettingText(*this, CS::AccountingLockedTo);
}
const char* ZUKRFjCompanySettings::GetGln() { return Access::SettingText(*this, CS::Gln); }

int ZUKRFjCompanySettings::GetProductVariant() { return Access::SettingInt(*this, CS::ProductVariant); }
int ZUKRFjCompanySettings::GetTypeOfBusiness() { return Access::SettingInt(*this, CS::TypeOfBusiness); }
int ZUKRFjCompanySettings::GetVatPeriod() { return Access::SettingInt(*this, CS::VatPeriod); }
int ZUKRFjCompanySettings::GetNextCustomerNumber() { return Access::SettingInt(*this, CS::NextCustomerNumber); }
int ZUKRFjCompanySettings::GetNextSupplierNumber() { return Access::SettingInt(*this, CS::NextSupplierNumber); }
int ZUKRFjCompanySettings::GetNextCustomerInvoiceNumber() {
  return Access::SettingInt(*this, CS::NextCustomerInvoiceNumber);
}
int ZUKRFjCompanySettings::GetNextQuoteNumber() { return Access::SettingInt(*this, CS::NextQuoteNumber); }
int ZUKRFjCompanySettings::GetDomesticCurrencyRounding() {
  return Access::SettingInt(*this, CS::DomesticCurrencyRounding);
}

bool ZUKRFjCompanySettings::GetShowPricesExclVatPC() { return Access::SettingBool(*this, CS::ShowPricesExclVatPC); }
bool ZUKRFjCompanySettings::GetIsPayslipActivated() { return Access::SettingBool(*this, CS::IsPayslipActivated); }
bool ZUKRFjCompanySettings::GetUsesMoss() { return Access::SettingBool(*this, CS::UsesMoss); }
bool ZUKRFjCompanySettings::GetUsesPaymentReferenceNumber() {
  return Access::SettingBool(*this, CS::UsesPaymentReferenceNumber);
}
bool ZUKRFjCompanySettings::GetUsesReverseConstructionVat() {
  return Access::SettingBool(*this, CS::UsesReverseConstructionVat);
}

const char* ZUKRFjCompanySettings::GetCompanyIdentifier() { return Access::SettingText(*this, CS::CompanyIdentifier); }

unsigned int ZUKRFjCompanySettings::GetNumberOfActivatedModules() {
  const std::vector<std::string>* modules = zukr::RecordTexts(settings.get(), CS::ActivatedModules);
  return modules ? static_cast<unsigned int>(modules->size()) : 0u;
}

const char* ZUKRFjCompanySettings::GetActivatedModule_Str(unsigned int i) {
  const std::string* module = zukr::EntryAt(zukr::RecordTexts(settings.get(), CS::ActivatedModules), i);
  return module ? _TmpText(*module) : nullptr;
}

const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextDomestic() {
  return Access::SettingText(*this, CS::CustomerInvoiceTextDomestic);
}
const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextForeign() {
  return Access::SettingText(*this, CS::CustomerInvoiceTextForeign);
}
const char* ZUKRFjCompanySettings::GetOrderTextDomestic() { return Access::SettingText(*this, CS::OrderTextDomestic); }
const char* ZUKRFjCompanySettings::GetOrderTextForeign() { return Access::SettingText(*this, CS::OrderTextForeign); }
const char* ZUKRFjCompanySettings::GetOverDueTextDomestic() {
  return Access::SettingText(*this, CS::OverDueTextDomestic);
}
const char* ZUKRFjCompanySettings::GetOverDueTextForeign() {
  return Access::SettingText(*this, CS::OverDueTextForeign);
}

int ZUKRFjCompanySettings::GetTavrixActivationStatus() { return Access::SettingInt(*this, CS::TavrixActivationStatus); }
int ZUKRFjCompanySettings::GetTavrixB2CStatus() { return Access::SettingInt(*this, CS::TavrixB2CStatus); }
int ZUKRFjCompanySettings::GetTavrixInboundStatus() { return Access::SettingInt(*this, CS::TavrixInboundStatus); }

bool ZUKRFjCompanySettings::GetUsesSupplierInvoiceApproval() {
  return Access::SettingBool(*this, CS::UsesSupplierInvoiceApproval);
}
bool ZUKRFjCompanySettings::GetUsesVatReportApproval() { return Access::SettingBool(*this, CS::UsesVatReportApproval); }

// ---- CGetCompanySettings -------------------------------------------------

CGetCompanySettings::CGetCompanySettings() = default;
CGetCompanySettings::CGetCompanySettings(const CGetCompanySettings& other) = default;
CGetCompanySettings& CGetCompanySettings::operator=(const CGetCompanySettings& other) = default;
CGetCompanySettings::~CGetCompanySettings() = default;

int CGetCompanySettings::_Call() {
  return Access::ExchangeSettings(*this, "CGetCompanySettings", CGetCompanySettingsCmd(), RestMethod::Get);
}

// ---- CPutTavrixInboundStatusSettings -------------------------------------

CPutTavrixInboundStatusSettings::CPutTavrixInboundStatusSettings() = default;
CPutTavrixInboundStatusSettings::CPutTavrixInboundStatusSettings(const CPutTavrixInboundStatusSettings& other) =
    default;
CPutTavrixInboundStatusSettings& CPutTavrixInboundStatusSettings::operator=(
    const CPutTavrixInboundStatusSettings& other) = default;
CPutTavrixInboundStatusSettings::~CPutTavrixInboundStatusSettings() = default;

bool CPutTavrixInboundStatusSettings::SetActivationStatus(int status) {
  activationStatus = status;
  return true;
}

int CPutTavrixInboundStatusSettings::_Call() {
  return Access::ExchangeSettings(*this, "CPutTavrixInboundStatusSettings",
                                  CPutCompanySettingsTxInboundStatusCmd(activationStatus), RestMethod::Put);
}

}  // namespace ZUKR_QuilloApi

namespace zukr::quilloapi {

int Access::ExchangeSettings(ZUKRFjCompanySettings& op, const char* className, const JsonCommand& command,
                             RestMethod method) {
  return Exchange(
      op, className, command, method, [&op] { op.settings.reset(); },
      [&op](const web::json::value& body) {
        op.settings = ZUKROwned<Record>(ReadRecord(body, ZUKR_QuilloApi::kCompanySettingsRecord));
      });
}

const char* Access::SettingText(ZUKRFjCompanySettings& op, int member) {
  return RecordText(op, op.settings.get(), member);
}
int Access::SettingInt(ZUKRFjCompanySettings& op, int member) { return RecordInt(op.settings.get(), member, -1); }
bool Access::SettingBool(ZUKRFjCompanySettings& op, int member) { return RecordBool(op.settings.get(), member); }

}  // namespace zukr::quilloapi
