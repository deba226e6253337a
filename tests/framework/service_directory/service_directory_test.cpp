// The service directory client: its requests, the country code in force, its
// results and what stays of them after failures.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRComm.h"
#include "support/directory_fixture.h"

namespace {

using zukr::test::DirectoryFixture;
using zukr::test::Fault;
using zukr::test::Response;
using ZUKR_ServiceDirectory::CGetService;
using ZUKR_ServiceDirectory::CGetServices;
using ZUKR_ServiceDirectory::ZUKRSDMiscFunc;

// These tests queue answers at the fixture's local directory server, run CGetService for one id or
// CGetServices for a list, and compare result codes, entries and recorded requests. Country code
// and address belong to the process and are set through ZUKRSDMiscFunc, with the INI file as their
// source while they are empty; an object may carry a country code of its own. Answers are used up
// in the order they were queued, so each must be queued before the call that needs it.
class ServiceDirectory : public DirectoryFixture {};

TEST_F(ServiceDirectory, RequestPaths) {
  CGetService one;
  one.SetService("BaseUrl.quillo.Api");
  directory.Enqueue(Entry("BaseUrl.quillo.Api", "http://127.0.0.1:9/"));
  EXPECT_EQ(one.Call(), 0);

  // With no id added, the list is asked for by the country alone, without the "/ids" part.
  CGetServices none;
  directory.Enqueue(Response::Json(200, "[]"));
  EXPECT_EQ(none.Call(), 0);

  CGetServices several;
  several.AddService("a");
  several.AddService("b");
  // A null id isn't skipped: it is sent as an empty value, the last "ids=" of the target.
  several.AddService(nullptr);
  directory.Enqueue(Response::Json(200, "[]"));
  EXPECT_EQ(several.Call(), 0);

  std::vector<zukr::test::RecordedRequest> requests = directory.Requests();
  // An ASSERT, because the lines below index the vector and must not run on a shorter one.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/services/SE/BaseUrl.quillo.Api");
  EXPECT_EQ(requests[1].target, "/services/SE");
  EXPECT_EQ(requests[2].target, "/services/SE/ids?ids=a&ids=b&ids=");
  for (const auto& request : requests) {
    EXPECT_EQ(request.method, "GET");
    // Directory requests carry no login data.
    EXPECT_FALSE(request.HasHeader("Authorization"));
    EXPECT_FALSE(request.HasHeader("ApiToken"));
  }
}

// Host values stay one path segment or one query value each.
TEST_F(ServiceDirectory, CountryAndIdsAreEncoded) {
  CGetService one;
  one.SetCountryCode("S E/..");
  one.SetService("a/b?c=d#e");
  directory.Enqueue(Entry("x", "http://127.0.0.1:9/"));
  EXPECT_EQ(one.Call(), 0);

  CGetServices several;
  several.SetCountryCode("SE");
  several.AddService("x&ids=y");
  several.AddService("\xF6");  // 8-bit text: sent as the character's UTF-8 bytes
  directory.Enqueue(Response::Json(200, "[]"));
  EXPECT_EQ(several.Call(), 0);

  std::vector<zukr::test::RecordedRequest> requests = directory.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The "/" inside the country becomes %2F, so the dots behind it remain part of that segment and
  // don't form a ".." segment. The "?" and "#" of the id would otherwise end the path.
  EXPECT_EQ(requests[0].target, "/services/S%20E%2F../a%2Fb%3Fc%3Dd%23e");
  // The single byte 0xF6 is first turned into the two UTF-8 bytes C3 B6 and then percent-encoded.
  EXPECT_EQ(requests[1].target, "/services/SE/ids?ids=x%26ids%3Dy&ids=%C3%B6");
}

TEST_F(ServiceDirectory, ObjectCountryCodeOverridesTheProcessOne) {
  CGetService own;
  own.SetService("id");
  own.SetCountryCode("NO");
  CGetService plain;
  plain.SetService("id");
  CGetService emptied;
  emptied.SetService("id");
  emptied.SetCountryCode("");  // empty text: the process's country again

  // The three objects run in this order, which gives the targets NO, SE and SE below.
  for (CGetService* op : {&own, &plain, &emptied}) {
    directory.Enqueue(Entry("id", "http://127.0.0.1:9/"));
    EXPECT_EQ(op->Call(), 0);
  }
  ZUKRSDMiscFunc::SetCountryCode("DK");
  directory.Enqueue(Entry("id", "http://127.0.0.1:9/"));
  // The same object is used again to show that the process's country is looked up at each call and
  // not kept from the first one, which went to SE.
  EXPECT_EQ(plain.Call(), 0);

  std::vector<zukr::test::RecordedRequest> requests = directory.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].target, "/services/NO/id");
  EXPECT_EQ(requests[1].target, "/services/SE/id");
  EXPECT_EQ(requests[2].target, "/services/SE/id");
  EXPECT_EQ(requests[3].target, "/services/DK/id");
}

