// The service base of the time-clock namespace: checks before anything is sent, the headers,
// the codes of failed answers, the validation-error list parsed from them and its texts.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockApi::CCompanyMigrationStatus;
using ZUKR_TimeClockApi::CUploadCompanySettings;
using ZUKR_TimeClockApi::CUploadWorkDayTimeAdjustment;
using ZUKR_TimeClockApi::ZUKRTCAPIMiscFunc;

// Checks what the time-clock operations have in common, mostly through CCompanyMigrationStatus
// because it needs no rows or ids. A call first checks program name, version and base URL, then
// sends its headers, and turns a failed answer into a return code and a list of validation errors.
// That list ends with an entry for the complete answer and lives in the operation until a later
// call drops it. The last two tests need no request: they check the field texts and the base URL
// setting shared by two namespaces.
class ServiceBase : public TimeClockTest {};

// The checks run in a fixed order: program name (994), version (993), base URL (986). The first
// one that fails decides the code, so a missing name hides a missing version.
TEST_F(ServiceBase, ProgramNameVersionAndBaseUrlAreCheckedBeforeAnythingIsSent) {
  CCompanyMigrationStatus op;
  EXPECT_EQ(op.Call(), 994);
  op.SetProgramVersion("24.1");
  EXPECT_EQ(op.Call(), 994);
  // An empty name is refused like one that was not set, and the null version below likewise.
  op.SetProgramName("");
  EXPECT_EQ(op.Call(), 994);
  op.SetProgramName("Lon");
  op.SetProgramVersion(nullptr);
  EXPECT_EQ(op.Call(), 993);
  op.SetProgramVersion("24.1");
  env.SetBaseUrl(kSection, "");  // and the directory knows none either
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
  // The same operation succeeds once the URL is back, so the refusals before it left nothing
  // behind that blocks a later call.
  env.SetBaseUrl(kSection, server.Url());
  EXPECT_EQ(op.Call(), 0);  // no token needed
}

// The token travels in a header of its own, ApiToken, and there must be no Authorization header
// beside it.
TEST_F(ServiceBase, SendsTokenAndProgramHeadersButNoAuthorization) {
  CCompanyMigrationStatus op;
  Ready(op, "s3cr3t-t0ken");
  server.Enqueue(Response::Json(200, R"({"migrationStatus":"Done"})"));
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/onprem/v1/companymigrationstatus");
  EXPECT_EQ(request.HeaderValue("ApiToken"), "s3cr3t-t0ken");
  EXPECT_EQ(request.HeaderValue("ProgramName"), "Lon");
  EXPECT_EQ(request.HeaderValue("ProgramVersion"), "24.1");
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_STREQ(op.GetCompanyMigrationStatus(), "Done");
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CCompanyMigrationStatus::_Call();HttpStatus: 200 ReasonPhrase: OK;" +
                     server.Url() + "companymigrationstatus"))
      << env.Log();
  // The token went out with the request above, but it must not show up in the log.
  EXPECT_FALSE(LogHas("s3cr3t-t0ken"));

  // A null and an empty token both leave the header out; it is not sent with an empty value.
  CCompanyMigrationStatus noToken;
  Ready(noToken, nullptr);
  ASSERT_EQ(noToken.Call(), 0);
  EXPECT_FALSE(server.LastRequest().HasHeader("ApiToken"));
  noToken.SetApiToken("");
  ASSERT_EQ(noToken.Call(), 0);
  EXPECT_FALSE(server.LastRequest().HasHeader("ApiToken"));
}

