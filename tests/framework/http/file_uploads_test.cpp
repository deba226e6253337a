// The upload builders checked on the bytes the loopback server received.
//
// gtest first: the SDK's U() macro would break its templates.
#include <gtest/gtest.h>

#include <cpprest/http_client.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "support/loopback_server.h"
#include "support/peak_memory.h"
#include "support/service_env.h"
#include "support/temp_dir.h"

namespace {

using zukr::HttpResponse;
using zukr::test::Fault;
using zukr::test::LoopbackServer;
using zukr::test::ReadFileBytes;
using zukr::test::RecordedRequest;
using zukr::test::Response;
using zukr::test::ServerOptions;
using zukr::test::TempDir;
using zukr::test::WriteFileBytes;
using namespace std::chrono_literals;

// Bytes that look like multipart framing, with a NUL and 8-bit bytes: they must pass unchanged.
const char kBinaryChars[] = "head\r\n--acebdf13572468--\r\n\0\x01\xff\xfe tail\n";
const std::string kBinary(kBinaryChars, sizeof kBinaryChars - 1);

// A name with letters of Windows-1252, one that only has a best-fit form there ("Ł" -> "L").
const std::string kNameUtf8 = "R\xC3\xA4ksm\xC3\xB6rg\xC3\xA5s\xE2\x82\xAC\xC5\x81";
const std::string kNameAnsi = "R\xE4ksm\xF6rg\xE5s\x80L";

// A command whose unused slots hold values that must never reach the wire.
class UploadCommand : public JsonCommand {
 public:
  explicit UploadCommand(utility::string_t path) : path_(std::move(path)) {}
  UploadCommand(utility::string_t path, web::json::value body)
      : path_(std::move(path)), body_(std::move(body)), hasJson_(true) {}

  web::json::value GetJsonBody() const override { return body_; }
  utility::string_t GetJsonText() const override { return U("{\"jsonText\":\"never sent\"}"); }
  utility::string_t GetPath() const override { return path_; }
  bool HasJsonBody() const override { return hasJson_; }
  bool HasRawBody() const override { return true; }
  std::string GetRawBody() const override { return "raw body never sent"; }
  std::string GetRawContentType() const override { return "text/never"; }

 private:
  utility::string_t path_;
  web::json::value body_;
  bool hasJson_ = false;
};

class Uploads : public ::testing::Test {
 protected:
  ZUKRestClient Client(const std::string& baseUri) const {
    ZUKRestClient client(baseUri, U("/api/v1/"), U("tok"), U("Bearer"), U("abc"));
    client.programName = U("Prog");
    client.programVersion = U("1.2");
    client.customerIdValue = U("C42");
    // Neither of these belongs to an upload.
    client.contentType = U("text/never");
    client.extraHeaders[U("X-Never")] = U("1");
    return client;
  }
  ZUKRestClient Client() const { return Client(server_.Url()); }

  std::string File(const std::string& name, const std::string& bytes) const {
    std::string path = files_.file(name);
    WriteFileBytes(path, bytes);
    return path;
  }

  RecordedRequest OnlyRequest() const {
    EXPECT_TRUE(server_.WaitForRequests(1, 5s));
    EXPECT_EQ(server_.RequestCount(), 1u);
    return server_.LastRequest();
  }

  zukr::test::ServiceEnv settings_;
  TempDir files_;
  LoopbackServer server_;
};

// The headers of the common set-up, on every builder; the client's content type and extra
// headers are not the uploads' to send.
void ExpectUploadHeaders(const RecordedRequest& r) {
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.target, "/api/v1/upload?kind=sie");
  EXPECT_EQ(r.HeaderValue("ApiToken"), "tok");
  EXPECT_EQ(r.HeaderValue("ProgramName"), "Prog");
  EXPECT_EQ(r.HeaderValue("ProgramVersion"), "1.2");
  EXPECT_EQ(r.HeaderValue("CustomerId"), "C42");
  EXPECT_EQ(r.HeaderValue("Authorization"), "Bearer abc");
  EXPECT_EQ(r.HeaderValue("Accept"), "application/json");
  EXPECT_EQ(r.HeaderCount("Accept"), 1u);
  EXPECT_FALSE(r.HasHeader("X-Never"));
  EXPECT_EQ(r.HeaderCount("Content-Type"), 1u);
  EXPECT_NE(r.HeaderValue("Content-Type"), "text/never");
  EXPECT_FALSE(r.chunked);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(r.bodySize));
  EXPECT_EQ(r.body.size(), r.bodySize);
}

