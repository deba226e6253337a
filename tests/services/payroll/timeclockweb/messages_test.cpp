// The time clock's messages to external apps: no token or program headers, the messages
// kept across a failed call.
#include <gtest/gtest.h>

#include <string>

#include "services/payroll/timeclockapi/timeclock_fixture.h"

namespace timeclock_test {
namespace {

using ZUKR_TimeClockWeb::CDownloadMsgToExternalApps;

// Fetches the messages for external apps from a loopback server and checks the request, the texts
// read and what remains after a failed call. The tests call the operation without Ready, since it
// needs no program name, version or token. It holds the last messages: an HTTP error leaves them
// alone, and a 200 replaces them or, if unreadable, drops them.
class Messages : public TimeClockTest {};

TEST_F(Messages, SendsOnlyAcceptBelowOneSlash) {
  CDownloadMsgToExternalApps op;
  EXPECT_FALSE(op.GetTimeClockIsOnline());
  EXPECT_STREQ(op.GetMsgTimeClockUser(), "");
  server.Enqueue(Response::Json(200, R"({"timeClockIsOnline":true,"msgTimeClockUser":"V\u00e4lkommen",
      "uriTimeClockUser":"https://tc.example/u","msgOnlyPayslipUser":"Endast l\u00f6nespec",
      "uriOnlyPayslipUser":"https://tc.example/p"})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/onprem/v1/MsgToExternalApps");
  EXPECT_EQ(request.HeaderValue("Accept"), "application/json");
  for (const char* header : {"ApiToken", "ProgramName", "ProgramVersion", "Authorization"})
    EXPECT_FALSE(request.HasHeader(header)) << header;
  EXPECT_TRUE(op.GetTimeClockIsOnline());
  EXPECT_STREQ(op.GetMsgTimeClockUser(), "V\xE4lkommen");
  EXPECT_STREQ(op.GetUriTimeClockUser(), "https://tc.example/u");
  EXPECT_STREQ(op.GetMsgOnlyPayslipUser(), "Endast l\xF6nespec");
  EXPECT_STREQ(op.GetUriOnlyPayslipUser(), "https://tc.example/p");
  EXPECT_TRUE(LogHas("ZUKR_TimeClockWeb::CDownloadMsgToExternalApps:_Call();HttpStatus: 200 ReasonPhrase: OK;" +
                     server.Url() + "MsgToExternalApps"));

  // The missing slash has to be put in before the path, giving /web/api and not /webapi.
  env.SetBaseUrl(kSection, server.Url() + "web");  // a base URL without its trailing slash
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(server.LastRequest().target, "/web/api/onprem/v1/MsgToExternalApps");
}

TEST_F(Messages, AFailedCallKeepsTheMessagesAndAnUnreadableOneDropsThem) {
  CDownloadMsgToExternalApps op;
  server.Enqueue(Response::Json(200, R"({"timeClockIsOnline":true,"msgTimeClockUser":"m"})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_STREQ(op.GetUriTimeClockUser(), "");  // absent
  server.Enqueue(Response::Json(401, R"({"errors":{}})", "Unauthorized"));
  // A 401 is turned into 971, while the 503 further down is returned as it is.
  EXPECT_EQ(op.Call(), 971);
  EXPECT_TRUE(op.GetTimeClockIsOnline());
  EXPECT_STREQ(op.GetMsgTimeClockUser(), "m");
  server.Enqueue(Response::Json(503, "{}"));
  EXPECT_EQ(op.Call(), 503);
  EXPECT_STREQ(op.GetMsgTimeClockUser(), "m");

  // Values of the wrong type are not converted: they count as absent and replace the earlier true
  // and "m" with false and "".
  server.Enqueue(Response::Json(200, R"({"timeClockIsOnline":"true","msgTimeClockUser":5})"));
  ASSERT_EQ(op.Call(), 0);
  EXPECT_FALSE(op.GetTimeClockIsOnline());  // the string "true"
  EXPECT_STREQ(op.GetMsgTimeClockUser(), "");

  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_TRUE(LogHas("ZUKR_TimeClockWeb::CDownloadMsgToExternalApps:_Call() [extract_json]"));
  EXPECT_FALSE(op.GetTimeClockIsOnline());

  env.SetBaseUrl(kSection, "");
  EXPECT_EQ(op.Call(), 986);
}

TEST_F(Messages, A404WithAMovedServiceGives985) {
  LoopbackServer moved;
  CDownloadMsgToExternalApps op;
  server.Enqueue(Response::Json(404, "{}"));
  // The 404 makes the operation ask the directory, which names the other server. The first call
  // only reports the move with 985 and doesn't retry; the second goes to the new address, so that
  // server sees exactly one request.
  directory.Enqueue(DirectoryEntry(moved.Url()));
  EXPECT_EQ(op.Call(), 985);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(moved.RequestCount(), 1u);
}

}  // namespace
}  // namespace timeclock_test
