// The operations about the company rather than a case: its API token (the user's
// credentials in the body), whether it is registered, and its registration or update.
#include <cpprest/json.h>

#include "ZUKR_Morvex.h"
#include "framework/credentials/password_store.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/json/json_readers.h"
#include "framework/text/empty_text.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/morvex/morvex_base.h"

namespace ZUKR_Morvex {

using namespace zukr::morvex;

// ---- Commands ----------------------------------------------------------------

// The three texts always go out, also when empty; the wide password is wiped with the command.
class CGetApiTokenCmd : public JsonCommand {
 public:
  CGetApiTokenCmd(utility::string_t customerId, utility::string_t username, utility::string_t password)
      : customerId_(std::move(customerId)), username_(std::move(username)), password_(std::move(password)) {}
  ~CGetApiTokenCmd() override { zukr::WipeSecret(password_); }
  CGetApiTokenCmd(const CGetApiTokenCmd&) = delete;
  CGetApiTokenCmd& operator=(const CGetApiTokenCmd&) = delete;

  utility::string_t GetPath() const override { return U("company/GetApiToken"); }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    body[U("CustomerId")] = web::json::value::string(customerId_);
    body[U("Username")] = web::json::value::string(username_);
    body[U("Password")] = web::json::value::string(password_);
    return body;
  }

 private:
  utility::string_t customerId_;
  utility::string_t username_;
  utility::string_t password_;
};

class CIsCompanyRegisteredCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("company/IsCompanyRegistered"); }
};

namespace {

// The company's texts in setter order; each setter, key, place and check is one row.
struct CompanyField {
  enum : int {
    User_Name,
    User_Phone,
    User_Fax,
    User_Mobile,
    User_Email,
    AddresslineMain,
    AddresslineCo,
    BankgiroNumber,
    PlusgiroNumber,
    City,
    CompanyName,
    CountryCode,
    ZipCode,
    OrganisationNumber,
  };
};
enum class Place { User, TopLevel };
constexpr int kOneOfTheGiroNumbers = 990;  // required as a pair: one of them must be set

struct CompanyInput {
  int member;
  const char* key;
  Place place;
  int code;  // 0: optional; 990: one of the giro numbers; else required alone, in table order
};
constexpr CompanyInput kCompanyInputs[] = {
    {CompanyField::User_Name, "Name", Place::User, 992},
    {CompanyField::User_Phone, "Phone", Place::User, 0},
    {CompanyField::User_Fax, "Fax", Place::User, 0},
    {CompanyField::User_Mobile, "Mobile", Place::User, 0},
    {CompanyField::User_Email, "Email", Place::User, 992},
    {CompanyField::AddresslineMain, "AddresslineMain", Place::TopLevel, 0},
    {CompanyField::AddresslineCo, "AddresslineCo", Place::TopLevel, 0},
    {CompanyField::BankgiroNumber, "BankgiroNumber", Place::TopLevel, kOneOfTheGiroNumbers},
    {CompanyField::PlusgiroNumber, "PlusgiroNumber", Place::TopLevel, kOneOfTheGiroNumbers},
    {CompanyField::City, "City", Place::TopLevel, 991},
    {CompanyField::CompanyName, "CompanyName", Place::TopLevel, 991},
    {CompanyField::CountryCode, "CountryCode", Place::TopLevel, 991},
    {CompanyField::ZipCode, "ZipCode", Place::TopLevel, 991},
    {CompanyField::OrganisationNumber, "OrganisationNumber", Place::TopLevel, 991},
};
constexpr std::size_t kCompanyFieldCount = sizeof(kCompanyInputs) / sizeof(kCompanyInputs[0]);

template <std::size_t N>
constexpr bool InSetterOrder(const CompanyInput (&table)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].member != static_cast<int>(i)) return false;
  return true;
}
static_assert(InSetterOrder(kCompanyInputs), "CompanyInput");