TEST_F(Uploads, PostFilesSendsTheFixedMultipartLayout) {
  const std::vector<utility::string_t> paths = {
      File(kNameUtf8 + ".sie", kBinary),
      File("empty.sie", ""),
      // "\" separates in file names as well: this path ends in a separator, its name is empty.
      File("trailing\\", "x"),
  };
  const std::string ansiType = "text/plain; name=Caf\xE9";
  const std::string part = "Content-Type: " + ansiType + "\r\n\r\n";
  const std::string expected =
      "--acebdf13572468\r\n"
      "Content-Disposition:form-data;name=Sample0;filename=" +
      kNameAnsi + ".sie\r\n" + part + kBinary +
      "\r\n"
      "--acebdf13572468\r\n"
      "Content-Disposition:form-data;name=Sample1;filename=empty.sie\r\n" +
      part +
      "\r\n"
      "--acebdf13572468\r\n"
      "Content-Disposition:form-data;name=Sample2;filename=\r\n" +
      part +
      "x\r\n"
      "--acebdf13572468--\r\n";

  ZUKRestClient client = Client();
  UploadCommand command(U("upload?kind=sie"));
  // The same boundary on every call.
  for (int call = 0; call < 2; ++call) {
    web::http::http_response answer = client.PostFiles(paths, command, U("text/plain; name=Caf\xC3\xA9"));
    EXPECT_EQ(answer.status_code(), 200);
  }
  ASSERT_TRUE(server_.WaitForRequests(2, 5s));
  for (const RecordedRequest& r : server_.Requests()) {
    ExpectUploadHeaders(r);
    EXPECT_EQ(r.HeaderValue("Content-Type"), "multipart/form-data;boundary=acebdf13572468");
    EXPECT_EQ(r.body, expected);
  }
}

TEST_F(Uploads, PostFilesWithJsonSendsTheJsonPartFirstAndANewBoundaryEachCall) {
  const std::vector<ZUKRFileWithType> files = {
      {U("application/zip; name=Caf\xC3\xA9"), File(kNameUtf8 + ".zip", kBinary)},
      {U(""), File("empty.zip", "")},
      {U(""), File("trailing\\", "x")},
  };
  // Non-ASCII text in the JSON goes out as UTF-8, not as the code page.
  const std::string json = "{\"offer\":\"\xC3\x85sa \xE2\x82\xAC\"}";
  UploadCommand command(U("upload?kind=sie"), web::json::value::parse(json));

  ZUKRestClient client = Client();
  for (int call = 0; call < 2; ++call) EXPECT_EQ(client.PostFilesWithJson(files, command).status_code(), 200);
  ASSERT_TRUE(server_.WaitForRequests(2, 5s));

  const std::regex contentType("multipart/form-data;boundary=(boundary-------[0-9a-f]{32})");
  std::vector<std::string> boundaries;
  for (const RecordedRequest& r : server_.Requests()) {
    ExpectUploadHeaders(r);
    std::smatch m;
    const std::string type = r.HeaderValue("Content-Type");
    ASSERT_TRUE(std::regex_match(type, m, contentType)) << type;
    const std::string b = m[1];
    boundaries.push_back(b);
    const std::string octets = "Content-Type: application/octet-stream\r\n\r\n";
    const std::string expected = "--" + b +
                                 "\r\n"
                                 "Content-Disposition: form-data; name=JsonData\r\n"
                                 "Content-Type: application/json\r\n\r\n" +
                                 json +
                                 "\r\n"
                                 "--" +
                                 b +
                                 "\r\n"
                                 "Content-Disposition:form-data;name=Sample0;filename=" +
                                 kNameUtf8 +
                                 ".zip\r\n"
                                 "Content-Type: application/zip; name=Caf\xC3\xA9\r\n\r\n" +
                                 kBinary +
                                 "\r\n"
                                 "--" +
                                 b +
                                 "\r\n"
                                 "Content-Disposition:form-data;name=Sample1;filename=empty.zip\r\n" +
                                 octets +
                                 "\r\n"
                                 "--" +
                                 b +
                                 "\r\n"
                                 "Content-Disposition:form-data;name=Sample2;filename=\r\n" +
                                 octets +
                                 "x\r\n"
                                 "--" +
                                 b + "--\r\n";
    EXPECT_EQ(r.body, expected);
  }
  ASSERT_EQ(boundaries.size(), 2u);
  EXPECT_NE(boundaries[0], boundaries[1]);
}

