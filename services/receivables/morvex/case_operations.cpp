// The operations on one case and the case list: eight requests described by one table
// (runner, path, query, body, checks), from which their commands and checks are made.
#include <cpprest/json.h>

#include <cmath>

#include "ZUKR_Morvex.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/text/text_conversion.h"
#include "framework/text/text_helpers.h"
#include "services/receivables/morvex/case_record.h"
#include "services/receivables/morvex/morvex_base.h"

namespace ZUKR_Morvex {

using namespace zukr::morvex;

namespace {

// The inputs a request can name; each operation lends its own members.
enum class Input { None, CaseId, OrganisationNumber, NewDueDate, PaymentDate, PaidAmount, ChangedSinceUtc };

struct CaseInputs {
  const ZUKRText* caseId = nullptr;
  const ZUKRText* organisationNumber = nullptr;
  const ZUKRText* newDueDate = nullptr;
  const ZUKRText* paymentDate = nullptr;
  double paidAmount = 0.0;
  const ZUKRText* changedSinceUtc = nullptr;

  const ZUKRText* Text(Input input) const {
    switch (input) {
      case Input::CaseId:
        return caseId;
      case Input::OrganisationNumber:
        return organisationNumber;
      case Input::NewDueDate:
        return newDueDate;
      case Input::PaymentDate:
        return paymentDate;
      case Input::ChangedSinceUtc:
        return changedSinceUtc;
      default:
        return nullptr;
    }
  }
  bool IsMissing(Input input) const {
    // A payment must be a positive amount; one that is no finite number is none.
    if (input == Input::PaidAmount) return !(std::isfinite(paidAmount) && paidAmount > 0.0);
    const ZUKRText* text = Text(input);
    return !text || !*text || (*text)->empty();
  }
  // The value as wide text: a text as set, the amount with two decimals.
  utility::string_t Value(Input input) const {
    if (input == Input::PaidAmount) return zukr::FormatAmount(paidAmount);
    const ZUKRText* text = Text(input);
    return text ? zukr::ToWideString(*text) : utility::string_t();
  }
};

struct QueryPart {
  const char* name;  // in the service's letter case
  Input input;
};
struct BodyPart {
  const char* key;
  Input input;
  bool always;  // else only when not empty
};
struct Check {
  Input input;
  int code;
};

enum CaseOperation : int {
  GetCase,
  CancelCase,
  SendToSubsequentMonitoring,
  SendToEnforcementAuthority,
  SendToDebtCollection,
  UpdateDueDate,
  RegisterPayment,
  GetCases,
};

struct CaseRequest {
  CaseOperation operation;
  const char* className;
  zukr::LabelledRunner runner;
  const char* path;
  QueryPart query[3];
  BodyPart body[2];
  Check checks[3];  // in order; then the token base's own
};

constexpr CaseRequest kCaseRequests[] = {
    {GetCase, "CGetCase", zukr::kRunGetJson, "case/GetCase", {{"caseId", Input::CaseId}}, {}, {{Input::CaseId, 992}}},
    {CancelCase,
     "CCancelCase",
     zukr::kRunPutJsonNoBody,
     "case/CancelCase",
     {{"caseId", Input::CaseId}},
     {},
     {{Input::CaseId, 992}}},
    {SendToSubsequentMonitoring,
     "CSendToSubsequentMonitoring",
     zukr::kRunPutJsonNoBody,
     "case/SendToSubsequentMonitoring",
     {{"caseId", Input::CaseId}},
     {},
     {{Input::CaseId, 992}}},
    {SendToEnforcementAuthority,
     "CSendToEnforcementAuthority",
     zukr::kRunPostJson,
     "case/SendToEnforcementAuthority",
     {},
     {{"CaseId", Input::CaseId, true}, {"OrganisationNumber", Input::OrganisationNumber, false}},
     {{Input::CaseId, 992}}},
    {SendToDebtCollection,
     "CSendToDebtCollection",
     zukr::kRunPostJson,
     "case/SendToDebtCollection",
     {},
     {{"CaseId", Input::CaseId, true}, {"OrganisationNumber", Input::OrganisationNumber, true}},
     {{Input::OrganisationNumber, 991}, {Input::CaseId, 992}}},
    {UpdateDueDate,
     "CUpdateDueDate",
     zukr::kRunPutJsonNoBody,
     "case/UpdateDueDate",
     {{"caseId", Input::CaseId}, {"newDueDate", Input::NewDueDate}},
     {},
     {{Input::NewDueDate, 991}, {Input::CaseId, 992}}},
    {RegisterPayment,
     "CRegisterPayment",
     zukr::kRunPutJsonNoBody,
     "case/RegisterPayment",
     {{"caseId", Input::CaseId}, {"PaymentDate", Input::PaymentDate}, {"PaidAmount", Input::PaidAmount}},
     {},
     {{Input::PaymentDate, 991}, {Input::PaidAmount, 990}, {Input::CaseId, 992}}},
    {GetCases,
     "CGetCases",
     zukr::kRunGetJson,
     "case/GetCases",
     {{"changedSinceUtc", Input::ChangedSinceUtc}},
     {},
     {{Input::ChangedSinceUtc, 992}}},
};

template <std::size_t N>
constexpr bool InOperationOrder(const CaseRequest (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].operation != static_cast<int>(i)) return false;
  return true;
}
static_assert(InOperationOrder(kCaseRequests), "CaseRequest");

int CheckInputs(CaseOperation operation, const CaseInputs& inputs) {
  for (const Check& check : kCaseRequests[operation].checks)
    if (check.input != Input::None && inputs.IsMissing(check.input)) return check.code;
  return 0;
}

}  // namespace

