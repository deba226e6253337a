// The company as a sender: activation, approval of the agreements and later changes of its
// details (each one table of texts giving both the checks and the body), and the three lists
// read without inputs: prices, agreements and the agreements with their approval.
#include <cstddef>
#include <vector>

#include "ZUKR_Kivra.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/entry_count.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/kivra/kivra_base.h"

namespace ZUKR_Kivra {

using zukr::kivra::Access;
namespace {

// One text of a tenant command: its JSON key and the code an empty value gives. The checks
// run in table order, so the table is also the order of the checks.
struct TenantField {
  const char* key;
  int member;
  int missingCode;
};

template <std::size_t N>
constexpr bool FieldsInMemberOrder(const TenantField (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].member != static_cast<int>(i)) return false;
  return true;
}

struct ActivateText {
  enum : int { DisplayName, LegalName, VatNr, OrgNr, FirstName, LastName, Phone, EmailContactPerson, GeneralEmail };
};
constexpr TenantField kActivateFields[] = {
    {"DisplayName", ActivateText::DisplayName, 994},
    {"LegalName", ActivateText::LegalName, 994},
    {"VatNr", ActivateText::VatNr, 993},
    {"OrgNr", ActivateText::OrgNr, 992},
    {"FirstName", ActivateText::FirstName, 992},
    {"LastName", ActivateText::LastName, 992},
    {"Phone", ActivateText::Phone, 992},
    {"EmailContactPerson", ActivateText::EmailContactPerson, 992},
    {"GeneralEmail", ActivateText::GeneralEmail, 992},
};
static_assert(FieldsInMemberOrder(kActivateFields), "CActivateCmd");

struct AproveText {
  enum : int { DisplayName, LegalName, OrgNr, FirstName, LastName, Phone, EmailContactPerson, GeneralEmail };
};
constexpr TenantField kAproveFields[] = {
    {"DisplayName", AproveText::DisplayName, 994},
    {"LegalName", AproveText::LegalName, 994},
    {"OrgNr", AproveText::OrgNr, 992},
    {"FirstName", AproveText::FirstName, 992},
    {"LastName", AproveText::LastName, 992},
    {"Phone", AproveText::Phone, 992},
    {"EmailContactPerson", AproveText::EmailContactPerson, 992},
    {"GeneralEmail", AproveText::GeneralEmail, 992},
};
static_assert(FieldsInMemberOrder(kAproveFields), "CAproveAgreementsCmd");

struct UpdateText {
  enum : int { DisplayName, OrgNr, FirstName, LastName, Phone, EmailContactPerson, GeneralEmail };
};
constexpr TenantField kUpdateFields[] = {
    {"DisplayName", UpdateText::DisplayName, 994},
    {"OrgNr", UpdateText::OrgNr, 992},
    {"FirstName", UpdateText::FirstName, 992},
    {"LastName", UpdateText::LastName, 992},
    {"Phone", UpdateText::Phone, 992},
    {"EmailContactPerson", UpdateText::EmailContactPerson, 992},
    {"GeneralEmail", UpdateText::GeneralEmail, 992},
};
static_assert(FieldsInMemberOrder(kUpdateFields), "CUpdateTenantCmd");

// The request of a tenant operation: its texts by its table, and the two agreement flags
// where the operation has them (a false flag sends no key).
class TenantCmd : public JsonCommand {
 public:
  template <std::size_t N>
  TenantCmd(const TenantField (&fields)[N], const char* path, bool hasFlags)
      : fields_(fields), texts_(N), path_(path), hasFlags_(hasFlags) {}

  void SetText(int member, const wchar_t* value) {
    texts_[static_cast<std::size_t>(member)] = zukr::WcharToWide(value);
  }

  // The first empty text's code, in table order; 0 when every text is there.
  int Check() const {
    for (std::size_t i = 0; i < texts_.size(); ++i)
      if (texts_[i].empty()) return fields_[i].missingCode;
    return 0;
  }

  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    for (std::size_t i = 0; i < texts_.size(); ++i) body[fields_[i].key] = web::json::value::string(texts_[i]);
    if (hasFlags_ && pubAgreement) body[U("PubAgreement")] = web::json::value::boolean(true);
    if (hasFlags_ && termsAndConditions) body[U("TermsAndConditions")] = web::json::value::boolean(true);
    return body;
  }
  utility::string_t GetPath() const override { return path_; }

