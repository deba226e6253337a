// The request runners: one wait, one code, one log line. Every transport fault
// is scripted on the loopback server's raw socket, with the INI time-out at 1 s.
// GoogleTest first: the REST SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include <cpprest/http_client.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "framework/http/http_response.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "support/loopback_server.h"
#include "support/scripted_command.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

namespace zukr::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runners get this text as their caller and put it in front of the bracketed label in the log
// line's context field.
constexpr const char* kCaller = "ZUKR_Probe::CProbe::_Call()";

// One runner with the arguments a service would give it.
using Runner = std::function<int(HttpResponse&, ZUKRestClient&, ScriptedCommand&, const ZUKRString&)>;

// The code starts at -1, which no test expects, so an outcome that was never filled in cannot pass
// for an answer (0) or a known failure.
struct Outcome {
  int code = -1;
  HttpResponse response;
  std::vector<std::string> logLines;  // written by this run
  Clock::duration elapsed{};
};

class RequestRunnersTest : public ::testing::Test {
 protected:
  void SetUp() override { folders.SetTimeout(1); }

  // Both limits lie above the 5 s that the tests allow a run. A runner that came back only when
  // the server gave up after 10 s would therefore fail the elapsed check instead of passing as a
  // time-out.
  static ServerOptions Options(bool tls = false) {
    ServerOptions options;
    options.tls = tls;
    options.maxHold = 10s;
    options.idleTimeout = 10s;
    return options;
  }

  // Each run gets a new client, so no connection or setting of one table row carries over to the
  // next. The "api/" given to the client shows up in the request target but not in the logged
  // address, because the runner logs the baseUrl it is handed.
  Outcome Run(const Runner& runner, const std::string& baseUri, ScriptedCommand& command,
              const zukr::BodyRoute* route = nullptr) {
    ZUKRestClient client(baseUri, "api/", "", "", "");
    // The runner takes the base URL by pointer, so this copy has to live until the call returns.
    const ZUKRString baseUrl = baseUri;
    // The log keeps growing over a test; the count taken here marks where this run's own lines
    // begin.
    const size_t before = folders.LogLines().size();
    Outcome outcome;
    // The route is set before the request starts, as it decides what happens to the body while it
    // arrives. Without one the response keeps its default handling.
    if (route) outcome.response.RouteBody(*route);
    // Only the runner call is timed; building the client and reading the log stay outside.
    const Clock::time_point start = Clock::now();
    outcome.code = runner(outcome.response, client, command, baseUrl);
    outcome.elapsed = Clock::now() - start;
    std::vector<std::string> lines = folders.LogLines();
    // The smaller of the two counts keeps the start inside the vector: with 5 lines before and 2
    // now, the range begins at the end and comes out empty.
    outcome.logLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(std::min(before, lines.size())), lines.end());
    return outcome;
  }
  Outcome RunGet(const std::string& baseUri, const std::string& path = "x") {
    ScriptedCommand command;
    command.path = path;
    return Run([](HttpResponse& response, ZUKRestClient& client, ScriptedCommand& cmd,
                  const ZUKRString& base) { return RunGetJson(kCaller, response, client, cmd, cmd.path, &base); },
               baseUri, command);
  }

  // A port on which nothing listens any more.
  static std::string RefusingUrl() {
    LoopbackServer gone;
    // The address is copied while the server still runs; stopping it then frees the port, so a
    // later connect is refused.
    const std::string url = gone.Url();
    gone.Stop();
    return url;
  }

  // Members are constructed in this order and destroyed in reverse, so the environment is there
  // before the server starts and outlasts it.
  ServiceEnv folders;
  LoopbackServer server{Options()};
};

// The fields of a runner's log line: date;time;context;message;base URL and path.
struct LogLine {
  // The caller and, in square brackets, the label, such as "ZUKR_Probe::CProbe::_Call()
  // [GetJson]".
  std::string context;
  std::string message;
  std::string where;
};

// The line is split from both ends, because only the message may hold further semicolons:
// "d;t;ctx;a;b;url" gives the context "ctx", the message "a;b" and the address "url".
LogLine ParseLogLine(const std::string& line) {
  LogLine parsed;
  // The date and time fields hold no ";"; the message may, the base URL and path do not.
  size_t first = line.find(';');
  size_t second = line.find(';', first + 1);
  size_t third = line.find(';', second + 1);
  size_t last = line.rfind(';');
  // Checked only after the searches, which is harmless: npos + 1 wraps to 0 and the search just
  // starts over. A line with too few fields gives empty texts, so the caller's comparison fails
  // visibly.
  if (first == std::string::npos || second == std::string::npos || third == std::string::npos) return parsed;
  parsed.context = line.substr(second + 1, third - second - 1);
  parsed.message = line.substr(third + 1, last - third - 1);
  parsed.where = line.substr(last + 1);
  return parsed;
}

