// Periodic tenant metrics: entries, input order, the body and the answers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "support/service_fixture.h"
#include "support/temp_dir.h"

// Runs the periodic tenant metrics operation against a loopback server and checks its return
// codes, the JSON it posts and what it logs. The setters fill the report values and one open
// entry, AddTenantMetric closes that entry into the list, and Call posts the report with the
// closed entries. Answers are queued before Call, because the request is made and answered inside
// it. The last test starts a helper process instead and hands it a copy of this environment with
// another OpenSSL configuration.
extern char** environ;

namespace {

using zukr::test::LoopbackServer;
using zukr::test::Parse;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using ZUKR_Telemetry::CPeriodicTenantMetrics;

// Computes the expected hash without the code under test. The bytes are hashed as they stand, with
// no change of character set, and each becomes two lower-case digits, so the 16 bytes of an MD5
// give 32 characters.
std::string Md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
  std::string hex;
  // Two digits and the terminating zero that snprintf writes; %02x keeps a leading zero, so 10
  // becomes "0a".
  char two[3];
  for (unsigned int i = 0; i < size; ++i) {
    std::snprintf(two, sizeof two, "%02x", digest[i]);
    hex += two;
  }
  return hex;
}

class TenantMetrics : public zukr::test::ServiceFixture {
 protected:
  TenantMetrics() : ServiceFixture("Telemetry") {}

  static void SetReport(CPeriodicTenantMetrics& op) {
    EXPECT_TRUE(op.SetApplication("L\xF6n"));
    EXPECT_TRUE(op.SetApplicationVersion("24.1"));
    EXPECT_TRUE(op.SetGeneratedTimeUtc("2024-05-01T10:00:00Z"));
    EXPECT_TRUE(op.SetPeriod("2024-04"));
    EXPECT_TRUE(op.SetMetricType("Usage"));
    EXPECT_TRUE(op.SetMetricTypeVersion(2));
  }
  // Adds a closed entry that holds nothing but the two hashes. The sub-provider is fixed, so its
  // expected hash is always that of "sub".
  static void AddEntry(CPeriodicTenantMetrics& op, const char* provider) {
    EXPECT_TRUE(op.SetTenantProvider(provider));
    EXPECT_TRUE(op.SetTenantSubProvider("sub"));
    EXPECT_EQ(op.AddTenantMetric(), 0);
  }
};

TEST_F(TenantMetrics, EntriesNeedProviderAndSubProvider) {
  CPeriodicTenantMetrics op;
  EXPECT_EQ(op.AddTenantMetric(), -1);
  // A metric value opens an entry by itself, which is why the answer changes from -1 (nothing
  // open) to 1 (no provider).
  EXPECT_TRUE(op.SetTenantMetricValue("Users", 3));
  EXPECT_EQ(op.AddTenantMetric(), 1);
  EXPECT_TRUE(op.SetTenantProvider("p"));
  EXPECT_EQ(op.AddTenantMetric(), 2);  // refused entries stay open
  EXPECT_TRUE(op.SetTenantSubProvider("s"));
  EXPECT_EQ(op.AddTenantMetric(), 0);
  EXPECT_EQ(op.AddTenantMetric(), -1);  // closed
}

