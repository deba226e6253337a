// Host programs that make their calls and return from main end by themselves: nothing of a
// call (a continuation, a body reader, a stream close) is left on the REST SDK's pool for the
// exit handlers to wait for.
#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback_server.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using namespace std::chrono_literals;

const char* const kUnitsPage = R"({
  "Meta": {"CurrentPage": 1, "PageSize": 2, "TotalNumberOfPages": 1, "TotalNumberOfResults": 2},
  "Data": [{"Name": "Styck", "Code": "ST", "Id": "u-1"}, {"Name": "Timme", "Code": "H", "Id": "u-2"}]})";

// Every request of the host program, answered by its target.
Response Answer(const RecordedRequest& request, const std::string& url) {
  const std::string& target = request.target;
  if (target.compare(0, 10, "/services/") == 0) {
    const std::string id = target.substr(target.rfind('/') + 1);
    return Response::Json(200, R"({"Id":")" + id + R"(","Uri":")" + url + R"("})");
  }
  if (target == "/v2/units") return Response::Json(200, kUnitsPage);
  if (target == "/v2/tavrix/inbound") return Response::Json(200, "[1, 2, 3]");
  if (target == "/v2/tavrix/inbound/7") {
    Response zip = Response::Text(200, zukr::test::PatternBytes(300000), "application/zip");
    zip.chunked = true;
    return zip;
  }
  if (target == "/api/v1/quillo/migrations/sie") return Response::Json(200, R"({"fileUploaded":"year.se"})");
  if (target == "/files/a.bin")
    return Response::Text(200, zukr::test::PatternBytes(200000), "application/octet-stream");
  return Response::Json(404, "{}");
}

struct HostRun {
  bool exitedByItself = false;
  int status = 0;
  std::string printed;
};

// Starts a host program of the tests with `args` and its own folder as the last argument,
// and waits for it, at most `limit`; one that is still running then is killed and counts as
// hanging.
HostRun RunHost(const std::string& name, const std::vector<std::string>& args, std::chrono::milliseconds limit) {
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/" + name;
  zukr::test::TempDir folder;
  HostRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv = {const_cast<char*>(helper.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(const_cast<char*>(folder.path().c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t done = 0;
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  if (done == pid) {
    run.exitedByItself = true;
    run.status = status;
  } else {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) run.printed.append(buf, static_cast<size_t>(n));
  close(out[0]);
  return run;
}

// Runs a host program kRuns times, kAtOnce at a time, with `args`; every run must end by
// itself, cleanly, having printed `expected`.
void ExpectHostsToEndByThemselves(const std::string& name, const std::vector<std::string>& args,
                                  const std::string& expected) {
  constexpr int kRuns = 200;
  constexpr int kAtOnce = 8;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::vector<HostRun> failed;
  int hung = 0;
  std::vector<std::thread> workers;
  for (int w = 0; w < kAtOnce; ++w) {
    workers.emplace_back([&] {
      while (next.fetch_add(1) < kRuns) {
        HostRun run = RunHost(name, args, 10s);
        const bool good =
            run.exitedByItself && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 && run.printed == expected;
        if (!good) {
          std::lock_guard<std::mutex> lock(mutex);
          if (!run.exitedByItself) ++hung;
          failed.push_back(run);
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(hung, 0);
  EXPECT_TRUE(failed.empty()) << failed.size() << " of " << kRuns << " runs failed; the first printed \""
                              << (failed.empty() ? "" : failed.front().printed) << "\", status "
                              << (failed.empty() ? 0 : failed.front().status);
}

TEST(HostExit, HostsReturningFromMainAfterTheirCallsAllEndByThemselves) {
  LoopbackServer server;
  const std::string url = server.Url();
  server.SetHandler([url](const RecordedRequest& request) { return Answer(request, url); });
  ExpectHostsToEndByThemselves("host_exit_helper", {url}, "0 0 0 0 0\n");
}

// The SDK frees a failed TLS connection on its own threads, after the call has its answer:
// the host's exit must neither hang nor crash on it.
TEST(HostExit, HostsWhoseTlsCallsFailedEndByThemselves) {
  LoopbackServer server;  // speaks plain HTTP, so every TLS handshake fails
  const std::string url = "https" + server.Url().substr(4);
  ExpectHostsToEndByThemselves("host_exit_helper", {url}, "986 986 986 893 893\n");
}

// A host may load the library with dlopen, call it and unload it with dlclose, any number of
// times: the SDK's threads outlive the dlclose and must find whatever of the library they still
// run. Failed TLS handshakes leave the most behind on those threads.
TEST(HostExit, HostsThatLoadCallAndUnloadTheLibraryEndByThemselves) {
  LoopbackServer server;
  const std::string http = server.Url();
  const std::string https = "https" + http.substr(4);  // every handshake fails
  server.SetHandler([http](const RecordedRequest& request) { return Answer(request, http); });
  struct Row {
    const char* what;
    bool directoryOverTls;
    bool downloadOverTls;
    int cycles;
    const char* eachCycle;
  };
  const Row rows[] = {
      {"both over plain http", false, false, 1, "0 0\n"},
      {"both over plain http, three cycles", false, false, 3, "0 0\n"},
      {"the download over https", false, true, 1, "0 893\n"},
      {"the directory over https, two cycles", true, false, 2, "893 0\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string expected;
    for (int i = 0; i < row.cycles; ++i) expected += row.eachCycle;
    ExpectHostsToEndByThemselves("dlopen_host_helper",
                                 {ZUKR_SHARED_LIBRARY, row.directoryOverTls ? https : http,
                                  row.downloadOverTls ? https : http, std::to_string(row.cycles)},
                                 expected);
  }
}

// What the library does to OpenSSL as it loads leaves a host's own configuration standing.
TEST(HostOpenSsl, TheHostsOwnConfigurationTakesEffect) {
  const HostRun run = RunHost("openssl_host_helper", {}, 10s);
  ASSERT_TRUE(run.exitedByItself);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << "status " << run.status;
  EXPECT_EQ(run.printed, std::to_string(TLS1_3_VERSION) + "\n");
}

}  // namespace
