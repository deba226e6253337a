// Company settings: read them, or set the inbound e-invoice status and read what the
// service answers with. Both keep the answer as one CompanySettingsRecord.
#include <cpprest/json.h>

#include "ZUKR_QuilloApi.h"
#include "framework/json_command.h"
#include "framework/record_table.h"
#include "framework/rest_client.h"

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

const char* ZUKRFjCompanySettings::GetName() { return _RecordText(settings.get(), CS::Name); }
const char* ZUKRFjCompanySettings::GetEmail() { return _RecordText(settings.get(), CS::Email); }
const char* ZUKRFjCompanySettings::GetPhone() { return _RecordText(settings.get(), CS::Phone); }
const char* ZUKRFjCompanySettings::GetMobilePhone() { return _RecordText(settings.get(), CS::MobilePhone); }
const char* ZUKRFjCompanySettings::GetAddress1() { return _RecordText(settings.get(), CS::Address1); }
const char* ZUKRFjCompanySettings::GetAddress2() { return _RecordText(settings.get(), CS::Address2); }
const char* ZUKRFjCompanySettings::GetCountryCode() { return _RecordText(settings.get(), CS::CountryCode); }
const char* ZUKRFjCompanySettings::GetPostalCode() { return _RecordText(settings.get(), CS::PostalCode); }
const char* ZUKRFjCompanySettings::GetCity() { return _RecordText(settings.get(), CS::City); }
const char* ZUKRFjCompanySettings::GetWebsite() { return _RecordText(settings.get(), CS::Website); }
const char* ZUKRFjCompanySettings::GetCurrencyCode() { return _RecordText(settings.get(), CS::CurrencyCode); }
const char* ZUKRFjCompanySettings::GetTermsOfPaymentId() { return _RecordText(settings.get(), CS::TermsOfPaymentId); }
const char* ZUKRFjCompanySettings::GetCorporateIdentityNumber() {
  return _RecordText(settings.get(), CS::CorporateIdentityNumber);
}
const char* ZUKRFjCompanySettings::GetVatCode() { return _RecordText(settings.get(), CS::VatCode); }
const char* ZUKRFjCompanySettings::GetBankGiro() { return _RecordText(settings.get(), CS::BankGiro); }
const char* ZUKRFjCompanySettings::GetPlusGiro() { return _RecordText(settings.get(), CS::PlusGiro); }
const char* ZUKRFjCompanySettings::GetBankAccount() { return _RecordText(settings.get(), CS::BankAccount); }
const char* ZUKRFjCompanySettings::GetIban() { return _RecordText(settings.get(), CS::Iban); }
const char* ZUKRFjCompanySettings::GetAccountingLockedTo() {
  return _RecordText(settings.get(), CS::AccountingLockedTo);
}
const char* ZUKRFjCompanySettings::GetGln() { return _RecordText(settings.get(), CS::Gln); }

// Integers read -1 before any answer: "not known yet" is told from a 0 the service sent.
int ZUKRFjCompanySettings::GetProductVariant() { return zukr::RecordInt(settings.get(), CS::ProductVariant, -1); }
int ZUKRFjCompanySettings::GetTypeOfBusiness() { return zukr::RecordInt(settings.get(), CS::TypeOfBusiness, -1); }
int ZUKRFjCompanySettings::GetVatPeriod() { return zukr::RecordInt(settings.get(), CS::VatPeriod, -1); }
int ZUKRFjCompanySettings::GetNextCustomerNumber() {
  return zukr::RecordInt(settings.get(), CS::NextCustomerNumber, -1);
}
int ZUKRFjCompanySettings::GetNextSupplierNumber() {
  return zukr::RecordInt(settings.get(), CS::NextSupplierNumber, -1);
}
int ZUKRFjCompanySettings::GetNextCustomerInvoiceNumber() {
  return zukr::RecordInt(settings.get(), CS::NextCustomerInvoiceNumber, -1);
}
int ZUKRFjCompanySettings::GetNextQuoteNumber() { return zukr::RecordInt(settings.get(), CS::NextQuoteNumber, -1); }
int ZUKRFjCompanySettings::GetDomesticCurrencyRounding() {
  return zukr::RecordInt(settings.get(), CS::DomesticCurrencyRounding, -1);
}

bool ZUKRFjCompanySettings::GetShowPricesExclVatPC() { return zukr::RecordBool(settings.get(), CS::ShowPricesExclVatPC); }
bool ZUKRFjCompanySettings::GetIsPayslipActivated() { return zukr::RecordBool(settings.get(), CS::IsPayslipActivated); }
bool ZUKRFjCompanySettings::GetUsesMoss() { return zukr::RecordBool(settings.get(), CS::UsesMoss); }
bool ZUKRFjCompanySettings::GetUsesPaymentReferenceNumber() {
  return zukr::RecordBool(settings.get(), CS::UsesPaymentReferenceNumber);
}
bool ZUKRFjCompanySettings::GetUsesReverseConstructionVat() {
  return zukr::RecordBool(settings.get(), CS::UsesReverseConstructionVat);
}

const char* ZUKRFjCompanySettings::GetCompanyIdentifier() { return _RecordText(settings.get(), CS::CompanyIdentifier); }

unsigned int ZUKRFjCompanySettings::GetNumberOfActivatedModules() {
  const std::vector<std::string>* modules = zukr::RecordTexts(settings.get(), CS::ActivatedModules);
  return modules ? static_cast<unsigned int>(modules->size()) : 0u;
}

const char* ZUKRFjCompanySettings::GetActivatedModule_Str(unsigned int i) {
  const std::string* module = zukr::EntryAt(zukr::RecordTexts(settings.get(), CS::ActivatedModules), i);
  return module ? _TmpText(*module) : nullptr;
}

const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextDomestic() {
  return _RecordText(settings.get(), CS::CustomerInvoiceTextDomestic);
}
const char* ZUKRFjCompanySettings::GetCustomerInvoiceTextForeign() {
  return _RecordText(settings.get(), CS::CustomerInvoiceTextForeign);
}
const char* ZUKRFjCompanySettings::GetOrderTextDomestic() { return _RecordText(settings.get(), CS::OrderTextDomestic); }
const char* ZUKRFjCompanySettings::GetOrderTextForeign() { return _RecordText(settings.get(), CS::OrderTextForeign); }
const char* ZUKRFjCompanySettings::GetOverDueTextDomestic() {
  return _RecordText(settings.get(), CS::OverDueTextDomestic);
}
const char* ZUKRFjCompanySettings::GetOverDueTextForeign() {
  return _RecordText(settings.get(), CS::OverDueTextForeign);
}

int ZUKRFjCompanySettings::GetTavrixActivationStatus() {
  return zukr::RecordInt(settings.get(), CS::TavrixActivationStatus, -1);
}
int ZUKRFjCompanySettings::GetTavrixB2CStatus() { return zukr::RecordInt(settings.get(), CS::TavrixB2CStatus, -1); }
int ZUKRFjCompanySettings::GetTavrixInboundStatus() {
  return zukr::RecordInt(settings.get(), CS::TavrixInboundStatus, -1);
}

bool ZUKRFjCompanySettings::GetUsesSupplierInvoiceApproval() {
  return zukr::RecordBool(settings.get(), CS::UsesSupplierInvoiceApproval);
}
bool ZUKRFjCompanySettings::GetUsesVatReportApproval() {
  return zukr::RecordBool(settings.get(), CS::UsesVatReportApproval);
}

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
