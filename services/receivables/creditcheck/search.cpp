// Company and person search ("Search", "SearchAddress"): the search keys, and the answer of
// hits, hit counts and the price list.
#include "framework/json/entry_count.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/creditcheck/creditcheck_base.h"

namespace ZUKR_CreditCheck {

// The keys of both searches. The two booleans always go out; a text key only while it is
// not empty.
class CSearchBaseCmd : public CCCBaseCmd {
 public:
  using CCCBaseCmd::CCCBaseCmd;

  web::json::value GetJsonBody() const override {
    web::json::value body = CCCBaseCmd::GetJsonBody();
    body[U("CompanySearch")] = web::json::value::boolean(companySearch);
    body[U("PersonSearch")] = web::json::value::boolean(personSearch);
    const std::pair<const char*, const utility::string_t*> texts[] = {
        {"CompanyNumber", &companyNumber},
        {"PersonNumber", &personNumber},
        {"CompanyName", &companyName},
        {"PersonFirstName", &personFirstName},
        {"PersonLastName", &personLastName},
        {"Address", &address},
        {"PostCode", &postCode},
        {"PostOffice", &postOffice},
    };
    for (const auto& text : texts)
      if (!text.second->empty()) body[text.first] = web::json::value::string(*text.second);
    return body;
  }

  bool companySearch = false;
  bool personSearch = false;
  utility::string_t companyNumber;
  utility::string_t personNumber;
  utility::string_t companyName;
  utility::string_t personFirstName;
  utility::string_t personLastName;
  utility::string_t address;
  utility::string_t postCode;
  utility::string_t postOffice;
};

class CSearchCmd : public CSearchBaseCmd {
 public:
  CSearchCmd() : CSearchBaseCmd("Search", true) {}
};

class CSearchAddressCmd : public CSearchBaseCmd {
 public:
  CSearchAddressCmd() : CSearchBaseCmd("SearchAddress", true) {}
};

}  // namespace ZUKR_CreditCheck

namespace zukr {
namespace creditcheck {
namespace {

struct SearchResult {
  enum : int { NumberOfHitsCompany = PriceList::End, NumberOfHitsPerson, Companies, Persons };
};
struct CompanyHit {
  enum : int {
    Name,
    CompanyNumber,
    CompleteCompanyNumber,
    Address,
    PostCode,
    PostOffice,
    Phone,
    CompanyType,
    CompanyTypeText,
    CompanyHasActiveWatch,
  };
};
struct PersonHit {
  enum : int { FirstName, LastName, PersonNumber, CompletePersonNumber, Address, PostCode, PostOffice };
};

constexpr RecordField kCompanyHitFields[] = {
    {"Name", FieldKind::Text, CompanyHit::Name},
    {"CompanyNumber", FieldKind::Text, CompanyHit::CompanyNumber},
    {"CompleteCompanyNumber", FieldKind::Text, CompanyHit::CompleteCompanyNumber},
    {"Address", FieldKind::Text, CompanyHit::Address},
    {"PostCode", FieldKind::Text, CompanyHit::PostCode},
    {"PostOffice", FieldKind::Text, CompanyHit::PostOffice},
    {"Phone", FieldKind::Text, CompanyHit::Phone},
    {"CompanyType", FieldKind::Text, CompanyHit::CompanyType},
    {"CompanyTypeText", FieldKind::Text, CompanyHit::CompanyTypeText},
    {"CompanyHasActiveWatch", FieldKind::Bool, CompanyHit::CompanyHasActiveWatch},
};
static_assert(InMemberOrder(kCompanyHitFields), "CompanyHit");
constexpr RecordTable kCompanyHit = kCompanyHitFields;

constexpr RecordField kPersonHitFields[] = {
    {"FirstName", FieldKind::Text, PersonHit::FirstName},
    {"LastName", FieldKind::Text, PersonHit::LastName},
    {"PersonNumber", FieldKind::Text, PersonHit::PersonNumber},
    {"CompletePersonNumber", FieldKind::Text, PersonHit::CompletePersonNumber},
    {"Address", FieldKind::Text, PersonHit::Address},
    {"PostCode", FieldKind::Text, PersonHit::PostCode},
    {"PostOffice", FieldKind::Text, PersonHit::PostOffice},
};
static_assert(InMemberOrder(kPersonHitFields), "PersonHit");
constexpr RecordTable kPersonHit = kPersonHitFields;

constexpr RecordField kSearchResult[] = {
    ZUKR_CC_ERROR_RESULT_FIELDS,
    ZUKR_CC_PRICE_LIST_FIELDS,
    {"NumberOfHitsCompany", FieldKind::Int, SearchResult::NumberOfHitsCompany},
    {"NumberOfHitsPerson", FieldKind::Int, SearchResult::NumberOfHitsPerson},
    {"Companies", FieldKind::Records, SearchResult::Companies, nullptr, &kCompanyHit},
    {"Persons", FieldKind::Records, SearchResult::Persons, nullptr, &kPersonHit},
};
static_assert(InMemberOrder(kSearchResult), "SearchResult");

const Record* Company(const Record* result, unsigned int i) {
  return EntryAt(RecordList(result, SearchResult::Companies), i);
}
const Record* Person(const Record* result, unsigned int i) {
  return EntryAt(RecordList(result, SearchResult::Persons), i);
}

}  // namespace

// The price list's getters, shared by the search answer and the price answer.
const Record* PriceItem(const Record* result, unsigned int i) {
  return EntryAt(RecordList(result, PriceList::Items), i);
}
unsigned int PriceItemCount(const Record* result) { return EntryCount(RecordList(result, PriceList::Items)); }

}  // namespace creditcheck
}  // namespace zukr

