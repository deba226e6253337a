// The four operations of the e-invoicing service: the ix token, the activation, the
// activation status and the price list.
#include <cpprest/json.h>

#include "ZUKR_Tavrix.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/json/record_table.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/price_list.h"
#include "services/receivables/tavrix/tavrix_base.h"

namespace ZUKR_Tavrix {

using namespace zukr::tavrix;
using zukr::FieldKind;
using zukr::receivables::PriceItem;

namespace {

struct IxTokenResult {
  enum : int { IxToken, ValidTo, ValidMinutes };
};
constexpr zukr::RecordField kIxTokenResultFields[] = {
    {"IxToken", FieldKind::Text, IxTokenResult::IxToken},
    {"ValidTo", FieldKind::Text, IxTokenResult::ValidTo},
    {"ValidMinutes", FieldKind::Int, IxTokenResult::ValidMinutes},
};
static_assert(zukr::InMemberOrder(kIxTokenResultFields), "IxTokenResult");

struct ActivationStatusResult {
  enum : int { CustomerId, IsActivated };
};
constexpr zukr::RecordField kActivationStatusResultFields[] = {
    {"CustomerId", FieldKind::Text, ActivationStatusResult::CustomerId},
    {"IsActivated", FieldKind::Bool, ActivationStatusResult::IsActivated},
};
static_assert(zukr::InMemberOrder(kActivationStatusResultFields), "ActivationStatusResult");

using zukr::IsEmptyText;

}  // namespace

// ---- Commands ----------------------------------------------------------------

class CGetIxtokenCmd : public JsonGetCommand {
 public:
  explicit CGetIxtokenCmd(const ZUKRText& customerId) : query_(CustomerIdQuery(customerId)) {}
  utility::string_t GetPath() const override { return U("employee/ixtoken?") + query_; }

 private:
  utility::string_t query_;
};

class CActivateCmd : public JsonCommand {
 public:
  CActivateCmd(const ZUKRText& customerId, const ZUKRText& registrationId, const ZUKRText& searchId)
      : query_(CustomerIdQuery(customerId)),
        registrationId_(zukr::ToWideString(registrationId)),
        searchId_(zukr::ToWideString(searchId)) {}
  utility::string_t GetPath() const override { return U("customer/activation?") + query_; }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("RegistrationId")] = web::json::value::string(registrationId_);
    if (!searchId_.empty()) body[U("SearchId")] = web::json::value::string(searchId_);
    return body;
  }

 private:
  utility::string_t query_;
  utility::string_t registrationId_;
  utility::string_t searchId_;
};

class CGetActivationstatusCmd : public JsonGetCommand {
 public:
  explicit CGetActivationstatusCmd(const ZUKRText& customerId) : query_(CustomerIdQuery(customerId)) {}
  utility::string_t GetPath() const override { return U("customer/activationstatus?") + query_; }

 private:
  utility::string_t query_;
};

// ---- CGetIxtoken -------------------------------------------------------------

CGetIxtoken::CGetIxtoken() = default;
CGetIxtoken::CGetIxtoken(const CGetIxtoken& other) = default;
CGetIxtoken& CGetIxtoken::operator=(const CGetIxtoken& other) = default;
CGetIxtoken::~CGetIxtoken() = default;

const char* CGetIxtoken::GetIxToken() { return _TmpText(zukr::RecordText(result.get(), IxTokenResult::IxToken)); }
const char* CGetIxtoken::GetValidTo() { return _TmpText(zukr::RecordText(result.get(), IxTokenResult::ValidTo)); }
int CGetIxtoken::GetValidMinutes() { return zukr::RecordInt(result.get(), IxTokenResult::ValidMinutes); }

int CGetIxtoken::_Call() {
  CGetIxtokenCmd command(customerId);
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service}, "CGetIxtoken", zukr::kRunGetJson, command,
      [this] { result.reset(); },
      [this](const web::json::value& body) {
        result = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kIxTokenResultFields));
      });
}

