// A paged list's Call() on a fuzzed HTTP answer: status line, headers and body come as
// raw bytes from a loopback socket, and the list, its copies and its error record must
// read whatever the engine made of them.
//
// Input: a selector byte (even: the units register, odd: a list of every field kind),
// then the answer's bytes exactly as they go over the wire.
#include <sys/types.h>
#include <unistd.h>

#include <cpprest/json.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ZUKRComm.h"
#include "framework/json/record_table.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "fuzz/fuzz_support.h"
#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"
#include "support/loopback_server.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

using namespace zukr;
using zukr::quilloapi::Access;

namespace {

constexpr const char* kCredentials = "ZnV6ei1jcmVkZW50aWFscw==";

// A row of every kind the engine reads, with a list of records and a list of texts.
struct Line {
  enum : int { Text, Quantity, Done, Count };
};
constexpr RecordField kLineFields[] = {
    {"Text", FieldKind::Text, Line::Text},
    {"Quantity", FieldKind::Double, Line::Quantity},
    {"Done", FieldKind::Bool, Line::Done},
    {"Count", FieldKind::Int, Line::Count},
};
static_assert(InMemberOrder(kLineFields), "Line");
constexpr RecordTable kLine = kLineFields;

struct Row {
  enum : int { Id, Number, Amount, Flag, Lines, Tags, City };
};
constexpr RecordField kRow[] = {
    {"Id", FieldKind::Text, Row::Id},
    {"Number", FieldKind::Int, Row::Number},
    {"Amount", FieldKind::Double, Row::Amount},
    {"Flag", FieldKind::Bool, Row::Flag},
    {"Lines", FieldKind::Records, Row::Lines, nullptr, &kLine},
    {"Tags", FieldKind::Texts, Row::Tags},
    {"City", FieldKind::Text, Row::City, "Address"},
};
static_assert(InMemberOrder(kRow), "Row");

class CGetFuzzRows : public ZUKR_QuilloApi::ZUKRPaginated {
 public:
  // Every getter of row i, up to one entry past the end of its lists.
  void ReadRow(unsigned int i) {
    const char* id = Access::Text(*this, i, Row::Id);
    ZUKR_FUZZ_CHECK((id != nullptr) == (i < GetNumberOfItems()));
    (void)Access::Int(*this, i, Row::Number);
    (void)Access::Double(*this, i, Row::Amount);
    (void)Access::Bool(*this, i, Row::Flag);
    ZUKR_FUZZ_CHECK((Access::Text(*this, i, Row::City) != nullptr) == (i < GetNumberOfItems()));
    const unsigned int lines = Access::Count(*this, i, Row::Lines);
    for (unsigned int j = 0; j <= lines; ++j) {
      ZUKR_FUZZ_CHECK((Access::Text(*this, i, Row::Lines, j, Line::Text) != nullptr) == (j < lines));
      (void)Access::Double(*this, i, Row::Lines, j, Line::Quantity);
      (void)Access::Bool(*this, i, Row::Lines, j, Line::Done);
      (void)Access::Int(*this, i, Row::Lines, j, Line::Count);
    }
    const unsigned int tags = Access::Count(*this, i, Row::Tags);
    for (unsigned int j = 0; j <= tags; ++j)
      ZUKR_FUZZ_CHECK((Access::ListText(*this, i, Row::Tags, j) != nullptr) == (j < tags));
  }

