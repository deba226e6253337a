// Base URLs: the INI value first, the service directory while the key is empty,
// the write-back, re-resolution after failures and the per-service settings classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRComm.h"
#include "framework/settings/base_url.h"
#include "framework/settings/service_settings.h"
#include "support/directory_fixture.h"

// A settings class the way a service namespace declares one.
namespace testservice {
ZUKR_SERVICE_SETTINGS_CLASS(ZUKRTSMiscFunc);
// The section name has to equal kSection below, as the tests read back through StoredUrl() what
// this class writes.
ZUKR_SERVICE_SETTINGS_IMPL(ZUKRTSMiscFunc, "TestService");
}  // namespace testservice

namespace {

using namespace std::chrono_literals;
using zukr::test::DirectoryFixture;
using zukr::test::Fault;
using zukr::test::RecordedRequest;
using zukr::test::Response;

constexpr const char* kSection = "TestService";
constexpr const char* kServiceId = "BaseUrl.test.Api";

// The tests put a value or an empty key into the INI section, queue what the directory would
// answer, and let a ZUKRServiceUrl resolve its URL. _PreCreateClient() uses the stored value or
// asks the directory and writes the answer back; _ReInitBaseUrl() asks again after a failed
// request and tells by its result whether the URL changed. Each step is then compared in three
// places: the holder, the INI file and the requests received.
class BaseUrl : public DirectoryFixture {
 protected:
  // One holder serves all rows of a test, so its fields keep the values of the row before until
  // they are set or resolved again.
  ZUKRServiceUrl holder{kSection, kServiceId};

