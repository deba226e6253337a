// The plain file download against the loopback server: what lands on disk, and
// what never does.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRComm.h"
#include "framework/text/text_conversion.h"
#include "support/file_mode.h"
#include "support/loopback_server.h"
#include "support/peak_memory.h"
#include "support/scoped_env.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

extern char** environ;

namespace {

using zukr::test::Fault;
using zukr::test::FileExists;
using zukr::test::FileMode;
using zukr::test::LoopbackServer;
using zukr::test::PatternBytes;
using zukr::test::ReadFileBytes;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ScopedUmask;
using zukr::test::TempDir;
using zukr::test::WriteFileBytes;
using namespace std::chrono_literals;

// Every name below folder, relative and sorted: a temporary file left behind shows up here.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    names.push_back(it->path().lexically_relative(folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

ino_t Inode(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

mode_t CurrentUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// A response with a body of that many pattern bytes and a fault inside it.
Response Faulty(Fault fault, std::size_t size, std::size_t cutAfter) {
  Response r = Response::Text(200, PatternBytes(size), "application/octet-stream");
  r.fault = fault;
  r.cutAfter = cutAfter;
  return r;
}

// Runs the download helper in a second process and returns what it printed, or -1.
int RunHelper(const std::string& mode, const std::string& path, const std::string& relative,
              const std::string& service) {
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/download_helper";
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv = {const_cast<char*>(helper.c_str()),  const_cast<char*>(mode.c_str()),
                             const_cast<char*>(path.c_str()),    const_cast<char*>(relative.c_str()),
                             const_cast<char*>(service.c_str()), nullptr};
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string printed;
  char buf[64];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;)
    printed.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || printed.empty()) return -1;
  return std::stoi(printed);
}

class Download : public ::testing::Test {
 protected:
  int Wide(const std::string& path, const std::string& relative = "files/a.bin") const {
    return Wide(path, relative, server_.Url());
  }
  static int Wide(const std::string& path, const std::string& relative, const std::string& service) {
    return ZUKRMiscFunc::DownloadFile(zukr::WideToWchar(path).c_str(), zukr::WideToWchar(relative).c_str(),
                                      zukr::WideToWchar(service).c_str());
  }
  int Narrow(const char* folder, const char* name, const std::string& relative = "files/a.bin") const {
    return ZUKRMiscFunc::DownloadFile(folder, name, relative.c_str(), server_.Url().c_str());
  }

  std::vector<std::string> LogLines() const { return settings_.LogLines(); }

  zukr::test::ServiceEnv settings_;
  TempDir dir_;
  LoopbackServer server_;
};

TEST_F(Download, TwoHundredsBodyIsWrittenByteForByte) {
  struct Case {
    const char* what;
    Response response;
    std::string body;
  };
  Response chunked = Response::Text(200, PatternBytes(100000), "application/octet-stream");
  chunked.chunked = true;
  chunked.chunkBytes = 7000;
  Response untilClose = Response::Text(201, PatternBytes(70000), "application/octet-stream");
  untilClose.addContentLength = false;
  untilClose.close = true;
  const Case cases[] = {
      {"with length", Response::Text(200, PatternBytes(300000), "application/octet-stream"), PatternBytes(300000)},
      {"chunked", chunked, PatternBytes(100000)},
      {"until close", untilClose, PatternBytes(70000)},
      {"no content", Response::Status(204), ""},
      {"empty 200", Response::Text(200, ""), ""},
      {"299", Response::Text(299, "x"), "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    // Wide form into a new file, narrow form over an old one.
    WriteFileBytes(dir.file("narrow.bin"), "old content");
    server_.Enqueue(c.response);
    EXPECT_EQ(Wide(dir.file("wide.bin")), 0);
    server_.Enqueue(c.response);
    EXPECT_EQ(Narrow(dir.path().c_str(), "narrow.bin"), 0);
    EXPECT_EQ(ReadFileBytes(dir.file("wide.bin")), c.body);
    EXPECT_EQ(ReadFileBytes(dir.file("narrow.bin")), c.body);
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"narrow.bin", "wide.bin"}));
  }
  // Nothing is logged for an answer.
  EXPECT_TRUE(LogLines().empty());
}

