// Which customers can receive documents: the identifiers sent, when the authorization goes
// along, and the strict reading of the answer's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/receivables/kivra/kivra_fixture.h"

namespace kivra_test {
namespace {

using ZUKR_Kivra::CRecipiantAvailableUser;
using ZUKR_Kivra::CUserRecipiantAvailable;

// Runs the two recipient lookups against the fixture's loopback server and compares return codes,
// recorded requests and the rows read from the answer. An operation keeps its identifiers between
// calls, so the tests change one input, call the same object again and look at what LastRequest()
// holds. Prepared answers have to be queued before the call that reads them; calls without one are
// also expected to return 0.
class RecipientChecks : public KivraTest {};

TEST_F(RecipientChecks, AuthorizationTravelsOnlyWithACustomerId) {
  CUserRecipiantAvailable op;
  EXPECT_EQ(op.Call(), 994);  // no number added: before anything else
  op.AddSsn(L"191212121212");
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization("a2l2cmEtc2VjcmV0");
  ASSERT_EQ(op.Call(), 0);
  RecordedRequest request = LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/kivra/RecipientAvailable/User");
  for (const char* header : {"Authorization", "CustomerId", "ApiToken", "ProgramName", "ProgramVersion"})
    EXPECT_FALSE(request.HasHeader(header)) << header;

  op.SetCustomerId(L"C-4711");
  ASSERT_EQ(op.Call(), 0);
  request = LastRequest();
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer a2l2cmEtc2VjcmV0");
  EXPECT_EQ(request.HeaderValue("CustomerId"), "C-4711");

  // With a customer id the authorization is required; without one it is not asked for.
  CRecipiantAvailableUser other;
  other.Add(L"a@b.se");
  other.SetCustomerId(L"C-4711");
  EXPECT_EQ(other.Call(), 994);
  other.SetAuthorizationType("Bearer");
  EXPECT_EQ(other.Call(), 988);
  // Empty text counts as no customer id: the token is still missing, yet 988 is gone and the
  // request goes out without the header.
  other.SetCustomerId(L"");
  EXPECT_EQ(other.Call(), 0);
  EXPECT_FALSE(LastRequest().HasHeader("Authorization"));
  EXPECT_FALSE(LogHas("a2l2cmEtc2VjcmV0"));
}

TEST_F(RecipientChecks, EveryIdentifierAddedIsSentByEveryCall) {
  CUserRecipiantAvailable ssns;
  ssns.AddSsn(L"191212121212");
  // Null is kept as an entry and sent as "", not skipped.
  ssns.AddSsn(nullptr);
  ASSERT_EQ(ssns.Call(), 0);
  ssns.AddSsn(L"\u00c5-3");
  ASSERT_EQ(ssns.Call(), 0);
  EXPECT_EQ(BodyOf(LastRequest()), web::json::value::parse(R"({"ssns":["191212121212","","\u00c5-3"]})"));

  CRecipiantAvailableUser list;
  EXPECT_EQ(list.Call(), 994);
  list.Add(L"191212121212");
  ASSERT_EQ(list.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/kivra/RecipientAvailable/User/Ssn");
  // The flag changes the last path segment only: the key stays "list" and the number added earlier
  // goes out beside the address.
  list.SetEmail(true);
  list.Add(L"a@b.se");
  ASSERT_EQ(list.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/kivra/RecipientAvailable/User/Email");
  EXPECT_EQ(BodyOf(LastRequest()), web::json::value::parse(R"({"list":["191212121212","a@b.se"]})"));
  list.SetEmail(false);
  ASSERT_EQ(list.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/api/v1/kivra/RecipientAvailable/User/Ssn");
}

struct AnswerCase {
  std::string members;  // the answer's members, "%" standing for the list's key
  int expected;
  std::vector<std::wstring> rows;
};

// Puts the key in place of each "%" and adds the braces: "%":[] with ssns becomes {"ssns":[]}. The
// search restarts at the front after each replacement, so a key containing "%" would never finish.
std::string WithKey(std::string members, const std::string& key) {
  for (std::size_t at = members.find('%'); at != std::string::npos; at = members.find('%')) members.replace(at, 1, key);
  return "{" + members + "}";
}

TEST_F(RecipientChecks, AnswersAreReadStrictly) {
  // A missing key, null or plain text reads as an empty result with 0, while an object or one
  // element that is no text fails the whole answer: ["1",2] gives 898 and does not keep "1".
  const std::vector<AnswerCase> cases = {
      {R"("%":["1","\u00e9"])", 0, {L"1", L"\u00e9"}},
      {R"("%":[])", 0, {}},
      {R"("other":["1"])", 0, {}},
      {R"("%":null)", 0, {}},
      {R"("%":"1")", 0, {}},
      {R"("%":["1",2])", 898, {}},
      {R"("%":["1",null])", 898, {}},
      {R"("%":[["1"]])", 898, {}},
      {R"("%":{"0":"1"})", 898, {}},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.members);
    CUserRecipiantAvailable ssns;
    CRecipiantAvailableUser list;
    ssns.AddSsn(L"1");
    list.Add(L"1");
    // Answers are taken in the order queued, two for ssns and then two for list, so the calls
    // below must keep that order. The "old" row shows whether the second call, even a failing one,
    // drops the first result.
    for (const char* key : {"ssns", "list"}) {
      server.Enqueue(Response::Json(200, WithKey(R"("%":["old"])", key)));
      server.Enqueue(Response::Json(200, WithKey(c.members, key)));
    }
    ASSERT_EQ(ssns.Call(), 0);
    ASSERT_EQ(ssns.GetNumberOfSsns(), 1u);
    EXPECT_EQ(ssns.Call(), c.expected);
    ASSERT_EQ(list.Call(), 0);
    EXPECT_EQ(list.Call(), c.expected);
    ASSERT_EQ(ssns.GetNumberOfSsns(), c.rows.size());
    ASSERT_EQ(list.GetNumberOf(), c.rows.size());
    for (unsigned int i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(Wide(ssns.GetSsn(i)), c.rows[i]);
      EXPECT_EQ(Wide(list.Get(i)), c.rows[i]);
    }
    // Past the end, and without a result: empty text, never null.
    EXPECT_EQ(Wide(ssns.GetSsn(static_cast<unsigned int>(c.rows.size()) + 3)), L"");
    EXPECT_EQ(Wide(list.Get(4294967295u)), L"");
  }
  CUserRecipiantAvailable fresh;
  EXPECT_EQ(fresh.GetNumberOfSsns(), 0u);
  EXPECT_EQ(Wide(fresh.GetSsn(0)), L"");
}

}  // namespace
}  // namespace kivra_test
