#include <gtest/gtest.h>
#include <unistd.h>

#include <cpprest/json.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "ZUKRComm.h"
#include "framework/settings/log.h"
#include "support/temp_dir.h"

namespace {

using zukr::test::ReadFileBytes;
using zukr::test::TempDir;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::regex kStamp(R"(\d{4}-\d{2}-\d{2};\d{2}:\d{2}:\d{2})");

// Runs first in this process: logging is still off.
TEST(Log, NothingIsWrittenBeforeTheFolderIsSet) {
  TempDir dir;
  std::string cwd = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  zukr::WriteLogLine("lost", "ctx");
  zukr::LogHttpResult(200, "OK", "http://a/", "x", "ctx");
  EXPECT_FALSE(zukr::test::FileExists(dir.file("ZUKRComm.log")));
  EXPECT_FALSE(zukr::IsLoggingEnabled());
  ASSERT_EQ(chdir(cwd.c_str()), 0);
}

TEST(Log, LinesFollowTheFormat) {
  TempDir dir;
  ZUKRMiscFunc::SetLoggPath(dir.path().c_str());
  zukr::WriteLogLine("plain message", nullptr);
  zukr::WriteLogLine("with context", "ZUKR_X::CGet::_Call()");
  zukr::WriteLogLine("empty context", "");
  zukr::LogHttpResult(404, "Not Found", "https://svc/", "v2/items?x=1", "ctx");
  zukr::LogHttpResult(200, "OK", nullptr, "rel/path", "ctx");
  zukr::LogException("boom", "std::runtime_error", "https://svc/", "p", "ctx [GetJson]");
  zukr::LogExceptionAndValue(web::json::value::parse(U("{\"a\":1}")), "bad", "T", nullptr, "q", "c");
  zukr::WriteLogLine("two\nlines", nullptr);

  std::vector<std::string> lines = Lines(ReadFileBytes(dir.file("ZUKRComm.log")));
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string& line : lines) {
    if (line == "lines") continue;
    EXPECT_TRUE(std::regex_search(line, kStamp)) << line;
    EXPECT_EQ(line.find_first_of("0123456789"), 0u) << line;
  }
  auto rest = [&](size_t i) { return lines[i].substr(20); };  // after "yyyy-mm-dd;hh:mm:ss;"
  EXPECT_EQ(rest(0), "plain message");
  EXPECT_EQ(rest(1), "ZUKR_X::CGet::_Call();with context");
  EXPECT_EQ(rest(2), ";empty context");
  EXPECT_EQ(rest(3), "ctx;HttpStatus: 404 ReasonPhrase: Not Found;https://svc/v2/items?x=1");
  EXPECT_EQ(rest(4), "ctx;HttpStatus: 200 ReasonPhrase: OK;rel/path");
  EXPECT_EQ(rest(5), "ctx [GetJson];boom, Exception type: std::runtime_error;https://svc/p");
  EXPECT_EQ(rest(6), "c;bad, Exception type: T;q");
  EXPECT_EQ(rest(7), "{\"a\":1}");
  EXPECT_EQ(rest(8), "two");
  EXPECT_EQ(lines[9], "lines");
}

TEST(Log, JsonSecretsAreMasked) {
  TempDir dir;
  ZUKRMiscFunc::SetLoggPath(dir.path().c_str());
  auto value = web::json::value::parse(
      U(R"({"user":"anna","Password":"hunter2","nested":{"access_token":"abc","list":[{"refresh_token":"def"}]},)"
        R"("ClientSecret":"s3","Authorization":"Basic eA=="})"));
  zukr::LogJsonValue(value, "ctx");
  std::string text = ReadFileBytes(dir.file("ZUKRComm.log"));
  for (const char* secret : {"hunter2", "abc", "def", "s3", "Basic"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  EXPECT_NE(text.find("anna"), std::string::npos);
  EXPECT_NE(text.find("\"***\""), std::string::npos);
}

TEST(Log, MissingFolderLosesTheLineSilently) {
  TempDir dir;
  ZUKRMiscFunc::SetLoggPath(dir.file("no/such/folder").c_str());
  zukr::WriteLogLine("lost", nullptr);
  EXPECT_FALSE(zukr::test::FileExists(dir.file("no")));
}

TEST(Log, ConcurrentLinesNeverInterleave) {
  TempDir dir;
  ZUKRMiscFunc::SetLoggPath(dir.path().c_str());
  constexpr int kThreads = 8, kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      std::string message(500, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i) zukr::WriteLogLine(message.c_str(), "thread");
    });
  }
  for (auto& th : threads) th.join();
  std::vector<std::string> lines = Lines(ReadFileBytes(dir.file("ZUKRComm.log")));
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  const std::regex line(R"(\d{4}-\d{2}-\d{2};\d{2}:\d{2}:\d{2};thread;([a-h])\1{499})");
  for (const std::string& l : lines) ASSERT_TRUE(std::regex_match(l, line)) << l.substr(0, 80);
}

TEST(Log, EmptyFolderLogsIntoTheCurrentDirectory) {
  TempDir dir;
  std::string cwd = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  ZUKRMiscFunc::SetLoggPath(nullptr);
  zukr::WriteLogLine("here", nullptr);
  ASSERT_EQ(chdir(cwd.c_str()), 0);
  EXPECT_NE(ReadFileBytes(dir.file("ZUKRComm.log")).find(";here"), std::string::npos);
}

}  // namespace