TEST_F(ServiceDirectory, IniCountryCodeIsCutTo15Characters) {
  SetIniValue("ServiceDirectory", "CountryCode", "ABCDEFGHIJKLMNOPQRS");
  CGetServices op;
  EXPECT_EQ(op.Call(), 0);
  // Of the 19 letters A to S the first 15, A to O, are left. The longer value is shortened and not
  // refused.
  EXPECT_EQ(directory.LastRequest().target, "/services/ABCDEFGHIJKLMNO");
}

TEST_F(ServiceDirectory, AddressSetByTheHostWinsUntilSetEmpty) {
  // A second server makes it visible which address was used: each request raises the count of one
  // server.
  zukr::test::LoopbackServer other;
  ZUKRSDMiscFunc::SetBaseUrl(other.Url().c_str());
  EXPECT_EQ(ZUKRSDMiscFunc::GetBaseUrl(), other.Url());
  CGetServices op;
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(other.RequestCount(), 1u);
  EXPECT_EQ(directory.RequestCount(), 0u);

  // Empty text takes back the host's address, and the next use loads the INI value again.
  ZUKRSDMiscFunc::SetBaseUrl("");
  CGetServices again;
  EXPECT_EQ(again.Call(), 0);
  EXPECT_EQ(directory.RequestCount(), 1u);
  EXPECT_EQ(ZUKRSDMiscFunc::GetBaseUrl(), directory.Url());
  EXPECT_EQ(IniValue("ServiceDirectory", "BaseUrl"), directory.Url());  // never written by the library
}