// The fixed /api/onprem/v1 is appended to the path of the base URL and does not replace it.
TEST_F(ServiceBase, ABaseUrlWithAPathKeepsIt) {
  env.SetBaseUrl(kSection, server.Url() + "tc/");
  CCompanyMigrationStatus op;
  ASSERT_EQ(Ready(op).Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/tc/api/onprem/v1/companymigrationstatus");
}

// The list flag can be true even for a body of {}, because any error answer that can be parsed
// leaves at least the entry for its complete text.
struct CodeCase {
  const char* name;
  Response answer;
  int expected;
  bool list;  // an error list is left
};

// Here 401 becomes 971 and 403 becomes 974, while 500 is returned as it is. A success status with
// an unreadable body gives 898. An HTML error keeps its status as the code but leaves no list.
TEST_F(ServiceBase, FailedAnswersGiveTheFrameworkCodes) {
  const std::vector<CodeCase> cases = {
      {"Unauthorized", Response::Json(401, "{}", "Unauthorized"), 971, true},
      {"NotAuthorized", Response::Json(401, "{}", "NotAuthorized"), 971, true},
      {"CustomerNoAccess", Response::Json(403, "{}", "CustomerNoAccess"), 974, true},
      {"500", Response::Json(500, R"({"errors":{}})"), 500, true},
      {"html error", Response::Text(500, "<html/>", "text/html"), 500, false},
      {"html success", Response::Text(200, "<html/>", "text/html"), 898, false},
      {"broken success", Response::Json(200, "{\"migrationStatus\":"), 898, false},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new operation for each case keeps the error list of one case from showing up in the next.
    CCompanyMigrationStatus op;
    server.Enqueue(c.answer);
    EXPECT_EQ(Ready(op).Call(), c.expected);
    EXPECT_EQ(op.GetNumberOfValidationErrors() > 0, c.list);
    EXPECT_STREQ(op.GetCompanyMigrationStatus(), "");
  }
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CCompanyMigrationStatus::_Call() [extract_json]"));
  EXPECT_TRUE(LogHas("ZUKR_TimeClockApi::CCompanyMigrationStatus::_Call() [extract_error]"));
}

// On a 404 the operation asks the directory for its URL. If the directory names a different one,
// the operation takes it over and returns 985, which tells the caller to try again; if it names
// the same one, the 404 stands.
TEST_F(ServiceBase, A404AsksTheDirectoryAgainAnd985TellsOfAChangedUrl) {
  LoopbackServer moved;
  CCompanyMigrationStatus op;
  server.Enqueue(Response::Json(404, "{}"));
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(Ready(op).Call(), 985);
  moved.Enqueue(Response::Json(404, "{}"));
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(op.Call(), 404);  // the directory names the URL in use: nothing changed
  // This call goes straight to the new server. In total the old server saw the first request and
  // the new one the other two.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(moved.RequestCount(), 2u);
}

// One failed answer per case: the entries it gives, each as id / key / field errors.
struct ParseCase {
  const char* name;
  const char* body;
  // The last entry is the word "complete" because Entries writes that in place of the full answer
  // text.
  std::vector<std::string> entries;  // "id|key|errorKey=attempted;..." in order, the complete text last
};

// Flattens the error list into one string per entry, so that a whole list can be compared at once.
// A field error "z" without a value under the key Zeta gives "|Zeta|z=;", with nothing before the
// first bar when there is no id.
std::vector<std::string> Entries(ZUKR_TimeClockApi::ZUKRReturnsErrorInfo& info) {
  std::vector<std::string> out;
  for (unsigned int i = 0; i < info.GetNumberOfValidationErrors(); ++i) {
    // The entry for the complete text has no id, key or field errors of its own, so it is marked
    // with a fixed word and the rest is skipped.
    if (info.IsCompleteErrorText(i)) {
      out.push_back("complete");
      continue;
    }
    // Each text getter reuses the object's one buffer: copy before the next call.
    std::string entry = info.GetErrorId(i);
    entry += "|";
    entry += info.GetValidationError_Key(i);
    entry += "|";
    for (unsigned int j = 0; j < info.GetValidationError_NumberOfErrors(i); ++j) {
      entry += info.GetValidationError_ErrorKey(i, j);
      entry += "=";
      entry += info.GetValidationError_AttemptedValue(i, j);
      entry += ";";
    }
    out.push_back(entry);
  }
  return out;
}

// Entries follow the order of the answer and not the alphabet, so Zeta comes before Alpha. A
// member of "errors" that is no array is passed over, but an empty array still makes an entry.
TEST_F(ServiceBase, ErrorAnswersAreParsedInTheirOwnOrder) {
  // In the array form an item without a model keeps the id of the item before it. Of userId and
  // id, the one written first in the model counts. A numeric id drops just its own item, while a
  // model that is no object also stops the reading of the items after it. Attempted numbers lose
  // their fraction (12.7 gives 12), and those far beyond 32 bits give -2147483648; true and null
  // give an empty text.
  const std::vector<ParseCase> cases = {
      {"members out of key order",
       R"({"errors":{"Zeta":[{"errorKey":"z"}],"Alpha":[{"errorKey":"a"}]}})",
       {"|Zeta|z=;", "|Alpha|a=;", "complete"}},
      {"members that are no list are passed over",
       R"({"errors":{"A":"x","B":[],"C":{"errorKey":"c"},"D":[{"errorKey":"d","attemptedValue":"v"}]}})",
       {"|B|", "|D|d=v;", "complete"}},
      {"array form, userId carried over",
       R"([{"model":{"userId":"u-1"},"errors":{"Name":[{"errorKey":"Required"}]}},
           {"errors":{"Mail":[{"errorKey":"Invalid"}]}}])",
       {"u-1|Name|Required=;", "u-1|Mail|Invalid=;", "complete"}},
      {"the first of userId and id wins",
       R"([{"model":{"userId":"u-2","id":"i-2"},"errors":{"K":[]}},
                                              {"model":{"id":"i-3","userId":"u-3"},"errors":{"K":[]}}])",
       {"u-2|K|", "i-3|K|", "complete"}},
      {"a numeric id drops its item",
       R"([{"model":{"id":7},"errors":{"K":[{"errorKey":"e"}]}},
                                          {"model":{"id":"ok"},"errors":{"L":[]}}])",
       {"ok|L|", "complete"}},
      {"a model that is no object ends the list",
       R"([{"model":{"id":"a"},"errors":{"K":[]}},
                                                      {"model":"x","errors":{"L":[]}},
                                                      {"errors":{"M":[]}}])",
       {"a|K|", "complete"}},
      {"attempted values",
       R"({"errors":{"V":[{"errorKey":"s","attemptedValue":""},{"errorKey":"i","attemptedValue":12},
                               {"errorKey":"d","attemptedValue":12.7},{"errorKey":"b","attemptedValue":true},
                               {"errorKey":"n","attemptedValue":null},{"errorKey":"big","attemptedValue":1e300},
                               {"errorKey":"neg","attemptedValue":-1e300},
                               {"errorKey":"wide","attemptedValue":18446744073709551616},{"errorKey":"none"}]}})",
       {"|V|s=;i=12;d=12;b=;n=;big=-2147483648;neg=-2147483648;wide=-2147483648;none=;", "complete"}},
      {"an empty object", "{}", {"complete"}},
      {"no errors", R"({"title":"Bad"})", {"complete"}},
      {"errors that are no object", R"({"errors":[{"errorKey":"x"}]})", {"complete"}},
      {"an array of items without errors", R"([{"model":{"id":"a"}},{}])", {"complete"}},
      {"a number", "42", {"complete"}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCompanyMigrationStatus op;
    server.Enqueue(Response::Json(400, c.body));
    EXPECT_EQ(Ready(op).Call(), 400);
    EXPECT_EQ(Entries(op), c.entries);
  }
}