  bool pubAgreement = false;
  bool termsAndConditions = false;

 private:
  const TenantField* fields_;
  std::vector<utility::string_t> texts_;
  const char* path_;
  bool hasFlags_;
};

// The requests of the three lists: a path, no body.
class ListCmd : public JsonGetCommand {
 public:
  explicit ListCmd(const char* path) : path_(path) {}
  utility::string_t GetPath() const override { return path_; }

 private:
  const char* path_;
};

// The answers: one list under its key (absent, null, or not an array: no rows).
struct KivraPriceItem {
  enum : int { Id, UnitPrice };
};
constexpr zukr::RecordField kKivraPriceItem[] = {
    {"id", zukr::FieldKind::Text, KivraPriceItem::Id},
    {"unitPrice", zukr::FieldKind::Double, KivraPriceItem::UnitPrice},
};
static_assert(zukr::InMemberOrder(kKivraPriceItem), "KivraPriceItem");
constexpr zukr::RecordTable kPriceItemTable(kKivraPriceItem);

struct KivraAgreement {
  enum : int { Id, Url };
};
constexpr zukr::RecordField kKivraAgreement[] = {
    {"id", zukr::FieldKind::Text, KivraAgreement::Id},
    {"url", zukr::FieldKind::Text, KivraAgreement::Url},
};
static_assert(zukr::InMemberOrder(kKivraAgreement), "KivraAgreement");
constexpr zukr::RecordTable kAgreementTable(kKivraAgreement);

struct KivraAgreementToApprove {
  enum : int { Id, Url, Approved };
};
constexpr zukr::RecordField kKivraAgreementToApprove[] = {
    {"id", zukr::FieldKind::Text, KivraAgreementToApprove::Id},
    {"url", zukr::FieldKind::Text, KivraAgreementToApprove::Url},
    {"signed", zukr::FieldKind::Bool, KivraAgreementToApprove::Approved},
};
static_assert(zukr::InMemberOrder(kKivraAgreementToApprove), "KivraAgreementToApprove");
constexpr zukr::RecordTable kAgreementToApproveTable(kKivraAgreementToApprove);

constexpr int kRows = 0;  // the one member of a list answer
constexpr zukr::RecordField kPriceListAnswer[] = {
    {"priceList", zukr::FieldKind::Records, kRows, nullptr, &kPriceItemTable}};
constexpr zukr::RecordField kAgreementsAnswer[] = {
    {"agreements", zukr::FieldKind::Records, kRows, nullptr, &kAgreementTable}};
constexpr zukr::RecordField kAgreementsToApproveAnswer[] = {
    {"agreements", zukr::FieldKind::Records, kRows, nullptr, &kAgreementToApproveTable}};
constexpr zukr::RecordTable kPriceListTable(kPriceListAnswer);
constexpr zukr::RecordTable kAgreementsTable(kAgreementsAnswer);
constexpr zukr::RecordTable kAgreementsToApproveTable(kAgreementsToApproveAnswer);

const zukr::Record* RowOf(const ZUKROwned<zukr::Record>& result, unsigned int index) {
  return zukr::EntryAt(zukr::RecordList(result.get(), kRows), index);
}
unsigned int CountOf(const ZUKROwned<zukr::Record>& result) {
  return zukr::EntryCount(zukr::RecordList(result.get(), kRows));
}

}  // namespace

class CActivateCmd : public TenantCmd {
 public:
  CActivateCmd() : TenantCmd(kActivateFields, "Activate", true) {}
};
class CAproveAgreementsCmd : public TenantCmd {
 public:
  CAproveAgreementsCmd() : TenantCmd(kAproveFields, "AproveAgreements", true) {}
};
class CUpdateTenantCmd : public TenantCmd {
 public:
  CUpdateTenantCmd() : TenantCmd(kUpdateFields, "UpdateTenant", false) {}
};
class CGetPriceListCmd : public ListCmd {
 public:
  CGetPriceListCmd() : ListCmd("PriceList") {}
};
class CGetAgreementsCmd : public ListCmd {
 public:
  CGetAgreementsCmd() : ListCmd("GetAgreements") {}
};
class CGetAgreementsToAproveCmd : public ListCmd {
 public:
  CGetAgreementsToAproveCmd() : ListCmd("GetAgreementsToAprove") {}
};

