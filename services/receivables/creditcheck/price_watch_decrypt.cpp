// The three small operations, each with one mandatory input: the price list of a country,
// a watch on a company, and the decryption of a person number.
#include "framework/text/text_conversion.h"
#include "services/receivables/creditcheck/creditcheck_base.h"

namespace ZUKR_CreditCheck {

// The price list is the same for every customer: no customer id is sent.
class CGetPriceCmd : public CCCBaseCmd {
 public:
  CGetPriceCmd() : CCCBaseCmd("Price", false) {}
  web::json::value GetJsonBody() const override {
    web::json::value body = CCCBaseCmd::GetJsonBody();
    body[U("TwoLetterCountryCode")] = web::json::value::string(twoLetterCountryCode);
    return body;
  }
  utility::string_t twoLetterCountryCode;
};

class CStartWatchCmd : public CCCBaseCmd {
 public:
  CStartWatchCmd() : CCCBaseCmd("StartWatchOnCompany", true) {}
  web::json::value GetJsonBody() const override {
    web::json::value body = CCCBaseCmd::GetJsonBody();
    body[U("CompleteCompanyNumber")] = web::json::value::string(completeCompanyNumber);
    if (!optionalCompanyName.empty()) body[U("OptionalCompanyName")] = web::json::value::string(optionalCompanyName);
    return body;
  }
  utility::string_t completeCompanyNumber;
  utility::string_t optionalCompanyName;
};

class CDecryptPersonNumberCmd : public CCCBaseCmd {
 public:
  CDecryptPersonNumberCmd() : CCCBaseCmd("DecryptPersonNumber", true) {}
  web::json::value GetJsonBody() const override {
    web::json::value body = CCCBaseCmd::GetJsonBody();
    body[U("EncryptedPersonNumber")] = web::json::value::string(encryptedPersonNumber);
    return body;
  }
  utility::string_t encryptedPersonNumber;
};

}  // namespace ZUKR_CreditCheck

namespace zukr {
namespace creditcheck {
namespace {

constexpr RecordField kPriceResult[] = {
    ZUKR_CC_ERROR_RESULT_FIELDS,
    ZUKR_CC_PRICE_LIST_FIELDS,
};
static_assert(InMemberOrder(kPriceResult), "PriceResult");

struct WatchResult {
  enum : int { CompanyNumber = ErrorResult::End, IsWatched, WatchStartDateUtc, WatchEndDateUtc };
};
constexpr RecordField kWatchResult[] = {
    ZUKR_CC_ERROR_RESULT_FIELDS,
    {"CompanyNumber", FieldKind::Text, WatchResult::CompanyNumber},
    {"IsWatched", FieldKind::Bool, WatchResult::IsWatched},
    {"WatchStartDateUtc", FieldKind::Text, WatchResult::WatchStartDateUtc},
    {"WatchEndDateUtc", FieldKind::Text, WatchResult::WatchEndDateUtc},
};
static_assert(InMemberOrder(kWatchResult), "WatchResult");

struct PersonNumberResult {
  enum : int { PersonNumber = ErrorResult::End };
};
constexpr RecordField kPersonNumberResult[] = {
    ZUKR_CC_ERROR_RESULT_FIELDS,
    {"PersonNumber", FieldKind::Text, PersonNumberResult::PersonNumber},
};
static_assert(InMemberOrder(kPersonNumberResult), "PersonNumberResult");

}  // namespace
}  // namespace creditcheck
}  // namespace zukr