using CompanyTexts = ZUKRText[kCompanyFieldCount];

using zukr::IsEmptyText;

// The checks of the registration and the update, before the token base's own.
int CheckCompany(const CompanyTexts& company) {
  for (const CompanyInput& input : kCompanyInputs)
    if (input.code != 0 && input.code != kOneOfTheGiroNumbers && IsEmptyText(company[input.member])) return input.code;
  for (const CompanyInput& input : kCompanyInputs)
    if (input.code == kOneOfTheGiroNumbers && !IsEmptyText(company[input.member])) return 0;
  return kOneOfTheGiroNumbers;
}

}  // namespace

// The company's body; the texts that are set, as wide text, under their keys.
class CCompany : public JsonCommand {
 public:
  explicit CCompany(const CompanyTexts& company) {
    for (const CompanyInput& input : kCompanyInputs)
      if (!IsEmptyText(company[input.member])) texts_[input.member] = zukr::ToWideString(company[input.member]);
  }
  web::json::value GetJsonBody() const override {
    web::json::value body = web::json::value::object();
    web::json::value user = web::json::value::object();
    for (const CompanyInput& input : kCompanyInputs) {
      const utility::string_t& text = texts_[input.member];
      if (text.empty()) continue;
      (input.place == Place::User ? user : body)[utility::conversions::to_string_t(std::string(input.key))] =
          web::json::value::string(text);
    }
    body[U("User")] = user;
    return body;
  }

 private:
  utility::string_t texts_[kCompanyFieldCount];
};

class CRegisterCompanyCmd : public CCompany {
 public:
  using CCompany::CCompany;
  utility::string_t GetPath() const override { return U("company/RegisterCompany"); }
};

class CUpdateCompanyCmd : public CCompany {
 public:
  using CCompany::CCompany;
  utility::string_t GetPath() const override { return U("company/UpdateCompany"); }
};

// ---- CGetApiToken ----------------------------------------------------------------

CGetApiToken::CGetApiToken() = default;
CGetApiToken::CGetApiToken(const CGetApiToken& other) = default;
CGetApiToken& CGetApiToken::operator=(const CGetApiToken& other) = default;
CGetApiToken::~CGetApiToken() = default;

const char* CGetApiToken::GetApiToken() { return _TmpText(apiTokenResult.get()); }

ZUKRString* CGetApiToken::GetTmpStr() { return &tmpStr.emplace(); }
int CGetApiToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

// The token request carries no token, no program data and no Authorization: the base URL
// and a bare client come before the credentials are looked at.
int CGetApiToken::_PreCall() {
  const int code = zukr::MakeTokenlessClient(service, PathPrefix(), U(""), U(""), client);
  if (code != 0) return code;
  errorInfo.reset();
  return ZUKRUsesCredentials::_PreCall();
}

int CGetApiToken::_Call() {
  std::string password = protectedPassword ? zukr::UnprotectPassword(*protectedPassword) : std::string();
  zukr::ScopedWipe wipePassword(password);
  CGetApiTokenCmd command(zukr::ToWideString(customerId), zukr::ToWideString(username), zukr::AnsiToWide(password));
  zukr::WipeSecret(password);
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service, &errorInfo}, "CGetApiToken", zukr::kRunPostJson, command,
      [this] { apiTokenResult.reset(); },
      [this](const web::json::value& body) { apiTokenResult = ZUKRText(zukr::ReadJsonString(body, U("ApiToken"))); });
}

// ---- CIsCompanyRegistered ----------------------------------------------------------

CIsCompanyRegistered::CIsCompanyRegistered() = default;
CIsCompanyRegistered::CIsCompanyRegistered(const CIsCompanyRegistered& other) = default;
CIsCompanyRegistered& CIsCompanyRegistered::operator=(const CIsCompanyRegistered& other) = default;
CIsCompanyRegistered::~CIsCompanyRegistered() = default;