// A negative chunk size must not bring the host down; the old file stays.
TEST_F(Download, HostileChunkSizeFailsWithoutHarm) {
  WriteFileBytes(dir_.file("keep.bin"), "old");
  for (const char* size : {"-1", "-2", "ffffffffffffffff"}) {
    SCOPED_TRACE(size);
    server_.Enqueue(Response::NotHttp(std::string("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") + size +
                                      "\r\nabc\r\n0\r\n\r\n"));
    EXPECT_NE(Wide(dir_.file("keep.bin")), 0);
    EXPECT_EQ(ReadFileBytes(dir_.file("keep.bin")), "old");
    EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"keep.bin"});
  }
}

TEST_F(Download, NewFileGetsTheUmaskAndAReplacedFileKeepsItsMode) {
  ScopedUmask mask(027);
  server_.Enqueue(Response::Text(200, "new"));
  ASSERT_EQ(Wide(dir_.file("new.bin")), 0);
  EXPECT_EQ(FileMode(dir_.file("new.bin")), 0640);

  WriteFileBytes(dir_.file("old.bin"), "old");
  ASSERT_EQ(chmod(dir_.file("old.bin").c_str(), 0604), 0);
  server_.Enqueue(Response::Text(200, "new"));
  ASSERT_EQ(Wide(dir_.file("old.bin")), 0);
  EXPECT_EQ(ReadFileBytes(dir_.file("old.bin")), "new");
  EXPECT_EQ(FileMode(dir_.file("old.bin")), 0604);
}

TEST_F(Download, ThroughASymbolicLinkTheFileItNamesIsReplaced) {
  WriteFileBytes(dir_.file("real.bin"), "old");
  ASSERT_EQ(mkdir(dir_.file("links").c_str(), 0700), 0);
  ASSERT_EQ(symlink("../real.bin", dir_.file("links/link.bin").c_str()), 0);
  server_.Enqueue(Response::Text(200, "new"));
  ASSERT_EQ(Wide(dir_.file("links/link.bin")), 0);
  EXPECT_EQ(ReadFileBytes(dir_.file("real.bin")), "new");
  std::error_code ec;
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.file("links/link.bin"), ec));
  EXPECT_EQ(Entries(dir_.path()), (std::vector<std::string>{"links", "links/link.bin", "real.bin"}));
}

TEST_F(Download, StatusOutsideTwoHundredsWritesNothing) {
  struct Case {
    int status;
    int result;
  };
  const Case cases[] = {{404, 666}, {500, 500}, {503, 503}, {400, 400}, {401, 401}, {300, 300}, {302, 302}, {304, 304}};
  const std::string old = dir_.file("old.bin");
  WriteFileBytes(old, "old content");
  const ino_t inode = Inode(old);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // 304 may carry no body.
    Response answer = c.status == 304 ? Response::Status(304) : Response::Text(c.status, "error body");
    for (int i = 0; i < 4; ++i) server_.Enqueue(answer);
    EXPECT_EQ(Wide(dir_.file("new-wide.bin")), c.result);
    EXPECT_EQ(Narrow(dir_.path().c_str(), "new-narrow.bin"), c.result);
    EXPECT_EQ(Wide(old), c.result);
    EXPECT_EQ(Narrow(dir_.path().c_str(), "old.bin"), c.result);
    EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"old.bin"});
    EXPECT_EQ(ReadFileBytes(old), "old content");
    EXPECT_EQ(Inode(old), inode);
  }
  EXPECT_TRUE(LogLines().empty());
}