// ---- CActivate ---------------------------------------------------------------

CActivate::CActivate() = default;
CActivate::CActivate(const CActivate& other) = default;
CActivate& CActivate::operator=(const CActivate& other) = default;
CActivate::~CActivate() = default;

bool CActivate::SetRegistrationId(const char* id) { return _AssignMember(registrationId, id); }
bool CActivate::SetSearchId(const char* id) { return _AssignMember(searchId, id); }

int CActivate::_PreCall() { return IsEmptyText(registrationId) ? 994 : ZUKRTXRestApiToken::_PreCall(); }

int CActivate::_Call() {
  CActivateCmd command(customerId, registrationId, searchId);
  return RunExchange({*this, *client, httpStatus, reasonPhrase, service}, "CActivate", zukr::kRunPostJson, command,
                     nullptr, nullptr);
}

// ---- CGetActivationStatus ----------------------------------------------------

CGetActivationStatus::CGetActivationStatus() = default;
CGetActivationStatus::CGetActivationStatus(const CGetActivationStatus& other) = default;
CGetActivationStatus& CGetActivationStatus::operator=(const CGetActivationStatus& other) = default;
CGetActivationStatus::~CGetActivationStatus() = default;

const char* CGetActivationStatus::GetCustomerId() {
  return _TmpText(zukr::RecordText(result.get(), ActivationStatusResult::CustomerId));
}
bool CGetActivationStatus::GetIsActivated() {
  return zukr::RecordBool(result.get(), ActivationStatusResult::IsActivated);
}

int CGetActivationStatus::_Call() {
  CGetActivationstatusCmd command(customerId);
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service}, "CGetActivationStatus", zukr::kRunGetJson, command,
      [this] { result.reset(); },
      [this](const web::json::value& body) {
        result = ZUKROwned<zukr::Record>(zukr::ReadRecord(body, kActivationStatusResultFields));
      });
}

// ---- CGetPriceList -----------------------------------------------------------

CGetPriceList::CGetPriceList() = default;
CGetPriceList::CGetPriceList(const CGetPriceList& other) = default;
CGetPriceList& CGetPriceList::operator=(const CGetPriceList& other) = default;
CGetPriceList::~CGetPriceList() = default;

bool CGetPriceList::SetMarket(const char* text) { return _AssignMember(market, text); }
bool CGetPriceList::SetLanguage(const char* text) { return _AssignMember(language, text); }

unsigned int CGetPriceList::GetNumberOfPrices() { return zukr::receivables::PriceCount(result); }
int CGetPriceList::GetOrder(unsigned int i) {
  return zukr::RecordInt(zukr::receivables::PriceRow(result, i), PriceItem::Order);
}
const char* CGetPriceList::GetId(unsigned int i) {
  return _TmpText(zukr::RecordText(zukr::receivables::PriceRow(result, i), PriceItem::Id));
}
const char* CGetPriceList::GetDesription(unsigned int i) {
  return _TmpText(zukr::RecordText(zukr::receivables::PriceRow(result, i), PriceItem::Description));
}
double CGetPriceList::GetUnitPrice(unsigned int i) {
  return zukr::RecordDouble(zukr::receivables::PriceRow(result, i), PriceItem::UnitPrice);
}

bool CGetPriceList::_UsesAuth() { return false; }

int CGetPriceList::_PreCall() {
  int code = zukr::receivables::CheckPriceListInputs(market, language);
  if (code != 0) return code;
  code = _PreCreateClient();
  if (code != 0) return code;
  return ZUKRTXRestApiToken::_PreCall();
}

int CGetPriceList::_Call() {
  zukr::receivables::PriceListCmd command("price/list", zukr::ToWideString(market), zukr::ToWideString(language));
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service}, "CGetPriceList", zukr::kRunPostJson, command,
      [this] { result.reset(); },
      [this](const web::json::value& body) { result = zukr::receivables::ReadPriceRows(body, false); });
}

}  // namespace ZUKR_Tavrix
