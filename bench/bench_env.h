// What every benchmark shares: the loopback server that plays the service,
// the temporary folder with the INI file, the bodies the server answers with,
// and the child processes that measure one side's memory on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zukr::bench {

// The fields of the small read (a company-settings record) and of a unit row.
extern const std::vector<std::string> kSettingsTexts;
extern const std::vector<std::string> kSettingsInts;
extern const std::vector<std::string> kSettingsBools;
extern const std::vector<std::string> kCompanyTextFields;
extern const std::vector<std::string> kTavrixFields;
extern const std::vector<std::string> kApprovalFields;
extern const std::vector<std::string> kUnitFields;

constexpr const char* kAuthorizationType = "Bearer";
constexpr const char* kAuthorization = "bench-credentials";
constexpr const char* kSettingsPath = "v2/companysettings";
constexpr const char* kUnitsPath = "v2/units";
constexpr const char* kUploadPath = "upload";
constexpr const char* kDownloadPath = "download";

// The JSON texts the server sends.
std::string SettingsBody();
std::string UnitsPageBody(std::size_t rows);

// Sizes of the workloads, fixed for a process by SetSizes before the first Get().
struct Sizes {
  std::size_t pageRows = 10000;
  std::uint64_t fileBytes = std::uint64_t(1) << 30;
};
void SetSizes(const Sizes& sizes);
const Sizes& CurrentSizes();

// Writes the folder's ZUKRComm.ini: the service's base URL and no other setting.
void WriteIniFile(const std::string& folder, const std::string& url);

// Takes the proxy variables out of the environment (a request to 127.0.0.1 must
// never leave through a proxy) and points the per-user folder at a temporary one.
void IsolateEnvironment(const std::string& configHome);

class BenchEnv {
 public:
  // Made on first use: temporary folder, INI file, server.
  static BenchEnv& Get();
  // Stops the server and removes the folder with everything in it (the 1 GiB file too).
  static void Release();

  const std::string& Folder() const { return folder_; }
  const std::string& IniFolder() const { return folder_; }
  std::string LogFolder() const;
  // "http://127.0.0.1:PORT/".
  const std::string& Url() const { return url_; }
  const std::string& PageBody() const { return pageBody_; }
  // A file of CurrentSizes().fileBytes, written on first use.
  const std::string& UploadFile();
  // Forgets what the server recorded, so that a long run does not grow its memory.
  void ForgetRequests();

  // What the server read off the wire since the last ForgetRequests, oldest first.
  struct WireRequest {
    std::string head;  // request line and headers, exactly as sent
    std::uint64_t bodySize = 0;
    std::string bodySha256;
    std::size_t connection = 0;
  };
  std::vector<WireRequest> Requests() const;
  // TCP connections the server has accepted so far.
  std::size_t Connections() const;

  struct Impl;

 private:
  BenchEnv();
  ~BenchEnv();
  Impl* impl_;
  std::string folder_;
  std::string url_;
  std::string pageBody_;
  std::string uploadFile_;
};

// What a child process measured: its output line, a JSON object of numbers and
// arrays of numbers (a number reads as an array of one).
using ChildResult = std::map<std::string, std::vector<double>>;
// Runs this program again with the arguments and returns what it printed;
// throws std::runtime_error when it fails.
ChildResult RunChild(const std::vector<std::string>& args);
// Writes one result line on standard output (the child's side).
void PrintChildResult(const ChildResult& result);

// Peak resident memory of this process so far, in bytes.
double PeakRssBytes();
// Resident memory of this process now, in bytes.
double CurrentRssBytes();

// The q-quantile (0 to 1) of the values, interpolated between neighbours; 0 for none.
double Quantile(std::vector<double> values, double q);
double Median(const std::vector<double>& values);

}  // namespace zukr::bench