  // Reads the stored value, which may differ from holder.baseUrl: a re-resolution changes the file
  // and not the holder.
  std::string StoredUrl() const { return IniValue(kSection, "BaseUrl"); }
};

TEST_F(BaseUrl, StoredValueIsUsedAsStoredWithoutARequest) {
  SetIniValue(kSection, "BaseUrl", "http://127.0.0.1:1/api");
  // The whole file is compared afterwards, so that even rewriting the key with a changed form
  // would be noticed.
  const std::string before = zukr::test::ReadFileBytes(IniPath());
  // A marker that no lookup here would leave: if it is still 7 afterwards, the field wasn't
  // touched.
  holder.lookupError = 7;

  EXPECT_EQ(holder._PreCreateClient(), 0);
  EXPECT_EQ(*holder.baseUrl, "http://127.0.0.1:1/api");  // no slash added
  EXPECT_EQ(holder.lookupError, 7);                      // no lookup made
  EXPECT_EQ(directory.RequestCount(), 0u);
  EXPECT_EQ(zukr::test::ReadFileBytes(IniPath()), before);
}

TEST_F(BaseUrl, StoredValueLongerThanTheBufferIsCut) {
  SetIniValue(kSection, "BaseUrl", "http://h/" + std::string(2000, 'a'));
  holder._InitBaseUrl();
  // The stored text has 9 + 2000 = 2009 characters, of which the first 1023 are left. Cutting is
  // no error.
  EXPECT_EQ(holder.baseUrl->size(), 1023u);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(BaseUrl, EmptyKeyIsFilledFromTheDirectoryWithOneSlash) {
  struct Row {
    const char* answer;
    const char* stored;
  } rows[] = {{"http://127.0.0.1:9/svc", "http://127.0.0.1:9/svc/"},
              {"http://127.0.0.1:9/svc/", "http://127.0.0.1:9/svc/"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    // The row before has written its URL into the key. Unless it is emptied again, the stored
    // value would be used and no request made.
    SetIniValue(kSection, "BaseUrl", "");
    directory.Reset();
    directory.Enqueue(Entry(kServiceId, row.answer));

    EXPECT_EQ(holder._PreCreateClient(), 0);
    // The slash is added where it is missing and not doubled where the directory already gives
    // one.
    EXPECT_EQ(*holder.baseUrl, row.stored);
    EXPECT_EQ(holder.lookupError, 0);
    EXPECT_EQ(StoredUrl(), row.stored);
    ASSERT_EQ(directory.RequestCount(), 1u);
    EXPECT_EQ(directory.LastRequest().method, "GET");
    EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.test.Api");

    // The next resolution finds the written value and asks nobody.
    ZUKRServiceUrl next(kSection, kServiceId);
    EXPECT_EQ(next._PreCreateClient(), 0);
    EXPECT_EQ(*next.baseUrl, row.stored);
    EXPECT_EQ(directory.RequestCount(), 1u);
  }
}

// What the holder answers when the directory gives no usable URL; the directory's code
// stays in lookupError and nothing is written.
TEST_F(BaseUrl, NoUrlFromTheDirectoryGives986WithTheDirectorysCode) {
  // The result is 986 in every row, so lookupError is what tells the causes apart. It is 0 where
  // the answer was readable JSON without a text in Uri: the lookup itself succeeded but gave no
  // URL.
  struct Row {
    const char* name;
    Response answer;
    int lookupError;
  } rows[] = {
      {"server error", Response::Json(503, R"({"Message":"down"})"), 503},
      {"refused login", Response::Json(401, "{}", "Unauthorized"), 971},
      {"service error name", Response::Json(400, "{}", "CustomerNotActivated"), 972},
      {"HTML error page", Response::Text(502, "<html><body>Bad gateway</body></html>", "text/html"), 502},
      {"HTML page with 200", Response::Text(200, "<html><body>Welcome</body></html>", "text/html"), 898},
      {"unreadable JSON", Response::Json(200, R"({"Uri": "http://a/)"), 898},
      {"huge unreadable body", Response::Json(200, std::string(16 << 20, 'x')), 898},
      {"answer without Uri", Response::Json(200, R"({"Id":"BaseUrl.test.Api"})"), 0},
      {"Uri that is no text", Response::Json(200, R"({"Id":"BaseUrl.test.Api","Uri":42})"), 0},
      {"Uri that is an object", Response::Json(200, R"({"Uri":{"a":"http://x/"}})"), 0},
      {"array in place of an object", Response::Json(200, R"([{"Uri":"http://x/"}])"), 0},
      {"nesting too deep", Response::Json(200, std::string(100000, '[') + std::string(100000, ']')), 898},
      {"connection reset", Response::WithFault(Fault::ResetBeforeAnswer), 895},
      {"not HTTP", Response::NotHttp(), 893},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    directory.Reset();
    directory.Enqueue(row.answer);
    // Starting from -1 shows that the rows expecting 0 really had it written by the lookup.
    holder.lookupError = -1;

    EXPECT_EQ(holder._PreCreateClient(), 986);
    EXPECT_EQ(*holder.baseUrl, "");
    // An error status counts before the body: the HTML page sent with 502 gives 502, while one
    // sent with 200 gets as far as parsing and gives 898.
    EXPECT_EQ(holder.lookupError, row.lookupError);
    // The key must stay empty, so that the next resolution asks the directory again and doesn't
    // find an unusable value.
    EXPECT_EQ(StoredUrl(), "");
    EXPECT_EQ(directory.RequestCount(), 1u);
  }
}

TEST_F(BaseUrl, HugeValidAnswerGivesItsUrl) {
  // The padding of 16 MiB stands before Uri, so the URL is found only if the whole body is
  // received and read.
  directory.Enqueue(Response::Json(
      200, R"({"Id":"x","Padding":")" + std::string(16 << 20, 'p') + R"(","Uri":"http://127.0.0.1:9/big"})"));
  EXPECT_EQ(holder._PreCreateClient(), 0);
  EXPECT_EQ(*holder.baseUrl, "http://127.0.0.1:9/big/");
}

TEST_F(BaseUrl, UnconfiguredDirectoryGives986WithoutARequest) {
  SetIniValue("ServiceDirectory", "CountryCode", "");
  EXPECT_EQ(holder._PreCreateClient(), 986);
  // The directory client's own code for a missing country is passed on, though no request was
  // made.
  EXPECT_EQ(holder.lookupError, 994);

  ZUKRServiceUrl withoutId(kSection, "");
  EXPECT_EQ(withoutId._PreCreateClient(), 986);
  // The country is still empty here, but the id is checked first, hence 993 and not 994.
  EXPECT_EQ(withoutId.lookupError, 993);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(BaseUrl, ReResolutionGives985OnlyForAnotherUrl) {
  // "result" is what _ReInitBaseUrl(404) returns: 985 if another URL was found and stored,
  // otherwise the 404 passed in.
  struct Row {
    const char* name;
    const char* current;
    Response answer;
    int result;
    const char* storedAfter;
  } rows[] = {
      {"same URL in other letter case", "http://127.0.0.1:9/Svc/", Entry(kServiceId, "HTTP://127.0.0.1:9/sVC"), 404,
       "http://127.0.0.1:9/Svc/"},
      {"same URL, stored without slash", "http://127.0.0.1:9/svc", Entry(kServiceId, "http://127.0.0.1:9/svc/"), 985,
       "http://127.0.0.1:9/svc/"},
      {"another URL", "http://127.0.0.1:9/old/", Entry(kServiceId, "http://127.0.0.1:9/new"), 985,
       "http://127.0.0.1:9/new/"},
      {"directory failing", "http://127.0.0.1:9/old/", Response::Json(500, "{}"), 404, "http://127.0.0.1:9/old/"},
      {"answer without Uri", "http://127.0.0.1:9/old/", Response::Json(200, "{}"), 404, "http://127.0.0.1:9/old/"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetIniValue(kSection, "BaseUrl", row.current);
    directory.Reset();
    directory.Enqueue(row.answer);
    // Loads the row's value into the holder first, since the directory's answer is compared with
    // the URL in use.
    holder._InitBaseUrl();
    ASSERT_EQ(*holder.baseUrl, row.current);

    EXPECT_EQ(holder._ReInitBaseUrl(404), row.result);
    EXPECT_EQ(StoredUrl(), row.storedAfter);
    EXPECT_EQ(*holder.baseUrl, row.current);  // the next Call() resolves again
    EXPECT_EQ(directory.RequestCount(), 1u);
  }
}

TEST_F(BaseUrl, DisabledCommunicationGivesEmptyTextWithoutARequest) {
  ZUKRMiscFunc::DisableCommunication(true);
  // A start value other than 0 shows that the error is written even when no request is made.
  int error = -1;
  EXPECT_EQ(zukr::LookupServiceUrl(kServiceId, error), "");
  EXPECT_EQ(error, 0);

  ZUKRMiscFunc misc;
  error = -1;
  EXPECT_STREQ(misc.GetBaseUrl(kServiceId, error), "");
  EXPECT_EQ(error, 0);

  holder.lookupError = -1;
  // The empty text from the lookup is no usable URL, so the holder refuses with 986 although
  // lookupError is 0.
  EXPECT_EQ(holder._PreCreateClient(), 986);
  EXPECT_EQ(holder.lookupError, 0);
  // No new URL can be found, so the caller's code comes back unchanged.
  EXPECT_EQ(holder._ReInitBaseUrl(502), 502);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(BaseUrl, MiscFuncGetBaseUrlAsksTheDirectory) {
  ZUKRMiscFunc misc;
  directory.Enqueue(Entry(kServiceId, "http://127.0.0.1:9/svc"));
  int error = -1;
  const char* url = misc.GetBaseUrl(kServiceId, error);
  // No slash is added on this path; that belongs to the stored base URLs.
  EXPECT_STREQ(url, "http://127.0.0.1:9/svc");  // as the directory gave it
  EXPECT_EQ(error, 0);
  EXPECT_EQ(StoredUrl(), "");  // nothing written

  // The cast is needed for the list to have one element type, as nullptr and a string literal
  // together have none.
  for (const char* id : {static_cast<const char*>(nullptr), ""}) {
    error = -1;
    EXPECT_STREQ(misc.GetBaseUrl(id, error), "");
    EXPECT_EQ(error, 993);
  }
  directory.Enqueue(Response::Json(404, "{}"));
  EXPECT_STREQ(misc.GetBaseUrl(kServiceId, error), "");
  EXPECT_EQ(error, 404);
  // The first lookup and the 404 make two requests. The null and the empty id were refused before
  // sending.
  EXPECT_EQ(directory.RequestCount(), 2u);
}

TEST_F(BaseUrl, SettingsClassReadsAndWritesItsSection) {
  testservice::ZUKRTSMiscFunc::SetBaseUrl("http://127.0.0.1:9/a");
  EXPECT_EQ(StoredUrl(), "http://127.0.0.1:9/a/");
  testservice::ZUKRTSMiscFunc::SetBaseUrl("http://127.0.0.1:9/b/");
  EXPECT_EQ(StoredUrl(), "http://127.0.0.1:9/b/");
  testservice::ZUKRTSMiscFunc::SetBaseUrl("");
  // Empty text and null don't clear the key: the value written before stays.
  testservice::ZUKRTSMiscFunc::SetBaseUrl(nullptr);
  EXPECT_EQ(StoredUrl(), "http://127.0.0.1:9/b/");

  char buffer[64];
  testservice::ZUKRTSMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:9/b/");
  // The size counts the terminating null, so 5 leaves room for the four characters "http".
  testservice::ZUKRTSMiscFunc::GetBaseUrl(buffer, 5);
  EXPECT_STREQ(buffer, "http");

  for (int size : {0, -1}) {
    // The filling shows whether anything was written. With a size of 0 or less not even a
    // terminating null may be stored.
    std::memset(buffer, '#', sizeof buffer);
    testservice::ZUKRTSMiscFunc::GetBaseUrl(buffer, size);
    EXPECT_EQ(buffer[0], '#') << size;
  }
  testservice::ZUKRTSMiscFunc::GetBaseUrl(nullptr, 64);  // nothing to write into, no crash
}

// Every thread waits for the one directory request in progress and then finds the
// written value, so the directory is asked once.
TEST_F(BaseUrl, ConcurrentResolutionsAskTheDirectoryOnce) {
  std::atomic<int> inFlight{0}, maxInFlight{0};
  directory.SetHandler([&](const RecordedRequest&) {
    int now = ++inFlight;
    int seen = maxInFlight.load();
    // Raises the maximum to this request's count. A failed exchange loads the current maximum into
    // "seen", so the loop ends once that is at least as high or the exchange succeeds.
    while (now > seen && !maxInFlight.compare_exchange_weak(seen, now)) {
    }
    // Holds the answer back so that the other threads reach their resolution while the first
    // request is still in progress. Without the delay they might run one after another and a
    // missing lock would go unnoticed.
    std::this_thread::sleep_for(300ms);
    --inFlight;
    return Entry(kServiceId, "http://127.0.0.1:9/svc");
  });

  constexpr std::size_t kThreads = 8;
  std::vector<std::string> urls(kThreads);
  std::vector<int> results(kThreads, -1);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      // Each thread has its own holder, as hosts' operations do not share one here; what the
      // threads have in common is the INI file and the lock around resolving.
      ZUKRServiceUrl own(kSection, kServiceId);
      results[i] = own._PreCreateClient();
      urls[i] = *own.baseUrl;
    });
  }
  for (std::thread& t : threads) t.join();

  // At most one request was open at a time. The total of 1 below adds that the waiting threads
  // looked at the key again before asking.
  EXPECT_EQ(maxInFlight.load(), 1);
  EXPECT_EQ(directory.RequestCount(), 1u);
  for (std::size_t i = 0; i < kThreads; ++i) {
    EXPECT_EQ(results[i], 0) << i;
    EXPECT_EQ(urls[i], "http://127.0.0.1:9/svc/") << i;
  }
  const std::string ini = zukr::test::ReadFileBytes(IniPath());
  size_t keys = 0;
  // Counts the keys in the raw text, because reading a value would not reveal that a key had been
  // written twice.
  for (size_t at = ini.find("BaseUrl="); at != std::string::npos; at = ini.find("BaseUrl=", at + 1)) ++keys;
  EXPECT_EQ(keys, 2u) << ini;  // [ServiceDirectory] and [TestService]
  EXPECT_EQ(StoredUrl(), "http://127.0.0.1:9/svc/");
}

// Re-resolutions run their requests side by side and write under the lock; the file
// ends with one of the answers, whole.
TEST_F(BaseUrl, ConcurrentReResolutionsLeaveOneWholeValue) {
  SetIniValue(kSection, "BaseUrl", "http://127.0.0.1:9/old/");
  std::atomic<int> counter{0};
  directory.SetHandler([&](const RecordedRequest&) {
    // Eight requests spread over the four URLs new0 to new3, so that different answers compete for
    // the same key.
    return Entry(kServiceId, "http://127.0.0.1:9/new" + std::to_string(counter++ % 4));
  });

  constexpr std::size_t kThreads = 8;
  std::vector<int> results(kThreads, -1);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, i] {
      ZUKRServiceUrl own(kSection, kServiceId);
      own._InitBaseUrl();
      results[i] = own._ReInitBaseUrl(502);
    });
  }
  for (std::thread& t : threads) t.join();

  // 502 is allowed beside 985, because a thread may load a URL that another has just written and
  // then get the same one from the directory.
  for (std::size_t i = 0; i < kThreads; ++i) EXPECT_TRUE(results[i] == 985 || results[i] == 502) << results[i];
  // The file starts with ".../old/", which the handler never answers, so some thread must find
  // another URL.
  EXPECT_GE(std::count(results.begin(), results.end(), 985), 1);
  const std::string stored = StoredUrl();
  // rfind() with position 0 looks at the start alone, so this is a prefix comparison.
  EXPECT_EQ(stored.rfind("http://127.0.0.1:9/new", 0), 0u) << stored;
  // All four URLs have one digit and a slash after "new" and are equally long. A mixed or partly
  // overwritten value would show by its length.
  EXPECT_EQ(stored.size(), std::string("http://127.0.0.1:9/new0/").size()) << stored;
}

}  // namespace