TEST_F(Uploads, PostFilesWithJsonWithoutJsonBodyStartsWithTheFilePart) {
  // One file is still multipart here: no shortcut to the raw upload.
  UploadCommand command(U("upload?kind=sie"));
  HttpResponse response;
  ZUKRestClient client = Client();
  ASSERT_EQ(zukr::RunPostFilesWithJson("ctx", response, client, command,
                                       {{U("application/zip"), File("one.zip", "ZIP")}}, U("upload?kind=sie"), nullptr),
            0);
  EXPECT_EQ(response.StatusCode(), 200);
  RecordedRequest r = OnlyRequest();
  ExpectUploadHeaders(r);
  const std::string b = r.HeaderValue("Content-Type").substr(std::string("multipart/form-data;boundary=").size());
  EXPECT_EQ(r.body, "--" + b +
                        "\r\nContent-Disposition:form-data;name=Sample0;filename=one.zip\r\n"
                        "Content-Type: application/zip\r\n\r\nZIP\r\n--" +
                        b + "--\r\n");
}

TEST_F(Uploads, OneFileGoesAsTheRawBodyWithItsName) {
  for (const std::string& bytes : {kBinary, std::string()}) {
    server_.Reset();
    const std::string path = File(kNameUtf8 + ".bin", bytes);
    UploadCommand command(U("upload?kind=sie"));
    HttpResponse response;
    ZUKRestClient client = Client();
    ASSERT_EQ(zukr::RunPostFiles("ctx", response, client, command, {path}, U("upload?kind=sie"), nullptr), 0);
    EXPECT_EQ(response.StatusCode(), 200);
    RecordedRequest r = OnlyRequest();
    ExpectUploadHeaders(r);
    // The wide name, not the code page: this header is the only text of this request.
    EXPECT_EQ(r.HeaderValue("Content-Disposition"), "upload; Filename=" + kNameUtf8 + ".bin");
    EXPECT_EQ(r.HeaderValue("Content-Type"), "application/octet-stream");
    EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(bytes.size()));
    EXPECT_EQ(r.body, bytes);
  }
}

// Linux file names may hold CR LF; such a name must not end a header line and start another.
TEST_F(Uploads, ControlCharactersInANameCannotAddHeaderLines) {
  const std::string path = File("a\r\nX-Injected: 1\t.bin", "A");
  const std::string other = File("b.bin", "B");
  const std::string safe = "a__X-Injected: 1_.bin";
  ZUKRestClient client = Client();
  UploadCommand command(U("upload?kind=sie"));

  client.PostFiles({path}, command, U("application/octet-stream"));
  RecordedRequest single = OnlyRequest();
  EXPECT_FALSE(single.HasHeader("X-Injected"));
  EXPECT_EQ(single.HeaderValue("Content-Disposition"), "upload; Filename=" + safe);
  EXPECT_EQ(single.body, "A");

  server_.Reset();
  client.PostFiles({path, other}, command, U("application/octet-stream"));
  client.PostFilesWithJson({{U(""), path}, {U(""), other}}, command);
  ASSERT_TRUE(server_.WaitForRequests(2, 5s));
  for (const RecordedRequest& r : server_.Requests()) {
    EXPECT_NE(r.body.find("Content-Disposition:form-data;name=Sample0;filename=" + safe +
                          "\r\n"
                          "Content-Type: application/octet-stream\r\n\r\nA\r\n"),
              std::string::npos)
        << r.body;
    EXPECT_EQ(r.body.find("\nX-Injected"), std::string::npos) << r.body;
  }
}