// ---- Answers -------------------------------------------------------------------

struct RunnerRow {
  const char* name;
  const char* method;  // as the server must see it
  const char* label;   // in the log line
  Runner runner;
};

// One row per way of starting a request, 13 in all, so that a test can hold every runner to the
// same rule. The upload lambdas copy the path, so the rows stay usable after the argument is gone,
// but the file itself must exist while they run.
std::vector<RunnerRow> RunnerRows(const std::string& uploadFile) {
  return {
      {"RunPostJson", "POST", "PostJson",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunPostJson(kCaller, r, c, cmd, cmd.path, &b);
       }},
      {"RunGetJson", "GET", "GetJson",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         // Without a label argument the runner logs "GetJson"; the next row passes its own as the
         // last argument.
         return RunGetJson(kCaller, r, c, cmd, cmd.path, &b);
       }},
      {"RunGetJson labelled GET", "GET", "GET",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunGetJson(kCaller, r, c, cmd, cmd.path, &b, "GET");
       }},
      {"RunPutJson", "PUT", "PutJson",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunPutJson(kCaller, r, c, cmd, cmd.path, &b);
       }},
      {"RunPutJsonNoBody", "PUT", "PutJson",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         // Shares the "PutJson" label with RunPutJson, so the log does not tell the two apart.
         return RunPutJsonNoBody(kCaller, r, c, cmd, cmd.path, &b);
       }},
      {"RunDeleteJson", "DELETE", "DeleteJson",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunDeleteJson(kCaller, r, c, cmd, cmd.path, &b);
       }},
      {"RunPostFiles", "POST", "PostFiles",
       [uploadFile](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         // The file list is built anew on each call from the captured path.
         return RunPostFiles(kCaller, r, c, cmd, {uploadFile}, cmd.path, &b);
       }},
      {"RunPostFilesWithJson", "POST", "PostFilesWithJson",
       [uploadFile](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunPostFilesWithJson(kCaller, r, c, cmd, {{"text/plain", uploadFile}}, cmd.path, &b);
       }},
      {"RunCall Post", "POST", "Call(Post)",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         // RunCall takes the method and the label separately, and neither is derived from the
         // other.
         return RunCall(kCaller, r, c, cmd, RestMethod::Post, "Call(Post)", cmd.path, &b);
       }},
      // The label names another method than the one sent; only the log shows it.
      {"RunCall Get labelled Call(Post)", "GET", "Call(Post)",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunCall(kCaller, r, c, cmd, RestMethod::Get, "Call(Post)", cmd.path, &b);
       }},
      {"RunCall GetZipFile", "GET", "Call(GetZipFile)",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         // GetZipFile is a plain GET on the wire; the server sees no difference in the method.
         return RunCall(kCaller, r, c, cmd, RestMethod::GetZipFile, "Call(GetZipFile)", cmd.path, &b);
       }},
      {"RunCall Patch", "PATCH", "Call(Patch)",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunCall(kCaller, r, c, cmd, RestMethod::Patch, "Call(Patch)", cmd.path, &b);
       }},
      {"RunCall Delete labelled Delete", "DELETE", "Delete",
       [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
         return RunCall(kCaller, r, c, cmd, RestMethod::Delete, "Delete", cmd.path, &b);
       }},
  };
}

