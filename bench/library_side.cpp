#include "library_side.h"

#include <cstring>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "bench_env.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "framework/text/text_conversion.h"

#if __has_include("ZUKR_QuilloApi.h")
#include "ZUKR_QuilloApi.h"
#define ZUKR_BENCH_SERVICE_CLASSES 1
#else
#include "framework/json/json_readers.h"
#include "framework/settings/log.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#endif

namespace zukr::bench {
namespace {

std::size_t SumText(const char* text) { return text ? std::strlen(text) : 0; }

}  // namespace

#ifdef ZUKR_BENCH_SERVICE_CLASSES

const char* LibraryFlavour() { return "ZUKR_QuilloApi::CGetCompanySettings and ZUKR_QuilloApi::CGetUnits"; }

struct LibrarySmallRead::Impl {
  ZUKR_QuilloApi::CGetCompanySettings op;
};

struct LibraryPage::Impl {
  ZUKR_QuilloApi::CGetUnits op;
};

LibrarySmallRead::LibrarySmallRead() : impl_(new Impl) {
  impl_->op.SetAuthorizationType(kAuthorizationType);
  impl_->op.SetAuthorization(kAuthorization);
}

int LibrarySmallRead::Call() { return impl_->op.Call(); }

LibraryPage::LibraryPage(std::size_t rows) : impl_(new Impl) {
  impl_->op.SetAuthorizationType(kAuthorizationType);
  impl_->op.SetAuthorization(kAuthorization);
  impl_->op.SetPage(1);
  impl_->op.SetPageSize(static_cast<int>(rows));
}

int LibraryPage::Call() { return impl_->op.Call(); }

std::size_t LibraryPage::ReadAllRows() {
  auto& op = impl_->op;
  std::size_t sum = static_cast<std::size_t>(op.GetMeta_CurrentPage() + op.GetMeta_PageSize() +
                                             op.GetMeta_TotalNumberOfPages() + op.GetMeta_TotalNumberOfResults());
  sum += SumText(op.GetMeta_ServerTimeUtc());
  const unsigned int n = op.GetNumberOfItems();
  for (unsigned int i = 0; i < n; ++i)
    sum += SumText(op.GetName(i)) + SumText(op.GetCode(i)) + SumText(op.GetId(i)) + SumText(op.GetAbbreviation(i));
  return sum;
}

#else

const char* LibraryFlavour() {
  return "stand-in operations on the framework's call path (the service classes are not built yet)";
}

namespace {

// What every read of the accounting service does around its request: the
// checks and the client of its _PreCall, the runner, the status, the log line
// and the JSON body of its call sequence.
class StandInApiBase : public ZUKRestBase {
 public:
  StandInApiBase() {
    _AssignMember(authorizationType, kAuthorizationType);
    _AssignMember(authorization, kAuthorization);
  }

 protected:
  int _PreCall() override {
    int result = ZUKRestBase::_PreCall();
    if (result != 0) return result;
    if (!authorizationType || authorizationType->empty()) return 994;
    if (!authorization || authorization->empty()) return 988;
    // The base URL as the INI file holds it: one read of the file per call.
    char buffer[2048];
    platform::ProfileGetString("QuilloApi", "BaseUrl", "", buffer, sizeof buffer, GetIniFilePath().c_str());
    baseUrl = buffer;
    if (baseUrl.empty()) return 986;
    _SetClient(new ZUKRestClient(AnsiToWide(baseUrl), U("v2/"), U(""), AnsiToWide(*authorizationType),
                                 AnsiToWide(*authorization)));
    return 0;
  }