TEST_F(Uploads, FailuresBeforeSendingGive899AndOneLogLine) {
  const std::string good = File("good.sie", "good");
  const std::string missing = files_.file("missing.sie");
  const std::string folder = files_.path();
  const std::string fifo = files_.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A writer keeps the reader's open from blocking.
  int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);

  UploadCommand withJson(U("upload?kind=sie"), web::json::value::parse(U("{\"a\":1}")));
  struct Case {
    const char* what;
    const char* label;
    std::function<int(ZUKRestClient&, HttpResponse&)> run;
    const char* message;  // what the log line must say
    std::string baseUri;  // "" for the server
  };
  const auto files = [&](std::vector<utility::string_t> paths) {
    return [&withJson, paths](ZUKRestClient& client, HttpResponse& response) {
      return zukr::RunPostFiles("ctx", response, client, withJson, paths, U("upload?kind=sie"), nullptr);
    };
  };
  const auto typed = [&](std::vector<ZUKRFileWithType> pairs) {
    return [&withJson, pairs](ZUKRestClient& client, HttpResponse& response) {
      return zukr::RunPostFilesWithJson("ctx", response, client, withJson, pairs, U("upload?kind=sie"), nullptr);
    };
  };
  const Case cases[] = {
      {"no path", "PostFiles", files({}), ";No file, Exception type: std::runtime_error;", ""},
      // The JSON body does not make up for the missing files.
      {"no pair", "PostFilesWithJson", typed({}), ";No file, Exception type: std::runtime_error;", ""},
      {"missing middle file", "PostFiles", files({good, missing, good}), "No such file or directory", ""},
      {"folder as middle file", "PostFilesWithJson", typed({{U(""), good}, {U(""), folder}, {U(""), good}}),
       "Is a directory", ""},
      {"missing single file", "PostFiles", files({missing}), "No such file or directory", ""},
      {"folder as single file", "PostFiles", files({folder}), "Is a directory", ""},
      // A pipe has no length to announce in Content-Length.
      {"pipe as single file", "PostFiles", files({fifo}), ";Invalid file, Exception type: std::runtime_error;", ""},
      // The request is set up before any file is read: its fault is the one reported.
      {"bad base with missing files", "PostFiles", files({missing, missing}), "Exception type: web::uri_exception",
       "not a uri"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir logs;
    ZUKRMiscFunc::SetLoggPath(logs.path().c_str());
    ZUKRestClient client = Client(c.baseUri.empty() ? server_.Url() : c.baseUri);
    HttpResponse response;
    EXPECT_EQ(c.run(client, response), 899);
    EXPECT_FALSE(response.Received());
    std::vector<std::string> lines = zukr::test::ReadLogLines(logs.path());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(";ctx [" + std::string(c.label) + "];"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.message), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("upload?kind=sie"), std::string::npos) << lines[0];
    EXPECT_EQ(server_.ConnectionCount(), 0u);
  }
  ::close(writer);
  EXPECT_EQ(server_.ConnectionCount(), 0u);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_EQ(ReadFileBytes(good), "good");
}

