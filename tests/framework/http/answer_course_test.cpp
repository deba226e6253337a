// The course of an answer that every operation shares: what is stored and logged, what a
// success body gives, and how an error body becomes a record and a code.
#include <gtest/gtest.h>

#include <cpprest/json.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/http/answer_course.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "support/loopback_server.h"
#include "support/service_env.h"

namespace zukr {
namespace {

using test::Response;

class PathCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return "cases/7"; }
};

struct ErrorRecord {
  enum : int { Type, Names };
};
constexpr RecordField kErrorFields[] = {
    {"type", FieldKind::Text, ErrorRecord::Type},
    {"names", FieldKind::Texts, ErrorRecord::Names},
};
static_assert(InMemberOrder(kErrorFields), "ErrorRecord");

constexpr const char* kContext = "ZUKR_Test::CGetCases::_Call()";

class AnswerCourseTest : public ::testing::Test {
 protected:
  // A course of "cases/7" after one GET answered with `answer`.
  AnswerCourse& Receive(AnswerCourse& course, Response answer) {
    server.Enqueue(std::move(answer));
    ZUKRestClient client(server.Url(), "", "", "", "");
    PathCommand command;
    EXPECT_EQ(RunGetJson(course.Context(), course.Response(), client, command, command.GetPath(), &baseUrl), 0);
    return course;
  }
  // The log lines under the context followed by label.
  std::vector<std::string> LinesOf(const std::string& label) const {
    std::vector<std::string> found;
    for (const std::string& line : env.LogLines())
      if (line.find(";" + std::string(kContext) + label + ";") != std::string::npos) found.push_back(line);
    return found;
  }

  test::ServiceEnv env;
  test::LoopbackServer server;
  const ZUKRString baseUrl = server.Url();
};

TEST_F(AnswerCourseTest, StoreKeepsStatusAndReasonAndLogsOneLine) {
  int status = 0;
  ZUKRText reason;
  AnswerCourse course("ZUKR_Test", "CGetCases", &baseUrl, "cases/7");
  EXPECT_EQ(Receive(course, Response::Status(404, "Not There")).Store(status, reason), 404);
  EXPECT_EQ(status, 404);
  ASSERT_TRUE(reason);
  EXPECT_EQ(*reason, "Not There");
  const std::vector<std::string> lines = LinesOf("");
  std::size_t results = 0;
  for (const std::string& line : lines)
    if (line.find("HttpStatus: 404 ReasonPhrase: Not There;" + baseUrl + "cases/7") != std::string::npos) ++results;
  EXPECT_EQ(results, 1u) << env.Log();
}

TEST_F(AnswerCourseTest, SuccessBodyIsParsedOr898WithTheExtractJsonLine) {
  struct Case {
    const char* what;
    Response answer;
    bool parseThrows;
    int code;
    bool logged;      // a " [extract_json]" line
    bool bodyLogged;  // with the exception
  };
  const Case cases[] = {
      {"JSON", Response::Json(200, R"({"id":3})"), false, 0, false, false},
      {"not JSON", Response::Text(200, "<html>", "text/html"), false, 898, true, false},
      {"reader throws", Response::Json(200, R"({"id":"3"})"), true, 898, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerCourse course("ZUKR_Test", "CGetCases", &baseUrl, "cases/7");
    int seen = -1;
    const int code = Receive(course, c.answer).ParseSuccess([&](const web::json::value& body) {
      if (c.parseThrows) throw web::json::json_exception("wrong type");
      seen = body.at(U("id")).as_integer();
    });
    EXPECT_EQ(code, c.code);
    if (c.code == 0) {
      EXPECT_EQ(seen, 3);
    }
    const std::vector<std::string> lines = LinesOf(" [extract_json]");
    EXPECT_EQ(lines.size(), c.logged ? 1u : 0u) << env.Log();
    EXPECT_EQ(env.Log().find(R"("id":"3")") != std::string::npos, c.bodyLogged) << env.Log();
    test::WriteFileBytes(env.LogFolder() + "/" + kLogFileName, "");
  }
}

TEST_F(AnswerCourseTest, ErrorRecordIsReadLenientlyOrStrictlyAndNullWhenUnreadable) {
  struct Case {
    const char* what;
    Response answer;
    const char* label;
    bool strict;
    bool record;
    std::size_t names;
  };
  const Case cases[] = {
      {"lenient list", Response::Json(400, R"({"type":"Bad","names":["a","b"]})"), " [extract_error]", false, true, 2},
      {"object for a list, lenient", Response::Json(400, R"({"type":"Bad","names":{}})"), " [extract_error]", false,
       true, 0},
      {"object for a list, strict", Response::Json(400, R"({"type":"Bad","names":{}})"), " [strict]", true, false, 0},
      {"number in a text list, strict", Response::Json(400, R"({"type":"Bad","names":[1]})"), " [strict]", true, false,
       0},
      {"body no JSON", Response::Text(500, "oops", "text/plain"), " [own label]", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnswerCourse course("ZUKR_Test", "CGetCases", &baseUrl, "cases/7");
    ZUKROwned<Record> record = Receive(course, c.answer).ReadErrorRecord(kErrorFields, c.label, c.strict);
    ASSERT_EQ(static_cast<bool>(record), c.record);
    if (record) {
      EXPECT_EQ(*RecordText(record.get(), ErrorRecord::Type), "Bad");
      EXPECT_EQ(RecordTexts(record.get(), ErrorRecord::Names)->size(), c.names);
    }
    EXPECT_EQ(LinesOf(c.label).size(), c.record ? 0u : 1u) << env.Log();
    test::WriteFileBytes(env.LogFolder() + "/" + kLogFileName, "");
  }
}

TEST(AnswerCourseContext, IsNamespaceClassAndCall) {
  EXPECT_EQ(CallContext("ZUKR_Morvex", "CGetCases"), "ZUKR_Morvex::CGetCases::_Call()");
  EXPECT_TRUE(IsSuccessStatus(200));
  EXPECT_TRUE(IsSuccessStatus(299));
  EXPECT_FALSE(IsSuccessStatus(199));
  EXPECT_FALSE(IsSuccessStatus(300));
}

TEST(CodeMaps, FirstMatchingRowElseFallback) {
  constexpr NumberCode kNumbers[] = {{2000, 955}, {3000, 666}, {3000, 1}, {-1, 900}};
  constexpr NameCode kNames[] = {{"Locked", 970}, {"locked", 1}, {"", 5}};
  struct Case {
    int number;
    int code;
  };
  for (const Case& c : {Case{2000, 955}, Case{3000, 666}, Case{-1, 900}, Case{0, 42}, Case{2001, 42}})
    EXPECT_EQ(MapCode(kNumbers, c.number, 42), c.code) << c.number;
  EXPECT_EQ(MapCode(kNames, "Locked", 42), 970);
  EXPECT_EQ(MapCode(kNames, "locked", 42), 1);  // letter case counts
  EXPECT_EQ(MapCode(kNames, "LOCKED", 42), 42);
  EXPECT_EQ(MapCode(kNames, "", 42), 5);
}

}  // namespace
}  // namespace zukr
