// Company settings: read them, or set the inbound e-invoice status and read what the
// service answers with. Both keep the answer as one CompanySettingsRecord.
#include <cpprest/json.h>

#include "ZUKR_QuilloApi.h"
#include "framework/http/json_command.h"
#include "framework/json/record_table.h"
#include "framework/http/rest_client.h"

namespace ZUKR_QuilloApi {
namespace {

struct CompanySettingsRecord {
  enum : int {
    Name, Email, Phone, MobilePhone, Address1, Address2, CountryCode, PostalCode, City, Website,
    CurrencyCode, TermsOfPaymentId, CorporateIdentityNumber, VatCode, BankGiro, PlusGiro, BankAccount, Iban,
    AccountingLockedTo, Gln,
    ProductVariant, TypeOfBusiness, VatPeriod, NextCustomerNumber, NextSupplierNumber,
    NextCustomerInvoiceNumber, NextQuoteNumber,
    ShowPricesExclVatPC, IsPayslipActivated, UsesMoss, UsesPaymentReferenceNumber,
    DomesticCurrencyRounding, UsesReverseConstructionVat, CompanyIdentifier, ActivatedModules,
    CustomerInvoiceTextDomestic, CustomerInvoiceTextForeign, OrderTextDomestic, OrderTextForeign,
    OverDueTextDomestic, OverDueTextForeign,
    TavrixActivationStatus, TavrixB2CStatus, TavrixInboundStatus,
    UsesSupplierInvoiceApproval, UsesVatReportApproval,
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

int ZUKRFjCompanySettings::_ExchangeSettings(const char* className, const JsonCommand& command,
                                             RestMethod method) {
  return _Exchange(
      className, command, method, [this] { settings.reset(); },
      [this](const web::json::value& body) {
        settings = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kCompanySettingsRecord));
      });
}

const char* ZUKRFjCompanySettings::_SettingText(int member) { return _RecordText(settings.get(), member); }
// Integers read -1 before any answer: "not known yet" is told from a 0 the service sent.
int ZUKRFjCompanySettings::_SettingInt(int member) { return zukr::RecordInt(settings.get(), member, -1); }
bool ZUKRFjCompanySettings::_SettingBool(int member) { return zukr::RecordBool(settings.get(), member); }

const char* ZUKRFjCompanySettings::GetName() { return _SettingText(CS::Name); }
const char* ZUKRFjCompanySettings::GetEmail() { return _SettingText(CS::Email); }
const char* ZUKRFjCompanySettings::GetPhone() { return _SettingText(CS::Phone); }
const char* ZUKRFjCompanySettings::GetMobilePhone() { return _SettingText(CS::MobilePhone); }
const char* ZUKRFjCompanySettings::GetAddress1() { return _SettingText(CS::Address1); }
const char* ZUKRFjCompanySettings::GetAddress2() { return _SettingText(CS::Address2); }
const char* ZUKRFjCompanySettings::GetCountryCode() { return _SettingText(CS::CountryCode); }
const char* ZUKRFjCompanySettings::GetPostalCode() { return _SettingText(CS::PostalCode); }
const char* ZUKRFjCompanySettings::GetCity() { return _SettingText(CS::City); }
const char* ZUKRFjCompanySettings::GetWebsite() { return _SettingText(CS::Website); }
const char* ZUKRFjCompanySettings::GetCurrencyCode() { return _SettingText(CS::CurrencyCode); }
const char* ZUKRFjCompanySettings::GetTermsOfPaymentId() { return _SettingText(CS::TermsOfPaymentId); }
const char* ZUKRFjCompanySettings::GetCorporateIdentityNumber() { return _SettingText(CS::CorporateIdentityNumber); }
const char* ZUKRFjCompanySettings::GetVatCode() { return _SettingText(CS::VatCode); }
const char* ZUKRFjCompanySettings::GetBankGiro() { return _SettingText(CS::BankGiro); }
const char* ZUKRFjCompanySettings::GetPlusGiro() { return _SettingText(CS::PlusGiro); }
const char* ZUKRFjCompanySettings::GetBankAccount() { return _SettingText(CS::BankAccount); }
const char* ZUKRFjCompanySettings::GetIban() { return _SettingText(CS::Iban); }
const char* ZUKRFjCompanySettings::GetAccountingLockedTo() { return _SettingText(CS::AccountingLockedTo); }
const char* ZUKRFjCompanySettings::GetGln() { return _SettingText(CS::Gln); }

int ZUKRFjCompanySettings::GetProductVariant() { return _SettingInt(CS::ProductVariant); }
int ZUKRFjCompanySettings::GetTypeOfBusiness() { return _SettingInt(CS::TypeOfBusiness); }
int ZUKRFjCompanySettings::GetVatPeriod() { return _SettingInt(CS::VatPeriod); }
int ZUKRFjCompanySettings::GetNextCustomerNumber() { return _SettingInt(CS::NextCustomerNumber); }
int ZUKRFjCompanySettings::GetNextSupplierNumber() { return _SettingInt(CS::NextSupplierNumber); }
int ZUKRFjCompanySettings::GetNextCustomerInvoiceNumber() { return _SettingInt(CS::NextCustomerInvoiceNumber); }
int ZUKRFjCompanySettings::GetNextQuoteNumber() { return _SettingInt(CS::NextQuoteNumber); }
int ZUKRFjCompanySettings::GetDomesticCurrencyRounding() { return _SettingInt(CS::DomesticCurrencyRounding); }

bool ZUKRFjCompanySettings::GetShowPricesExclVatPC() { return _SettingBool(CS::ShowPricesExclVatPC); }
bool ZUKRFjCompanySettings::GetIsPayslipActivated() { return _SettingBool(CS::IsPayslipActivated); }
bool ZUKRFjCompanySettings::GetUsesMoss() { return _SettingBool(CS::UsesMoss); }
bool ZUKRFjCompanySettings::GetUsesPaymentReferenceNumber() { return _SettingBool(CS::UsesPaymentReferenceNumber); }
bool ZUKRFjCompanySettings::GetUsesReverseConstructionVat() { return _SettingBool(CS::UsesReverseConstructionVat); }

const char* ZUKRFjCompanySettings::GetCompanyIdentifier() { return _SettingText(CS::CompanyIdentifier); }

unsigned int ZUKRFjCompanySettings::GetNumberOfActivatedModules() {
  const std::vector<std::string>* modules = zukr::RecordTexts(settings.get(), CS::ActivatedModules);
  return modules ? static_cast<unsigned int>(modules->size()) : 0u;
}

const char* ZUKRFjCompanySettings::GetActivatedModule_Str(unsigned int i) {
  const std::string* module = zukr::EntryAt(zukr::RecordTexts(settings.get(), CS::ActivatedModules), i);
  return module ? _TmpText(*module) : nullptr;
}

const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextDomestic() {
  return _SettingText(CS::CustomerInvoiceTextDomestic);
}
const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextForeign() {
  return _SettingText(CS::CustomerInvoiceTextForeign);
}
const char* ZUKRFjCompanySettings::GetOrderTextDomestic() { return _SettingText(CS::OrderTextDomestic); }
const char* ZUKRFjCompanySettings::GetOrderTextForeign() { return _SettingText(CS::OrderTextForeign); }
const char* ZUKRFjCompanySettings::GetOverDueTextDomestic() { return _SettingText(CS::OverDueTextDomestic); }
const char* ZUKRFjCompanySettings::GetOverDueTextForeign() { return _SettingText(CS::OverDueTextForeign); }

int ZUKRFjCompanySettings::GetTavrixActivationStatus() { return _SettingInt(CS::TavrixActivationStatus); }
int ZUKRFjCompanySettings::GetTavrixB2CStatus() { return _SettingInt(CS::TavrixB2CStatus); }
int ZUKRFjCompanySettings::GetTavrixInboundStatus() { return _SettingInt(CS::TavrixInboundStatus); }

bool ZUKRFjCompanySettings::GetUsesSupplierInvoiceApproval() { return _SettingBool(CS::UsesSupplierInvoiceApproval); }
bool ZUKRFjCompanySettings::GetUsesVatReportApproval() { return _SettingBool(CS::UsesVatReportApproval); }

// ---- CGetCompanySettings -------------------------------------------------

CGetCompanySettings::CGetCompanySettings() = default;
CGetCompanySettings::CGetCompanySettings(const CGetCompanySettings& other) = default;
CGetCompanySettings& CGetCompanySettings::operator=(const CGetCompanySettings& other) = default;
CGetCompanySettings::~CGetCompanySettings() = default;

int CGetCompanySettings::_Call() {
  return _ExchangeSettings("CGetCompanySettings", CGetCompanySettingsCmd(), RestMethod::Get);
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
  return _ExchangeSettings("CPutTavrixInboundStatusSettings", CPutCompanySettingsTxInboundStatusCmd(activationStatus),
                           RestMethod::Put);
}

}  // namespace ZUKR_QuilloApi
