// The request builders of the REST client, checked on the request as the
// loopback server read it off the socket.
// GoogleTest first: the REST SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include <cpprest/containerstream.h>
#include <cpprest/http_client.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/http/rest_client.h"
#include "support/loopback_server.h"
#include "support/scoped_env.h"
#include "support/scripted_command.h"
#include "support/service_env.h"

namespace zukr::test {
namespace {

using namespace std::chrono_literals;
using web::http::http_response;

// The fixed builders, each standing for the client method of the same name. Call is not among them
// because it takes its method as an argument; SendCall covers it.
enum class Builder { PostJson, PutJson, PutJsonNoBody, DeleteJson, GetJson };

struct BuilderRow {
  Builder builder;
  const char* name;
  const char* method;
  // True for the two builders that pass on the command's JSON; it decides which Content-Type a
  // test expects and which of the body tests takes the row.
  bool sendsBody;
};

constexpr BuilderRow kBuilders[] = {
    {Builder::PostJson, "PostJson", "POST", true},
    {Builder::PutJson, "PutJson", "PUT", true},
    {Builder::PutJsonNoBody, "PutJsonNoBody", "PUT", false},
    {Builder::DeleteJson, "DeleteJson", "DELETE", false},
    {Builder::GetJson, "GetJson", "GET", false},
};

// Returns the builder's task without waiting for it, so an exception thrown while the request is
// being built leaves here directly and not through the task.
pplx::task<http_response> Start(ZUKRestClient& client, Builder builder, JsonCommand& command) {
  switch (builder) {
    case Builder::PostJson:
      return client.PostJson(command);
    case Builder::PutJson:
      return client.PutJson(command);
    case Builder::PutJsonNoBody:
      return client.PutJsonNoBody(command);
    case Builder::DeleteJson:
      return client.DeleteJson(command);
    case Builder::GetJson:
      return client.GetJson(command);
  }
  // Reached only for a value outside the enum; without it such a call would run off the end of a
  // function that must return a task.
  throw std::logic_error("builder");
}

// The raw value of the first header line of that name in the request head:
// the text after the colon with leading blanks removed, trailing ones kept.
std::string RawHeaderValue(const std::string& head, const std::string& name) {
  // The first line break ends the request line, so the search starts at the first header and a
  // colon in the target is not taken for one.
  size_t pos = head.find("\r\n");
  while (pos != std::string::npos && pos + 2 < head.size()) {
    size_t start = pos + 2;
    // On a last line without a line break end is npos; the oversized count makes substr stop at
    // the end of head, and pos = end then ends the loop.
    size_t end = head.find("\r\n", start);
    std::string line = head.substr(start, end - start);
    size_t colon = line.find(':');
    if (colon != std::string::npos && EqualsNoCase(line.substr(0, colon), name)) {
      size_t value = line.find_first_not_of(" \t", colon + 1);
      return value == std::string::npos ? std::string() : line.substr(value);
    }
    pos = end;
  }
  return "<none>";
}

// True when starting the request threw; a request that started is waited for.
bool ThrowsBeforeSending(const std::function<pplx::task<http_response>()>& start) {
  // Two levels of try keep two failures apart: one thrown by start() itself gives true, while one
  // that arrives through the task is swallowed and gives false.
  try {
    pplx::task<http_response> pending = start();
    try {
      // Waiting lets a started request finish before the caller looks at the server's connection
      // count.
      pending.wait();
    } catch (...) {
    }
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

// Gives each test its own environment and server. The members are built in the order declared, so
// folders is in place before Client makes a client, which reads its timeout from the INI at that
// moment.
class RestClientTest : public ::testing::Test {
 protected:
  // Leaves token, authorization type and credentials empty; tests that need them call the
  // constructor themselves.
  ZUKRestClient Client(const std::string& prefix = "", const std::string& basePath = "") {
    return ZUKRestClient(server.Url(basePath), prefix, "", "", "");
  }

  // Runs the builder, waits for the whole answer and gives what the server read.
  RecordedRequest Send(ZUKRestClient& client, Builder builder, JsonCommand& command) {
    // The first get() returns once the answer's headers are in; content_ready() waits for the body
    // too, so the exchange is over before LastRequest is read.
    Start(client, builder, command).get().content_ready().wait();
    return server.LastRequest();
  }
  // Takes the method as an int so that a case table can pass numbers like 100 and -1 as well as
  // the named RestMethod values.
  RecordedRequest SendCall(ZUKRestClient& client, int method, JsonCommand& command) {
    client.Call(command, static_cast<RestMethod>(method)).get().content_ready().wait();
    return server.LastRequest();
  }

  ServiceEnv folders;
  LoopbackServer server;
};

// ---- Request targets ---------------------------------------------------------

TEST_F(RestClientTest, TargetsJoinPrefixAndPathAsEachBuilderDoes) {
  // Prefix "api" and path "x" give /api/x from GetJson but /apix from the rest, which add no
  // separator. With "v2/" and "/companysettings" GetJson folds the two slashes into one, while
  // plain joining keeps both.
  struct Case {
    const char* basePath;  // below the server's root
    const char* prefix;
    const char* path;
    const char* getJson;  // GetJson: one "/" between prefix and path
    const char* joined;   // the other builders and Call: prefix and path concatenated
  };
  const Case cases[] = {
      {"", "api", "x", "/api/x", "/apix"},
      {"", "v2/", "/companysettings", "/v2/companysettings", "/v2//companysettings"},
      {"", "v2/", "companysettings", "/v2/companysettings", "/v2/companysettings"},
      {"", "api", "/x", "/api/x", "/api/x"},
      {"svc/", "", "x", "/svc/x", "/svc/x"},
      {"svc/", "", "/x", "/svc/x", "/svc/x"},
      // The base URI's path stays in front; the SDK puts one "/" after a base without one.
      {"svc", "api/", "x", "/svc/api/x", "/svc/api/x"},
      {"a/b/", "api/v1/", "items", "/a/b/api/v1/items", "/a/b/api/v1/items"},
      // A query goes out as the command wrote it, encoded or not.
      {"", "api/v1/", "items?a=1&b=%20&c=%2F&d=%C3%A9&e=x+y", "/api/v1/items?a=1&b=%20&c=%2F&d=%C3%A9&e=x+y",
       "/api/v1/items?a=1&b=%20&c=%2F&d=%C3%A9&e=x+y"},
      {"", "api/list", "?page=2", "/api/list/?page=2", "/api/list?page=2"},
      // Appending nothing leaves the prefix as it is.
      {"", "api/list", "", "/api/list", "/api/list"},
      {"", "", "", "/", "/"},
  };
  for (const Case& c : cases) {
    for (const BuilderRow& b : kBuilders) {
      SCOPED_TRACE(std::string(b.name) + " base \"" + c.basePath + "\" prefix \"" + c.prefix + "\" path \"" + c.path +
                   "\"");
      ZUKRestClient client = Client(c.prefix, c.basePath);
      ScriptedCommand command;
      command.path = c.path;
      RecordedRequest r = Send(client, b.builder, command);
      EXPECT_EQ(r.method, b.method);
      EXPECT_EQ(r.target, b.builder == Builder::GetJson ? c.getJson : c.joined);
    }
    SCOPED_TRACE(std::string("Call base \"") + c.basePath + "\" prefix \"" + c.prefix + "\" path \"" + c.path + "\"");
    ZUKRestClient client = Client(c.prefix, c.basePath);
    ScriptedCommand command;
    command.path = c.path;
    EXPECT_EQ(SendCall(client, static_cast<int>(RestMethod::Post), command).target, c.joined);
  }
}

// ---- Methods and Accept headers of Call ---------------------------------------

TEST_F(RestClientTest, CallSendsTheMethodAndAcceptOfItsArgument) {
  struct Case {
    // 6, 100 and -1 are expected to end up as GET with the JSON Accept header. 2 and 4 both send
    // GET, and zip tells them apart.
    int method;
    const char* verb;
    bool zip;
  };
  const Case cases[] = {
      {0, "POST", false},  {1, "PUT", false}, {2, "GET", false},   {3, "DELETE", false}, {4, "GET", true},
      {5, "PATCH", false}, {6, "GET", false}, {100, "GET", false}, {-1, "GET", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    ZUKRestClient client = Client("api/");
    ScriptedCommand command;
    command.hasJsonBody = false;
    RecordedRequest r = SendCall(client, c.method, command);
    EXPECT_EQ(r.method, c.verb);
    EXPECT_EQ(r.target, "/api/x");
    EXPECT_EQ(r.HeaderCount("Accept"), 1u);
    EXPECT_EQ(r.HeaderValue("Accept"), c.zip ? "*/*" : "application/json");
    // The second argument is what HeaderValue gives for a missing header, so the rows without zip
    // check that Accept-Encoding is absent, not merely empty.
    EXPECT_EQ(r.HeaderValue("Accept-Encoding", "<none>"), c.zip ? "gzip, deflate" : "<none>");
  }
}

// ---- Headers -------------------------------------------------------------------

TEST_F(RestClientTest, FixedBuildersSendEveryStandardHeaderAndNothingOfCallsOptions) {
  for (const BuilderRow& b : kBuilders) {
    SCOPED_TRACE(b.name);
    // Token and authorization are both set because the fixed builders send both headers, whereas
    // Call drops Authorization when there is a token.
    ZUKRestClient client(server.Url(), "", "tok-1", "Basic", "dXNlcjpwdw==");
    client.programName = "Prog";
    client.programVersion = "7.1";
    client.customerIdHeader = "CompanyId";
    client.customerIdValue = "556677-8899";
    client.contentType = "application/xml";  // only Call sends these two
    client.extraHeaders["X-Extra"] = "1";
    ScriptedCommand command;
    RecordedRequest r = Send(client, b.builder, command);
    EXPECT_EQ(r.HeaderValue("ApiToken"), "tok-1");
    EXPECT_EQ(r.HeaderValue("ProgramName"), "Prog");
    EXPECT_EQ(r.HeaderValue("ProgramVersion"), "7.1");
    EXPECT_EQ(r.HeaderValue("CompanyId"), "556677-8899");
    EXPECT_FALSE(r.HasHeader("CustomerId"));
    EXPECT_EQ(r.HeaderValue("Authorization"), "Basic dXNlcjpwdw==");
    EXPECT_EQ(r.HeaderValue("Accept"), "application/json");
    EXPECT_FALSE(r.HasHeader("X-Extra"));
    // The command has no JSON text here, so the body builders send the JSON value, whose type is
    // plain application/json without a charset.
    EXPECT_EQ(r.HeaderValue("Content-Type", "<none>"), b.sendsBody ? "application/json" : "<none>");
  }
}

// The authorization type decides whether the header is sent: credentials without a type give none,
// a type without credentials gives the type and a blank.
TEST_F(RestClientTest, FixedBuildersLeaveOutEmptyValuesButSendAnEmptyCredentialsScheme) {
  for (const BuilderRow& b : kBuilders) {
    SCOPED_TRACE(b.name);
    ZUKRestClient empty(server.Url(), "", "", "", "ignored-without-scheme");
    empty.customerIdHeader = "CompanyId";
    ScriptedCommand command;
    RecordedRequest r = Send(empty, b.builder, command);
    for (const char* name : {"ApiToken", "ProgramName", "ProgramVersion", "CompanyId", "CustomerId", "Authorization"}) {
      EXPECT_FALSE(r.HasHeader(name)) << name;
    }

    ZUKRestClient token(server.Url(), "", "", "Token", "");
    r = Send(token, b.builder, command);
    EXPECT_EQ(RawHeaderValue(r.head, "Authorization"), "Token ");
  }
}

// In Call a token wins, then a non-empty authorization type; credentials alone send nothing. So
// "tok", "Bearer", "abc" expects ApiToken and no Authorization, and the same row without the token
// expects "Bearer abc".
TEST_F(RestClientTest, CallSendsTokenOrAuthorizationNeverBoth) {
  struct Case {
    const char* apiToken;
    const char* authorizationType;
    const char* authorization;
    const char* apiTokenSent;       // "<none>": no header
    const char* authorizationSent;  // raw value, trailing blanks kept
  };
  const Case cases[] = {
      {"tok", "Bearer", "abc", "tok", "<none>"}, {"", "Bearer", "abc", "<none>", "Bearer abc"},
      {"", "Token", "", "<none>", "Token "},     {"", "", "abc", "<none>", "<none>"},
      {"tok", "", "", "tok", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.apiToken) + "|" + c.authorizationType + "|" + c.authorization);
    ZUKRestClient client(server.Url(), "", c.apiToken, c.authorizationType, c.authorization);
    ScriptedCommand command;
    RecordedRequest r = SendCall(client, static_cast<int>(RestMethod::Get), command);
    EXPECT_EQ(r.HeaderValue("ApiToken", "<none>"), c.apiTokenSent);
    EXPECT_EQ(RawHeaderValue(r.head, "Authorization"), c.authorizationSent);
  }
}

TEST_F(RestClientTest, CallSendsTheCustomerIdUnderItsNameOnlyWithAValue) {
  ZUKRestClient client = Client();
  client.customerIdHeader = "CompanyId";
  client.customerIdValue = "42";
  client.programName = "Prog";
  client.programVersion = "1.0";
  ScriptedCommand command;
  RecordedRequest r = SendCall(client, static_cast<int>(RestMethod::Post), command);
  EXPECT_EQ(r.HeaderValue("CompanyId"), "42");
  EXPECT_FALSE(r.HasHeader("CustomerId"));
  EXPECT_EQ(r.HeaderValue("ProgramName"), "Prog");
  EXPECT_EQ(r.HeaderValue("ProgramVersion"), "1.0");

  // The header name is still set: an empty value is enough to drop the header, and no CustomerId
  // takes its place.
  client.customerIdValue.clear();
  r = SendCall(client, static_cast<int>(RestMethod::Post), command);
  EXPECT_FALSE(r.HasHeader("CompanyId"));
  EXPECT_FALSE(r.HasHeader("CustomerId"));

  ZUKRestClient standard = Client();
  standard.customerIdValue = "43";
  EXPECT_EQ(SendCall(standard, static_cast<int>(RestMethod::Post), command).HeaderValue("CustomerId"), "43");
}

TEST_F(RestClientTest, CallJoinsAnExtraHeaderWithTheSameNameAndSendsEmptyOnes) {
  ZUKRestClient client = Client();
  // Header names are compared without case, so "accept" meets the client's own Accept and both
  // values end up in one line, the extra one first.
  client.extraHeaders["accept"] = "text/csv";
  client.extraHeaders["X-Request-Id"] = "r-1";
  client.extraHeaders["X-Empty"] = "";
  // An entry without a name is left out; as there is no name to ask for, the check below searches
  // the whole head for its value.
  client.extraHeaders[""] = "nameless";
  ScriptedCommand command;
  RecordedRequest r = SendCall(client, static_cast<int>(RestMethod::Get), command);
  EXPECT_EQ(r.HeaderCount("Accept"), 1u);
  EXPECT_EQ(r.HeaderValue("Accept"), "text/csv, application/json");
  EXPECT_EQ(r.HeaderValue("X-Request-Id"), "r-1");
  EXPECT_TRUE(r.HasHeader("X-Empty"));
  EXPECT_EQ(r.HeaderValue("X-Empty", "absent"), "");
  EXPECT_EQ(r.head.find("nameless"), std::string::npos);

  // A second request starts again from extraHeaders: application/json from the first one must not
  // show up in the joined value.
  r = SendCall(client, static_cast<int>(RestMethod::GetZipFile), command);
  EXPECT_EQ(r.HeaderValue("Accept"), "text/csv, */*");
}

// ---- Bodies --------------------------------------------------------------------

web::json::value SampleJson() {
  // The name is put in before n, yet the expected texts have n first, because an object made this
  // way is kept sorted by key. The two-byte letter makes the serialized text 24 bytes for 23
  // characters.
  web::json::value value = web::json::value::object();
  value[U("name")] = web::json::value::string(U("K\u00f6ping"));
  value[U("n")] = web::json::value::number(1);
  return value;
}

// Both forms are set at first, and jsonText wins while it is not empty. Content-Type shows which
// one was used: the text goes out with a charset, the value without.
TEST_F(RestClientTest, PostAndPutSendJsonTextInPlaceOfTheValue) {
  for (const BuilderRow& b : kBuilders) {
    if (!b.sendsBody) continue;
    SCOPED_TRACE(b.name);
    ZUKRestClient client = Client();
    ScriptedCommand command;
    command.jsonText = "{\"text\":\"\xC3\xA5\",\"raw\":1}";
    command.jsonBody = SampleJson();
    RecordedRequest r = Send(client, b.builder, command);
    EXPECT_EQ(r.body, "{\"text\":\"\xC3\xA5\",\"raw\":1}");
    // Counted in bytes: the two-byte letter makes this body 21 bytes for 20 characters.
    EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(r.body.size()));
    EXPECT_EQ(r.HeaderValue("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(command.reads, (std::vector<std::string>{"GetPath", "GetJsonText"}));

    command.jsonText.clear();
    // The log of getter calls grows from request to request, so it is emptied before the second
    // one.
    command.reads.clear();
    r = Send(client, b.builder, command);
    EXPECT_EQ(r.body, "{\"n\":1,\"name\":\"K\xC3\xB6ping\"}");
    EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(r.body.size()));
    EXPECT_EQ(r.HeaderValue("Content-Type"), "application/json");
    EXPECT_EQ(command.reads, (std::vector<std::string>{"GetPath", "GetJsonText", "GetJsonBody"}));
  }
}

TEST_F(RestClientTest, BuildersWithoutBodyReadOnlyThePath) {
  for (const BuilderRow& b : kBuilders) {
    if (b.sendsBody) continue;
    SCOPED_TRACE(b.name);
    ZUKRestClient client = Client();
    ScriptedCommand command;
    // Both JSON forms are filled, so a builder that looked at either would show it in the body or
    // in reads.
    command.jsonText = "{\"a\":1}";
    command.jsonBody = SampleJson();
    RecordedRequest r = Send(client, b.builder, command);
    EXPECT_EQ(r.body, "");
    EXPECT_FALSE(r.HasHeader("Content-Type"));
    EXPECT_FALSE(r.chunked);
    EXPECT_EQ(command.reads, std::vector<std::string>{"GetPath"});
  }
}

TEST_F(RestClientTest, JsonTextThatIsNotUtf8FailsInsteadOfGoingOutEmpty) {
  ZUKRestClient client = Client();
  ScriptedCommand command;
  // 0xE9 opens a three-byte sequence in UTF-8, but a quote follows it, so the text is not valid.
  command.jsonText = "{\"a\":\"\xE9\"}";
  EXPECT_TRUE(ThrowsBeforeSending([&] { return client.PostJson(command); }));
  EXPECT_EQ(server.ConnectionCount(), 0u);
}

TEST_F(RestClientTest, CallSendsTheRawBodyBytesWithItsOwnContentType) {
  struct Case {
    const char* name;
    // A std::string, since a C string would end at the zero byte of the first row.
    std::string bytes;
    const char* rawType;
    const char* contentType;  // client field
    const char* extraType;    // extraHeaders Content-Type, "" for none
    const char* sentType;     // "<none>": no header
  };
  // The first row passes its length, 7, so that the bytes after the zero are kept. The raw type is
  // sent unless the client's contentType or an extra Content-Type header is set; if all are empty,
  // no Content-Type goes out.
  const Case cases[] = {
      {"8-bit bytes", std::string("a\0b\xE9\xFF\r\n", 7), "application/octet-stream", "", "",
       "application/octet-stream"},
      {"zero bytes", std::string(), "text/plain; charset=utf-8", "", "", "text/plain; charset=utf-8"},
      {"explicit type wins", "<a/>", "text/plain; charset=utf-8", "application/xml", "", "application/xml"},
      {"form token request", "grant_type=x", "text/plain; charset=utf-8",
       "application/x-www-form-urlencoded;charset=UTF-8", "", "application/x-www-form-urlencoded;charset=UTF-8"},
      {"extra header type wins", "a,b", "text/plain; charset=utf-8", "", "text/csv", "text/csv"},
      {"empty raw type", "x", "", "", "", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZUKRestClient client = Client();
    client.contentType = c.contentType;
    // Set only when there is one: extra headers with an empty value are sent too, so an empty
    // entry would change the row.
    if (*c.extraType) client.extraHeaders["Content-Type"] = c.extraType;
    ScriptedCommand command;
    command.hasRawBody = true;
    command.hasJsonBody = true;  // the raw body wins
    command.jsonBody = SampleJson();
    command.rawBody = c.bytes;
    command.rawContentType = c.rawType;
    RecordedRequest r = SendCall(client, static_cast<int>(RestMethod::Post), command);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.body, c.bytes);
    // The row without bytes expects Content-Length 0: hasRawBody decides, not the size, so the
    // JSON value does not go out in its place.
    EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(c.bytes.size()));
    EXPECT_FALSE(r.chunked);
    // Made a std::string to compare the text; two char pointers would compare addresses.
    EXPECT_EQ(r.HeaderCount("Content-Type"), std::string(c.sentType) == "<none>" ? 0u : 1u);
    EXPECT_EQ(r.HeaderValue("Content-Type", "<none>"), c.sentType);
    EXPECT_EQ(command.reads, (std::vector<std::string>{"GetPath", "HasRawBody", "GetRawContentType", "GetRawBody"}));
  }
}

// Unlike PostJson and PutJson, Call does not even ask for the JSON text, as the list of reads
// shows.
TEST_F(RestClientTest, CallSendsTheJsonValueNeverTheJsonText) {
  ZUKRestClient client = Client();
  ScriptedCommand command;
  command.jsonText = "{\"text\":1}";
  command.jsonBody = SampleJson();
  RecordedRequest r = SendCall(client, static_cast<int>(RestMethod::Put), command);
  EXPECT_EQ(r.body, "{\"n\":1,\"name\":\"K\xC3\xB6ping\"}");
  EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(r.body.size()));
  EXPECT_EQ(r.HeaderValue("Content-Type"), "application/json");
  EXPECT_EQ(command.reads, (std::vector<std::string>{"GetPath", "HasRawBody", "HasJsonBody", "GetJsonBody"}));

  // The client's contentType replaces the type that comes with the JSON body; a count of 1 rules
  // out a second line.
  client.contentType = "application/vnd.x+json";
  r = SendCall(client, static_cast<int>(RestMethod::Put), command);
  EXPECT_EQ(r.HeaderCount("Content-Type"), 1u);
  EXPECT_EQ(r.HeaderValue("Content-Type"), "application/vnd.x+json");

  ScriptedCommand none;
  none.hasJsonBody = false;
  r = SendCall(client, static_cast<int>(RestMethod::Get), none);
  EXPECT_EQ(r.body, "");
  EXPECT_FALSE(r.chunked);
  EXPECT_EQ(none.reads, (std::vector<std::string>{"GetPath", "HasRawBody", "HasJsonBody"}));
}

// Building a request must leave the client unchanged. If Call stored its own headers in
// extraHeaders, the second Accept would read "application/json, application/json" and the size at
// the end would exceed 1.
TEST_F(RestClientTest, OneClientBuildsAnyNumberOfRequests) {
  ZUKRestClient client = Client("api/");
  client.extraHeaders["X-A"] = "1";
  ScriptedCommand command;
  for (int i = 0; i < 3; ++i) SendCall(client, static_cast<int>(RestMethod::Post), command);
  std::vector<RecordedRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  for (const RecordedRequest& r : requests) {
    EXPECT_EQ(r.target, "/api/x");
    EXPECT_EQ(r.HeaderValue("X-A"), "1");
    EXPECT_EQ(r.HeaderValue("Accept"), "application/json");
  }
  EXPECT_EQ(client.extraHeaders.size(), 1u);
}

// ---- Answers -------------------------------------------------------------------

TEST_F(RestClientTest, AnswerBodyCanBeReadToItsEnd) {
  server.Enqueue(Response::Json(200, std::string(100000, ' ') + "{}"));
  ZUKRestClient client = Client();
  ScriptedCommand command;
  http_response answer = client.GetJson(command).get();
  concurrency::streams::container_buffer<std::string> copy;
  pplx::task<size_t> reading = answer.body().read_to_end(copy);
  // Polled against a deadline, because a get() on a stream that is never closed would block the
  // test for good.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!reading.is_done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  // ASSERT, not EXPECT: the get() below must not be reached while the read is still open.
  ASSERT_TRUE(reading.is_done()) << "the body stream never ended";
  EXPECT_EQ(reading.get(), 100002u);
  EXPECT_EQ(copy.collection(), std::string(100000, ' ') + "{}");
}

// Two answers are queued so that a followed redirect would be visible as status 200 and a second
// request. The 302 with its own body and a count of 1 show that the client stopped at the first.
TEST_F(RestClientTest, RedirectIsTheAnswerAndIsNotFollowed) {
  server.Enqueue(Response::Text(302, "moved", "text/plain").Header("Location", "/final"));
  server.Enqueue(Response::Json(200, "{\"final\":1}"));
  ZUKRestClient client = Client();
  ScriptedCommand command;
  http_response answer = client.GetJson(command).get();
  EXPECT_EQ(answer.status_code(), 302);
  EXPECT_EQ(answer.extract_string().get(), "moved");
  EXPECT_EQ(server.RequestCount(), 1u);
}

// ---- Refused input -------------------------------------------------------------

TEST_F(RestClientTest, BadBaseUriTargetOrHeaderIsRefusedBeforeAnythingIsSent) {
  // The real port goes into the malformed URIs that name a host, so a client that repaired one and
  // connected would raise this server's connection count.
  const std::string port = std::to_string(server.Port());
  struct Case {
    std::string name;
    std::string baseUri;
    std::string prefix;
    std::string path;
    std::string apiToken;
  };
  const std::vector<Case> cases = {
      {"no scheme", "127.0.0.1:" + port + "/", "", "x", ""},
      {"no scheme but a host", "//127.0.0.1:" + port + "/", "", "x", ""},
      {"no host", "http:///x/", "", "x", ""},
      {"other scheme", "ftp://127.0.0.1:" + port + "/", "", "x", ""},
      {"empty", "", "", "x", ""},
      {"blank in the base", "http://127.0.0.1:" + port + "/a b/", "", "x", ""},
      {"blank in the path", server.Url(), "api/", "a b", ""},
      {"blank in the prefix", server.Url(), "a b/", "x", ""},
      {"line break in a header", server.Url(), "", "x", "t\r\nX-Injected: 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made outside ThrowsBeforeSending: the constructor must accept the bad values, and the
    // refusal is due when a request is started.
    ZUKRestClient client(c.baseUri, c.prefix, c.apiToken, "", "");
    ScriptedCommand command;
    command.path = c.path;
    for (const BuilderRow& b : kBuilders) {
      SCOPED_TRACE(b.name);
      EXPECT_TRUE(ThrowsBeforeSending([&] { return Start(client, b.builder, command); }));
    }
    EXPECT_TRUE(ThrowsBeforeSending([&] { return client.Call(command, RestMethod::Post); }));
  }
  // One check for all nine cases, each tried with five builders and Call, 54 attempts in total.
  EXPECT_EQ(server.ConnectionCount(), 0u);
}

// URI schemes are case-insensitive, so the check that refuses ftp must let HTTP through. Reading
// /x at the server proves that the request was sent.
TEST_F(RestClientTest, AnUpperCaseSchemeIsAScheme) {
  ZUKRestClient client("HTTP://127.0.0.1:" + std::to_string(server.Port()) + "/", "", "", "", "");
  ScriptedCommand command;
  EXPECT_EQ(SendCall(client, static_cast<int>(RestMethod::Get), command).target, "/x");
}

// ---- Client configuration --------------------------------------------------------

TEST_F(RestClientTest, TimeoutComesFromTheIniWhenPositive) {
  struct Case {
    const char* name;
    const char* ini;  // null: no INI file
    // What the client keeps: -1 for a missing file, key or value, 0 for text that is no number,
    // otherwise the number as read.
    int seconds;
    // What the configuration gets: the seconds as microseconds when positive, else 30 seconds. The
    // largest int becomes 2147483647000000, which needs 64 bits.
    std::int64_t micros;
  };
  const Case cases[] = {
      {"no INI file", nullptr, -1, 30000000},
      {"no key", "[Setting]\r\nOther=5\r\n", -1, 30000000},
      {"empty value", "[Setting]\r\nTimeout=\r\n", -1, 30000000},
      {"zero", "[Setting]\r\nTimeout=0\r\n", 0, 30000000},
      {"minus one", "[Setting]\r\nTimeout=-1\r\n", -1, 30000000},
      {"negative", "[Setting]\r\nTimeout=-20\r\n", -20, 30000000},
      {"not a number", "[Setting]\r\nTimeout=abc\r\n", 0, 30000000},
      {"45", "[setting]\r\ntimeout = 45\r\n", 45, 45000000},
      {"1", "[Setting]\r\nTimeout=1\r\n", 1, 1000000},
      {"largest int", "[Setting]\r\nTimeout=2147483647\r\n", 2147483647, 2147483647000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the client is made, since that is when the INI is read, and renewed for each
    // row, so that no row depends on the INI of the one before.
    ServiceEnv own;
    if (c.ini) own.WriteIni(c.ini);
    ZUKRestClient client = Client();
    EXPECT_EQ(client.timeoutSeconds, c.seconds);
    EXPECT_EQ(client.MakeClientConfig(client.baseUri).timeout<std::chrono::microseconds>().count(), c.micros);
  }
}

// The first client keeps 45 seconds although the INI says 5 by the time its configuration is
// built, so a change in the INI reaches new clients only.
TEST_F(RestClientTest, TimeoutIsReadWhenTheClientIsMade) {
  folders.SetTimeout(45);
  ZUKRestClient before = Client();
  folders.SetTimeout(5);
  ZUKRestClient after = Client();
  EXPECT_EQ(before.MakeClientConfig(before.baseUri).timeout<std::chrono::microseconds>().count(), 45000000);
  EXPECT_EQ(after.MakeClientConfig(after.baseUri).timeout<std::chrono::microseconds>().count(), 5000000);
}

TEST_F(RestClientTest, ConfigurationCarriesTheSystemProxyOfTheUrlsScheme) {
  ZUKRestClient client = Client();
  EXPECT_FALSE(client.MakeClientConfig(client.baseUri).proxy().is_specified());

  ScopedEnv proxy("http_proxy", "127.0.0.1:3128");
  web::http::client::http_client_config config = client.MakeClientConfig(client.baseUri);
  ASSERT_TRUE(config.proxy().is_specified());
  EXPECT_EQ(config.proxy().address().to_string(), "http://127.0.0.1:3128/");
  // The proxy is chosen by the URL passed in, not by the client's base URI: http_proxy does not
  // apply to an https URL.
  EXPECT_FALSE(client.MakeClientConfig("https://127.0.0.1/").proxy().is_specified());
  // Nothing else of the SDK's defaults changes.
  web::http::client::http_client_config defaults;
  EXPECT_EQ(config.validate_certificates(), defaults.validate_certificates());
  // Compared with zero and not with the defaults: this setting is why a 302 comes back as the
  // answer itself.
  EXPECT_EQ(config.max_redirects(), 0u);
  EXPECT_EQ(config.request_compressed_response(), defaults.request_compressed_response());
  EXPECT_EQ(config.chunksize(), defaults.chunksize());
}

TEST_F(RestClientTest, RequestGoesThroughTheProxyOfTheEnvironment) {
  LoopbackProxy proxy;
  ScopedEnv variable("http_proxy", proxy.HostPort());
  ZUKRestClient client("http://127.0.0.1:" + std::to_string(server.Port()) + "/svc/", "api/", "tok", "", "");
  ScriptedCommand command;
  command.path = "items?q=1";
  // Queued at the server behind the proxy, so getting it back shows that the proxy passed the
  // request on.
  server.Enqueue(Response::Json(200, "{\"via\":\"proxy\"}"));
  http_response answer = client.GetJson(command).get();
  EXPECT_EQ(answer.status_code(), 200);
  EXPECT_EQ(answer.extract_string().get(), "{\"via\":\"proxy\"}");

  ASSERT_EQ(proxy.RequestCount(), 1u);
  RecordedRequest atProxy = proxy.Requests()[0];
  EXPECT_EQ(atProxy.method, "GET");
  // A proxy is sent the absolute URI, the server behind it just path and query: base path /svc/,
  // prefix api/ and path items?q=1 joined.
  EXPECT_EQ(atProxy.target, "http://127.0.0.1:" + std::to_string(server.Port()) + "/svc/api/items?q=1");
  EXPECT_EQ(server.LastRequest().target, "/svc/api/items?q=1");
  EXPECT_EQ(server.LastRequest().HeaderValue("ApiToken"), "tok");
}

}  // namespace
}  // namespace zukr::test