// Ten thousand levels of nesting have to end as a parse error and not exhaust the stack. Without a
// parsed answer there is not even a complete text entry, unlike for a body of {}.
TEST_F(ServiceBase, AnAnswerThatIsNoJsonOrNestedTooDeepLeavesNoList) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  // Nests through "errors", the key that the error reader itself follows, while the text above
  // nests bare arrays.
  const std::string deepObject = [] {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "{\"errors\":";
    text += "[]";
    for (int i = 0; i < 10000; ++i) text += "}";
    return text;
  }();
  // The last answer is valid JSON under the type text/html, so the content type alone is enough to
  // have it refused.
  for (const Response& answer : {Response::Text(400, "not json", "application/json"), Response::Json(400, deep),
                                 Response::Json(400, deepObject), Response::Text(400, "{}", "text/html")}) {
    CCompanyMigrationStatus op;
    server.Enqueue(answer);
    // The status code is returned even though the body gave nothing.
    EXPECT_EQ(Ready(op).Call(), 400);
    EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
    EXPECT_EQ(op.GetErrorDescription(), nullptr);
  }
}

TEST_F(ServiceBase, TheDescriptionComposesEveryEntryAndTheWholeAnswer) {
  const std::string body = R"({"errors":{"N":[{"errorKey":"E","attemptedValue":""}]}})";
  CCompanyMigrationStatus op;
  server.Enqueue(Response::Json(400, body));
  EXPECT_EQ(Ready(op).Call(), 400);
  // One entry for the key N and one for the complete answer.
  ASSERT_EQ(op.GetNumberOfValidationErrors(), 2u);
  EXPECT_STREQ(op.GetErrorDescription(),
               ("ValidationErrors:\r\n\r\nEmployeeUserGuid: \r\nKey: N \r\nError: E\r\nAttemptedValue: "
                "\r\n\r\nComplete error description:\r\n" +
                body)
                   .c_str());
  // The message holds just the field errors; the id and key lines are added by the description.
  EXPECT_STREQ(op.GetValidationError_Message(0), "\r\nError: E\r\nAttemptedValue: ");
  // The complete text entry exists, so its message and key are empty texts; index 2 lies past the
  // end and gives null.
  EXPECT_STREQ(op.GetValidationError_Message(1), "");
  EXPECT_STREQ(op.GetValidationError_Key(1), "");
  EXPECT_EQ(op.GetValidationError_Key(2), nullptr);

  // Non-ASCII texts reach the host in its code page; the complete text keeps the answer's order.
  const std::string second =
      R"([{"model":{"userId":"\u00c5sa"},"errors":{"B":[{"errorKey":"f\u00f6r l\u00e5ng","attemptedValue":5}],"A":[]}}])";
  server.Enqueue(Response::Json(422, second));
  // The same operation is called again, and its description must show nothing of the first answer.
  EXPECT_EQ(op.Call(), 422);
  EXPECT_STREQ(
      op.GetErrorDescription(),
      "ValidationErrors:\r\n\r\nEmployeeUserGuid: \xC5sa\r\nKey: B \r\nError: f\xF6r l\xE5ng\r\nAttemptedValue: 5"
      "\r\n\r\nEmployeeUserGuid: \xC5sa\r\nKey: A "
      "\r\n\r\nComplete error description:\r\n"
      "[{\"model\":{\"userId\":\"\xC5sa\"},\"errors\":{\"B\":[{\"errorKey\":\"f\xF6r "
      "l\xE5ng\",\"attemptedValue\":5}],\"A\":[]}}]");
}