// ---- CActivate -------------------------------------------------------------

CActivate::CActivate() : command(CActivateCmd()) {}
CActivate::CActivate(const CActivate& other) = default;
CActivate& CActivate::operator=(const CActivate& other) = default;
CActivate::~CActivate() = default;

void CActivate::DisplayName(const wchar_t* value) { command->SetText(ActivateText::DisplayName, value); }
void CActivate::LegalName(const wchar_t* value) { command->SetText(ActivateText::LegalName, value); }
void CActivate::VatNr(const wchar_t* value) { command->SetText(ActivateText::VatNr, value); }
void CActivate::OrgNr(const wchar_t* value) { command->SetText(ActivateText::OrgNr, value); }
void CActivate::FirstName(const wchar_t* value) { command->SetText(ActivateText::FirstName, value); }
void CActivate::LastName(const wchar_t* value) { command->SetText(ActivateText::LastName, value); }
void CActivate::Phone(const wchar_t* value) { command->SetText(ActivateText::Phone, value); }
void CActivate::EmailContactPerson(const wchar_t* value) { command->SetText(ActivateText::EmailContactPerson, value); }
void CActivate::GeneralEmail(const wchar_t* value) { command->SetText(ActivateText::GeneralEmail, value); }
void CActivate::PubAgreement(bool value) { command->pubAgreement = value; }
void CActivate::TermsAndConditions(bool value) { command->termsAndConditions = value; }

int CActivate::_PreCall() {
  const int code = command->Check();
  return code != 0 ? code : ZUKRKivraBase::_PreCall();
}
int CActivate::_Call() { return Access::Exchange(*this, "CActivate", *command, RestMethod::Post); }

// ---- CAproveAgreements -----------------------------------------------------

CAproveAgreements::CAproveAgreements() : command(CAproveAgreementsCmd()) {}
CAproveAgreements::CAproveAgreements(const CAproveAgreements& other) = default;
CAproveAgreements& CAproveAgreements::operator=(const CAproveAgreements& other) = default;
CAproveAgreements::~CAproveAgreements() = default;

void CAproveAgreements::DisplayName(const wchar_t* value) { command->SetText(AproveText::DisplayName, value); }
void CAproveAgreements::LegalName(const wchar_t* value) { command->SetText(AproveText::LegalName, value); }
void CAproveAgreements::OrgNr(const wchar_t* value) { command->SetText(AproveText::OrgNr, value); }
void CAproveAgreements::FirstName(const wchar_t* value) { command->SetText(AproveText::FirstName, value); }
void CAproveAgreements::LastName(const wchar_t* value) { command->SetText(AproveText::LastName, value); }
void CAproveAgreements::Phone(const wchar_t* value) { command->SetText(AproveText::Phone, value); }
void CAproveAgreements::EmailContactPerson(const wchar_t* value) {
  command->SetText(AproveText::EmailContactPerson, value);
}
void CAproveAgreements::GeneralEmail(const wchar_t* value) { command->SetText(AproveText::GeneralEmail, value); }
void CAproveAgreements::PubAgreement(bool value) { command->pubAgreement = value; }
void CAproveAgreements::TermsAndConditions(bool value) { command->termsAndConditions = value; }

int CAproveAgreements::_PreCall() {
  const int code = command->Check();
  return code != 0 ? code : ZUKRKivraBase::_PreCall();
}
int CAproveAgreements::_Call() { return Access::Exchange(*this, "CAproveAgreements", *command, RestMethod::Post); }

// ---- CUpdateTenant ---------------------------------------------------------

CUpdateTenant::CUpdateTenant() : command(CUpdateTenantCmd()) {}
CUpdateTenant::CUpdateTenant(const CUpdateTenant& other) = default;
CUpdateTenant& CUpdateTenant::operator=(const CUpdateTenant& other) = default;
CUpdateTenant::~CUpdateTenant() = default;

