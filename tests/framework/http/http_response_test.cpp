// Reading an answer's body as JSON: the content-type rules and the failures of
// the SDK's JSON extraction, now run on the waiting thread.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <string>

#include "ZUKRMiscFunc.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace zukr {
namespace {

using test::Fault;
using test::LoopbackServer;
using test::Response;

class PathCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return "answer"; }
};

class ExtractJson : public ::testing::Test {
 protected:
  // One GET answered with `answer`; 0 and the response, or the runner's code.
  int Get(Response answer, HttpResponse& response) {
    server.Enqueue(std::move(answer));
    ZUKRestClient client(server.Url(), "", "", "", "");
    PathCommand command;
    return RunGetJson("test", response, client, command, command.GetPath(), nullptr);
  }

  test::ServiceEnv env;
  LoopbackServer server;
};

TEST_F(ExtractJson, JsonMediaTypesParseAndEmptyBodiesGiveNull) {
  struct Case {
    const char* contentType;  // nullptr: no Content-Type header
    const char* body;
    const char* expected;  // serialized value
  } cases[] = {
      {"application/json", R"({"a":1,"b":"\u00e5"})", R"({"a":1,"b":"å"})"},
      {"application/json; charset=utf-8", "[1,2]", "[1,2]"},
      {"text/json", "\"x\"", "\"x\""},
      {"application/json", "", "null"},
      {nullptr, "", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contentType ? c.contentType : "(none)") + " " + c.body);
    Response answer = Response::Status(200);
    answer.body = c.body;
    if (c.contentType) answer.Header("Content-Type", c.contentType);
    HttpResponse response;
    ASSERT_EQ(Get(answer, response), 0);
    EXPECT_EQ(response.ExtractJson().serialize(), c.expected);
  }
}

TEST_F(ExtractJson, WrongContentTypeAndTextThatDoesNotParseThrow) {
  Response html = Response::Text(200, "<html></html>", "text/html");
  Response broken = Response::Json(200, "{\"a\":");
  for (Response* answer : {&html, &broken}) {
    HttpResponse response;
    ASSERT_EQ(Get(*answer, response), 0);
    EXPECT_ANY_THROW(response.ExtractJson());
  }
}

// A body cut off in transit is the runner's transport failure; the response stays empty.
TEST_F(ExtractJson, CutBodyIsTheRunnersFailure) {
  Response cut = Response::Json(200, std::string(4096, ' ') + "{}");
  cut.fault = Fault::CloseInBody;
  cut.cutAfter = 1000;
  HttpResponse response;
  EXPECT_EQ(Get(cut, response), 895);
  EXPECT_FALSE(response.Received());
}

TEST_F(ExtractJson, LargeBodyArrivesWhole) {
  std::string body = "[";
  for (int i = 0; i < 20000; ++i) body += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  body += "]";
  Response answer = Response::Json(200, body);
  answer.chunked = true;
  HttpResponse response;
  ASSERT_EQ(Get(answer, response), 0);
  web::json::value value = response.ExtractJson();
  ASSERT_TRUE(value.is_array());
  ASSERT_EQ(value.size(), 20000u);
  EXPECT_EQ(value.at(19999).as_string(), "19999");
}

}  // namespace
}  // namespace zukr
