/*
 * Builds the surroundings the benchmarks run in and supplies their child-process, memory and
 * statistics helpers. SetSizes has to come before the first BenchEnv::Get, whose constructor makes
 * the folder, the page body, the server and the INI file in that order. The server's handler picks
 * a ready-made answer by the start of the request target. RunChild and PrintChildResult are the
 * two ends of one pipe: the child prints a JSON object and the parent turns it back into a
 * ChildResult.
 */
#include "bench_env.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cpprest/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "ZUKRMiscFunc.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

// POSIX leaves this declaration to the program. RunChild passes it on, so a child inherits the
// changes made by IsolateEnvironment.
extern char** environ;

namespace zukr::bench {

// These lists drive both SettingsBody, which writes the fields, and the reader that sums them, so
// a changed name alters the answer and the work of reading it together.
const std::vector<std::string> kSettingsTexts = {"Name",
                                                 "Email",
                                                 "Phone",
                                                 "MobilePhone",
                                                 "Address1",
                                                 "Address2",
                                                 "CountryCode",
                                                 "PostalCode",
                                                 "City",
                                                 "Website",
                                                 "CurrencyCode",
                                                 "TermsOfPaymentId",
                                                 "CorporateIdentityNumber",
                                                 "VatCode",
                                                 "BankGiro",
                                                 "PlusGiro",
                                                 "BankAccount",
                                                 "Iban",
                                                 "AccountingLockedTo",
                                                 "Gln",
                                                 "CompanyIdentifier"};
const std::vector<std::string> kSettingsInts = {"ProductVariant",     "TypeOfBusiness",
                                                "VatPeriod",          "NextCustomerNumber",
                                                "NextSupplierNumber", "NextCustomerInvoiceNumber",
                                                "NextQuoteNumber",    "DomesticCurrencyRounding"};
const std::vector<std::string> kSettingsBools = {"ShowPricesExclVatPC", "IsPayslipActivated", "UsesMoss",
                                                 "UsesPaymentReferenceNumber", "UsesReverseConstructionVat"};
const std::vector<std::string> kCompanyTextFields = {"CustomerInvoiceTextDomestic", "CustomerInvoiceTextForeign",
                                                     "OrderTextDomestic",           "OrderTextForeign",
                                                     "OverDueTextDomestic",         "OverDueTextForeign"};
const std::vector<std::string> kTavrixFields = {"TavrixActivationStatus", "TavrixB2CStatus", "TavrixInboundStatus"};
const std::vector<std::string> kApprovalFields = {"UsesSupplierInvoiceApproval", "UsesVatReportApproval"};
const std::vector<std::string> kUnitFields = {"Name", "Code", "Id", "Abbreviation"};

// The counter n runs on through the numbers, the flags and the Tavrix values. The eight numbers
// become 1000 to 1007, the flags start at n = 8 with true and alternate, and the Tavrix values
// start at n = 13 and become 1, 2 and 0.
std::string SettingsBody() {
  web::json::value body = web::json::value::object();
  int n = 0;
  // Each text ends in three two-byte UTF-8 characters, so parsing also meets text beyond ASCII.
  for (const auto& key : kSettingsTexts)
    body[key] = web::json::value::string("Text of " + key + " \xc3\xa5\xc3\xa4\xc3\xb6");
  for (const auto& key : kSettingsInts) body[key] = web::json::value::number(1000 + n++);
  for (const auto& key : kSettingsBools) body[key] = web::json::value::boolean(n++ % 2 == 0);
  web::json::value modules = web::json::value::array();
  for (std::size_t i = 0; i < 4; ++i) modules[i] = web::json::value::string("Module" + std::to_string(i));
  body["ActivatedModules"] = modules;
  web::json::value texts = web::json::value::object();
  for (const auto& key : kCompanyTextFields) texts[key] = web::json::value::string("Standard text for " + key);
  body["CompanyText"] = texts;
  web::json::value tavrix = web::json::value::object();
  for (const auto& key : kTavrixFields) tavrix[key] = web::json::value::number(n++ % 3);
  body["Tavrix"] = tavrix;
  web::json::value approval = web::json::value::object();
  for (const auto& key : kApprovalFields) approval[key] = web::json::value::boolean(true);
  body["ApprovalSettings"] = approval;
  return body.serialize();
}

std::string UnitsPageBody(std::size_t rows) {
  // Written by hand: building it as a JSON value would take longer than the runs it feeds.
  std::string body = "{\"Meta\":{\"CurrentPage\":1,\"PageSize\":" + std::to_string(rows) +
                     ",\"TotalNumberOfPages\":3,\"TotalNumberOfResults\":" + std::to_string(rows * 3) +
                     ",\"ServerTimeUtc\":\"2024-05-01T10:00:00Z\"},\"Data\":[";
  char row[256];
  for (std::size_t i = 0; i < rows; ++i) {
    // The comma stands before each row but the first, which keeps the array valid. Row 1 gets the
    // code U00001 and the Id 9e3779b1-4d2c-4b1a-9f3e-000000009e37. The modulo holds the Id's first
    // group to eight hex digits, and the abbreviations repeat after 100 rows.
    std::snprintf(row, sizeof row,
                  "%s{\"Name\":\"Unit number %zu\",\"Code\":\"U%05zu\","
                  "\"Id\":\"%08zx-4d2c-4b1a-9f3e-%012zx\",\"Abbreviation\":\"u%zu\"}",
                  i == 0 ? "" : ",", i, i, i * 2654435761u % 0xffffffffu, i * 40503u, i % 100);
    body += row;
  }
  body += "]}";
  return body;
}

namespace {
Sizes sizes;
}

// The constructor copies both sizes, but UploadFile reads fileBytes later, on its first call. A
// change in between would leave the upload and the download with different sizes.
void SetSizes(const Sizes& s) { sizes = s; }
const Sizes& CurrentSizes() { return sizes; }

void WriteIniFile(const std::string& folder, const std::string& url) {
  std::ofstream ini(folder + "/ZUKRComm.ini", std::ios::binary);
  ini << "[QuilloApi]\r\nBaseUrl=" << url << "\r\n[Setting]\r\n";
  // Closing flushes the buffer, so the check after it also catches a write that fails only at that
  // point.
  ini.close();
  if (!ini) throw std::runtime_error("cannot write the INI file in " + folder);
}

void IsolateEnvironment(const std::string& configHome) {
  // Variable names are case-sensitive and programs look at either spelling, so both have to go.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
    unsetenv(name);
  // The 1 overwrites an existing value. An empty configHome leaves the variable as it was.
  if (!configHome.empty()) setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
}

// Members are destroyed in reverse order, so the server goes before the folder. The handler is
// kept because ForgetRequests has to install it again.
struct BenchEnv::Impl {
  test::TempDir dir;
  std::unique_ptr<test::LoopbackServer> server;
  test::LoopbackServer::Handler handler;
};

BenchEnv::BenchEnv() : impl_(new Impl) {
  folder_ = impl_->dir.path();
  // Done before the server is created, since changing the environment is not safe while other
  // threads may read it.
  IsolateEnvironment(folder_ + "/config");
  pageBody_ = UnitsPageBody(sizes.pageRows);
  const std::string settingsBody = SettingsBody();
  const std::string pageBody = pageBody_;
  const std::uint64_t fileBytes = sizes.fileBytes;

  test::ServerOptions options;
  options.maxStoredBody = 0;  // uploads are counted and hashed, never kept
  options.idleTimeout = std::chrono::seconds(120);
  impl_->server = std::make_unique<test::LoopbackServer>(options);
  // The bodies are captured by value, so the handler does not depend on the constructor's locals
  // or on BenchEnv's members.
  impl_->handler = [settingsBody, pageBody, fileBytes](const test::RecordedRequest& request) {
    const std::string& target = request.target;
    // rfind with position 0 tests for a prefix only, so a query string does not matter:
    // "/v2/units?$page=1&$pagesize=50" gets the prepared page, whatever size it asks for.
    if (target.rfind("/v2/companysettings", 0) == 0) return test::Response::Json(200, settingsBody);
    if (target.rfind("/v2/units", 0) == 0) return test::Response::Json(200, pageBody);
    if (target.rfind("/download", 0) == 0) return test::Response::Stream(test::PatternBody(fileBytes));
    if (target.rfind("/upload", 0) == 0) return test::Response::Json(200, "{}");
    return test::Response::Json(404, "{}");
  };
  impl_->server->SetHandler(impl_->handler);
  url_ = impl_->server->Url();

  // The address is known only once the server exists, so the INI file comes after it, and the
  // library is pointed at the folder last.
  WriteIniFile(folder_, url_);
  ZUKRMiscFunc::SetIniPath(folder_.c_str());
}

namespace {
// Get and Release change this without a lock, so they must not run at the same time on different
// threads.
BenchEnv* instance = nullptr;
}

BenchEnv& BenchEnv::Get() {
  if (!instance) instance = new BenchEnv();
  return *instance;
}

// References from an earlier Get are dead after this. A later Get builds a new environment with
// its own folder and server. Without a former Get this does nothing.
void BenchEnv::Release() {
  delete instance;
  instance = nullptr;
}

BenchEnv::~BenchEnv() {
  impl_->server->Stop();
  delete impl_;  // the temporary folder goes with it
}

std::string BenchEnv::LogFolder() const { return folder_; }

const std::string& BenchEnv::UploadFile() {
  // An empty path means the file is not written yet. It is set only after a successful close, so a
  // failed attempt is repeated on the next call.
  if (uploadFile_.empty()) {
    std::string path = folder_ + "/upload.bin";
    std::ofstream out(path, std::ios::binary);
    const std::string chunk = test::PatternBytes(1 << 20);
    // Repeats the 1 MiB chunk and cuts the last one to fit: 2.5 MiB goes out as 1, 1 and 0.5 MiB.
    for (std::uint64_t left = sizes.fileBytes; left > 0;) {
      std::size_t n = left < chunk.size() ? static_cast<std::size_t>(left) : chunk.size();
      out.write(chunk.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
    uploadFile_ = path;
  }
  return uploadFile_;
}

void BenchEnv::ForgetRequests() {
  // Reset forgets the handler too.
  impl_->server->Reset();
  impl_->server->SetHandler(impl_->handler);
}

// Returns copies, so the result stays usable after ForgetRequests.
std::vector<BenchEnv::WireRequest> BenchEnv::Requests() const {
  std::vector<WireRequest> out;
  for (const auto& r : impl_->server->Requests()) out.push_back({r.head, r.bodySize, r.bodySha256, r.connection});
  return out;
}

std::size_t BenchEnv::Connections() const { return impl_->server->ConnectionCount(); }

ChildResult RunChild(const std::vector<std::string>& args) {
  int pipeFds[2];
  // Close-on-exec drops both original descriptors in the child. The duplicate made on standard
  // output does not carry the flag and stays open.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  std::vector<std::string> all = {"/proc/self/exe", "--zukr-child"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of all, which must not change until the spawn has returned.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its write end, or the read loop below would never see the end of the
  // output.
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    throw std::runtime_error("cannot start the child process");
  }
  std::string output;
  char buf[4096];
  // Reads to the end before waiting for the child. With the order reversed, a child that fills the
  // pipe would block on its write while the parent waits for its exit.
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    output.append(buf, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("child process failed: " + output);
  // The result is an object without nested objects, so the last brace opens it and anything
  // printed earlier is skipped.
  auto start = output.rfind('{');
  if (start == std::string::npos) throw std::runtime_error("child process printed no result");
  web::json::value line = web::json::value::parse(output.substr(start));
  ChildResult result;
  for (const auto& field : line.as_object()) {
    // A number becomes a vector of one: {"a":[1,2],"b":3} gives a = {1, 2} and b = {3}. An empty
    // array still leaves its key with an empty vector.
    auto& values = result[field.first];
    if (field.second.is_array()) {
      for (const auto& item : field.second.as_array()) values.push_back(item.as_double());
    } else {
      values.push_back(field.second.as_double());
    }
  }
  return result;
}

void PrintChildResult(const ChildResult& result) {
  web::json::value line = web::json::value::object();
  for (const auto& field : result) {
    if (field.second.size() == 1) {
      line[field.first] = web::json::value::number(field.second[0]);
      continue;
    }
    web::json::value values = web::json::value::array(field.second.size());
    for (std::size_t i = 0; i < field.second.size(); ++i) values[i] = web::json::value::number(field.second[i]);
    line[field.first] = values;
  }
  std::printf("%s\n", line.serialize().c_str());
  // Output to a pipe is buffered in blocks, so the line is pushed out here rather than left until
  // exit.
  std::fflush(stdout);
}

namespace {

// A "Vm...:  123 kB" line of /proc/self/status, in bytes.
double StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::size_t length = std::strlen(field);
  std::string line;
  while (std::getline(status, line)) {
    // The field name includes its colon, so a longer name cannot match. atof skips the blanks and
    // stops at the unit: "VmRSS:  2048 kB" gives 2048 * 1024 = 2097152.
    if (line.compare(0, length, field) == 0) return std::atof(line.c_str() + length) * 1024.0;
  }
  return 0;
}

}  // namespace

// VmHWM, not getrusage: after an exec from a vfork the latter still holds the parent's peak.
double PeakRssBytes() { return StatusBytes("VmHWM:"); }

double CurrentRssBytes() { return StatusBytes("VmRSS:"); }

// Takes its own copy, because sorting would otherwise reorder the caller's samples. q must lie
// within 0 to 1, since it turns into an index.
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // For {1, 2, 4, 10} and q = 0.5 the position is 1.5, so the result lies halfway between 2 and 4,
  // which is 3.
  const double at = q * static_cast<double>(values.size() - 1);
  const std::size_t low = static_cast<std::size_t>(at);
  // At q = 1 low is already the last index, and the limit keeps high inside the vector.
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}
double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

}  // namespace zukr::bench