// An error status is not a failure of the runner: 404 and 500 give code 0 and no log line just as
// 200 does, and the caller has to look at StatusCode(). The 13 runners and 3 statuses make 39
// requests.
TEST_F(RequestRunnersTest, AnyStatusIsAnAnswerForTheCaller) {
  TempDir files;
  WriteFileBytes(files.file("upload.txt"), "file bytes");
  for (const RunnerRow& row : RunnerRows(files.file("upload.txt"))) {
    for (int status : {200, 404, 500}) {
      SCOPED_TRACE(std::string(row.name) + " " + std::to_string(status));
      // The status is repeated in the body, so that the later check also shows that this body
      // belongs to this answer and not to an earlier row's.
      server.Enqueue(Response::Json(status, "{\"status\":" + std::to_string(status) + "}"));
      ScriptedCommand command;
      command.path = "items?id=7";
      Outcome o = Run(row.runner, server.Url(), command);
      EXPECT_EQ(o.code, 0);
      EXPECT_TRUE(o.logLines.empty());
      // An assertion rather than an expectation, since the reads below make sense only on a
      // received response.
      ASSERT_TRUE(o.response.Received());
      EXPECT_EQ(o.response.StatusCode(), status);
      EXPECT_EQ(o.response.ReasonPhrase(), ReasonPhrase(status));
      EXPECT_EQ(o.response.ContentType(), "application/json");
      EXPECT_EQ(o.response.ExtractJson().at(U("status")).as_integer(), status);
      EXPECT_EQ(server.LastRequest().method, row.method);
      // The client's "api/" comes before the path, and the query string goes through unchanged.
      EXPECT_EQ(server.LastRequest().target, "/api/items?id=7");
    }
  }
}

// A body nobody reads is drained by every runner: a success body for an operation that reads
// only a failed answer, any body for one that reads none.
TEST_F(RequestRunnersTest, EveryRunnerFollowsTheBodysRoute) {
  TempDir files;
  WriteFileBytes(files.file("upload.txt"), "file bytes");
  struct RouteCase {
    const char* name;
    zukr::BodyRoute route;
    // Whether a 404 body should still be readable under this route; a 200 body is drained under
    // both.
    bool keepsFailedBody;
  };
  const RouteCase routes[] = {{"failed answers read", zukr::DiscardBodyOfSuccess(), true},
                              {"no body read", zukr::DiscardBody(), false}};
  for (const RouteCase& route : routes) {
    for (const RunnerRow& row : RunnerRows(files.file("upload.txt"))) {
      for (int status : {200, 404}) {
        SCOPED_TRACE(std::string(route.name) + " " + row.name + " " + std::to_string(status));
        server.Enqueue(Response::Json(status, R"({"kept":true})"));
        ScriptedCommand command;
        command.path = "items";
        Outcome o = Run(row.runner, server.Url(), command, &route.route);
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.response.StatusCode(), status);
        // Under the first route a 404 keeps its body and a 200 loses it; under the second both
        // lose it.
        const bool kept = status != 200 && route.keepsFailedBody;
        // A drained body reads as empty text, not as an error, and the status above is still
        // there.
        EXPECT_EQ(o.response.ExtractBytes(), kept ? R"({"kept":true})" : "");
      }
    }
  }
}

TEST_F(RequestRunnersTest, EveryRunnerWritesItsLabelAndCallerIntoTheOneLogLine) {
  TempDir files;
  WriteFileBytes(files.file("upload.txt"), "file bytes");
  // One dead address serves all rows. No answer needs to be queued, as no request gets as far as a
  // server.
  const std::string refusing = RefusingUrl();
  for (const RunnerRow& row : RunnerRows(files.file("upload.txt"))) {
    SCOPED_TRACE(row.name);
    ScriptedCommand command;
    command.path = "items?id=7";
    Outcome o = Run(row.runner, refusing, command);
    EXPECT_EQ(o.code, 893);
    EXPECT_FALSE(o.response.Received());
    // Stops the test before the first element is read from a list that may be empty.
    ASSERT_EQ(o.logLines.size(), 1u);
    LogLine line = ParseLogLine(o.logLines[0]);
    EXPECT_EQ(line.context, std::string(kCaller) + " [" + row.label + "]");
    EXPECT_EQ(line.message,
              "Failed to connect to any resolved endpoint code: 12029, Exception type: web::http::http_exception");
    // The address is the base URL and path joined as given, query included and without the
    // client's "api/".
    EXPECT_EQ(line.where, refusing + "items?id=7");
  }
}

// A runner fills in the caller's response only on success. A response reused for a second request
// that fails therefore still shows the first answer, so callers must go by the code and not by
// Received().
TEST_F(RequestRunnersTest, ResponseIsUntouchedByAFailure) {
  // Nothing is queued here, so the server gives its default answer, a 200 with the body "{}".
  Outcome first = RunGet(server.Url());
  ASSERT_EQ(first.code, 0);
  ZUKRestClient client(RefusingUrl(), "", "", "", "");
  ScriptedCommand command;
  const ZUKRString base = client.baseUri;
  EXPECT_EQ(RunGetJson(kCaller, first.response, client, command, command.path, &base), 893);
  EXPECT_TRUE(first.response.Received());
  EXPECT_EQ(first.response.StatusCode(), 200);
  EXPECT_EQ(first.response.ExtractString(), "{}");
}