  int Exchange(const char* className, const JsonCommand& command, web::json::value& body) {
    const std::string context = std::string("ZUKR_QuilloApi::") + className + "::_Call()";
    const utility::string_t path = command.GetPath();
    HttpResponse answer;
    int code = RunCall(context.c_str(), answer, *client, command, RestMethod::Get, "Call(Get)", path, &baseUrl);
    if (code != 0) return code;
    httpStatus = answer.StatusCode();
    _AssignFromWide(reasonPhrase, answer.ReasonPhrase());
    LogHttpResult(httpStatus, reasonPhrase->c_str(), baseUrl.c_str(), path, context.c_str());
    if (httpStatus < 200 || httpStatus > 299) return httpStatus;
    try {
      body = answer.ExtractJson();
    } catch (const std::exception& error) {
      LogExceptionAndValue(web::json::value::null(), error.what(), "exception", baseUrl.c_str(), path,
                           (context + " [extract_json]").c_str());
      return 898;
    }
    return 0;
  }

  ZUKRString baseUrl;
  ZUKRText authorizationType;
  ZUKRText authorization;
};

class PathCommand : public JsonGetCommand {
 public:
  explicit PathCommand(utility::string_t path) : path_(std::move(path)) {}
  utility::string_t GetPath() const override { return path_; }

 private:
  utility::string_t path_;
};

bool ReadBool(const web::json::value& object, const utility::string_t& key) {
  const web::json::value* field = FindJsonField(object, key);
  return field && field->is_boolean() && field->as_bool();
}

struct SettingsRecord {
  std::vector<utility::string_t> texts, modules, companyTexts;
  std::vector<int> ints, tavrix;
  std::vector<bool> bools, approval;
};

class StandInCompanySettings : public StandInApiBase {
 protected:
  int _Call() override {
    web::json::value body;
    int code = Exchange("CGetCompanySettings", PathCommand(U("companysettings")), body);
    if (code != 0) return code;
    settings_.reset();
    auto record = std::make_unique<SettingsRecord>();
    for (const auto& key : kSettingsTexts) record->texts.push_back(ReadJsonString(body, key));
    for (const auto& key : kSettingsInts) record->ints.push_back(ReadJsonInt(body, key, 0));
    for (const auto& key : kSettingsBools) record->bools.push_back(ReadBool(body, key));
    const web::json::value modules = ReadJsonValue(body, U("ActivatedModules"));
    if (modules.is_array()) {
      record->modules.reserve(modules.size());
      for (const auto& module : modules.as_array())
        record->modules.push_back(module.is_string() ? module.as_string() : utility::string_t());
    }
    const web::json::value texts = ReadJsonValue(body, U("CompanyText"));
    for (const auto& key : kCompanyTextFields) record->companyTexts.push_back(ReadJsonString(texts, key));
    const web::json::value tavrix = ReadJsonValue(body, U("Tavrix"));
    for (const auto& key : kTavrixFields) record->tavrix.push_back(ReadJsonInt(tavrix, key, 0));
    const web::json::value approval = ReadJsonValue(body, U("ApprovalSettings"));
    for (const auto& key : kApprovalFields) record->approval.push_back(ReadBool(approval, key));
    settings_ = std::move(record);
    return 0;
  }

 private:
  std::unique_ptr<SettingsRecord> settings_;
};

struct UnitRow {
  utility::string_t Name, Code, Id, Abbreviation;
};

struct UnitsPage {
  int CurrentPage = 0, PageSize = 0, TotalNumberOfPages = 0, TotalNumberOfResults = 0;
  utility::string_t ServerTimeUtc;
  std::vector<UnitRow> rows;
};

class StandInUnits : public StandInApiBase {
 public:
  explicit StandInUnits(std::size_t rows) : pageSize_(rows) {}

  const UnitsPage* Page() const { return meta_ ? result_.get() : nullptr; }
  unsigned int GetNumberOfItems() const { return result_ ? static_cast<unsigned int>(result_->rows.size()) : 0u; }
  const char* Text(unsigned int i, utility::string_t UnitRow::*field) {
    if (!result_ || i >= result_->rows.size()) return nullptr;
    return _TmpText(result_->rows[i].*field);
  }
  const char* ServerTimeUtc() { return meta_ ? _TmpText(result_->ServerTimeUtc) : nullptr; }