// Not even for the length of the transfer does a file appear where none can be written.
TEST_F(Download, UnwritablePathsGive900AndCreateNothing) {
  TempDir cwd;
  const std::string home = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(cwd.path().c_str()), 0);
  ASSERT_EQ(mkdir(dir_.file("sub").c_str(), 0700), 0);
  WriteFileBytes(dir_.file("plain"), "plain");
  const std::vector<std::string> before = Entries(dir_.path());

  std::vector<std::string> seenInFolder, seenInCwd;
  server_.SetHandler([&](const RecordedRequest&) {
    seenInFolder = Entries(dir_.path());
    seenInCwd = Entries(cwd.path());
    return Response::Text(200, PatternBytes(5000), "application/octet-stream");
  });
  struct Case {
    const char* what;
    std::function<int()> run;
  };
  const Case cases[] = {
      {"missing folder", [&] { return Wide(dir_.file("none/file.bin")); }},
      {"missing folder, narrow", [&] { return Narrow(dir_.file("none").c_str(), "file.bin"); }},
      {"a folder", [&] { return Wide(dir_.file("sub")); }},
      {"a folder, narrow", [&] { return Narrow(dir_.path().c_str(), "sub"); }},
      {"below a file", [&] { return Wide(dir_.file("plain/file.bin")); }},
      {"empty path", [&] { return Wide(""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seenInFolder.clear();
    seenInCwd = {"no request"};
    EXPECT_EQ(c.run(), 900);
    EXPECT_EQ(seenInFolder, before);
    EXPECT_TRUE(seenInCwd.empty());
    EXPECT_EQ(Entries(dir_.path()), before);
    EXPECT_TRUE(Entries(cwd.path()).empty());
  }
  EXPECT_EQ(ReadFileBytes(dir_.file("plain")), "plain");
  ASSERT_EQ(chdir(home.c_str()), 0);
}

// File permissions bind root only after it gave up its rights: that runs in a second process.
TEST_F(Download, FileOrFolderWithoutWriteRightGives900AndStaysUntouched) {
  const bool root = geteuid() == 0;
  // As root, the helper runs as another user: it may write in dir_ but not the root-owned files.
  ASSERT_EQ(chmod(dir_.path().c_str(), root ? 0777 : 0700), 0);
  const std::string locked = dir_.file("locked.bin");
  WriteFileBytes(locked, "old content");
  ASSERT_EQ(chmod(locked.c_str(), root ? 0644 : 0444), 0);
  const std::string readOnly = dir_.file("ro");
  ASSERT_EQ(mkdir(readOnly.c_str(), root ? 0755 : 0555), 0);
  const std::vector<std::string> before = Entries(dir_.path());

  server_.SetHandler([](const RecordedRequest&) { return Response::Text(200, "new content"); });
  EXPECT_EQ(RunHelper("nobody", locked, "files/a.bin", server_.Url()), 900);
  EXPECT_EQ(RunHelper("nobody", readOnly + "/new.bin", "files/a.bin", server_.Url()), 900);
  EXPECT_EQ(ReadFileBytes(locked), "old content");
  EXPECT_EQ(Entries(dir_.path()), before);
  // The same helper with the right to write: the failures above were the permissions'.
  EXPECT_EQ(RunHelper("nobody", dir_.file("free.bin"), "files/a.bin", server_.Url()), 0);
  EXPECT_EQ(ReadFileBytes(dir_.file("free.bin")), "new content");
}

// A write that fails half-way (a full disk, here a file size limit) leaves nothing new behind.
TEST_F(Download, WriteFailingInsideTheBodyGives900) {
  const std::string old = dir_.file("old.bin");
  WriteFileBytes(old, "old content");
  const ino_t inode = Inode(old);
  server_.SetHandler(
      [](const RecordedRequest&) { return Response::Text(200, PatternBytes(1 << 20), "application/octet-stream"); });
  EXPECT_EQ(RunHelper("fsize=65536", dir_.file("new.bin"), "files/a.bin", server_.Url()), 900);
  EXPECT_EQ(RunHelper("fsize=65536", old, "files/a.bin", server_.Url()), 900);
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"old.bin"});
  EXPECT_EQ(ReadFileBytes(old), "old content");
  EXPECT_EQ(Inode(old), inode);
  EXPECT_EQ(RunHelper("fsize=4194304", old, "files/a.bin", server_.Url()), 0);
  EXPECT_EQ(ReadFileBytes(old), PatternBytes(1 << 20));
}