// ---- Transport faults ----------------------------------------------------------

TEST_F(RequestRunnersTest, EachTransportFaultGivesItsCodeInBoundedTime) {
  // The code tells a time-out (896) from a broken connection (895) and from an answer that is not
  // HTTP (893). Where the connection broke, in the head, the body or a chunk, shows only in the
  // message.
  struct Case {
    const char* name;
    Response response;
    int code;
    const char* message;  // the log line's message before ", Exception type"
  };
  // The number after a fault says where the answer is cut. "HTTP/1.1 200 OK" with its line end
  // takes 17 bytes, so a cut at 5 falls inside the status line and one at 30 inside the headers.
  const Case cases[] = {
      {"no answer within the time-out", Response::WithFault(Fault::NoAnswer), 896,
       "Failed to read HTTP status line code: 12002"},
      {"close before the headers", Response::WithFault(Fault::CloseBeforeAnswer), 895,
       "Failed to read HTTP status line code: 12030"},
      {"reset before the headers", Response::WithFault(Fault::ResetBeforeAnswer), 895,
       "Failed to read HTTP status line code: 12030"},
      {"close inside the status line", Response::WithFault(Fault::CloseInHead, 5), 895,
       "Failed to read HTTP status line code: 12030"},
      {"close inside the headers", Response::WithFault(Fault::CloseInHead, 30), 895,
       "Failed to read HTTP status line code: 12030"},
      {"reset inside the headers", Response::WithFault(Fault::ResetInHead, 30), 895,
       "Failed to read HTTP status line code: 12030"},
      {"close inside the body", Response::WithFault(Fault::CloseInBody, 10), 895,
       "Failed to read response body code: 12030"},
      {"reset inside the body", Response::WithFault(Fault::ResetInBody, 10), 895,
       "Failed to read response body code: 12030"},
      {"cut chunk", Response::WithFault(Fault::CutChunk, 10), 895, "Failed to read chunked response part code: 12030"},
      {"not HTTP", Response::NotHttp(), 893, "Invalid HTTP status line code: 12152"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before left behind, so that the request count below is this row's alone.
    server.Reset();
    server.Enqueue(c.response);
    Outcome o = RunGet(server.Url());
    EXPECT_EQ(o.code, c.code);
    EXPECT_FALSE(o.response.Received());
    // Well above the 1 s time-out, to allow for a slow machine, yet below the server's 10 s
    // limits.
    EXPECT_LT(o.elapsed, 5s);
    // Exactly one request: a failed one is not sent again by the runner.
    EXPECT_EQ(server.RequestCount(), 1u);
    ASSERT_EQ(o.logLines.size(), 1u);
    LogLine line = ParseLogLine(o.logLines[0]);
    EXPECT_EQ(line.context, std::string(kCaller) + " [GetJson]");
    // The message ends with the exception's type, which the table leaves out because it is the
    // same for all rows.
    EXPECT_EQ(line.message, std::string(c.message) + ", Exception type: web::http::http_exception");
    EXPECT_EQ(line.where, server.Url() + "x");
  }
}

TEST_F(RequestRunnersTest, ConnectionRefusedIsANetworkProblem) {
  const std::string refusing = RefusingUrl();
  Outcome o = RunGet(refusing);
  EXPECT_EQ(o.code, 893);
  // A refusal comes back on its own, without any help from a server-side limit.
  EXPECT_LT(o.elapsed, 5s);
  ASSERT_EQ(o.logLines.size(), 1u);
  EXPECT_EQ(ParseLogLine(o.logLines[0]).message,
            "Failed to connect to any resolved endpoint code: 12029, Exception type: web::http::http_exception");
}

TEST_F(RequestRunnersTest, TlsThatCannotBeSetUpIsASecureFailure) {
  LoopbackServer secure(Options(true));
  // The fixture's server speaks no TLS, so an https address with its port makes the handshake fail
  // against a live listener.
  const std::string plainPort = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";
  struct Case {
    const char* name;
    std::string url;
  };
  const Case cases[] = {
      {"self-signed certificate", secure.Url()},
      {"TLS to a plain port", plainPort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunGet(c.url);
    // The same code as for a refused connection; only the log message tells the two apart.
    EXPECT_EQ(o.code, 893);
    EXPECT_LT(o.elapsed, 5s);
    ASSERT_EQ(o.logLines.size(), 1u);
    EXPECT_EQ(ParseLogLine(o.logLines[0]).message,
              "Error in SSL handshake code: 12175, Exception type: web::http::http_exception");
  }
  // The handshake fails before any HTTP is sent, so neither server may have seen a request, though
  // both were connected to.
  EXPECT_EQ(secure.RequestCount(), 0u);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(RequestRunnersTest, InvalidInputGives899AndSendsNothing) {
  const std::string port = std::to_string(server.Port());
  struct Case {
    const char* name;
    std::string baseUri;
    std::string path;
  };
  // The first row has a good base and a bad path, the others a bad base and a good path; both
  // kinds must end in the same code.
  const Case cases[] = {
      {"blank in the path", server.Url(), "a b"},
      {"base URI without a scheme", "127.0.0.1:" + port + "/", "x"},
      {"base URI without a scheme but with a host", "//127.0.0.1:" + port + "/", "x"},
      {"base URI without a host", "http:///svc/", "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome o = RunGet(c.baseUri, c.path);
    EXPECT_EQ(o.code, 899);
    EXPECT_FALSE(o.response.Received());
    ASSERT_EQ(o.logLines.size(), 1u);
    LogLine line = ParseLogLine(o.logLines[0]);
    EXPECT_EQ(line.context, std::string(kCaller) + " [GetJson]");
    // Not the SDK's HTTP exception: no error number in the message.
    EXPECT_EQ(line.message.find(" code: "), std::string::npos) << line.message;
    EXPECT_EQ(line.where, c.baseUri + c.path);
  }
  // Connections are counted here, not requests: the input has to be refused before a socket is
  // opened.
  EXPECT_EQ(server.ConnectionCount(), 0u);
}

// ---- Faults inside the body ------------------------------------------------------

// The runner waits for the whole body, so a body cut short fails the request there. A
// builder's pending response completes only with its whole body, so the same fault shows
// when it is waited for without a runner.
TEST_F(RequestRunnersTest, BodyFaultsFailTheRunnerAndTheBuildersResponseAlike) {
  // Each fault is played twice, first through a runner, which turns it into 895, then through the
  // client's own GetJson, where it comes out as an exception.
  for (Fault fault : {Fault::CloseInBody, Fault::ResetInBody, Fault::CutChunk}) {
    SCOPED_TRACE(static_cast<int>(fault));
    server.Enqueue(Response::WithFault(fault, 10));
    EXPECT_EQ(RunGet(server.Url()).code, 895);

    // The first request used up its queued answer, so the second needs one of its own.
    server.Enqueue(Response::WithFault(fault, 10));
    ZUKRestClient client(server.Url(), "", "", "", "");
    ScriptedCommand command;
    // get() waits for the task and rethrows its exception on this thread, which is what a caller
    // without a runner has to handle.
    EXPECT_THROW(client.GetJson(command).get(), web::http::http_exception);
  }
}

// ---- Whatever the server sends -------------------------------------------------------

constexpr char kNulBytes[] = "HTTP/1.1 200 OK\r\nX-A: a\0b\r\nContent-Length: 3\r\n\r\n\0\0\0";

TEST_F(RequestRunnersTest, NoAnswerBytesCrashTheHost) {
  // This head already ends with its blank line and the rows append chunks directly. The json head
  // below is left open, since withLength still adds the length and the blank line.
  const std::string chunked = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string json = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
  // Computes the length from the body, so these rows are well framed and only their content is
  // odd: "not gzip at all" is sent with Content-Length: 15.
  auto withLength = [](const std::string& head, const std::string& body) {
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  };
  struct Case {
    // More than a trace text: rows whose name begins with "chunk size -" and that expect 893 may
    // also give 899 below, so renaming one changes what is checked.
    const char* name;
    std::string bytes;
    int code;  // of both runners
  };
  // Code 0 says only that an answer arrived, not that its content is usable. Most 895 rows promise
  // more than they send: the chunk size 7fffffff announces 2147483647 bytes and 3 follow. The NUL
  // row is built with an explicit size, because a string made from the bare array would end at the
  // first NUL; the 1 taken off is the literal's own terminator.
  const std::vector<Case> cases = {
      // A negative chunk size reaches the SDK's buffer as a write of nearly SIZE_MAX bytes.
      {"chunk size -1", chunked + "-1\r\nabc\r\n0\r\n\r\n", 893},
      {"chunk size -2", chunked + "-2\r\nabc\r\n0\r\n\r\n", 893},
      {"chunk size -10", chunked + "-10\r\nabc", 895},
      {"chunk size not hex", chunked + "zz\r\nabc\r\n0\r\n\r\n", 893},
      {"huge chunk cut", chunked + "7fffffff\r\nabc", 895},
      {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nabc", 895},
      {"length beyond 64 bits", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999999\r\n\r\nabc", 0},
      // The SDK wraps it round to 65531: no three-digit code, an invalid status line.
      {"negative status", "HTTP/1.1 -5 Odd\r\nContent-Length: 0\r\n\r\n", 893},
      {"status beyond 16 bits", "HTTP/1.1 99999999 Odd\r\nContent-Length: 0\r\n\r\n", 893},
      {"status line only", "HTTP/1.1 200 OK\r\n", 895},
      {"line ends without CR", "HTTP/1.1 200 OK\nContent-Length: 2\n\n{}", 895},
      {"header lines without colon", "HTTP/1.1 200 OK\r\nNoColon\r\n:\r\n: \r\nContent-Length: 2\r\n\r\n{}", 0},
      {"NUL bytes", std::string(kNulBytes, sizeof kNulBytes - 1), 0},
      {"gzip that is not", withLength(json + "Content-Encoding: gzip\r\n", "not gzip at all"), 0},
      {"deep JSON", withLength(json, std::string(100000, '[')), 0},
      {"JSON with bad UTF-8 and a lone surrogate", withLength(json, "{\"a\":\"\xFF\xFE\",\"b\":\"\\ud800\"}"), 0},
      {"odd UTF-16", withLength("HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-16\r\n", "abc"), 0},
      {"unknown charset", withLength("HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=x-nothing\r\n", "abc"), 0},
      {"interim status alone", "HTTP/1.1 100 Continue\r\n\r\n", 0},
      {"redirect to another scheme", "HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n",
       0},
      {"redirect to itself", "HTTP/1.1 302 Found\r\nLocation: /api/x\r\nContent-Length: 0\r\n\r\n", 0},
  };
  // The same bytes go through a JSON request and a zip file request, and both must give the code
  // in the table.
  const Runner runners[] = {
      [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
        return RunGetJson(kCaller, r, c, cmd, cmd.path, &b);
      },
      [](HttpResponse& r, ZUKRestClient& c, ScriptedCommand& cmd, const ZUKRString& b) {
        return RunCall(kCaller, r, c, cmd, RestMethod::GetZipFile, "Call(GetZipFile)", cmd.path, &b);
      },
  };
  for (const Case& c : cases) {
    for (const Runner& runner : runners) {
      SCOPED_TRACE(c.name);
      // Some rows end with the connection broken or an answer half read; the next one starts from
      // a clean server.
      server.Reset();
      server.Enqueue(Response::NotHttp(c.bytes));
      ScriptedCommand command;
      Outcome o = Run(runner, server.Url(), command);
      // The log line, if there is one, is added to the failure text, since the code alone does not
      // say what the SDK objected to.
      const std::string logged = o.logLines.empty() ? std::string() : o.logLines.front();
      // A refused chunk size reaches the runner either as the refusal itself (893) or as the
      // SDK's complaint about the stream it then closed (899), by which thread sees it first.
      if (std::string(c.name).rfind("chunk size -", 0) == 0 && c.code == 893)
        EXPECT_TRUE(o.code == 893 || o.code == 899) << o.code << " " << logged;
      else
        EXPECT_EQ(o.code, c.code) << logged;
      EXPECT_LT(o.elapsed, 5s);
      // An answer leaves the log alone, and a failure writes exactly one line, whichever code it
      // has.
      EXPECT_EQ(o.logLines.size(), o.code == 0 ? 0u : 1u);
      // After a failure there is no response to read.
      if (o.code != 0) continue;
      // Reading the answer may fail; it never ends the process.
      for (const std::function<void()>& read :
           std::vector<std::function<void()>>{[&] { o.response.ExtractJson(); }, [&] { o.response.ExtractString(); },
                                              [&] { o.response.ExtractBytes(); }}) {
        // Each read has its own try, so a JSON error does not keep the text and byte reads from
        // being tried. An exception not derived from std::exception is not caught here and fails
        // the test.
        try {
          read();
        } catch (const std::exception&) {
        }
      }
    }
  }
}

}  // namespace
}  // namespace zukr::test