// A list is dropped at the start of the base's own checks, so it goes even when those refuse the
// call. Whatever returns before that point leaves it in place.
TEST_F(ServiceBase, TheListLivesUntilTheNextPreCall) {
  CCompanyMigrationStatus op;
  Ready(op);
  // States what each getter gives without a list: 0 for counts, false for the flag and null for
  // texts. It runs before the first call, after a success and after a refused call.
  auto expectEmpty = [&op] {
    EXPECT_EQ(op.GetNumberOfValidationErrors(), 0u);
    EXPECT_FALSE(op.IsCompleteErrorText(0));
    EXPECT_EQ(op.GetErrorId(0), nullptr);
    EXPECT_EQ(op.GetValidationError_Key(0), nullptr);
    EXPECT_EQ(op.GetValidationError_Message(0), nullptr);
    EXPECT_EQ(op.GetValidationError_NumberOfErrors(0), 0u);
    EXPECT_EQ(op.GetValidationError_ErrorKey(0, 0), nullptr);
    EXPECT_EQ(op.GetValidationError_AttemptedValue(0, 0), nullptr);
    EXPECT_EQ(op.GetErrorDescription(), nullptr);
  };
  expectEmpty();
  const char* failed = R"({"errors":{"K":[{"errorKey":"e","attemptedValue":"v"}]}})";
  server.Enqueue(Response::Json(400, failed));
  EXPECT_EQ(op.Call(), 400);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 2u);
  EXPECT_STREQ(op.GetValidationError_ErrorKey(0, 0), "e");
  EXPECT_EQ(op.GetValidationError_ErrorKey(0, 1), nullptr);  // past the end
  // Entry 1 is the complete text, which has no field errors, so index 0 is already past its end.
  EXPECT_EQ(op.GetValidationError_AttemptedValue(1, 0), nullptr);
  EXPECT_TRUE(op.IsCompleteErrorText(1));

  ZUKRMiscFunc::DisableCommunication(true);
  // The 0 does not mean that the service answered: nothing was sent, and the two errors of the
  // call before are still there.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfValidationErrors(), 2u);  // communication off: no _PreCall
  // Communication has to be on again before the calls below, which need real answers from the
  // server.
  ZUKRMiscFunc::DisableCommunication(false);

  EXPECT_EQ(op.Call(), 0);
  expectEmpty();  // a success leaves none

  server.Enqueue(Response::Json(400, failed));
  EXPECT_EQ(op.Call(), 400);
  op.SetProgramName("");
  EXPECT_EQ(op.Call(), 994);
  expectEmpty();  // dropped even by a refused call

  // Refusals that come before the base's step keep it.
  CUploadCompanySettings settings;
  Ready(settings).SetCompanyRegistrationNumber("556677-8899");
  server.Enqueue(Response::Json(400, failed));
  EXPECT_EQ(settings.Call(), 400);
  settings.SetCompanyRegistrationNumber("");
  // The missing registration number is refused with 991 ahead of the base's checks. The caller
  // therefore still sees the errors and the HTTP status 400 of the previous call.
  EXPECT_EQ(settings.Call(), 991);
  EXPECT_EQ(settings.GetNumberOfValidationErrors(), 2u);
  EXPECT_EQ(settings.HttpStatus(), 400);

  CUploadWorkDayTimeAdjustment rows;
  Ready(rows).SetNotes("n");
  rows.AddWorkDayTimeAdjustment();
  server.Enqueue(Response::Json(400, failed));
  EXPECT_EQ(rows.Call(), 400);
  // The error list is copied along with the rows, so the copy has both entries without a call of
  // its own.
  CUploadWorkDayTimeAdjustment copy(rows);
  EXPECT_EQ(copy.GetNumberOfValidationErrors(), 2u);
}