// The request of a table row: its path with the query values percent-encoded (a value
// can add no parameter), and its body when the row has one.
class CCaseCmd : public JsonCommand {
 public:
  CCaseCmd(CaseOperation operation, const CaseInputs& inputs) : request_(kCaseRequests[operation]) {
    path_ = utility::conversions::to_string_t(std::string(request_.path));
    char separator = '?';
    for (const QueryPart& part : request_.query) {
      if (!part.name) continue;
      path_ += separator;
      path_ += utility::conversions::to_string_t(std::string(part.name)) + U("=") +
               zukr::EncodeQueryValue(inputs.Value(part.input));
      separator = '&';
    }
    body_ = web::json::value::object();
    for (const BodyPart& part : request_.body) {
      if (!part.key) continue;
      utility::string_t value = inputs.Value(part.input);
      if (part.always || !value.empty())
        body_[utility::conversions::to_string_t(std::string(part.key))] = web::json::value::string(value);
    }
  }
  utility::string_t GetPath() const override { return path_; }
  web::json::value GetJsonBody() const override { return HasJsonBody() ? body_ : web::json::value::null(); }
  bool HasJsonBody() const override { return request_.body[0].key != nullptr; }

  const CaseRequest& Request() const { return request_; }

 private:
  const CaseRequest& request_;
  utility::string_t path_;
  web::json::value body_;
};

namespace {

// The course of a case operation: the answer is the case as it now stands.
int CallCase(const Exchange& parts, ZUKROwned<zukr::Record>& caseInfo, CaseOperation operation,
             const CaseInputs& inputs) {
  CCaseCmd command(operation, inputs);
  return RunExchange(
      parts, command.Request().className, command.Request().runner, command, [&caseInfo] { caseInfo.reset(); },
      [&caseInfo](const web::json::value& body) { caseInfo = ZUKROwned<zukr::Record>(ParseCase(body)); });
}

}  // namespace

// ---- ZUKRCaseBase ------------------------------------------------------------

ZUKRCaseBase::ZUKRCaseBase() = default;
ZUKRCaseBase::ZUKRCaseBase(const ZUKRCaseBase& other) = default;
ZUKRCaseBase& ZUKRCaseBase::operator=(const ZUKRCaseBase& other) = default;
ZUKRCaseBase::~ZUKRCaseBase() = default;

bool ZUKRCaseBase::SetCaseId(const char* id) { return _AssignMember(CaseId, id); }

int ZUKRCaseBase::_PreCall() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  const int code = CheckInputs(GetCase, inputs);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