namespace ZUKR_CreditCheck {

using namespace zukr::creditcheck;

// ---- ZUKRSearchResult ------------------------------------------------------------

ZUKRSearchResult::ZUKRSearchResult() = default;
ZUKRSearchResult::ZUKRSearchResult(const ZUKRSearchResult& other) = default;
ZUKRSearchResult& ZUKRSearchResult::operator=(const ZUKRSearchResult& other) = default;
ZUKRSearchResult::~ZUKRSearchResult() = default;

const zukr::Record* ZUKRSearchResult::_ErrorResult() { return SearchResult(); }

int ZUKRSearchResult::GetPriceListVersion() { return zukr::RecordInt(SearchResult(), PriceList::PriceListVersion); }
int ZUKRSearchResult::GetServiceInfoVersion() { return zukr::RecordInt(SearchResult(), PriceList::ServiceInfoVersion); }
const wchar_t* ZUKRSearchResult::GetThreeLetterISOLanguageName() {
  return Access::Text(*this, SearchResult(), PriceList::ThreeLetterISOLanguageName);
}
int ZUKRSearchResult::GetNumberOfHitsCompany() {
  return zukr::RecordInt(SearchResult(), zukr::creditcheck::SearchResult::NumberOfHitsCompany);
}
int ZUKRSearchResult::GetNumberOfHitsPerson() {
  return zukr::RecordInt(SearchResult(), zukr::creditcheck::SearchResult::NumberOfHitsPerson);
}

unsigned int ZUKRSearchResult::GetNumberOfPriceListItems() { return PriceItemCount(SearchResult()); }
const wchar_t* ZUKRSearchResult::GetPriceListItem_InternalName(unsigned int i) {
  return Access::Text(*this, PriceItem(SearchResult(), i), PriceListItem::InternalName);
}
const wchar_t* ZUKRSearchResult::GetPriceListItem_Name(unsigned int i) {
  return Access::Text(*this, PriceItem(SearchResult(), i), PriceListItem::Name);
}
const wchar_t* ZUKRSearchResult::GetPriceListItem_Currency(unsigned int i) {
  return Access::Text(*this, PriceItem(SearchResult(), i), PriceListItem::Currency);
}
const wchar_t* ZUKRSearchResult::GetPriceListItem_Description(unsigned int i) {
  return Access::Text(*this, PriceItem(SearchResult(), i), PriceListItem::Description);
}
double ZUKRSearchResult::GetPriceListItem_Price(unsigned int i) {
  return zukr::RecordDouble(PriceItem(SearchResult(), i), PriceListItem::Price);
}

unsigned int ZUKRSearchResult::GetNumberOfCompanies() {
  return zukr::EntryCount(zukr::RecordList(SearchResult(), zukr::creditcheck::SearchResult::Companies));
}
const wchar_t* ZUKRSearchResult::GetCompany_Name(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::Name);
}
const wchar_t* ZUKRSearchResult::GetCompany_CompanyNumber(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::CompanyNumber);
}
const wchar_t* ZUKRSearchResult::GetCompany_CompleteCompanyNumber(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::CompleteCompanyNumber);
}
const wchar_t* ZUKRSearchResult::GetCompany_Address(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::Address);
}
const wchar_t* ZUKRSearchResult::GetCompany_PostCode(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::PostCode);
}
const wchar_t* ZUKRSearchResult::GetCompany_PostOffice(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::PostOffice);
}
const wchar_t* ZUKRSearchResult::GetCompany_Phone(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::Phone);
}
const wchar_t* ZUKRSearchResult::GetCompany_CompanyType(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::CompanyType);
}
const wchar_t* ZUKRSearchResult::GetCompany_CompanyTypeText(unsigned int i) {
  return Access::Text(*this, Company(SearchResult(), i), CompanyHit::CompanyTypeText);
}
bool ZUKRSearchResult::GetCompany_CompanyHasActiveWatch(unsigned int i) {
  return zukr::RecordBool(Company(SearchResult(), i), CompanyHit::CompanyHasActiveWatch);
}

