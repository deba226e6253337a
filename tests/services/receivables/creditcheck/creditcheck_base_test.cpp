// The service base shared by every credit-check operation: the request as it goes out, the
// input checks, the error map over status and error number, unreadable answers and the
// second directory id of the re-resolution.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/receivables/creditcheck/creditcheck_fixture.h"

// Tests what the credit-check operations have in common, using whichever operation suits the case.
// A call passes its input checks, finds its base URL, posts its JSON body and turns status and
// error number into one result code; the tests stop it at each of these stages and compare the
// code, the recorded request, the log and the error record. Answers are queued on the loopback
// server or the directory before the call that is to receive them. The last test runs a call in a
// process of its own to see that process end.
extern char** environ;

namespace creditcheck_test {
namespace {

using ZUKR_CreditCheck::CDecryptPersonNumber;
using ZUKR_CreditCheck::CGetCC;
using ZUKR_CreditCheck::CGetPrice;
using ZUKR_CreditCheck::CSearch;
using ZUKR_CreditCheck::CStartWatch;

// The query value as a server decodes it.
std::string PercentDecoded(const std::string& text) {
  // Turns each percent sign and its two hex digits into one byte: "C%201%262" becomes "C 1&2". The
  // characters after a percent sign must be hex digits, since stoi throws on others, and a plus
  // sign stays a plus sign.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text. In "a%2" the sign is at 1 and 1 + 2 is not below the
    // length 3, so the rest is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      // Steps to the second digit; the loop's own increment then moves past it.
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

class CreditCheckBase : public CreditCheckTest {};

TEST_F(CreditCheckBase, PostsTheCommonBodyToTheOperationWithTheCustomerIdInTheQuery) {
  CSearch op;
  Prepare(op);
  // "Ł" is outside the ANSI code page: best-fitted in the program's name, kept in a search key.
  op.SetCallingProgramName(L"\u0141\u00f3d\u017a Prog");
  op.CompanyName(L"\u0141\u00f3d\u017a AB");
  ASSERT_EQ(op.Call(), 0);

  const RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/Search?customerId=C%201%262");
  // Everything after the first equals sign has to decode to the whole id. A bare ampersand would
  // have ended the value at "C 1" for a server and begun another parameter.
  const std::string query = request.target.substr(request.target.find('=') + 1);
  EXPECT_EQ(PercentDecoded(query), "C 1&2");
  EXPECT_EQ(request.HeaderCount("Authorization"), 1u);
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer c2VjcmV0LWNyZWRz");
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  // The customer id travels in the query and the program's name and version in the body, so none
  // of them may appear as a header as well.
  for (const char* header : {"CustomerId", "ProgramName", "ProgramVersion", "ApiToken"})
    EXPECT_FALSE(request.HasHeader(header)) << header;

  const web::json::value body = web::json::value::parse(request.body);
  EXPECT_EQ(body.at(U("ThreeLetterISOLanguageName")).as_string(), "SWE");
  // Best fit turns U+0141 into L and U+017A into z, while the o with acute survives as the bytes
  // C3 B3. The literal is split because the d after \xB3 would otherwise be read as another hex
  // digit.
  EXPECT_EQ(body.at(U("CallingProgramName")).as_string(),
            "L\xC3\xB3"
            "dz Prog");
  EXPECT_EQ(body.at(U("CallingProgramVersion")).as_string(), "1.0");
  EXPECT_EQ(body.at(U("CompanyName")).as_string(),
            "\xC5\x81\xC3\xB3"
            "d\xC5\xBA AB");

  // The log line names the class, the status, the reason phrase and the full URL with its encoded
  // query. The credentials went out in the Authorization header and must not show up here.
  const std::string log = env.Log();
  EXPECT_NE(log.find("ZUKR_CreditCheck::CSearch::_Call();HttpStatus: 200 ReasonPhrase: OK;" + server.Url() +
                     "Search?customerId=C%201%262"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("c2VjcmV0LWNyZWRz"), std::string::npos);
}

TEST_F(CreditCheckBase, ThePriceListIsAskedWithoutAQuery) {
  CGetPrice op;
  Prepare(op);
  // A search without a customer id ends in 998; the price list accepts the null and leaves the
  // whole query out of the target.
  op.SetCustomerId(nullptr);
  op.TwoLetterCountryCode(L"SE");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/Price");
  EXPECT_EQ(LastBody().at(U("TwoLetterCountryCode")).as_string(), "SE");
}

struct CheckCase {
  const char* name;
  // Builds and calls an operation of its own, so no input or error record carries over from one
  // row to the next.
  std::function<int()> call;
  int expected;
};

TEST_F(CreditCheckBase, InputChecksComeInTheirOrderBeforeAnythingIsSent) {
  // Makes a row from a fully prepared search with one change applied afterwards, so that only the
  // changed input can be the cause of the result. The change is captured by copy because the
  // returned function runs long after the parameter is gone.
  auto search = [](const std::function<void(CSearch&)>& change) {
    return [change] {
      CSearch op;
      Prepare(op);
      change(op);
      return op.Call();
    };
  };
  // Rows that lack several inputs settle the order of the checks. A report or price call with
  // nothing set gives 991, so the operation's own input is checked before the authorization; a
  // missing customer id together with an empty version gives 998, so the id is checked before the
  // texts.
  const std::vector<CheckCase> cases = {
      {"report without subject, even without authorization",
       [] {
         CGetCC op(false, false, false);
         return op.Call();
       },
       991},
      {"price without country",
       [] {
         CGetPrice op;
         return op.Call();
       },
       991},
      {"watch without company",
       [] {
         CStartWatch op;
         Prepare(op);
         return op.Call();
       },
       991},
      {"decryption without number",
       [] {
         CDecryptPersonNumber op;
         Prepare(op);
         return op.Call();
       },
       991},
      {"no scheme", search([](CSearch& op) { op.SetAuthorizationType(nullptr); }), 994},
      {"no credentials", search([](CSearch& op) { op.SetAuthorization(""); }), 988},
      {"no customer id before an empty version", search([](CSearch& op) {
         op.SetCustomerId(nullptr);
         op.SetCallingProgramVersion(L"");
       }),
       998},
      {"no language", search([](CSearch& op) { op.SetThreeLetterISOLanguageName(L""); }), 992},
      {"no program name", search([](CSearch& op) { op.SetCallingProgramName(nullptr); }), 992},
      {"no program version", search([](CSearch& op) { op.SetCallingProgramVersion(L""); }), 992},
      {"report with subject, no customer id",
       [] {
         CGetCC op(false, false, false);
         Prepare(op);
         op.SubjectIdNumber(L"5561234567");
         op.SetCustomerId(L"");
         return op.Call();
       },
       998},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.call(), c.expected);
  }
  // Counted after all the rows: one request sent before its check failed would show here.
  EXPECT_EQ(server.RequestCount(), 0u);

  // No base URL in the INI file and none from the directory.
  env.SetBaseUrl("CreditCheck", "");
  // The directory answers properly but lists no entry, so the lookup itself works and still yields
  // no URL. The call then ends in 986 with nothing sent to the service.
  directory.Enqueue(Response::Json(200, "[]"));
  CSearch op;
  Prepare(op);
  EXPECT_EQ(op.Call(), 986);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Follows one operation through four calls, each judged by what it leaves of the one before. The
// 500 fills status and error record, the 991 touches neither, the 992 resets only the status, and
// the broken connection empties the record. The order of the calls is therefore part of the test.
TEST_F(CreditCheckBase, RefusedCallsKeepTheResultAndATransportFailureLeavesNone) {
  CDecryptPersonNumber op;
  Prepare(op);
  op.EncryptedPersonNumber(L"enc-1");
  server.Enqueue(Response::Json(500, R"({"errorCode":90,"errorCodeText":"Blocked","Message":"Company blocked"})"));
  ASSERT_EQ(op.Call(), 975);

  op.EncryptedPersonNumber(L"");
  EXPECT_EQ(op.Call(), 991);
  EXPECT_EQ(op.HttpStatus(), 500);
  EXPECT_STREQ(op.ReasonPhrase(), "Internal Server Error");
  EXPECT_EQ(op.GetErr_ErrorCode(), 90);

  op.EncryptedPersonNumber(L"enc-1");
  op.SetCallingProgramVersion(L"");
  EXPECT_EQ(op.Call(), 992);
  // Unlike the 991 above, this refusal comes after the status was reset, so 0 says that no answer
  // belongs to this call, while the error record is still the one from the 500.
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_EQ(op.GetErr_ErrorCode(), 90);
  EXPECT_STREQ(op.GetErr_Message(), L"Company blocked");

  op.SetCallingProgramVersion(L"1.0");
  server.Enqueue(Response::WithFault(zukr::test::Fault::ResetBeforeAnswer));
  const int failed = op.Call();
  // The test accepts the whole band from 893 to 899 for the reset connection and does not depend
  // on one exact code.
  EXPECT_GE(failed, 893);
  EXPECT_LE(failed, 899);
  EXPECT_EQ(op.GetErr_ErrorCode(), 0);
  EXPECT_STREQ(op.GetErr_Message(), L"");
  EXPECT_STREQ(op.GetErr_ErrorCodeText(), L"");
}

struct MapCase {
  int status;
  std::string errorCode;  // JSON value of "errorCode"; empty: no such key
  int expected;
};

TEST_F(CreditCheckBase, TheErrorMapTakesTheServiceErrorNumberOnEveryFailedStatus) {
  // The service's error numbers whatever the failed status; then a 2xx answer, which is success
  // whatever its error number; then no number, which gives 971 for 401 and 900 for any other
  // status (never 404, so no new directory lookup); last a number given as a string, read as 0.
  const std::vector<MapCase> cases = {
      {400, "12", 974}, {400, "13", 976},     {500, "95", 976}, {400, "15", 912}, {400, "23", 932}, {500, "24", 936},
      {500, "26", 938}, {500, "27", 937},     {409, "28", 934}, {400, "28", 934}, {400, "33", 905}, {403, "36", 905},
      {500, "90", 975}, {403, "91", 831},     {403, "92", 830}, {401, "93", 978}, {401, "96", 973}, {200, "28", 0},
      {201, "90", 0},   {401, "", 971},       {401, "0", 971},  {401, "17", 971}, {403, "", 900},   {404, "", 900},
      {502, "", 900},   {500, "\"90\"", 900},
  };
  for (const MapCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " " + c.errorCode);
    // The error number is pasted in as raw JSON: 12 gives a number, while a text with its own
    // quotes gives a JSON string. An empty text takes the body without the key.
    const std::string body = c.errorCode.empty()
                                 ? R"({"Message":"m"})"
                                 : R"({"errorCode":)" + c.errorCode + R"(,"errorCodeText":"t","Message":"m"})";
    server.Enqueue(Response::Json(c.status, body));
    // A new operation for each row, so that a number left by the row before cannot stand in for
    // one that was not read.
    CStartWatch op;
    Prepare(op);
    op.CompleteCompanyNumber(L"5561234567");
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.HttpStatus(), c.status);
    // Repeats the reading rule for the comparison: no key or a quoted number counts as 0, anything
    // else is its integer. The test for empty comes first, so the first character is looked at
    // only when there is one.
    const int number = c.errorCode.empty() || c.errorCode[0] == '"' ? 0 : std::stoi(c.errorCode);
    EXPECT_EQ(op.GetErr_ErrorCode(), number);
    EXPECT_STREQ(op.GetErr_Message(), L"m");
  }
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(CreditCheckBase, TheErrorGettersDescribeTheLastAnswer) {
  CStartWatch op;
  // Before the first call the getters already answer, with 0 and empty texts; a null pointer would
  // fail the comparison.
  EXPECT_EQ(op.GetErr_ErrorCode(), 0);
  EXPECT_STREQ(op.GetErr_ErrorCodeText(), L"");
  EXPECT_STREQ(op.GetErr_Message(), L"");

  Prepare(op);
  op.CompleteCompanyNumber(L"5561234567");
  server.Enqueue(Response::Json(500, R"({"errorCode":90,"errorCodeText":"CompanyBlocked","Message":"Sp\u00e4rrad"})"));
  EXPECT_EQ(op.Call(), 975);
  EXPECT_EQ(op.GetErr_ErrorCode(), 90);
  // Each text getter's answer is a copy of its own.
  const std::wstring text = op.GetErr_ErrorCodeText();
  const std::wstring message = op.GetErr_Message();
  EXPECT_EQ(text, L"CompanyBlocked");
  EXPECT_EQ(message, L"Sp\u00e4rrad");
}

struct UnreadableCase {
  const char* name;
  Response answer;
  int expected;
};

// Fills the answer by hand and sets no content type. The reason phrase is OK whatever the status,
// so it suits success answers.
Response WithoutContentType(int status, std::string body) {
  Response answer;
  answer.status = status;
  answer.reason = "OK";
  answer.body = std::move(body);
  return answer;
}

TEST_F(CreditCheckBase, ASuccessAnswerThatCannotBeReadIsNoSuccess) {
  // Under 200 a body that is announced as HTML or breaks off as JSON turns the call into 898,
  // while an empty body or one without a content type counts as success with nothing read. Under a
  // failed status the unreadable body does not matter: 401 still gives 971 and 500 gives 900.
  const std::vector<UnreadableCase> cases = {
      {"HTML page", Response::Text(200, "<html>hello</html>", "text/html"), 898},
      {"broken JSON", Response::Json(200, "{\"errorCode\":"), 898},
      {"empty body", Response::Status(200), 0},
      {"no content type", WithoutContentType(200, "whatever"), 0},
      {"HTML under 401", Response::Text(401, "<html/>", "text/html"), 971},
      {"HTML under 500", Response::Text(500, "<html/>", "text/html"), 900},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.name);
    server.Enqueue(c.answer);
    CGetPrice op;
    Prepare(op);
    op.TwoLetterCountryCode(L"SE");
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.GetNumberOfItems(), 0u);
    EXPECT_EQ(op.GetErr_ErrorCode(), 0);
  }
  // Looked up once after the loop, as the log gathers the lines of all rows.
  EXPECT_TRUE(LogHas("ZUKR_CreditCheck::CGetPrice::_Call() [extract_error]"));
}

// Reaches the protected re-resolution.
class ReResolvingSearch : public CSearch {
 public:
  // Hands the error through and returns what the re-resolution makes of it: the same error, or
  // another code when the base URL has changed.
  int ReInit(int error) { return _ReInitBaseUri(error); }
};

TEST_F(CreditCheckBase, ReResolutionAsksTheDirectoryUnderTheSecondId) {
  ReResolvingSearch op;
  Prepare(op);
  ASSERT_EQ(op.Call(), 0);  // the base URL from the INI file
  EXPECT_EQ(directory.RequestCount(), 0u);

  directory.Enqueue(DirectoryEntry("Endpoint.Creditcheck.CreditCheckConnectService", server.Url()));
  // An unchanged URL gives no reason to try again, so 897 comes back as it went in. The next
  // lookup returns a different URL and turns the same 897 into 985.
  EXPECT_EQ(op.ReInit(897), 897);  // the same URL: the error stays
  directory.Enqueue(DirectoryEntry("Endpoint.Creditcheck.CreditCheckConnectService", "http://127.0.0.1:9/cc"));
  EXPECT_EQ(op.ReInit(897), 985);
  // Two re-resolutions, two requests: the second one does not reuse the first answer from the
  // directory.
  ASSERT_EQ(directory.RequestCount(), 2u);
  EXPECT_NE(directory.LastRequest().target.find("Endpoint.Creditcheck.CreditCheckConnectService"), std::string::npos)
      << directory.LastRequest().target;
  // The new URL is written back to the INI file with a closing slash added, "/cc" becoming "/cc/",
  // so that an operation name can be appended directly.
  EXPECT_EQ(zukr::platform::ProfileGetString("CreditCheck", "BaseUrl", "", zukr::GetIniFilePath(), 1024),
            "http://127.0.0.1:9/cc/");
}

TEST_F(CreditCheckBase, AHostThatReturnsFromMainAfterACallExits) {
  const std::string helper = std::string(ZUKR_TEST_BIN_DIR) + "/creditcheck_host_helper";
  // The helper takes the folder of the INI file, not the file. With the same INI file it finds
  // this fixture's server as its base URL, which is why its request can be checked at the end.
  std::string folder = std::filesystem::path(zukr::GetIniFilePath()).parent_path().native();
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout becomes the write end of the pipe. The read end is closed in the child, as
  // only the parent reads.
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string program = helper;
  // The argument array takes pointers to writable characters and must end with a null, hence the
  // non-const strings.
  char* argv[] = {program.data(), folder.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value. It is kept and checked only after the file actions and
  // both pipe ends are released, so a failed spawn leaks nothing.
  const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // Has to happen before reading: as long as the parent holds a write end, read never reports the
  // end of the output and the loop below would hang.
  close(out[1]);
  std::string printed;
  char buf[64];
  // Collects output until the child's end is closed (0) or an error (-1), and is skipped if
  // nothing was spawned. Reading comes before waitpid, so a child with much output cannot block on
  // a full pipe.
  for (ssize_t n; spawned == 0 && (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, static_cast<size_t>(n));
  close(out[0]);
  ASSERT_EQ(spawned, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // False when a signal ended the child. A crash during shutdown is caught here even though the
  // result was already printed.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(printed, "0\n");
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(web::json::value::parse(server.LastRequest().body).at(U("CompanyName")).as_string(), "AB");
}

}  // namespace
}  // namespace creditcheck_test