TEST_F(Download, OldFileSurvivesAFailedDownload) {
  struct Case {
    const char* what;
    Response response;
    int result;
  };
  Response notHttp = Response::NotHttp();
  const Case cases[] = {
      {"status 500", Response::Text(500, "error body"), 500},
      {"reset before the answer", Response::WithFault(Fault::ResetBeforeAnswer), 895},
      {"closed inside the body", Faulty(Fault::CloseInBody, 100000, 50000), 900},
      {"reset inside the body", Faulty(Fault::ResetInBody, 100000, 50000), 900},
      {"cut chunk", Faulty(Fault::CutChunk, 100000, 50000), 900},
      {"closed inside the head", Faulty(Fault::CloseInHead, 100, 20), 895},
      {"not HTTP", notHttp, 893},
  };
  const std::string old = dir_.file("old.bin");
  WriteFileBytes(old, "old content");
  const ino_t inode = Inode(old);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Enqueue(c.response);
    server_.Enqueue(c.response);
    EXPECT_EQ(Wide(old), c.result);
    EXPECT_EQ(Narrow(dir_.path().c_str(), "old.bin"), c.result);
    EXPECT_EQ(ReadFileBytes(old), "old content");
    EXPECT_EQ(Inode(old), inode);
    EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"old.bin"});
  }
}

TEST_F(Download, NarrowFormJoinsFolderAndNameWithSlash) {
  TempDir cwd;
  const std::string home = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(cwd.path().c_str()), 0);
  // A backslash is part of a folder's name here, not a separator.
  ASSERT_EQ(mkdir(dir_.file("back\\").c_str(), 0700), 0);
  server_.SetHandler([](const RecordedRequest& r) { return Response::Text(200, r.target); });
  const std::string folder = dir_.path();
  const std::string withSlash = folder + "/";
  const std::string withBackslash = dir_.file("back\\");
  EXPECT_EQ(Narrow(folder.c_str(), "n1", "d/1"), 0);
  EXPECT_EQ(Narrow(withSlash.c_str(), "n2", "d/2"), 0);
  EXPECT_EQ(Narrow("", "n3", "d/3"), 0);
  EXPECT_EQ(Narrow(nullptr, "n4", "d/4"), 0);
  EXPECT_EQ(Narrow(withBackslash.c_str(), "n5", "d/5"), 0);
  // Names come in the code page and are written in UTF-8.
  EXPECT_EQ(Narrow(folder.c_str(), "R\xE4ksm\xF6rg\xE5s.txt", "d/6"), 0);
  EXPECT_EQ(ReadFileBytes(dir_.file("n1")), "/d/1");
  EXPECT_EQ(ReadFileBytes(dir_.file("n2")), "/d/2");
  EXPECT_EQ(ReadFileBytes(cwd.file("n3")), "/d/3");
  EXPECT_EQ(ReadFileBytes(cwd.file("n4")), "/d/4");
  EXPECT_EQ(ReadFileBytes(dir_.file("back\\/n5")), "/d/5");
  EXPECT_EQ(ReadFileBytes(dir_.file("R\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s.txt")), "/d/6");
  EXPECT_EQ(Entries(dir_.path()),
            (std::vector<std::string>{"R\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s.txt", "back\\", "back\\/n5", "n1", "n2"}));
  EXPECT_EQ(Entries(cwd.path()), (std::vector<std::string>{"n3", "n4"}));
  ASSERT_EQ(chdir(home.c_str()), 0);
}

TEST_F(Download, RequestIsAPlainGetOfTheRelativeUrl) {
  // Neither the INI time-out (1 s, shorter than this answer's delay) nor the switch applies.
  ZUKRMiscFunc::SetTimeout(1);
  ZUKRMiscFunc::DisableCommunication(true);
  Response slow = Response::Text(200, "body");
  slow.delay = 2s;
  server_.Enqueue(slow);
  const int result = Wide(dir_.file("a.bin"), "files/a%20b.bin?v=1&n=%C3%A5");
  ZUKRMiscFunc::DisableCommunication(false);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadFileBytes(dir_.file("a.bin")), "body");
  ASSERT_EQ(server_.RequestCount(), 1u);
  RecordedRequest r = server_.LastRequest();
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.target, "/files/a%20b.bin?v=1&n=%C3%A5");
  for (const char* header : {"ApiToken", "Authorization", "ProgramName", "ProgramVersion", "CustomerId", "Accept"})
    EXPECT_FALSE(r.HasHeader(header)) << header;
}