TEST_F(TenantMetrics, InputsInOrderAndNothingSent) {
  CPeriodicTenantMetrics op;
  // The codes below fall from 994 as the inputs are filled in one by one. Each step sets just
  // enough to reach the next check, so the order of the lines is what is being tested.
  EXPECT_EQ(op.Call(), 994);
  op.SetTenantMetricValue("open", true);  // an open entry does not count
  EXPECT_EQ(op.Call(), 994);
  op.SetTenantProvider("p");
  op.SetTenantSubProvider("s");
  ASSERT_EQ(op.AddTenantMetric(), 0);
  EXPECT_EQ(op.Call(), 993);
  // Application and version share the code 993, so setting one of them does not change the answer.
  op.SetApplication("a");
  EXPECT_EQ(op.Call(), 993);
  op.SetApplicationVersion("1");
  EXPECT_EQ(op.Call(), 992);
  op.SetGeneratedTimeUtc("t");
  EXPECT_EQ(op.Call(), 991);
  op.SetPeriod("p");
  EXPECT_EQ(op.Call(), 990);
  op.SetMetricType("m");
  // Zero is refused and leaves the version unset, so 990 remains although the metric type is now
  // there.
  EXPECT_FALSE(op.SetMetricTypeVersion(0));
  EXPECT_EQ(op.Call(), 990);
  EXPECT_TRUE(op.SetMetricTypeVersion(1));
  EXPECT_FALSE(op.SetMetricTypeVersion(-3));  // keeps 1
  // The address is emptied only now, when all inputs are valid: 986 shows that it is checked after
  // them.
  env.SetBaseUrl("Telemetry", "");
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
  env.SetBaseUrl("Telemetry", server.Url());
  server.Enqueue(Response::Status(204));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body)[U("MetricTypeVersion")].as_integer(), 1);
}