bool CIsCompanyRegistered::GetIsRegistered() { return isRegistered && *isRegistered; }

int CIsCompanyRegistered::_Call() {
  CIsCompanyRegisteredCmd command;
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service, &errorInfo}, "CIsCompanyRegistered", zukr::kRunGetJson,
      command, [this] { isRegistered.reset(); },
      [this](const web::json::value& body) {
        const web::json::value* flag = zukr::FindJsonField(body, U("IsRegistered"));
        isRegistered = ZUKROwned<bool>(flag && flag->is_boolean() && flag->as_bool());
      });
}

// ---- CRegisterCompany and CUpdateCompany -----------------------------------------

#define ZUKR_MX_COMPANY_SETTER(Class, Name) \
  bool Class::Set##Name(const char* text) { return _AssignMember(company[CompanyField::Name], text); }
#define ZUKR_MX_COMPANY_SETTERS(Class)           \
  ZUKR_MX_COMPANY_SETTER(Class, User_Name)       \
  ZUKR_MX_COMPANY_SETTER(Class, User_Phone)      \
  ZUKR_MX_COMPANY_SETTER(Class, User_Fax)        \
  ZUKR_MX_COMPANY_SETTER(Class, User_Mobile)     \
  ZUKR_MX_COMPANY_SETTER(Class, User_Email)      \
  ZUKR_MX_COMPANY_SETTER(Class, AddresslineMain) \
  ZUKR_MX_COMPANY_SETTER(Class, AddresslineCo)   \
  ZUKR_MX_COMPANY_SETTER(Class, BankgiroNumber)  \
  ZUKR_MX_COMPANY_SETTER(Class, PlusgiroNumber)  \
  ZUKR_MX_COMPANY_SETTER(Class, City)            \
  ZUKR_MX_COMPANY_SETTER(Class, CompanyName)     \
  ZUKR_MX_COMPANY_SETTER(Class, CountryCode)     \
  ZUKR_MX_COMPANY_SETTER(Class, ZipCode)         \
  ZUKR_MX_COMPANY_SETTER(Class, OrganisationNumber)

ZUKR_MX_COMPANY_SETTERS(CRegisterCompany)
ZUKR_MX_COMPANY_SETTERS(CUpdateCompany)

#undef ZUKR_MX_COMPANY_SETTERS
#undef ZUKR_MX_COMPANY_SETTER

static_assert(kCompanyFieldCount == 14, "the company texts of the public classes");

CRegisterCompany::CRegisterCompany() = default;
CRegisterCompany::CRegisterCompany(const CRegisterCompany& other) = default;
CRegisterCompany& CRegisterCompany::operator=(const CRegisterCompany& other) = default;
CRegisterCompany::~CRegisterCompany() = default;

int CRegisterCompany::_PreCall() {
  const int code = CheckCompany(company);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CRegisterCompany::_Call() {
  CRegisterCompanyCmd command(company);
  return RunExchange({*this, *client, httpStatus, reasonPhrase, service, &errorInfo}, "CRegisterCompany",
                     zukr::kRunPostJson, command, nullptr, nullptr);
}

CUpdateCompany::CUpdateCompany() = default;
CUpdateCompany::CUpdateCompany(const CUpdateCompany& other) = default;
CUpdateCompany& CUpdateCompany::operator=(const CUpdateCompany& other) = default;
CUpdateCompany::~CUpdateCompany() = default;

int CUpdateCompany::_PreCall() {
  const int code = CheckCompany(company);
  return code != 0 ? code : ZUKRMXRestApiToken::_PreCall();
}

int CUpdateCompany::_Call() {
  CUpdateCompanyCmd command(company);
  return RunExchange({*this, *client, httpStatus, reasonPhrase, service, &errorInfo}, "CUpdateCompany",
                     zukr::kRunPutJson, command, nullptr, nullptr);
}

}  // namespace ZUKR_Morvex