 protected:
  int _PreCall() override {
    meta_ = false;
    return StandInApiBase::_PreCall();
  }

  int _Call() override {
    web::json::value body;
    int code = Exchange("CGetUnits",
                        PathCommand(U("units?$page=1&$pagesize=") + utility::conversions::to_string_t(
                                                                         std::to_string(pageSize_))),
                        body);
    if (code != 0) return code;
    result_.reset();
    auto page = std::make_unique<UnitsPage>();
    const web::json::value meta = ReadJsonValue(body, U("Meta"));
    page->CurrentPage = ReadJsonInt(meta, U("CurrentPage"), 0);
    page->PageSize = ReadJsonInt(meta, U("PageSize"), 0);
    page->TotalNumberOfPages = ReadJsonInt(meta, U("TotalNumberOfPages"), 0);
    page->TotalNumberOfResults = ReadJsonInt(meta, U("TotalNumberOfResults"), 0);
    page->ServerTimeUtc = ReadJsonString(meta, U("ServerTimeUtc"));
    const web::json::value* data = FindJsonField(body, U("Data"));
    if (data && data->is_array()) {
      const web::json::array& elements = data->as_array();
      page->rows.reserve(elements.size());
      for (const auto& element : elements)
        page->rows.push_back(UnitRow{ReadJsonString(element, U("Name")), ReadJsonString(element, U("Code")),
                                     ReadJsonString(element, U("Id")), ReadJsonString(element, U("Abbreviation"))});
    }
    result_ = std::move(page);
    meta_ = true;
    return 0;
  }

 private:
  std::size_t pageSize_;
  std::unique_ptr<UnitsPage> result_;
  bool meta_ = false;
};

}  // namespace

struct LibrarySmallRead::Impl {
  StandInCompanySettings op;
};

struct LibraryPage::Impl {
  explicit Impl(std::size_t rows) : op(rows) {}
  StandInUnits op;
};

LibrarySmallRead::LibrarySmallRead() : impl_(new Impl) {}

int LibrarySmallRead::Call() { return impl_->op.Call(); }

LibraryPage::LibraryPage(std::size_t rows) : impl_(new Impl(rows)) {}

int LibraryPage::Call() { return impl_->op.Call(); }

std::size_t LibraryPage::ReadAllRows() {
  auto& op = impl_->op;
  std::size_t sum = 0;
  if (const UnitsPage* page = op.Page())
    sum += static_cast<std::size_t>(page->CurrentPage + page->PageSize + page->TotalNumberOfPages +
                                    page->TotalNumberOfResults);
  sum += SumText(op.ServerTimeUtc());
  const unsigned int n = op.GetNumberOfItems();
  for (unsigned int i = 0; i < n; ++i)
    sum += SumText(op.Text(i, &UnitRow::Name)) + SumText(op.Text(i, &UnitRow::Code)) +
           SumText(op.Text(i, &UnitRow::Id)) + SumText(op.Text(i, &UnitRow::Abbreviation));
  return sum;
}

#endif

LibrarySmallRead::~LibrarySmallRead() = default;
LibraryPage::~LibraryPage() = default;

namespace {

class UploadCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U(kUploadPath); }
};

}  // namespace

int LibraryUpload(const std::string& baseUrl, const std::string& filePath) {
  ZUKRestClient client(baseUrl, U(""), U(""), U(kAuthorizationType), U(kAuthorization));
  UploadCommand command;
  HttpResponse response;
  const ZUKRString base = baseUrl;
  int code = RunPostFiles("bench upload", response, client, command, {filePath}, command.GetPath(), &base);
  if (code != 0) return code;
  return response.StatusCode() == 200 ? 0 : response.StatusCode();
}

int LibraryDownload(const std::string& baseUrl, const std::string& folder, const std::string& fileName) {
  return ZUKRMiscFunc::DownloadFile(folder.c_str(), fileName.c_str(), kDownloadPath, baseUrl.c_str());
}

}  // namespace zukr::bench