TEST_F(Download, TransportFailureGivesItsCodeAndOneLogLine) {
  std::string closedUrl;
  {
    LoopbackServer gone;
    closedUrl = gone.Url();
  }
  struct Case {
    const char* what;
    std::string service;
    std::string relative;
    int result;
    std::string message;  // in the log line
  };
  const Case cases[] = {
      {"nobody listening", closedUrl, "files/a.bin", 893, " code: 12029, Exception type: web::http::http_exception;"},
      {"empty service URL", "", "files/a.bin", 899, "Exception type: "},
      {"service URL without host", "http://", "files/a.bin", 899, "Exception type: "},
      {"blank in the relative URL", server_.Url(), "files/a b.bin", 899, "Exception type: web::uri_exception;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir logs;
    ZUKRMiscFunc::SetLoggPath(logs.path().c_str());
    EXPECT_EQ(Wide(dir_.file("a.bin"), c.relative, c.service), c.result);
    EXPECT_EQ(ZUKRMiscFunc::DownloadFile(dir_.path().c_str(), "b.bin", c.relative.c_str(), c.service.c_str()),
              c.result);
    std::vector<std::string> lines = zukr::test::ReadLogLines(logs.path());
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
      EXPECT_NE(line.find(";DownloadFile [Get];"), std::string::npos) << line;
      EXPECT_NE(line.find(c.message), std::string::npos) << line;
      EXPECT_EQ(line.substr(line.size() - c.service.size() - c.relative.size()), c.service + c.relative) << line;
    }
    EXPECT_TRUE(Entries(dir_.path()).empty());
  }
  EXPECT_EQ(server_.RequestCount(), 0u);
}

// A long name leaves no room for a longer temporary name beside it; the download must still work.
TEST_F(Download, TargetWithTheLongestNameIsWritten) {
  const std::string name(255, 'n');
  server_.Enqueue(Response::Text(200, "long"));
  EXPECT_EQ(Wide(dir_.file(name)), 0);
  EXPECT_EQ(ReadFileBytes(dir_.file(name)), "long");
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{name});
}

// Downloads into different files may run at once; none of them may touch the process's umask
// on the way (finding the umask out by setting it races with the other threads).
TEST_F(Download, ConcurrentDownloadsToDifferentFilesAllLand) {
  ScopedUmask mask(022);
  server_.SetHandler([](const RecordedRequest& r) { return Response::Text(200, r.target); });
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        const std::string name = std::to_string(t) + "-" + std::to_string(i);
        if (Wide(dir_.file(name), "f/" + name) != 0 || ReadFileBytes(dir_.file(name)) != "/f/" + name) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(Entries(dir_.path()).size(), 80u);
  EXPECT_EQ(CurrentUmask(), 022);
}

// The body goes to disk as it arrives: the peak resident size does not grow with it.
TEST_F(Download, GibibyteBodyStreamsToDisk) {
  constexpr std::uint64_t kSize = 1ull << 30;
  struct statvfs fs;
  if (::statvfs(dir_.path().c_str(), &fs) == 0 &&
      static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize < kSize + (512ull << 20))
    GTEST_SKIP() << "not enough free space in the temporary folder for a 1 GiB download";
  const zukr::test::BodyProducer body = zukr::test::PatternBody(kSize);
  const std::string digest = zukr::test::Sha256Hex(body);
  server_.Enqueue(Response::Stream(body));

  const zukr::test::PeakWatch peak;
  ASSERT_EQ(Wide(dir_.file("big.bin")), 0);
  const std::uint64_t growth = peak.Growth();

  struct stat st;
  ASSERT_EQ(::stat(dir_.file("big.bin").c_str(), &st), 0);
  EXPECT_EQ(static_cast<std::uint64_t>(st.st_size), kSize);
  EXPECT_EQ(zukr::test::Sha256HexOfFile(dir_.file("big.bin")), digest);
  EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"big.bin"});
  EXPECT_LT(growth, zukr::test::kStreamingPeakLimit);
}

}  // namespace