TEST_F(Uploads, RunnersLeaveTheStatusToTheCallerAndMapTransportFailures) {
  const std::string a = File("a.sie", "A"), b = File("b.sie", "B");
  UploadCommand command(U("upload?kind=sie"));
  ZUKRestClient client = Client();

  server_.Enqueue(Response::Json(500, "{\"e\":1}"));
  HttpResponse answered;
  EXPECT_EQ(zukr::RunPostFiles("ctx", answered, client, command, {a, b}, U("upload?kind=sie"), nullptr), 0);
  EXPECT_EQ(answered.StatusCode(), 500);

  server_.Enqueue(Response::WithFault(Fault::ResetBeforeAnswer));
  HttpResponse reset;
  EXPECT_EQ(zukr::RunPostFilesWithJson("ctx", reset, client, command, {{U(""), a}}, U("upload?kind=sie"), nullptr),
            895);
  EXPECT_FALSE(reset.Received());
  std::vector<std::string> lines = settings_.LogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(";ctx [PostFilesWithJson];"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(" code: 12030, Exception type: web::http::http_exception;"), std::string::npos) << lines[0];
}

// The single-file upload reads from disk as it sends: its memory does not grow with the file.
TEST_F(Uploads, PostFileStreamsAGibibyteWithoutHoldingIt) {
  constexpr std::uint64_t kSize = 1ull << 30;
  ServerOptions options;
  options.maxStoredBody = 0;  // the server counts and hashes, and keeps nothing
  LoopbackServer server(options);

  // Sparse, with marks at both ends so that a reordered or cut body changes the digest.
  const std::string path = files_.file("big.bin");
  {
    int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    const std::string head = zukr::test::PatternBytes(4096);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kSize)), 0);
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), static_cast<off_t>(kSize - head.size())),
              static_cast<ssize_t>(head.size()));
    ::close(fd);
  }
  const std::string digest = zukr::test::Sha256HexOfFile(path);
  ASSERT_FALSE(digest.empty());

  const zukr::test::PeakWatch peak;
  ZUKRestClient client = Client(server.Url());
  UploadCommand command(U("upload?kind=sie"));
  HttpResponse response;
  ASSERT_EQ(zukr::RunPostFiles("ctx", response, client, command, {path}, U("upload?kind=sie"), nullptr), 0);
  EXPECT_EQ(response.StatusCode(), 200);
  const std::uint64_t growth = peak.Growth();

  RecordedRequest r = server.LastRequest();
  EXPECT_EQ(r.bodySize, kSize);
  EXPECT_EQ(r.bodySha256, digest);
  EXPECT_EQ(r.HeaderValue("Content-Length"), std::to_string(kSize));
  EXPECT_FALSE(r.chunked);
  EXPECT_LT(growth, zukr::test::kStreamingPeakLimit);
}

// An upload whose success answer is never read drains that body without keeping it; an error
// answer's body stays readable.
TEST_F(Uploads, AnAnswerThatIsNotReadIsDrainedWithoutBeingKept) {
  constexpr std::uint64_t kSize = 256ull << 20;
  constexpr std::uint64_t kLimit = zukr::test::kChunkedBodyPeakLimit;
  const std::string a = File("a.sie", "A"), b = File("b.sie", "B");
  UploadCommand command(U("upload?kind=sie"));
  ZUKRestClient client = Client();
  for (bool chunked : {false, true}) {
    SCOPED_TRACE(chunked);
    server_.Enqueue(Response::Stream(zukr::test::PatternBody(kSize), chunked));
    HttpResponse response;
    response.RouteBody(zukr::DiscardBodyOfSuccess());
    const zukr::test::PeakWatch peak;
    ASSERT_EQ(zukr::RunPostFiles("ctx", response, client, command, {a, b}, U("upload?kind=sie"), nullptr), 0);
    EXPECT_LT(peak.Growth(), kLimit);
    EXPECT_EQ(response.StatusCode(), 200);
    EXPECT_EQ(response.ExtractBytes(), "");
  }
  server_.Enqueue(Response::Json(400, R"({"e":1})"));
  HttpResponse refused;
  refused.RouteBody(zukr::DiscardBodyOfSuccess());
  ASSERT_EQ(zukr::RunPostFilesWithJson("ctx", refused, client, command, {{U(""), a}}, U("upload?kind=sie"), nullptr),
            0);
  EXPECT_EQ(refused.StatusCode(), 400);
  EXPECT_EQ(refused.ExtractBytes(), R"({"e":1})");
}

}  // namespace
