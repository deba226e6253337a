// The sign-in client: code verifier, authorization link, access-code extraction, tokens and user info.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "ZUKRComm.h"
#include "support/service_fixture.h"

namespace {

using namespace ZUKR_Identity;
using zukr::test::LoopbackServer;
using zukr::test::RecordedRequest;
using zukr::test::Response;

// Runs the sign-in client against a server and a directory held by the fixture, and compares what
// it returns with the requests these two recorded. PrepareLink and PrepareCodeGrant bring an
// object to a complete state, from which a test changes the input it is about. An answer that
// matters is queued before the call that takes it, and LastRequest is read after the call. Base
// URLs live in shared settings, so a test that needs another one sets it there.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

class Identity : public zukr::test::ServiceFixture {
 protected:
  Identity() : ServiceFixture("Identity") {}

  // Prompt and response type are not set: the link object has defaults for them, which is why
  // prompt=login and response_type=code turn up in the expected links without a setter call.
  static void PrepareLink(CBuildAuthorizeLink& link) {
    link.SetClient_id("app");
    link.SetRedirect_uri("app:/cb");
    link.AddScope("openid");
    link.AddScope("profile");
    link.SetState("s1");
  }
  std::string LinkBase() const { return server.Url() + "connect/authorize?client_id=app&redirect_uri=app%3A%2Fcb"; }