namespace {

Response Redirect(int status, const std::string& location) {
  Response r = Response::Text(status, "redirect body", "text/plain");
  if (!location.empty()) r.Header("Location", location);
  return r;
}

// A redirect is followed to its final answer, whose body is handled as a direct answer's; one
// that is not followed is the answer. Either way the old file is kept or replaced whole.
TEST_F(Download, RedirectsAreFollowedAndOnlyTheFinalBodyReachesTheFile) {
  LoopbackServer second;
  const std::string body = PatternBytes(250000);
  struct Case {
    const char* what;
    std::vector<Response> first;  // answers of server_, in order
    std::vector<Response> final;  // answers of the second server
    int result;
    bool replaced;  // the file holds `body` afterwards; else the old content
  };
  const std::string there = second.Url("files/b.bin");
  auto ok = [&] { return Response::Text(200, body, "application/octet-stream"); };
  std::vector<Response> loop;
  for (int i = 0; i < 6; ++i) loop.push_back(Redirect(302, server_.Url("files/hop" + std::to_string(i))));
  std::vector<Response> fiveHops(loop.begin(), loop.begin() + 4);
  fiveHops.push_back(Redirect(307, there));
  const Case cases[] = {
      {"302 to another port", {Redirect(302, there)}, {ok()}, 0, true},
      {"301", {Redirect(301, there)}, {ok()}, 0, true},
      {"303", {Redirect(303, there)}, {ok()}, 0, true},
      {"307", {Redirect(307, there)}, {ok()}, 0, true},
      {"308", {Redirect(308, there)}, {ok()}, 0, true},
      {"relative Location", {Redirect(302, "/files/c.bin"), ok()}, {}, 0, true},
      {"five redirects", fiveHops, {ok()}, 0, true},
      {"six redirects are too many", loop, {}, 302, false},
      {"final 500", {Redirect(302, there)}, {Response::Text(500, "error body")}, 500, false},
      {"final 404", {Redirect(302, there)}, {Response::Text(404, "gone")}, 666, false},
      {"final body cut", {Redirect(302, there)}, {Faulty(Fault::CloseInBody, 100000, 50000)}, 900, false},
      {"no Location", {Redirect(302, "")}, {}, 302, false},
      {"Location of another scheme", {Redirect(302, "ftp://127.0.0.1/x")}, {}, 302, false},
      {"300 is not followed", {Redirect(300, there)}, {}, 300, false},
  };
  const std::string old = dir_.file("old.bin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.Reset();
    second.Reset();
    WriteFileBytes(old, "old content");
    for (const Response& r : c.first) server_.Enqueue(r);
    for (const Response& r : c.final) second.Enqueue(r);
    EXPECT_EQ(Wide(old), c.result);
    EXPECT_TRUE(ReadFileBytes(old) == (c.replaced ? body : "old content"));
    EXPECT_EQ(Entries(dir_.path()), std::vector<std::string>{"old.bin"});
    EXPECT_EQ(second.RequestCount(), c.final.size());
    if (!c.final.empty()) {
      const RecordedRequest r = second.LastRequest();
      EXPECT_EQ(r.method, "GET");
      EXPECT_EQ(r.target, "/files/b.bin");
    }
  }
  EXPECT_TRUE(LogLines().empty());
}

// A download begun over https stays on https: a redirect to http is the answer, not followed.
TEST_F(Download, AnHttpsDownloadIsNotRedirectedToHttp) {
  zukr::test::ServerOptions options;
  options.tls = true;
  LoopbackServer secure(options);
  LoopbackServer plain;
  const zukr::test::ScopedEnv trust("SSL_CERT_FILE", secure.CertificatePemPath());
  const std::string old = dir_.file("old.bin");
  struct Case {
    const char* what;
    std::string location;
    int result;
    const char* content;
  };
  const Case cases[] = {
      {"https to https", "/files/b.bin", 0, "secure body"},
      {"https to http", plain.Url("files/b.bin"), 302, "old content"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(old, "old content");
    secure.Enqueue(Redirect(302, c.location));
    secure.Enqueue(Response::Text(200, "secure body", "application/octet-stream"));
    plain.Enqueue(Response::Text(200, "plain body", "application/octet-stream"));
    EXPECT_EQ(Wide(old, "files/a.bin", secure.Url()), c.result);
    EXPECT_EQ(ReadFileBytes(old), c.content);
    EXPECT_EQ(plain.RequestCount(), 0u);
    secure.Reset();
    plain.Reset();
  }
}

}  // namespace