void CUpdateTenant::DisplayName(const wchar_t* value) { command->SetText(UpdateText::DisplayName, value); }
void CUpdateTenant::OrgNr(const wchar_t* value) { command->SetText(UpdateText::OrgNr, value); }
void CUpdateTenant::FirstName(const wchar_t* value) { command->SetText(UpdateText::FirstName, value); }
void CUpdateTenant::LastName(const wchar_t* value) { command->SetText(UpdateText::LastName, value); }
void CUpdateTenant::Phone(const wchar_t* value) { command->SetText(UpdateText::Phone, value); }
void CUpdateTenant::EmailContactPerson(const wchar_t* value) {
  command->SetText(UpdateText::EmailContactPerson, value);
}
void CUpdateTenant::GeneralEmail(const wchar_t* value) { command->SetText(UpdateText::GeneralEmail, value); }

int CUpdateTenant::_PreCall() {
  const int code = command->Check();
  return code != 0 ? code : ZUKRKivraBase::_PreCall();
}
int CUpdateTenant::_Call() { return Access::Exchange(*this, "CUpdateTenant", *command, RestMethod::Patch); }

// ---- CGetPriceList ---------------------------------------------------------

CGetPriceList::CGetPriceList() { usesAuthorization = false; }
CGetPriceList::CGetPriceList(const CGetPriceList& other) = default;
CGetPriceList& CGetPriceList::operator=(const CGetPriceList& other) = default;
CGetPriceList::~CGetPriceList() = default;

unsigned int CGetPriceList::GetNumberOfItems() { return CountOf(result); }
const wchar_t* CGetPriceList::GetId(unsigned int index) {
  return Access::RecordWide(*this, RowOf(result, index), KivraPriceItem::Id);
}
double CGetPriceList::GetUnitPrice(unsigned int index) {
  return zukr::RecordDouble(RowOf(result, index), KivraPriceItem::UnitPrice);
}

int CGetPriceList::_Call() {
  const CGetPriceListCmd command;
  return Access::Exchange(*this, "CGetPriceList", command, RestMethod::Get, &result, &kPriceListTable);
}

// ---- CGetAgreements --------------------------------------------------------

CGetAgreements::CGetAgreements() { usesAuthorization = false; }
CGetAgreements::CGetAgreements(const CGetAgreements& other) = default;
CGetAgreements& CGetAgreements::operator=(const CGetAgreements& other) = default;
CGetAgreements::~CGetAgreements() = default;

unsigned int CGetAgreements::GetNumberOfItems() { return CountOf(result); }
const wchar_t* CGetAgreements::GetId(unsigned int index) {
  return Access::RecordWide(*this, RowOf(result, index), KivraAgreement::Id);
}
const wchar_t* CGetAgreements::GetUrl(unsigned int index) {
  return Access::RecordWide(*this, RowOf(result, index), KivraAgreement::Url);
}

int CGetAgreements::_Call() {
  const CGetAgreementsCmd command;
  return Access::Exchange(*this, "CGetAgreements", command, RestMethod::Get, &result, &kAgreementsTable);
}

// ---- CGetAgreementsToApprove -----------------------------------------------

CGetAgreementsToApprove::CGetAgreementsToApprove() = default;
CGetAgreementsToApprove::CGetAgreementsToApprove(const CGetAgreementsToApprove& other) = default;
CGetAgreementsToApprove& CGetAgreementsToApprove::operator=(const CGetAgreementsToApprove& other) = default;
CGetAgreementsToApprove::~CGetAgreementsToApprove() = default;

unsigned int CGetAgreementsToApprove::GetNumberOfItems() { return CountOf(result); }
const wchar_t* CGetAgreementsToApprove::GetId(unsigned int index) {
  return Access::RecordWide(*this, RowOf(result, index), KivraAgreementToApprove::Id);
}
const wchar_t* CGetAgreementsToApprove::GetUrl(unsigned int index) {
  return Access::RecordWide(*this, RowOf(result, index), KivraAgreementToApprove::Url);
}
bool CGetAgreementsToApprove::GetApproved(unsigned int index) {
  return zukr::RecordBool(RowOf(result, index), KivraAgreementToApprove::Approved);
}

int CGetAgreementsToApprove::_Call() {
  const CGetAgreementsToAproveCmd command;
  return Access::Exchange(*this, "CGetAgreementsToApprove", command, RestMethod::Get, &result,
                          &kAgreementsToApproveTable);
}

}  // namespace ZUKR_Kivra