unsigned int ZUKRSearchResult::GetNumberOfPersons() {
  return zukr::EntryCount(zukr::RecordList(SearchResult(), zukr::creditcheck::SearchResult::Persons));
}
const wchar_t* ZUKRSearchResult::GetPerson_FirstName(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::FirstName);
}
const wchar_t* ZUKRSearchResult::GetPerson_LastName(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::LastName);
}
const wchar_t* ZUKRSearchResult::GetPerson_PersonNumber(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::PersonNumber);
}
const wchar_t* ZUKRSearchResult::GetPerson_CompletePersonNumber(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::CompletePersonNumber);
}
const wchar_t* ZUKRSearchResult::GetPerson_Address(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::Address);
}
const wchar_t* ZUKRSearchResult::GetPerson_PostCode(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::PostCode);
}
const wchar_t* ZUKRSearchResult::GetPerson_PostOffice(unsigned int i) {
  return Access::Text(*this, Person(SearchResult(), i), PersonHit::PostOffice);
}

// ---- ZUKRSearchBase --------------------------------------------------------------

ZUKRSearchBase::ZUKRSearchBase() = default;
ZUKRSearchBase::ZUKRSearchBase(const ZUKRSearchBase& other) = default;
ZUKRSearchBase& ZUKRSearchBase::operator=(const ZUKRSearchBase& other) = default;
ZUKRSearchBase::~ZUKRSearchBase() = default;

const zukr::Record* ZUKRSearchBase::SearchResult() { return result.get(); }

// The keys stay wide text: a letter outside the ANSI code page reaches the service unchanged.
void ZUKRSearchBase::CompanySearch(bool value) { _SearchCmd()->companySearch = value; }
void ZUKRSearchBase::PersonSearch(bool value) { _SearchCmd()->personSearch = value; }
void ZUKRSearchBase::CompanyNumber(const wchar_t* value) { _SearchCmd()->companyNumber = zukr::WcharToWide(value); }
void ZUKRSearchBase::PersonNumber(const wchar_t* value) { _SearchCmd()->personNumber = zukr::WcharToWide(value); }
void ZUKRSearchBase::CompanyName(const wchar_t* value) { _SearchCmd()->companyName = zukr::WcharToWide(value); }
void ZUKRSearchBase::PersonFirstName(const wchar_t* value) { _SearchCmd()->personFirstName = zukr::WcharToWide(value); }
void ZUKRSearchBase::PersonLastName(const wchar_t* value) { _SearchCmd()->personLastName = zukr::WcharToWide(value); }
void ZUKRSearchBase::Address(const wchar_t* value) { _SearchCmd()->address = zukr::WcharToWide(value); }
void ZUKRSearchBase::PostCode(const wchar_t* value) { _SearchCmd()->postCode = zukr::WcharToWide(value); }
void ZUKRSearchBase::PostOffice(const wchar_t* value) { _SearchCmd()->postOffice = zukr::WcharToWide(value); }

// ---- CSearch, CSearchAddress -----------------------------------------------------

CSearch::CSearch() : command(CSearchCmd()) {}
CSearch::CSearch(const CSearch& other) = default;
CSearch& CSearch::operator=(const CSearch& other) = default;
CSearch::~CSearch() = default;

int CSearch::_Call() { return Access::Call(*this, "CSearch", kSearchResult, result); }
CCCBaseCmd* CSearch::_Command() { return command.get(); }
CSearchBaseCmd* CSearch::_SearchCmd() { return command.get(); }

CSearchAddress::CSearchAddress() : command(CSearchAddressCmd()) {}
CSearchAddress::CSearchAddress(const CSearchAddress& other) = default;
CSearchAddress& CSearchAddress::operator=(const CSearchAddress& other) = default;
CSearchAddress::~CSearchAddress() = default;

int CSearchAddress::_Call() { return Access::Call(*this, "CSearchAddress", kSearchResult, result); }
CCCBaseCmd* CSearchAddress::_Command() { return command.get(); }
CSearchBaseCmd* CSearchAddress::_SearchCmd() { return command.get(); }

}  // namespace ZUKR_CreditCheck