TEST_F(ServiceDirectory, MissingInputsAreRefusedBeforeAnyRequest) {
  CGetService noId;
  EXPECT_EQ(noId.Call(), 993);
  noId.SetService("");
  // An id that was never set and an empty one give the same code.
  EXPECT_EQ(noId.Call(), 993);

  SetIniValue("ServiceDirectory", "CountryCode", "");
  // Changing the INI file isn't enough once a country code is loaded. Emptying the process's text
  // makes the next call read the file, which now has none.
  ZUKRSDMiscFunc::SetCountryCode("");  // the one loaded above stays until then
  CGetService noCountry;
  noCountry.SetService("id");
  EXPECT_EQ(noCountry.Call(), 994);
  CGetService neither;
  EXPECT_EQ(neither.Call(), 993);  // the id is checked first
  CGetServices list;
  // A list without ids is a valid request, so here the country is the one thing missing.
  EXPECT_EQ(list.Call(), 994);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(ServiceDirectory, EntryOfOneId) {
  CGetService op;
  // Null means that no entry has been read yet, in contrast to the empty texts further down.
  EXPECT_EQ(op.GetId(), nullptr);
  EXPECT_EQ(op.GetUri(), nullptr);
  op.SetService("Help");
  directory.Enqueue(Response::Json(200, "{\"Id\":\"Help\",\"Uri\":\"http://127.0.0.1:9/hj\xC3\xA4lp\"}"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.HttpStatus(), 200);
  EXPECT_STREQ(op.ReasonPhrase(), "OK");
  EXPECT_STREQ(op.GetId(), "Help");
  EXPECT_STREQ(op.GetUri(), "http://127.0.0.1:9/hj\xE4lp");  // in the ANSI code page

  // A number isn't taken as text, and Uri is missing. Both getters then give "", and nothing of
  // the earlier "Help" entry is left.
  directory.Enqueue(Response::Json(200, R"({"Id":7})"));
  EXPECT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetId(), "");
  EXPECT_STREQ(op.GetUri(), "");
}

TEST_F(ServiceDirectory, EntriesOfSeveralIds) {
  CGetServices op;
  EXPECT_EQ(op.GetNumberOfServices(), 0u);
  EXPECT_EQ(op.GetId(0), nullptr);
  directory.Enqueue(Response::Json(
      200, R"([{"Id":"a","Uri":"http://127.0.0.1:9/a"},{"Id":"b","Uri":"http://127.0.0.1:9/b"},{"Id":"c"}])"));
  EXPECT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfServices(), 3u);
  EXPECT_STREQ(op.GetId(0), "a");
  EXPECT_STREQ(op.GetUri(1), "http://127.0.0.1:9/b");
  EXPECT_STREQ(op.GetId(2), "c");
  // An entry without Uri still counts and gives "". An index past the end, 3 for three entries,
  // gives null.
  EXPECT_STREQ(op.GetUri(2), "");
  EXPECT_EQ(op.GetId(3), nullptr);
  EXPECT_EQ(op.GetUri(3), nullptr);

  // Elements that are no objects give empty entries; any other JSON type than an array none.
  directory.Enqueue(Response::Json(200, R"([1,"x",null])"));
  EXPECT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfServices(), 3u);
  EXPECT_STREQ(op.GetUri(0), "");
  for (const char* body : {R"({"Id":"a","Uri":"http://127.0.0.1:9/a"})", "\"text\"", "null", "12"}) {
    directory.Enqueue(Response::Json(200, body));
    EXPECT_EQ(op.Call(), 0) << body;
    // A body of the wrong JSON type is no error: the call returns 0, but the entries of the call
    // before are dropped.
    EXPECT_EQ(op.GetNumberOfServices(), 0u) << body;
  }
}

TEST_F(ServiceDirectory, FailedCallKeepsThePreviousEntry) {
  CGetService one;
  one.SetService("id");
  CGetServices list;
  // Both answers are queued up front, so the calls below must keep this order: the single entry
  // first, then the list.
  directory.Enqueue(Entry("id", "http://127.0.0.1:9/first"));
  directory.Enqueue(Response::Json(200, R"([{"Id":"id","Uri":"http://127.0.0.1:9/first"}])"));
  ASSERT_EQ(one.Call(), 0);
  ASSERT_EQ(list.Call(), 0);

  // The result of Call() and the HTTP status are kept apart because they can differ: a 401 gives
  // 971, a 403 with the reason phrase "EmployeeNoAccess" gives 973, and a reset connection gives
  // 895 with status 0, as no answer came.
  struct Row {
    const char* name;
    Response answer;
    int result;
    int status;
  } rows[] = {
      {"server error", Response::Json(500, R"({"Message":"x"})"), 500, 500},
      {"not found", Response::Status(404), 404, 404},
      {"refused login", Response::Status(401, "Unauthorized"), 971, 401},
      {"service error name", Response::Status(403, "EmployeeNoAccess"), 973, 403},
      {"connection reset", Response::WithFault(Fault::ResetBeforeAnswer), 895, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    directory.Enqueue(row.answer);
    EXPECT_EQ(one.Call(), row.result);
    EXPECT_EQ(one.HttpStatus(), row.status);
    EXPECT_STREQ(one.GetUri(), "http://127.0.0.1:9/first");
    // Each call uses up one answer, so the same one is queued again for the list.
    directory.Enqueue(row.answer);
    EXPECT_EQ(list.Call(), row.result);
    ASSERT_EQ(list.GetNumberOfServices(), 1u);
    EXPECT_STREQ(list.GetUri(0), "http://127.0.0.1:9/first");
  }
}

TEST_F(ServiceDirectory, UnreadableBodyGives898AndDropsTheEntry) {
  CGetService one;
  one.SetService("id");
  CGetServices list;
  directory.Enqueue(Entry("id", "http://127.0.0.1:9/first"));
  directory.Enqueue(Response::Json(200, R"([{"Id":"id"}])"));
  ASSERT_EQ(one.Call(), 0);
  ASSERT_EQ(list.Call(), 0);

  // Unlike a failed request, an answer with status 200 that can't be parsed removes the old entry.
  // The first pass shows this; the second starts without an entry and shows that an HTML page
  // gives the same code.
  for (Response answer : {Response::Json(200, R"({"Id":)"), Response::Text(200, "<html></html>", "text/html")}) {
    directory.Enqueue(answer);
    EXPECT_EQ(one.Call(), 898);
    // The HTTP exchange itself succeeded, so the status stays 200 beside the result 898.
    EXPECT_EQ(one.HttpStatus(), 200);
    EXPECT_EQ(one.GetUri(), nullptr);
    directory.Enqueue(answer);
    EXPECT_EQ(list.Call(), 898);
    EXPECT_EQ(list.GetNumberOfServices(), 0u);
  }
  // The log names the operation that failed to read its body and the full address. The server's
  // Url() already ends with a slash, so "services/" follows it directly.
  const std::string log = LogText();
  EXPECT_NE(log.find(";ZUKR_ServiceDirectory::CGetService::_Call() [extract_json];"), std::string::npos) << log;
  EXPECT_NE(log.find(";ZUKR_ServiceDirectory::CGetServices::_Call() [extract_json];"), std::string::npos) << log;
  EXPECT_NE(log.find("HttpStatus: 200 ReasonPhrase: OK;" + directory.Url() + "services/SE/id"), std::string::npos)
      << log;
}

TEST_F(ServiceDirectory, UnusableAddressGivesTheRunnersCode) {
  for (const char* address : {"", "not a url", "http://127.0.0.1:1/"}) {
    ZUKRSDMiscFunc::SetBaseUrl(address);
    // The INI value has to change too. After SetBaseUrl("") the address is loaded from the file,
    // and the fixture's working server would answer.
    SetIniValue("ServiceDirectory", "BaseUrl", address);
    CGetService op;
    op.SetService("id");
    const int result = op.Call();
    // A range is accepted, since the three addresses need not fail in the same way.
    EXPECT_TRUE(result >= 893 && result <= 899) << address << ": " << result;
    EXPECT_EQ(op.GetUri(), nullptr);
  }
}

TEST_F(ServiceDirectory, DisabledCommunicationMakesNoEntry) {
  ZUKRMiscFunc::DisableCommunication(true);
  CGetService op;
  op.SetService("id");
  EXPECT_EQ(op.Call(), 0);
  // With communication disabled a call succeeds without an entry, so a caller has to look at the
  // pointer and not just at the result.
  EXPECT_EQ(op.GetUri(), nullptr);
  CGetServices list;
  EXPECT_EQ(list.Call(), 0);
  EXPECT_EQ(list.GetNumberOfServices(), 0u);
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(ServiceDirectory, CopiesOwnTheirInputsAndEntries) {
  CGetServices source;
  source.AddService("a");
  source.SetCountryCode("NO");
  directory.Enqueue(Response::Json(200, R"([{"Id":"a","Uri":"http://127.0.0.1:9/a"}])"));
  ASSERT_EQ(source.Call(), 0);

  CGetServices copy(source);
  CGetServices assigned;
  assigned = source;
  // Changing the source's ids, country and entries after copying would show in the copies if they
  // shared anything with it.
  source.AddService("b");
  source.SetCountryCode("DK");
  directory.Enqueue(Response::Json(200, "[]"));
  ASSERT_EQ(source.Call(), 0);
  EXPECT_EQ(source.GetNumberOfServices(), 0u);

  for (CGetServices* op : {&copy, &assigned}) {
    ASSERT_EQ(op->GetNumberOfServices(), 1u);
    EXPECT_STREQ(op->GetUri(0), "http://127.0.0.1:9/a");
    directory.Enqueue(Response::Json(200, "[]"));
    EXPECT_EQ(op->Call(), 0);
    // Both copies still send the id and the country they had when copied. Shared inputs would give
    // "/services/DK/ids?ids=a&ids=b".
    EXPECT_EQ(directory.LastRequest().target, "/services/NO/ids?ids=a");
  }
}

// Hosts set the process's texts while operations load and read them.
TEST_F(ServiceDirectory, ConcurrentSettingAndLoadingOfTheProcessTexts) {
  // A handler answers here, because the number of requests under way and their order aren't fixed
  // as a queue would need.
  directory.SetHandler([](const zukr::test::RecordedRequest&) { return Entry("id", "http://127.0.0.1:9/x"); });
  std::atomic<bool> stop{false};
  std::thread setter([&] {
    for (int i = 0; !stop; ++i) {
      // Whichever text a call meets, the set one or the one loaded from the file, the country is
      // SE and the address is this server. Every call must therefore succeed, and a failure points
      // to a text read while it was being changed.
      ZUKRSDMiscFunc::SetCountryCode(i % 2 ? "SE" : "");  // empty: loaded from the INI file again
      ZUKRSDMiscFunc::SetBaseUrl(i % 3 ? directory.Url().c_str() : "");
      std::this_thread::yield();
    }
  });
  constexpr std::size_t kThreads = 4;
  // Each thread writes its own element, and the elements are read after the threads are joined, so
  // no lock is needed.
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> callers;
  for (std::size_t t = 0; t < kThreads; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        CGetService op;
        op.SetService("id");
        const int result = op.Call();
        if (result != 0 || op.GetUri() == nullptr) {
          ++failures[t];
          ADD_FAILURE() << "call " << i << " of thread " << t << ": " << result;
        }
      }
    });
  }
  for (std::thread& t : callers) t.join();
  // Set after the callers have ended, so that the setter keeps running beside all their calls. It
  // must be joined before the flag it refers to goes out of scope.
  stop = true;
  setter.join();
  for (std::size_t t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << t;
  // 4 threads with 10 calls each, one request per call.
  EXPECT_EQ(directory.RequestCount(), 40u);
}

}  // namespace