namespace ZUKR_CreditCheck {

using namespace zukr::creditcheck;

// ---- CGetPrice -------------------------------------------------------------------

CGetPrice::CGetPrice() : command(CGetPriceCmd()) {}
CGetPrice::CGetPrice(const CGetPrice& other) = default;
CGetPrice& CGetPrice::operator=(const CGetPrice& other) = default;
CGetPrice::~CGetPrice() = default;

void CGetPrice::TwoLetterCountryCode(const wchar_t* code) { command->twoLetterCountryCode = zukr::WcharToWide(code); }

unsigned int CGetPrice::GetNumberOfItems() { return PriceItemCount(result.get()); }
const wchar_t* CGetPrice::GetInternalName(unsigned int i) {
  return Access::Text(*this, PriceItem(result.get(), i), PriceListItem::InternalName);
}
const wchar_t* CGetPrice::GetName(unsigned int i) {
  return Access::Text(*this, PriceItem(result.get(), i), PriceListItem::Name);
}
const wchar_t* CGetPrice::GetCurrency(unsigned int i) {
  return Access::Text(*this, PriceItem(result.get(), i), PriceListItem::Currency);
}
const wchar_t* CGetPrice::GetDescription(unsigned int i) {
  return Access::Text(*this, PriceItem(result.get(), i), PriceListItem::Description);
}
double CGetPrice::GetPrice(unsigned int i) {
  return zukr::RecordDouble(PriceItem(result.get(), i), PriceListItem::Price);
}
int CGetPrice::GetPriceListVersion() { return zukr::RecordInt(result.get(), PriceList::PriceListVersion); }
int CGetPrice::GetServiceInfoVersion() { return zukr::RecordInt(result.get(), PriceList::ServiceInfoVersion); }
const wchar_t* CGetPrice::GetThreeLetterISOLanguageName() {
  return Access::Text(*this, result.get(), PriceList::ThreeLetterISOLanguageName);
}

int CGetPrice::_PreCall() { return Access::PreCallWith(*this, command->twoLetterCountryCode); }
int CGetPrice::_Call() { return Access::Call(*this, "CGetPrice", kPriceResult, result); }
CCCBaseCmd* CGetPrice::_Command() { return command.get(); }
const zukr::Record* CGetPrice::_ErrorResult() { return result.get(); }

// ---- CStartWatch -----------------------------------------------------------------

CStartWatch::CStartWatch() : command(CStartWatchCmd()) {}
CStartWatch::CStartWatch(const CStartWatch& other) = default;
CStartWatch& CStartWatch::operator=(const CStartWatch& other) = default;
CStartWatch::~CStartWatch() = default;

void CStartWatch::CompleteCompanyNumber(const wchar_t* number) {
  command->completeCompanyNumber = zukr::WcharToWide(number);
}
void CStartWatch::OptionalCompanyName(const wchar_t* name) { command->optionalCompanyName = zukr::WcharToWide(name); }

const wchar_t* CStartWatch::GetCompanyNumber() { return Access::Text(*this, result.get(), WatchResult::CompanyNumber); }
bool CStartWatch::GetIsWatched() { return zukr::RecordBool(result.get(), WatchResult::IsWatched); }
const wchar_t* CStartWatch::GetWatchStartDateUtc() {
  return Access::Text(*this, result.get(), WatchResult::WatchStartDateUtc);
}
const wchar_t* CStartWatch::GetWatchEndDateUtc() {
  return Access::Text(*this, result.get(), WatchResult::WatchEndDateUtc);
}

int CStartWatch::_PreCall() { return Access::PreCallWith(*this, command->completeCompanyNumber); }
int CStartWatch::_Call() { return Access::Call(*this, "CStartWatch", kWatchResult, result); }
CCCBaseCmd* CStartWatch::_Command() { return command.get(); }
const zukr::Record* CStartWatch::_ErrorResult() { return result.get(); }

// ---- CDecryptPersonNumber --------------------------------------------------------

CDecryptPersonNumber::CDecryptPersonNumber() : command(CDecryptPersonNumberCmd()) {}
CDecryptPersonNumber::CDecryptPersonNumber(const CDecryptPersonNumber& other) = default;
CDecryptPersonNumber& CDecryptPersonNumber::operator=(const CDecryptPersonNumber& other) = default;
CDecryptPersonNumber::~CDecryptPersonNumber() = default;

void CDecryptPersonNumber::EncryptedPersonNumber(const wchar_t* number) {
  command->encryptedPersonNumber = zukr::WcharToWide(number);
}

const wchar_t* CDecryptPersonNumber::GetPersonNumber() {
  return Access::Text(*this, result.get(), PersonNumberResult::PersonNumber);
}

int CDecryptPersonNumber::_PreCall() { return Access::PreCallWith(*this, command->encryptedPersonNumber); }
// The decrypted number is a secret: the logged answer shows "***" in its place.
int CDecryptPersonNumber::_Call() {
  return Access::Call(*this, "CDecryptPersonNumber", kPersonNumberResult, result, {"PersonNumber"});
}
CCCBaseCmd* CDecryptPersonNumber::_Command() { return command.get(); }
const zukr::Record* CDecryptPersonNumber::_ErrorResult() { return result.get(); }

}  // namespace ZUKR_CreditCheck