TEST(TimeClockFieldTexts, TextsByCodeInABufferOfTheirOwnPerThread) {
  struct TextCase {
    int code;
    unsigned short language;
    const char* text;
  };
  // The language is checked ahead of the code: 1 is a known code, yet with 1044 the text says that
  // the language is not supported. With 1053 the codes 2 and -1 share the text for an unknown
  // code.
  const TextCase cases[] = {
      {1, 1053, "Obligatoriskt v\xE4rde"},       {20, 1053, "T o m dag m\xE5ste vara mellan 0-31"},
      {21, 1053, "Perioden m\xE5ste vara 0-12"}, {0, 1053, "OK."},
      {2, 1053, "\xD6k\xE4nd felkod"},           {-1, 1053, "\xD6k\xE4nd felkod"},
      {1, 1044, "Not supported language"},       {0, 0, "Not supported language"},
  };
  for (const TextCase& c : cases) {
    EXPECT_STREQ(ZUKRTCAPIMiscFunc::GetFieldErrorText(c.code, c.language), c.text) << c.code;
    EXPECT_STREQ(ZUKR_TimeClockApi::ZUKRReturnsErrorInfo::GetFieldErrorText(c.code, c.language), c.text);
  }

  // Three getters are called in a row and their pointers compared. The first text must still be
  // intact afterwards, which would fail if the calls wrote to one shared buffer.
  const char* mine = ZUKRTCAPIMiscFunc::GetFieldErrorText(20, 1053);
  const char* errorText = ZUKRestBase::GetErrorText(994, 1053);
  const char* migration = ZUKR_QuilloMigration::ZUKRQLMiscFunc::GetFieldErrorText(1, 1053);
  EXPECT_NE(mine, errorText);
  EXPECT_NE(mine, migration);
  EXPECT_STREQ(mine, "T o m dag m\xE5ste vara mellan 0-31");

  const char* other = nullptr;
  std::string otherText;
  std::thread([&] {
    other = ZUKRTCAPIMiscFunc::GetFieldErrorText(21, 1053);
    // The text is copied inside the thread, because a buffer that belongs to the thread may be
    // gone once it ends. After the join the pointer is just compared, not read.
    otherText = other;
  }).join();
  EXPECT_NE(other, mine);
  EXPECT_EQ(otherText, "Perioden m\xE5ste vara 0-12");
  // The other thread's call must not have changed the text this thread still points to.
  EXPECT_STREQ(mine, "T o m dag m\xE5ste vara mellan 0-31");
}

// A URL set through either namespace must be readable through the other, so both directions are
// tried.
TEST(TimeClockSettings, BothNamespacesShareTheSection) {
  zukr::test::ServiceEnv env;
  // Set without a slash at the end; the getter below returns it with one, so "/tc" is read back as
  // "/tc/".
  ZUKRTCAPIMiscFunc::SetBaseUrl("http://127.0.0.1:9/tc");
  char buffer[64] = {};
  ZUKR_TimeClockWeb::ZUKRTCMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:9/tc/");
  ZUKR_TimeClockWeb::ZUKRTCMiscFunc::SetBaseUrl("http://127.0.0.1:10/");
  ZUKRTCAPIMiscFunc::GetBaseUrl(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.1:10/");
}

}  // namespace
}  // namespace timeclock_test