 protected:
  int _Call() override {
    ZUKR_QuilloApi::CGetPaginatedCmd command(U("fuzzrows"));
    return Access::CallPaged(*this, "CGetFuzzRows", command, kRow);
  }
};

void ReadRows(ZUKR_QuilloApi::CGetUnits& units) {
  const unsigned int count = units.GetNumberOfItems();
  for (unsigned int i = 0; i <= count; ++i) {
    ZUKR_FUZZ_CHECK((units.GetName(i) != nullptr) == (i < count));
    ZUKR_FUZZ_CHECK((units.GetAbbreviation(i) != nullptr) == (i < count));
    (void)units.GetCode(i);
    (void)units.GetId(i);
  }
}

void ReadRows(CGetFuzzRows& rows) {
  for (unsigned int i = 0; i <= rows.GetNumberOfItems(); ++i) rows.ReadRow(i);
}

template <class List>
void ReadAll(List& list) {
  (void)list.GetMeta_CurrentPage();
  (void)list.GetMeta_PageSize();
  (void)list.GetMeta_TotalNumberOfPages();
  (void)list.GetMeta_TotalNumberOfResults();
  (void)list.GetMeta_ServerTimeUtc();
  (void)list.GetErrorCode();
  (void)list.GetDeveloperErrorMessage();
  (void)list.GetErrorId();
  (void)list.HttpStatus();
  (void)list.ReasonPhrase();
  ReadRows(list);
}

template <class List>
void CallOnce() {
  List list;
  list.SetAuthorizationType("Bearer");
  list.SetAuthorization(kCredentials);
  const int result = list.Call();
  if (result == 0) ZUKR_FUZZ_CHECK(list.HttpStatus() >= 200 && list.HttpStatus() <= 299);
  ReadAll(list);
  // Copies point into pages of their own: reading them after the source is gone.
  auto source = std::make_unique<List>(list);
  List copy(*source);
  List assigned;
  assigned = *source;
  source.reset();
  ReadAll(copy);
  ReadAll(assigned);
}

// The process settings of the run: INI, log and user folders of their own, no proxy,
// the accounting API and the service directory on loopback servers.
struct Services {
  test::ServiceEnv settings;
  test::LoopbackServer api;
  test::LoopbackServer directory;
  std::string logFile = JoinPath(settings.LogFolder(), kLogFileName);
  std::string directoryAnswer;

  Services() {
    const std::string ini = GetIniFilePath();
    ZUKR_FUZZ_CHECK(platform::ProfileWriteString("QuilloApi", "BaseUrl", api.Url().c_str(), ini.c_str()));
    ZUKR_FUZZ_CHECK(platform::ProfileWriteString("ServiceDirectory", "BaseUrl", directory.Url().c_str(), ini.c_str()));
    ZUKR_FUZZ_CHECK(platform::ProfileWriteString("ServiceDirectory", "CountryCode", "SE", ini.c_str()));
    // A stuck exchange ends well inside the run's time-out for one input.
    ZUKR_FUZZ_CHECK(platform::ProfileWriteString("Setting", "Timeout", "3", ini.c_str()));
    ZUKRMiscFunc::DisableCommunication(false);
    // A failed call may ask the directory again; it names the same server.
    web::json::value entry = web::json::value::object();
    entry[U("Id")] = web::json::value::string(U("BaseUrl.quillo.Api"));
    entry[U("Uri")] = web::json::value::string(api.Url());
    directoryAnswer = entry.serialize();
  }

  // For one input: the API answers every request with these bytes.
  void Script(const std::string& answer) {
    api.Reset();
    directory.Reset();
    api.SetHandler([answer](const test::RecordedRequest&) { return test::Response::NotHttp(answer); });
    directory.SetHandler([this](const test::RecordedRequest&) { return test::Response::Json(200, directoryAnswer); });
  }

  // The list asked for its own path, with nothing but the paging it was given (none).
  void CheckRequests(const char* target) const {
    ZUKR_FUZZ_CHECK(api.RequestCount() >= 1);
    for (const test::RecordedRequest& request : api.Requests()) ZUKR_FUZZ_CHECK(request.target == target);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: the REST SDK's threads may still hold sockets when the process ends.
  static Services& services = *new Services;
  if (size < 1) return 0;
  const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
  services.Script(answer);
  if (data[0] % 2 == 0) {
    CallOnce<ZUKR_QuilloApi::CGetUnits>();
    services.CheckRequests("/v2/units");
  } else {
    CallOnce<CGetFuzzRows>();
    services.CheckRequests("/v2/fuzzrows");
  }
  // Whatever the answer held, the credentials never reach the log (unless the answer
  // itself brought them).
  if (answer.find(kCredentials) == std::string::npos) {
    ZUKR_FUZZ_CHECK(test::ReadFileBytes(services.logFile).find(kCredentials) == std::string::npos);
  }
  // Each call logs its answer; the log would otherwise grow with every input.
  (void)::truncate(services.logFile.c_str(), 0);
  return 0;
}