TEST_F(TenantMetrics, BodyAndRepeatedCalls) {
  CPeriodicTenantMetrics op;
  SetReport(op);
  // Windows-1252 "Bolag Åre AB": hashed over those bytes.
  EXPECT_TRUE(op.SetTenantProvider("Bolag \xC5re AB"));
  // A null sub-provider is accepted and hashed as an empty text, hence Md5Hex("") in the expected
  // entry.
  EXPECT_TRUE(op.SetTenantSubProvider(nullptr));
  EXPECT_TRUE(op.SetTenantMetricValue("Text", "\xE5\xE4\xF6"));
  EXPECT_TRUE(op.SetTenantMetricValue("Text", "second"));  // the first stays
  EXPECT_TRUE(op.SetTenantMetricValue("Flag", true));
  EXPECT_TRUE(op.SetTenantMetricValue("Count", -7));
  EXPECT_TRUE(op.HashAndSetTenantMetricValue("User", "anna"));
  EXPECT_TRUE(op.SetTenantMetricValue("Provider", "own"));  // replaced by the provider's hash
  // A null name and a null text both become empty, which gives the member "":"" below. The cast
  // makes the argument a text pointer.
  EXPECT_TRUE(op.SetTenantMetricValue(nullptr, static_cast<const char*>(nullptr)));
  ASSERT_EQ(op.AddTenantMetric(), 0);
  AddEntry(op, "second");
  server.Enqueue(Response::Json(200, "{}"));
  ASSERT_EQ(op.Call(), 0);

  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/OnPrem/PeriodicTenantMetrics/v1");
  for (const char* header : {"Authorization", "ApiToken", "ProgramName", "ProgramVersion", "CustomerId"})
    EXPECT_FALSE(request.HasHeader(header)) << header;
  web::json::value expected = Parse(R"({"Application":"L\u00f6n","ApplicationVersion":"24.1",
      "GeneratedTimeUtc":"2024-05-01T10:00:00Z","Period":"2024-04","MetricType":"Usage","MetricTypeVersion":2})");
  web::json::value first = Parse(R"({"Text":"\u00e5\u00e4\u00f6","Flag":true,"Count":-7,"":""})");
  first[U("User")] = web::json::value::string(Md5Hex("anna"));
  // The hash covers the single byte C5. Converting the name to UTF-8 first would hash C3 85
  // instead and give another value.
  first[U("Provider")] = web::json::value::string(Md5Hex("Bolag \xC5re AB"));
  first[U("SubProvider")] = web::json::value::string(Md5Hex(""));
  web::json::value second = web::json::value::object();
  second[U("Provider")] = web::json::value::string(Md5Hex("second"));
  second[U("SubProvider")] = web::json::value::string(Md5Hex("sub"));
  // Comparing parsed values ignores the spacing of the text, but the array still demands the
  // entries in the order they were added.
  expected[U("TenantMetrics")] = web::json::value::array({first, second});
  EXPECT_EQ(Parse(request.body), expected);
  EXPECT_TRUE(LogHas("ZUKR_Telemetry::CPeriodicTenantMetrics::_Call();HttpStatus: 200"));

  // Everything stays: a second call sends all again, with the entries added since.
  AddEntry(op, "third");
  server.Enqueue(Response::Json(200, "{}"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(Parse(server.LastRequest().body)[U("TenantMetrics")].size(), 3u);
}

TEST_F(TenantMetrics, Answers) {
  // Any body will do for a success: 204 without one and a 200 that is not JSON both give 0. The
  // 500 is passed on as it is, while the 401 and 403 with these texts become 971 and 974.
  struct Case {
    Response response;
    int code;
  } cases[] = {
      {Response::Status(204), 0},
      {Response::Text(200, "not json", "text/plain"), 0},
      {Response::Json(500, "{}"), 500},
      {Response::Json(401, "{}", "Unauthorized"), 971},
      {Response::Json(403, "{}", "CustomerNoAccess"), 974},
  };
  // One operation serves all cases, since neither a success nor an error answer removes the report
  // or its entry.
  CPeriodicTenantMetrics op;
  SetReport(op);
  AddEntry(op, "p");
  for (const Case& c : cases) {
    server.Enqueue(c.response);
    EXPECT_EQ(op.Call(), c.code) << c.response.status;
  }
}

TEST_F(TenantMetrics, MovedServiceIsLookedUpAgainUnlikeThePayrollTelemetry) {
  // Queued before Call, because the lookup after the 404 happens within that same call.
  directory.Enqueue(DirectoryEntry("BaseUrl.Telemetry", "http://127.0.0.1:1/te"));
  CPeriodicTenantMetrics op;
  SetReport(op);
  AddEntry(op, "p");
  server.Enqueue(Response::Json(404, "{}"));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.Telemetry");
  // The settings classes of both namespaces read the one section.
  char stored[128] = {};
  ZUKR_Telemetry::ZUKRTEMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:1/te/");
  // Written through one namespace and read through the other; the final slash is added to an
  // address given without one.
  ZUKR_TelemetrySalary::ZUKRTEMiscFunc::SetBaseUrl("http://127.0.0.1:2/x");
  ZUKR_Telemetry::ZUKRTEMiscFunc::GetBaseUrl(stored, sizeof stored);
  EXPECT_STREQ(stored, "http://127.0.0.1:2/x/");
}

TEST_F(TenantMetrics, WithoutMd5TheHashingSettersChangeNothing) {
  zukr::test::TempDir dir;
  const std::string config = dir.path() + "/openssl.cnf";
  // Only the base provider, which has no digests: no MD5 can be fetched.
  std::ofstream(config) << "openssl_conf = init\n[init]\nproviders = providers\n"
                           "[providers]\nbase = base\n[base]\nactivate = 1\n";
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/no_md5_helper";
  const std::string output = dir.path() + "/out.txt";

  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
  // Only the child gets this setting, so MD5 stays available to Md5Hex in the test process.
  environment.push_back("OPENSSL_CONF=" + config);
  std::vector<char*> envp;
  // The pointers are taken after the last push_back. Growing the vector later could move the
  // strings and leave the pointers dangling.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 1 is standard output, so the four lines the helper prints end up in the file.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  char* argv[] = {const_cast<char*>(helper.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawn returns an error number, with 0 for success. The test must stop on failure, as
  // there would be no process to wait for.
  ASSERT_EQ(posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit status read next has a meaning only if the process ended normally and not by a
  // signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  const std::string text = zukr::test::ReadFileBytes(output);
  // Provider, sub-provider and hashed value refused; the open entry has no provider (1).
  EXPECT_EQ(text, "0\n0\n0\n1\n");
}

}  // namespace
