/*
 * Drives whole service calls and checks which steps run, in what order, and which code comes back.
 * Call() goes through the pre step, the call itself and the error handling, and a nonzero pre step
 * ends it early. The small subclasses override the protected virtual steps with chosen result
 * codes, and the scripted one also logs each step, so a test can compare the returned code with
 * the trace. The fixture's environment member turns communication on again after each test,
 * because that switch is global and would reach the tests that follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ZUKRComm.h"
#include "support/service_env.h"

namespace {

// An operation whose protocol steps are scripted and recorded.
class ScriptedOperation : public ZUKRestBase {
 public:
  int preCallResult = 0;
  int callResult = 0;
  // Differs from every code the tests feed in, so a result of 985 can only have come from the
  // re-resolution step.
  int reInitResult = 985;
  std::vector<std::string> steps;
  std::vector<int> reInitArgs;

  void SetReason(const char* text) { _AssignMember(reasonPhrase, text); }
  void SetStatus(int status) { httpStatus = status; }
  int HandleErrors(int error) { return _HandleErrors(error); }

 protected:
  int _PreCall() override {
    steps.push_back("pre");
    // The base step runs even when a code is scripted, so its own effects still take place. A
    // scripted 0 lets the base's result through.
    int base = ZUKRestBase::_PreCall();
    return preCallResult ? preCallResult : base;
  }
  int _Call() override {
    steps.push_back("call");
    return callResult;
  }
  int _ReInitBaseUri(int error) override {
    steps.push_back("reinit");
    reInitArgs.push_back(error);
    return reInitResult;
  }
};

class BareOperation : public ZUKRestBase {};

class NotFoundOperation : public ZUKRestBase {
 protected:
  int _Call() override { return 404; }
};

class ProgramDataOperation : public ZUKRestProgramData {
 public:
  int createResult = 0;
  int creates = 0;

 protected:
  int _CreateClient() override {
    ++creates;
    return createResult;
  }
};

class CallProtocol : public ::testing::Test {
 protected:
  zukr::test::ServiceEnv env;  // communication enabled again afterwards
};

TEST_F(CallProtocol, CommunicationOffReturnsZeroAndRunsNothing) {
  ScriptedOperation op;
  // Would be returned if the pre step ran, so the 0 below shows that the switch is tested before
  // it.
  op.preCallResult = 994;
  ZUKRMiscFunc::DisableCommunication(true);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_TRUE(op.steps.empty());
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_EQ(op.ReasonPhrase(), nullptr);

  // The same object now gives 994, so the 0 came from the switch and not from the script.
  ZUKRMiscFunc::DisableCommunication(false);
  EXPECT_EQ(op.Call(), 994);
}

TEST_F(CallProtocol, CommunicationOffKeepsThePreviousAnswer) {
  ScriptedOperation op;
  op.SetStatus(500);
  op.SetReason("Internal");
  ZUKRMiscFunc::DisableCommunication(true);
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.HttpStatus(), 500);
  EXPECT_STREQ(op.ReasonPhrase(), "Internal");
}

TEST_F(CallProtocol, NonzeroPreCallSkipsCallAndHandleErrors) {
  ScriptedOperation op;
  op.preCallResult = 897;  // would re-resolve if it reached _HandleErrors
  EXPECT_EQ(op.Call(), 897);
  EXPECT_EQ(op.steps, std::vector<std::string>({"pre"}));
}

TEST_F(CallProtocol, PreCallDropsStatusAndReason) {
  ScriptedOperation op;
  op.SetStatus(404);
  op.SetReason("Not Found");
  // The scripted steps touch neither status nor reason, so the zero and the null below come from
  // the clearing that starts each call.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(op.HttpStatus(), 0);
  EXPECT_EQ(op.ReasonPhrase(), nullptr);
}

TEST_F(CallProtocol, HandleErrorsReResolvesOnlyForRedirectsMissingGatewayAndLookup) {
  const int reResolving[] = {301, 302, 404, 502, 897};
  // Holds close neighbours of the re-resolving codes, such as 303 beside 302 and 896 and 898
  // around 897, so a range test in place of single codes would fail here.
  const int passedThrough[] = {0, 200, 303, 400, 401, 500, 503, 600, 893, 894, 895, 896, 898, 899, 986, -1};
  for (int code : reResolving) {
    ScriptedOperation op;
    op.callResult = code;
    EXPECT_EQ(op.Call(), 985) << code;
    EXPECT_EQ(op.reInitArgs, std::vector<int>({code})) << code;
  }
  for (int code : passedThrough) {
    ScriptedOperation op;
    op.callResult = code;
    EXPECT_EQ(op.Call(), code) << code;
    EXPECT_TRUE(op.reInitArgs.empty()) << code;
  }
}

TEST_F(CallProtocol, DefaultsGive600AndNoReResolution) {
  BareOperation op;
  EXPECT_EQ(op.Call(), 600);
  // The base's own _ReInitBaseUri hands the code back unchanged.
  NotFoundOperation notFound;
  EXPECT_EQ(notFound.Call(), 404);
}

TEST_F(CallProtocol, ProgramDataChecksNameBeforeVersionBeforeClient) {
  struct Row {
    const char* name;
    const char* version;
    int expected;
    int creates;
  } rows[] = {
      {nullptr, nullptr, 994, 0}, {"", "1.0", 994, 0},     {"Prog", nullptr, 993, 0},
      {"Prog", "", 993, 0},       {"Prog", "1.0", 600, 1},
  };
  for (const Row& row : rows) {
    ProgramDataOperation op;
    // A null row never calls the setter, while "" sets an empty text; both must count as missing.
    if (row.name) op.SetProgramName(row.name);
    if (row.version) op.SetProgramVersion(row.version);
    EXPECT_EQ(op.Call(), row.expected) << (row.name ? row.name : "null") << "/" << (row.version ? row.version : "null");
    EXPECT_EQ(op.creates, row.creates);
  }
  ProgramDataOperation failing;
  failing.SetProgramName("Prog");
  failing.SetProgramVersion("1.0");
  // A failed client creation ends the call with its own code, 986, where a successful one goes on
  // to the base's 600.
  failing.createResult = 986;
  EXPECT_EQ(failing.Call(), 986);
}

TEST_F(CallProtocol, SettersStoreNullAsEmptyAndReturnTrue) {
  ProgramDataOperation op;
  EXPECT_TRUE(op.SetProgramName(nullptr));
  EXPECT_TRUE(op.SetProgramVersion("1.0"));
  EXPECT_TRUE(op.SetApiToken(nullptr));
  EXPECT_EQ(op.Call(), 994);
}

TEST_F(CallProtocol, CopiesOwnTheirTexts) {
  ScriptedOperation source;
  source.SetReason("first");
  ScriptedOperation copy(source);
  ASSERT_NE(copy.ReasonPhrase(), nullptr);
  // Equal pointers would mean one shared buffer, and the later SetReason on the source would then
  // reach the copy.
  EXPECT_NE(copy.ReasonPhrase(), source.ReasonPhrase());
  EXPECT_STREQ(copy.ReasonPhrase(), "first");
  source.SetReason("second");
  EXPECT_STREQ(copy.ReasonPhrase(), "first");

  ScriptedOperation assigned;
  assigned = source;
  source.SetReason("third");
  EXPECT_STREQ(assigned.ReasonPhrase(), "second");
}

}  // namespace
