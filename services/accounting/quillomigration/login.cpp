// The two operations that log in with the user name and the stored password.
#include <memory>
#include <vector>

#include "ZUKR_QuilloMigration.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/json/json_readers.h"
#include "framework/credentials/login_client.h"
#include "framework/credentials/password_store.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/text/text_conversion.h"
#include "framework/http/url_encoding.h"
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
  return result != 0 ? result : zukr::MakeLoginClient(serviceUrl, username, protectedPassword, ZUKR_QL_PATH_PREFIX, client);
}

int CGetToken::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CGetToken::_Call()";
  // The credentials stand for the password: they leave memory with the request.
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetTokenCmd command(zukr::ToWideString(customerId));
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::HttpResponse response;
  int result = zukr::RunGetJson(kLogName, response, *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return AnswerCourse::Finish(*this, response, httpStatus, reasonPhrase, kLogName, path, " [extract_json]",
                              [this](const web::json::value& body) {
                                token = ZUKROwned<std::string>(zukr::ReadJsonString(body, U("token")));
                              });
}

// ---- CGetCustomers ---------------------------------------------------------------

namespace {

MigrationCustomer ReadCustomer(const web::json::value& element) {
  MigrationCustomer customer;
  customer.name = zukr::ReadJsonString(element, U("name"));
  customer.id = zukr::ReadJsonString(element, U("id"));
  customer.number = zukr::ReadJsonInt(element, U("number"), 0);
  customer.countryId = zukr::ReadJsonString(element, U("countryId"));
  customer.customerStatus = zukr::ReadJsonInt(element, U("customerStatus"), 0);
  customer.customerRegistrationNumber = zukr::ReadJsonString(element, U("customerRegistrationNumber"));
  customer.firstname = zukr::ReadJsonString(element, U("firstname"));
  customer.lastname = zukr::ReadJsonString(element, U("lastname"));
  return customer;
}

// Room for every element first; a body that is no list gives an empty list.
std::vector<MigrationCustomer> ReadCustomers(const web::json::value& body) {
  std::vector<MigrationCustomer> list;
  if (body.is_array()) {
    list.reserve(body.size());
    for (const web::json::value& element : body.as_array()) list.push_back(ReadCustomer(element));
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
  return result != 0 ? result : zukr::MakeLoginClient(serviceUrl, username, protectedPassword, ZUKR_QL_PATH_PREFIX, client);
}

int CGetCustomers::_Call() {
  static const char* const kLogName = "ZUKR_QuilloMigration::CGetCustomers::_Call()";
  // The credentials stand for the password: they leave memory with the request.
  zukr::ScopedWipe wipeCredentials(client->authorization);
  CGetCustomersCmd command;
  const utility::string_t path = ZUKR_QL_PATH_PREFIX + command.GetPath();
  zukr::HttpResponse response;
  int result = zukr::RunGetJson(kLogName, response, *client, command, path, serviceUrl.baseUrl.get());
  if (result != 0) return result;
  return AnswerCourse::Finish(*this, response, httpStatus, reasonPhrase, kLogName, path, " [extract_json]",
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