  static void PrepareCodeGrant(CGetToken& op) {
    op.SetClientId("app");
    // The literal is in two pieces because a hex escape takes as many hex digits as follow: in one
    // piece, \xE9 would run on into the c of "cret".
    op.SetClientSecret(
        "s\xE9"
        "cret");  // CP1252 "é"
    // Already percent-encoded, the way extraction hands it out; it must reach the body unchanged,
    // since encoding it again would give c%252F1.
    op.SetAuthorizationCode("c%2F1");
    op.SetRedirectUri("app:/cb x");
    op.SetCodeVerifier("verifier-1");
  }
};

// ---- Code verifier -----------------------------------------------------------------

TEST_F(Identity, VerifierLengthIsClampedAndUsesTheAlphabetOnly) {
  // The length is held between 43 and 128. Values next to both limits are asked for: 42 is raised
  // to 43, and 129 is lowered to 128.
  const struct {
    int asked;
    std::size_t made;
  } cases[] = {{0, 43}, {-1, 43}, {42, 43}, {43, 43}, {100, 100}, {128, 128}, {129, 128}, {1000, 128}};
  CSecret secret;
  for (const auto& c : cases) {
    const std::string verifier = secret.Get(c.asked);
    EXPECT_EQ(verifier.size(), c.made) << c.asked;
    EXPECT_EQ(verifier.find_first_not_of(kAlphabet), std::string::npos) << verifier;
  }
  // Both results are copied into strings, so that texts are compared and not addresses.
  EXPECT_NE(std::string(secret.Get(43)), std::string(secret.Get(43)));
}

// 500 verifiers of 128 characters make 64000 draws, so each of the 66 characters is expected about
// 970 times. A character seen 1000 times adds 30.3 squared over 969.7, about 0.95, to the sum.
TEST_F(Identity, VerifierCharactersAreAboutEquallyLikely) {
  std::map<char, int> counts;
  CSecret secret;
  const int draws = 500;
  for (int i = 0; i < draws; ++i)
    for (const char* p = secret.Get(128); *p; ++p) ++counts[*p];
  // Checked before the sum is formed: a character that was never drawn has no entry in the map, so
  // its large deviation would be missing from the sum.
  ASSERT_EQ(counts.size(), 66u);
  const double expected = draws * 128.0 / 66.0;
  double chiSquare = 0;
  for (const auto& entry : counts) chiSquare += std::pow(entry.second - expected, 2) / expected;
  // 65 degrees of freedom: the 99.99th percentile lies near 122; a modulo bias gives thousands.
  EXPECT_LT(chiSquare, 140.0);
}

// ---- Authorization link ------------------------------------------------------------

TEST_F(Identity, LinkOfTheRequiredFieldsOnly) {
  CBuildAuthorizeLink link(ZunIdServer);
  PrepareLink(link);
  EXPECT_EQ(std::string(link.GetLink()), LinkBase() + "&scope=openid+profile&state=s1&response_type=code&prompt=login");
}

TEST_F(Identity, ChallengeAndTheOptionalKeysInOrder) {
  CBuildAuthorizeLink link(ZunIdServer);
  PrepareLink(link);
  // For this provider the hint has no key of its own: it becomes customer:123, the first entry of
  // acr_values, and x:y joins it after an encoded space.
  link.SetTenant_hint("123");
  link.SetLogin_hint("anna@example.com");
  link.SetNonce("n 1");
  link.SetMax_age("60");
  // SHA-256 of "abc" is the standard's own test vector: ba7816bf...15ad, here in Base64url.
  link.SetCode_challenge("abc");
  link.AddAcr_values("x:y");
  EXPECT_EQ(std::string(link.GetLink()),
            LinkBase() +
                "&scope=openid+profile&state=s1&response_type=code&prompt=login&max_age=60&nonce=n%201"
                "&acr_values=customer%3A123%20x%3Ay&code_challenge=ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0"
                "&code_challenge_method=S256&login_hint=anna%40example.com");
}

TEST_F(Identity, ChallengeOfThePkceExampleVerifier) {
  CBuildAuthorizeLink link(ZunIdServer);
  PrepareLink(link);
  // The setter takes the verifier, and the link carries its hash: 32 bytes of SHA-256 make 43
  // Base64url characters with the padding left off.
  link.SetCode_challenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
  EXPECT_EQ(std::string(link.GetLink()),
            LinkBase() +
                "&scope=openid+profile&state=s1&response_type=code&prompt=login"
                "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM&code_challenge_method=S256");
}

TEST_F(Identity, TenantHintByProvider) {
  // The second provider reads a section of its own, which the fixture does not fill; without this
  // line the link would stay empty.
  env.SetBaseUrl("IdentityKX", server.Url());
  CBuildAuthorizeLink kx(KxIdServer);
  PrepareLink(kx);
  EXPECT_TRUE(kx.SetTenant_hint("123"));
  EXPECT_EQ(std::string(kx.GetLink()),
            LinkBase() + "&scope=openid+profile&state=s1&response_type=code&prompt=login&tenant_hint=123");

  // A number outside the two providers: the setter reports the refusal, and GetLink answers with
  // an empty text, not with null.
  CBuildAuthorizeLink other(static_cast<ProviderType>(3));
  PrepareLink(other);
  EXPECT_FALSE(other.SetTenant_hint("123"));
  EXPECT_STREQ(other.GetLink(), "");
}

TEST_F(Identity, ValuesAreEncodedAndScopesCannotAddParameters) {
  CBuildAuthorizeLink link(ZunIdServer);
  link.SetClient_id("a b:\xE9");  // CP1252 "é" goes out as its UTF-8 bytes
  link.SetRedirect_uri("x");
  link.AddScope("openid");
  // An empty scope still takes its place in the list, so two plus signs meet in the expected link.
  link.AddScope("");
  // Left as it stands, this scope would end at the & and add a key b to the link; encoded, it
  // stays one value.
  link.AddScope("a&b=c#d");
  link.SetState("s");
  EXPECT_EQ(std::string(link.GetLink()), server.Url() +
                                             "connect/authorize?client_id=a%20b%3A%C3%A9&redirect_uri=x"
                                             "&scope=openid++a%26b%3Dc%23d&state=s&response_type=code&prompt=login");

  CBuildAuthorizeLink trailing(ZunIdServer);
  PrepareLink(trailing);
  trailing.AddScope(nullptr);
  EXPECT_NE(std::string(trailing.GetLink()).find("&scope=openid+profile+&"), std::string::npos);
}

TEST_F(Identity, AMissingRequiredFieldOrBaseUrlGivesAnEmptyLinkWithoutAskingTheDirectory) {
  // Each entry takes one required field away from a complete link. The null redirect shows that
  // null and empty both count as missing.
  void (*const unset[])(CBuildAuthorizeLink&) = {
      [](CBuildAuthorizeLink& l) { l.SetClient_id(""); },
      [](CBuildAuthorizeLink& l) { l.SetRedirect_uri(nullptr); },
      [](CBuildAuthorizeLink& l) { l.SetState(""); },
      [](CBuildAuthorizeLink& l) { l.SetPrompt(""); },
      [](CBuildAuthorizeLink& l) { l.SetResponse_type(""); },
  };
  // With no stored address the client would turn to the directory, so the request count of zero
  // proves that the fields are checked first.
  env.SetBaseUrl("Identity", "");
  for (auto change : unset) {
    CBuildAuthorizeLink link(ZunIdServer);
    PrepareLink(link);
    change(link);
    EXPECT_STREQ(link.GetLink(), "");
  }
  CBuildAuthorizeLink noScope(ZunIdServer);
  noScope.SetClient_id("app");
  noScope.SetRedirect_uri("app:/cb");
  noScope.SetState("s1");
  EXPECT_STREQ(noScope.GetLink(), "");
  EXPECT_EQ(directory.RequestCount(), 0u);

  // Provider 2 has no directory id: without its INI value there is no link, and nothing is sent.
  CBuildAuthorizeLink kx(KxIdServer);
  PrepareLink(kx);
  EXPECT_STREQ(kx.GetLink(), "");
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(Identity, ProviderOneTakesItsBaseUrlFromTheDirectory) {
  env.SetBaseUrl("Identity", "");
  std::string url = server.Url();
  // The directory answers without the closing slash; the link and the address read back must both
  // have it, so the client adds it.
  url.pop_back();
  directory.Enqueue(DirectoryEntry("BaseUrl.ZUN.IdServer", url));
  CBuildAuthorizeLink link(ZunIdServer);
  PrepareLink(link);
  EXPECT_EQ(std::string(link.GetLink()).rfind(server.Url() + "connect/authorize?", 0), 0u);
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/BaseUrl.ZUN.IdServer");
  char buffer[256] = "";
  ZUKRIDMiscFunc::GetBaseUrl(ZunIdServer, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), server.Url());
}

TEST_F(Identity, SettingsOfAnUnknownProviderTouchNothing) {
  // The old text must survive: for an unknown provider the getter writes neither an address nor a
  // terminator.
  char buffer[16] = "untouched";
  ZUKRIDMiscFunc::GetBaseUrl(static_cast<ProviderType>(3), buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "untouched");
  ZUKRIDMiscFunc::SetBaseUrl(static_cast<ProviderType>(3), "http://127.0.0.1:9/");
  ZUKRIDMiscFunc::SetBaseUrl(KxIdServer, "http://127.0.0.1:8");
  // Of the 16 bytes one goes to the terminator, which leaves 15 characters of the address.
  ZUKRIDMiscFunc::GetBaseUrl(KxIdServer, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "http://127.0.0.");  // cut to the buffer
  // The file itself is read, since the getter would not show a stray entry for provider 3. Finding
  // the other section proves that the file was written at all, so the absence of port 9 means
  // something.
  const std::string ini = zukr::test::ReadFileBytes(zukr::GetIniFilePath());
  EXPECT_EQ(ini.find("127.0.0.1:9"), std::string::npos);
  EXPECT_NE(ini.find("[IdentityKX]"), std::string::npos);
}

// ---- Access-code extraction ------------------------------------------------------------

TEST_F(Identity, ExtractionTakesTheValuesAsTheyStand) {
  // Values are taken undecoded and end at a second equals sign: code=a=b gives a. Keys and the
  // state are case-sensitive, an empty value counts as none, and a repeated key replaces the
  // earlier value, so code=1&code=2 gives 2. What follows a second question mark is not read as a
  // key: code=1?code=2 gives 1.
  const struct {
    const char* url;
    const char* code;     // null: none
    const char* idToken;  // null: none
    bool stateOk;
  } cases[] = {
      {"app:/cb?code=abc&state=xyz", "abc", nullptr, true},
      {"app:/cb", nullptr, nullptr, false},
      {"app:/cb?", nullptr, nullptr, false},
      {"app:/cb?code=&state=xyz", nullptr, nullptr, true},
      {"app:/cb?code=a%2Fb&state=XYZ", "a%2Fb", nullptr, false},
      {"app:/cb?code=a=b", "a", nullptr, false},
      {"app:/cb?Code=abc", nullptr, nullptr, false},
      {"app:/cb?code=1?code=2", "1", nullptr, false},
      {"app:/cb?code=1&code=2&id_token=t#f&state=xyz", "2", "t#f", true},
      {"?&?&", nullptr, nullptr, false},
      {"", nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    CExtractAccessCode extract(c.url, "xyz");
    // A std::string may not be built from null, so a missing value is compared as the text (null).
    EXPECT_EQ(extract.GetCode() ? std::string(extract.GetCode()) : "(null)", c.code ? c.code : "(null)") << c.url;
    EXPECT_EQ(extract.GetIdToken() ? std::string(extract.GetIdToken()) : "(null)", c.idToken ? c.idToken : "(null)")
        << c.url;
    EXPECT_EQ(extract.CheckState(), c.stateOk) << c.url;
  }
  const std::string huge = "app:/cb?code=" + std::string(1 << 20, 'a') + "&state=xyz";
  CExtractAccessCode big(huge.c_str(), "xyz");
  EXPECT_EQ(std::strlen(big.GetCode()), std::size_t{1} << 20);
  EXPECT_TRUE(big.CheckState());
  CExtractAccessCode nulls(nullptr, nullptr);
  EXPECT_EQ(nulls.GetCode(), nullptr);
  EXPECT_FALSE(nulls.CheckState());
}

// ---- Tokens ------------------------------------------------------------------------------

TEST_F(Identity, CodeGrantAsTheServerSawIt) {
  CGetToken op(ZunIdServer);
  PrepareCodeGrant(op);
  // When a code and a refresh token are both set, the code wins: the expected body has no trace of
  // this one.
  op.SetRefreshToken("ignored");
  server.Enqueue(Response::Json(
      200, R"({"id_token":"i1","access_token":"a1","refresh_token":"r1","token_type":"Bearer","expires_in":3600})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/connect/token");
  // Base64 of the UTF-8 text "app:sécret".
  EXPECT_EQ(request.HeaderValue("Authorization"), "Basic YXBwOnPDqWNyZXQ=");
  EXPECT_EQ(request.HeaderCount("Content-Type"), 1u);
  EXPECT_EQ(request.HeaderValue("Content-Type"), "application/x-www-form-urlencoded;charset=UTF-8");
  EXPECT_EQ(request.body,
            "client_id=app&grant_type=authorization_code&code=c%2F1&redirect_uri=app%3A%2Fcb+x"
            "&code_verifier=verifier-1");
  EXPECT_STREQ(op.GetAccessToken(), "a1");
  EXPECT_STREQ(op.GetIdToken(), "i1");
  EXPECT_STREQ(op.GetRefreshToken(), "r1");
  EXPECT_STREQ(op.GetTokenType(), "Bearer");
  EXPECT_STREQ(op.GetError(), "");
  EXPECT_EQ(op.GetExpiresIn(), 3600);
  EXPECT_TRUE(LogHas("ZUKR_Identity::CGetToken::_Call();HttpStatus: 200"));
}

TEST_F(Identity, RefreshGrantFormEncodesTheHostsValues) {
  CGetToken op(KxIdServer);
  env.SetBaseUrl("IdentityKX", server.Url());
  op.SetClientId("a+b");
  op.SetClientSecret("x");  // one character: no Basic authorization
  // These characters have a meaning of their own in a form body; a bare plus, for one, would
  // arrive as a space.
  op.SetRefreshToken("r+/&=%");
  op.SetRedirectUri("app:/cb");
  op.SetCodeVerifier("v");
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_FALSE(request.HasHeader("Authorization"));
  EXPECT_EQ(request.body, "client_id=a%2Bb&grant_type=refresh_token&refresh_token=r%2B%2F%26%3D%25");
}

TEST_F(Identity, TokenInputsAreCheckedInOrderAndNothingIsSent) {
  // Result by missing input: 994 client id, 993 secret, 992 code and refresh token together, 986
  // address. The second provider does without a secret and gets as far as 992. An unknown provider
  // ends at 986 although both sections hold an address.
  const struct {
    ProviderType type;
    const char* id;
    const char* secret;
    const char* code;
    const char* refresh;
    bool baseUrl;
    int result;
  } cases[] = {
      {ZunIdServer, "", "ss", "c", "", true, 994},
      {ZunIdServer, "app", "", "c", "", true, 993},
      {KxIdServer, "app", "", "", "", true, 992},
      {ZunIdServer, "app", "ss", "", "", true, 992},
      {ZunIdServer, "app", "ss", "c", "", false, 986},
      {KxIdServer, "app", "", "c", "", false, 986},
      {static_cast<ProviderType>(3), "app", "", "c", "", true, 986},
  };
  for (const auto& c : cases) {
    // Settings outlast a row, so both sections are written anew for each; an address left over
    // would hide the 986 cases.
    env.SetBaseUrl("Identity", c.baseUrl ? server.Url() : "");
    env.SetBaseUrl("IdentityKX", c.baseUrl ? server.Url() : "");
    CGetToken op(c.type);
    op.SetClientId(c.id);
    op.SetClientSecret(c.secret);
    op.SetAuthorizationCode(c.code);
    op.SetRefreshToken(c.refresh);
    EXPECT_EQ(op.Call(), c.result) << c.result;
    EXPECT_EQ(op.GetExpiresIn(), -1);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(Identity, TokenAnswersAndTheirRecord) {
  // JSON is kept as a record on 200 and 400 alike, so the 400 row still delivers its error text.
  // HTML, plain text and an unknown charset leave no record: texts are null and the lifetime is
  // -1. Without a record a 200 becomes 898, while the 500 keeps its own status. A lifetime sent as
  // text gives 0, and 2.5 is cut to 2.
  const struct {
    Response answer;
    int result;
    const char* access;  // null: no record
    const char* error;
    int expiresIn;
  } cases[] = {
      {Response::Json(200, R"({"access_token":"a","expires_in":"3600"})"), 0, "a", "", 0},
      {Response::Json(200, R"({"access_token":"a"})"), 0, "a", "", 0},
      {Response::Json(200, R"({"expires_in":1e20})"), 0, "", "", INT_MIN},
      {Response::Json(200, R"({"expires_in":2.5})"), 0, "", "", 2},
      {Response::Json(400, R"({"error":"invalid_grant"})"), 400, "", "invalid_grant", 0},
      {Response::Text(200, "<html/>", "text/html"), 898, nullptr, nullptr, -1},
      {Response::Text(500, "down", "text/plain"), 500, nullptr, nullptr, -1},
      {Response::Text(200, "{}", "application/json; charset=klingon"), 898, nullptr, nullptr, -1},
  };
  for (const auto& c : cases) {
    CGetToken op(ZunIdServer);
    PrepareCodeGrant(op);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.result) << c.answer.body;
    EXPECT_EQ(op.GetAccessToken() ? std::string(op.GetAccessToken()) : "(null)", c.access ? c.access : "(null)");
    EXPECT_EQ(op.GetError() ? std::string(op.GetError()) : "(null)", c.error ? c.error : "(null)");
    EXPECT_EQ(op.GetExpiresIn(), c.expiresIn) << c.answer.body;
  }
}

TEST_F(Identity, TokensNeverReachTheLog) {
  CGetToken op(ZunIdServer);
  PrepareCodeGrant(op);
  op.SetClientSecret("topsecret");
  server.Enqueue(Response::Json(401, R"({"error":"x","access_token":"leak1","refresh_token":"leak2"})"));
  EXPECT_EQ(op.Call(), 401);
  // The mask has to be present, otherwise an empty log would pass the check that follows.
  EXPECT_TRUE(LogHas("***"));
  ExpectNotLogged({"leak1", "leak2", "topsecret", "dG9wc2VjcmV0"});
}

TEST_F(Identity, A404WithAnotherDirectoryUrlGives985) {
  LoopbackServer moved;
  server.Enqueue(Response::Json(404, "{}"));
  // The directory must name another address than the stored one; that turns the 404 into 985.
  directory.Enqueue(DirectoryEntry("BaseUrl.ZUN.IdServer", moved.Url()));
  CGetToken op(ZunIdServer);
  PrepareCodeGrant(op);
  EXPECT_EQ(op.Call(), 985);
  char buffer[256] = "";
  ZUKRIDMiscFunc::GetBaseUrl(ZunIdServer, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer), moved.Url());
}

// ---- User info --------------------------------------------------------------------------

TEST_F(Identity, UserInfoReadsTheClaimsAndKeepsThemAfterAFailure) {
  CGetUserInfo op(ZunIdServer);
  op.SetAuthorizationType("Bearer");
  op.SetAuthorization("tok");
  EXPECT_EQ(op.GetSub(), nullptr);
  server.Enqueue(Response::Json(200, R"({"sub":"u1","email":"a@b.se","urn:korvana:claims:employeeid":"e7",)"
                                     R"("urn:korvana:claims:customerid":"c9"})"));
  ASSERT_EQ(op.Call(), 0);
  const RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/connect/userinfo");
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer tok");
  EXPECT_STREQ(op.GetSub(), "u1");
  EXPECT_STREQ(op.GetEmail(), "a@b.se");
  EXPECT_STREQ(op.GetEmployeeId(), "e7");
  EXPECT_STREQ(op.GetCustomerId(), "c9");

  // A 401 leaves the earlier record in place, and its own body is not taken over: sub stays u1.
  server.Enqueue(Response::Json(401, R"({"sub":"other"})"));
  EXPECT_EQ(op.Call(), 401);
  EXPECT_STREQ(op.GetSub(), "u1");
  // A 200 that cannot be read as JSON is treated differently: it drops the record.
  server.Enqueue(Response::Text(200, "nope", "text/plain"));
  EXPECT_EQ(op.Call(), 898);
  EXPECT_EQ(op.GetSub(), nullptr);
}

TEST_F(Identity, UserInfoInputsInOrder) {
  const struct {
    const char* type;
    const char* token;
    bool baseUrl;
    int result;
  } cases[] = {{"", "t", true, 994}, {"Bearer", "", true, 993}, {"Bearer", "t", false, 986}};
  for (const auto& c : cases) {
    env.SetBaseUrl("Identity", c.baseUrl ? server.Url() : "");
    CGetUserInfo op(ZunIdServer);
    op.SetAuthorizationType(c.type);
    op.SetAuthorization(c.token);
    EXPECT_EQ(op.Call(), c.result);
  }
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
