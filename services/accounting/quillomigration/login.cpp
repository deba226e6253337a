// The two operations that log in with the user name and the stored password.
#include <memory>
#include <vector>

#include "ZUKR_QuilloMigration.h"
#include "framework/credentials/login_client.h"
#include "framework/credentials/password_store.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/http/url_encoding.h"
#include "framework/json/json_readers.h"
#include "framework/json/record_table.h"
#include "framework/text/text_conversion.h"
#include "services/accounting/quillomigration/migration_base.h"

namespace zukr {
namespace quillomigration {

class CGetTokenCmd : public JsonGetCommand {
 public:
  explicit CGetTokenCmd(utility::string_t customerId) : customerId_(std::move(customerId)) {}
  // The id is one segment: a "/" in it must not reach another resource.
  utility::string_t GetPath() const override {
    return U("authentications/authenticate/") + EncodePathSegment(customerId_);
  }

 private:
  utility::string_t customerId_;
};

class CGetCustomersCmd : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U("authentications/customers/"); }
};

}  // namespace quillomigration
}  // namespace zukr

namespace ZUKR_QuilloMigration {

using namespace zukr::quillomigration;

// ---- CGetToken -----------------------------------------------------------------

CGetToken::CGetToken() = default;
CGetToken::CGetToken(const CGetToken& other) = default;
CGetToken& CGetToken::operator=(const CGetToken& other) = default;
CGetToken::~CGetToken() = default;

const char* CGetToken::GetToken() { return token ? _TmpText(*token) : nullptr; }

ZUKRString* CGetToken::GetTmpStr() { return tmpStr.get(); }
int CGetToken::GetHttpStatus() { return httpStatus; }
bool CGetToken::UsesToken() { return _UsesToken(); }
int CGetToken::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CGetToken::_PreCall() {
  int result = ZUKRUsesCredentials::_PreCall();
  return result != 0 ? result
                     : zukr::MakeLoginClient(serviceUrl, username, protectedPassword, ZUKR_QL_PATH_PREFIX, client);
}

int CGetToken::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CGetToken::_Call()";
  // The credentials stand for the password: they leave memory with the request.
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetTokenCmd command(zukr::ToWideString(customerId));
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  int result = zukr::RunGetJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return Access::FinishAnswer(
      *this, course, httpStatus, reasonPhrase, " [extract_json]",
      [this](const web::json::value& body) { token = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("token"))); });
}

// ---- CGetCustomers ---------------------------------------------------------------

namespace {

struct CustomerRecord {
  enum : int { Name, Id, Number, CountryId, CustomerStatus, CustomerRegistrationNumber, Firstname, Lastname };
};
constexpr zukr::RecordField kCustomerRecord[] = {
    {"name", zukr::FieldKind::Text, CustomerRecord::Name},
    {"id", zukr::FieldKind::Text, CustomerRecord::Id},
    {"number", zukr::FieldKind::Int, CustomerRecord::Number},
    {"countryId", zukr::FieldKind::Text, CustomerRecord::CountryId},
    {"customerStatus", zukr::FieldKind::Int, CustomerRecord::CustomerStatus},
    {"customerRegistrationNumber", zukr::FieldKind::Text, CustomerRecord::CustomerRegistrationNumber},
    {"firstname", zukr::FieldKind::Text, CustomerRecord::Firstname},
    {"lastname", zukr::FieldKind::Text, CustomerRecord::Lastname},
};
static_assert(zukr::InMemberOrder(kCustomerRecord), "CustomerRecord");

// A body that is no list gives an empty list.
std::vector<MigrationCustomer> ReadCustomers(const web::json::value& body) {
  const std::vector<zukr::Record> records = zukr::ReadRecords(body, kCustomerRecord);
  std::vector<MigrationCustomer> list;
  list.reserve(records.size());
  for (const zukr::Record& record : records) {
    const auto text = [&record](int member) { return *zukr::RecordText(&record, member); };
    list.push_back({text(CustomerRecord::Name), text(CustomerRecord::Id),
                    zukr::RecordInt(&record, CustomerRecord::Number), text(CustomerRecord::CountryId),
                    zukr::RecordInt(&record, CustomerRecord::CustomerStatus),
                    text(CustomerRecord::CustomerRegistrationNumber), text(CustomerRecord::Firstname),
                    text(CustomerRecord::Lastname)});
  }
  return list;
}

}  // namespace

CGetCustomers::CGetCustomers() = default;
CGetCustomers::CGetCustomers(const CGetCustomers& other) = default;
CGetCustomers& CGetCustomers::operator=(const CGetCustomers& other) = default;
CGetCustomers::~CGetCustomers() = default;

ZUKRString* CGetCustomers::GetTmpStr() { return tmpStr.get(); }
int CGetCustomers::GetHttpStatus() { return httpStatus; }
bool CGetCustomers::UsesToken() { return _UsesToken(); }
int CGetCustomers::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

int CGetCustomers::_PreCall() {
  int result = ZUKRUsesUserData::_PreCall();
  return result != 0 ? result
                     : zukr::MakeLoginClient(serviceUrl, username, protectedPassword, ZUKR_QL_PATH_PREFIX, client);
}

int CGetCustomers::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CGetCustomers::_Call()";
  // The credentials stand for the password: they leave memory with the request.
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetCustomersCmd command;
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::AnswerCourse course(kLogName, serviceUrl.baseUrl.get(), path);
  int result = zukr::RunGetJson(course.Context(), course.Response(), *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return Access::FinishAnswer(*this, course, httpStatus, reasonPhrase, " [extract_json]",
                              [this](const web::json::value& body) {
                                customers = ZUKROwned<std::vector<MigrationCustomer>>(ReadCustomers(body));
                              });
}

const MigrationCustomer* CGetCustomers::_Customer(unsigned int index) const {
  if (!customers || index >= customers->size()) return nullptr;
  return &(*customers)[index];
}

unsigned int CGetCustomers::GetNumberOfCustomers() {
  return customers ? static_cast<unsigned int>(customers->size()) : 0u;
}

const char* CGetCustomers::GetName(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->name) : nullptr;
}

const char* CGetCustomers::GetId(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->id) : nullptr;
}

int CGetCustomers::GetNumber(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? customer->number : 0;
}

const char* CGetCustomers::GetCountryId(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->countryId) : nullptr;
}

int CGetCustomers::GetCustomerStatus(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? customer->customerStatus : 0;
}

const char* CGetCustomers::GetCustomerRegistrationNumber(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->customerRegistrationNumber) : nullptr;
}

const char* CGetCustomers::GetFirstName(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->firstname) : nullptr;
}

const char* CGetCustomers::GetLastName(unsigned int index) {
  const MigrationCustomer* customer = _Customer(index);
  return customer ? _TmpText(customer->lastname) : nullptr;
}

}  // namespace ZUKR_QuilloMigration