#define ZUKR_MX_CASE_OPERATION_LIFE(Class)               \
  Class::Class() = default;                              \
  Class::Class(const Class& other) = default;            \
  Class& Class::operator=(const Class& other) = default; \
  Class::~Class() = default;

ZUKR_MX_CASE_OPERATION_LIFE(CGetCase)
ZUKR_MX_CASE_OPERATION_LIFE(CCancelCase)
ZUKR_MX_CASE_OPERATION_LIFE(CSendToSubsequentMonitoring)
ZUKR_MX_CASE_OPERATION_LIFE(CSendToEnforcementAuthority)
ZUKR_MX_CASE_OPERATION_LIFE(CSendToDebtCollection)
ZUKR_MX_CASE_OPERATION_LIFE(CUpdateDueDate)
ZUKR_MX_CASE_OPERATION_LIFE(CRegisterPayment)
#undef ZUKR_MX_CASE_OPERATION_LIFE

#define ZUKR_MX_EXCHANGE \
  { *this, *client, httpStatus, reasonPhrase, service, &errorInfo }

int CGetCase::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, GetCase, inputs);
}

int CCancelCase::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, CancelCase, inputs);
}

int CSendToSubsequentMonitoring::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, SendToSubsequentMonitoring, inputs);
}

bool CSendToEnforcementAuthority::SetOrganisationNumber(const char* number) {
  return _AssignMember(OrganisationNumber, number);
}

int CSendToEnforcementAuthority::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.organisationNumber = &OrganisationNumber;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, SendToEnforcementAuthority, inputs);
}

bool CSendToDebtCollection::SetOrganisationNumber(const char* number) {
  return _AssignMember(OrganisationNumber, number);
}

int CSendToDebtCollection::_PreCall() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.organisationNumber = &OrganisationNumber;
  const int code = CheckInputs(SendToDebtCollection, inputs);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CSendToDebtCollection::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.organisationNumber = &OrganisationNumber;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, SendToDebtCollection, inputs);
}

bool CUpdateDueDate::SetNewDueDate(const char* date) { return _AssignMember(NewDueDate, date); }

int CUpdateDueDate::_PreCall() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.newDueDate = &NewDueDate;
  const int code = CheckInputs(UpdateDueDate, inputs);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CUpdateDueDate::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.newDueDate = &NewDueDate;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, UpdateDueDate, inputs);
}

bool CRegisterPayment::SetPaymentDate(const char* date) { return _AssignMember(PaymentDate, date); }
bool CRegisterPayment::SetPaidAmount(double amount) {
  PaidAmount = amount;
  return true;
}

int CRegisterPayment::_PreCall() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.paymentDate = &PaymentDate;
  inputs.paidAmount = PaidAmount;
  const int code = CheckInputs(RegisterPayment, inputs);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CRegisterPayment::_Call() {
  CaseInputs inputs;
  inputs.caseId = &CaseId;
  inputs.paymentDate = &PaymentDate;
  inputs.paidAmount = PaidAmount;
  return CallCase(ZUKR_MX_EXCHANGE, caseInfo, RegisterPayment, inputs);
}

// ---- CGetCases -----------------------------------------------------------------

CGetCases::CGetCases() = default;
CGetCases::CGetCases(const CGetCases& other) = default;
CGetCases& CGetCases::operator=(const CGetCases& other) = default;
CGetCases::~CGetCases() = default;

bool CGetCases::SetChangedSinceUtc(const char* time) { return _AssignMember(ChangedSinceUtc, time); }

int CGetCases::_PreCall() {
  CaseInputs inputs;
  inputs.changedSinceUtc = &ChangedSinceUtc;
  const int code = CheckInputs(GetCases, inputs);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CGetCases::_Call() {
  CaseInputs inputs;
  inputs.changedSinceUtc = &ChangedSinceUtc;
  CCaseCmd command(GetCases, inputs);
  return RunExchange(
      ZUKR_MX_EXCHANGE, "CGetCases", zukr::kRunGetJson, command, [this] { caseList.reset(); },
      [this](const web::json::value& body) { caseList = ZUKROwned<std::vector<zukr::Record>>(ParseCases(body)); });
}

#undef ZUKR_MX_EXCHANGE

}  // namespace ZUKR_Morvex
