// Formatted service addresses: the template from the host or the directory, the
// placeholders, the product parameters and the directory ids sent.
#include <gtest/gtest.h>

#include <string>

#include "ZUKRComm.h"
#include "support/directory_fixture.h"

namespace {

using zukr::test::DirectoryFixture;
using zukr::test::Response;
using ZUKR_ServiceDirectory::CGetFormattedService;

// Every test here builds its own CGetFormattedService, gives it a template by SetPresetUri() or by
// a queued directory answer read in Call(), and then compares the filled-in text. The setters may
// come before or after the template, because the placeholders are worked on when the text is asked
// for. The requests recorded by the fixture's directory show what Call() sent, or that nothing was
// sent.
class FormattedService : public DirectoryFixture {
 protected:
  // GetFormattedUri() may return null, from which no std::string may be built. The substitute text
  // makes such a case an ordinary failed comparison.
  std::string Formatted(CGetFormattedService& op) {
    const char* text = op.GetFormattedUri();
    return text ? text : "(null)";
  }
};

TEST_F(FormattedService, PresetTemplateNeedsNoRequest) {
  CGetFormattedService op;
  op.SetPresetUri("http://127.0.0.1:9/help?lang=(#lang)");
  op.SetLang("sv");
  EXPECT_EQ(Formatted(op), "http://127.0.0.1:9/help?lang=sv");
  // Worked on anew each time.
  op.SetLang("no");
  // The template must survive the first formatting. Had "sv" been written into it, no "(#lang)"
  // would be left for "no" to replace.
  EXPECT_EQ(Formatted(op), "http://127.0.0.1:9/help?lang=no");
  EXPECT_EQ(directory.RequestCount(), 0u);
}

TEST_F(FormattedService, PlaceholderRules) {
  // The two members with defaults stand last so that most rows can leave them out. A row that
  // needs its own cshid must therefore spell out prod2 as well.
  struct Row {
    const char* name;
    // The literals in the rows are split after \xA4 because a hex escape takes in every hex digit
    // that follows: "\xA4b" would be read as one escape, not as the sign and a "b".
    std::string preset;
    std::string expected;
    const char* prod2 = "p2";
    const char* cshid = "77";
  } rows[] = {
      {"first occurrence only", "a=(#lang)&b=(#lang)", "a=sv&b=(#lang)"},
      {"empty value removes the placeholder", "v=(#variant)&s=(#source)", "v=&s=src"},
      {"every placeholder in its order",
       "(#prod1)(#prod2)(#prod3)|(#source)|(#lang)|(#country)|(#variant)|(#version)|(#query)|(#cshid)",
       "p1p2p3|src|sv|SE||9.1|q=1|77"},
      {"a value holding a later placeholder has it replaced", "x=(#prod2)", "x=[sv]", "[(#lang)]"},
      {"a value holding an earlier placeholder keeps it", "x=(#cshid)", "x=[(#lang)]", "p2", "[(#lang)]"},
      {"currency sign between parameters",
       "a=1\xA4"
       "b=2\xA4"
       "c=(#prod3)",
       "a=1&b=2&c=p3"},
      {"currency sign in a value stays", "q=(#cshid)",
       "q=7\xA4"
       "7",
       "p2",
       "7\xA4"
       "7"},
      {"unknown placeholder stays", "(#other)", "(#other)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new object for each row keeps values of the row before out of the result.
    CGetFormattedService op;
    op.SetPresetUri(row.preset.c_str());
    op.SetProd1("p1");
    op.SetProd2(row.prod2);
    op.SetProd3("p3");
    op.SetSource("src");
    op.SetLang("sv");
    op.SetCountry("SE");
    // Null counts as an empty value: "v=(#variant)&s=(#source)" becomes "v=&s=src", with the
    // placeholder gone and the text around it kept.
    op.SetVariant(nullptr);
    op.SetVersion("9.1");
    op.SetQuery("q=1");
    op.SetCshid(row.cshid);
    // The order of replacement decides the nested rows. A prod2 of "[(#lang)]" goes in before the
    // language is handled, so its inner placeholder becomes "sv". The cshid goes in after it, so
    // the same text stays. The currency signs of the template have also become "&" by then, which
    // is why one inside the cshid is left alone.
    EXPECT_EQ(Formatted(op), row.expected);
  }
}

TEST_F(FormattedService, ProductParameters) {
  const std::string product = "http://127.0.0.1:9/p?code=(#productcode)&name=(#product)";
  // In these rows null means that the setter isn't called, while "" means that it is called with
  // empty text. Neither adds a parameter.
  struct Row {
    const char* name;
    const char* service;
    bool chatbot;
    int agreement;  // -1: not set
    const char* customerNo;
    const char* userId;
    // Holds the text from "name=" on, since the part before it is the same in every row.
    std::string expectedEnd;
  } rows[] = {
      {"chat of Support", "Support", true, 1, "123", "abc", "name=P&chatbot=true&customerNo=123"},
      {"chat of Support without customer", "Support", true, -1, "", "", "name=P&chatbot=true"},
      {"chat of another service", "Sales", true, 0, "123", "abc", "name=P&customerNo=123"},
      {"chat with service in other case", "support", true, -1, "123", "", "name=P&customerNo=123"},
      {"product link with everything", "Shop", false, 0, "123", "abc",
       "name=P&agreement=false&customerNo=123&userId=900150983cd24fb0d6963f7d28e17f72"},
      {"agreement given", "Shop", false, 1, "", "", "name=P&agreement=true"},
      {"no agreement given", "Shop", false, -1, "123", "", "name=P&customerNo=123"},
      {"nothing set", nullptr, false, -1, nullptr, nullptr, "name=P"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CGetFormattedService op;
    op.SetPresetUri(product.c_str());
    op.SetProductcode("PC");
    op.SetProduct("P");
    if (row.service) op.SetService(row.service);
    op.SetChatbot(row.chatbot);
    // The agreement has three states. Unset adds nothing, while false is sent as
    // "agreement=false", so a row with -1 must not reach the setter.
    if (row.agreement >= 0) op.SetAgreement(row.agreement == 1);
    if (row.customerNo) op.SetCustomerNo(row.customerNo);
    if (row.userId) op.SetUserId(row.userId);
    // With the chatbot on, the agreement and the user id are left out even when set, and
    // "chatbot=true" needs the service to be "Support" in exactly that letter case. With it off,
    // the order is agreement, customerNo, userId, and the user id goes out as 32 hex digits
    // instead of the text given.
    EXPECT_EQ(Formatted(op), "http://127.0.0.1:9/p?code=PC&" + row.expectedEnd);
  }

  // Without "(#product)" in the template nothing is appended, whatever is set.
  CGetFormattedService plain;
  plain.SetPresetUri("http://127.0.0.1:9/p?code=(#productcode)");
  plain.SetProductcode("PC");
  plain.SetAgreement(true);
  plain.SetCustomerNo("123");
  plain.SetUserId("abc");
  EXPECT_EQ(Formatted(plain), "http://127.0.0.1:9/p?code=PC");
}

TEST_F(FormattedService, NoTemplateGivesNull) {
  CGetFormattedService op;
  EXPECT_EQ(op.GetFormattedUri(), nullptr);
  EXPECT_EQ(op.GetUnFormattedUri(), nullptr);
  op.SetPresetUri("");
  // An empty preset counts as no template, so the answer is null and not "".
  EXPECT_EQ(op.GetFormattedUri(), nullptr);

  op.SetService("Help");
  directory.Enqueue(Response::Json(200, "[]"));
  EXPECT_EQ(op.Call(), 0);
  // An empty list is a successful answer, so a result of 0 from Call() doesn't promise a template.
  EXPECT_EQ(op.GetFormattedUri(), nullptr);

  directory.Enqueue(Response::Json(200, R"([{"Id":"FormatEndpoint.Help"}])"));
  EXPECT_EQ(op.Call(), 0);
  // The two getters differ for an entry without Uri: the raw template is empty text, the formatted
  // one is null.
  EXPECT_STREQ(op.GetUnFormattedUri(), "");
  EXPECT_EQ(op.GetFormattedUri(), nullptr);
}

// The second of two entries is taken whenever the first id doesn't end with the suffix, without
// its own id having to match: with "WEB" the first id fails on letter case and "x" is used.
TEST_F(FormattedService, EntryIsChosenByTheSuffix) {
  struct Row {
    const char* name;
    const char* suffix;
    const char* body;
    const char* expected;
  } rows[] = {
      {"first id ends with the suffix", "web",
       R"([{"Id":"FormatEndpoint.Help.web","Uri":"u0"},{"Id":"FormatEndpoint.Help","Uri":"u1"}])", "u0"},
      {"first id does not end with it", "web",
       R"([{"Id":"FormatEndpoint.Help","Uri":"u0"},{"Id":"FormatEndpoint.Help.web","Uri":"u1"}])", "u1"},
      {"letter case counts", "WEB", R"([{"Id":"FormatEndpoint.Help.web","Uri":"u0"},{"Id":"x","Uri":"u1"}])", "u1"},
      {"id shorter than the suffix", "longsuffix", R"([{"Id":"web","Uri":"u0"},{"Id":"x","Uri":"u1"}])", "u1"},
      {"no suffix with two entries", nullptr, R"([{"Id":"FormatEndpoint.Help","Uri":"u0"},{"Id":"x","Uri":"u1"}])",
       "u1"},
      {"single entry whatever the suffix", "web", R"([{"Id":"FormatEndpoint.Help","Uri":"u0"}])", "u0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CGetFormattedService op;
    op.SetService("Help");
    if (row.suffix) op.SetSuffix(row.suffix);
    directory.Enqueue(Response::Json(200, row.body));
    ASSERT_EQ(op.Call(), 0);
    EXPECT_STREQ(op.GetUnFormattedUri(), row.expected);
    // These templates hold no placeholder, so both getters give the same text.
    EXPECT_STREQ(op.GetFormattedUri(), row.expected);
  }
}

TEST_F(FormattedService, DirectoryTemplateIsFilledIn) {
  CGetFormattedService op;
  op.SetService("Help");
  op.SetLang("sv");
  // U+00A4 in the directory's UTF-8 is the ANSI byte 0xA4 of the template.
  directory.Enqueue(Response::Json(
      200, "[{\"Id\":\"FormatEndpoint.Help\",\"Uri\":\"http://127.0.0.1:9/h?a=1\xC2\xA4lang=(#lang)\"}]"));
  ASSERT_EQ(op.Call(), 0);
  // The raw template keeps the currency sign. It turns into "&" in the formatted text alone.
  EXPECT_STREQ(op.GetUnFormattedUri(), "http://127.0.0.1:9/h?a=1\xA4lang=(#lang)");
  EXPECT_STREQ(op.GetFormattedUri(), "http://127.0.0.1:9/h?a=1&lang=sv");
}

TEST_F(FormattedService, IdsSentAndRepeatedByASecondCall) {
  CGetFormattedService op;
  EXPECT_EQ(op.Call(), 994);  // no service
  op.SetService("Help");
  op.SetSuffix("web");
  ASSERT_EQ(op.Call(), 0);
  // A suffix adds a second id, the first one with "." and the suffix behind it, so the directory
  // can answer with the general and the special entry.
  EXPECT_EQ(directory.LastRequest().target, "/services/SE/ids?ids=FormatEndpoint.Help&ids=FormatEndpoint.Help.web");
  ASSERT_EQ(op.Call(), 0);
  // Ids added by one Call() stay in the object, so the next Call() sends them again in front of
  // its own pair.
  EXPECT_EQ(directory.LastRequest().target,
            "/services/SE/ids?ids=FormatEndpoint.Help&ids=FormatEndpoint.Help.web"
            "&ids=FormatEndpoint.Help&ids=FormatEndpoint.Help.web");
  EXPECT_EQ(directory.RequestCount(), 2u);
}

TEST_F(FormattedService, IdsAreAddedEvenWithoutACountryCode) {
  SetIniValue("ServiceDirectory", "CountryCode", "");
  CGetFormattedService op;
  op.SetService("Help");
  // The id is added before the country code is found missing. The later successful call therefore
  // sends it twice, though this one made no request.
  EXPECT_EQ(op.Call(), 994);
  EXPECT_EQ(directory.RequestCount(), 0u);
  op.SetCountryCode("NO");
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(directory.LastRequest().target, "/services/NO/ids?ids=FormatEndpoint.Help&ids=FormatEndpoint.Help");
}

TEST_F(FormattedService, ServiceNameIsEncodedInTheQuery) {
  CGetFormattedService op;
  op.SetService("Help&ids=Other");
  op.SetSuffix("a b");
  ASSERT_EQ(op.Call(), 0);
  // "&" and "=" inside the name become %26 and %3D, so the name can't start an ids parameter of
  // its own. The "." before the suffix stays as it is.
  EXPECT_EQ(directory.LastRequest().target,
            "/services/SE/ids?ids=FormatEndpoint.Help%26ids%3DOther&ids=FormatEndpoint.Help%26ids%3DOther.a%20b");
}

TEST_F(FormattedService, FailedCallKeepsTheEarlierTemplate) {
  CGetFormattedService op;
  op.SetService("Help");
  directory.Enqueue(Response::Json(200, R"([{"Id":"FormatEndpoint.Help","Uri":"http://127.0.0.1:9/h"}])"));
  ASSERT_EQ(op.Call(), 0);
  directory.Enqueue(Response::Json(503, "{}"));
  EXPECT_EQ(op.Call(), 503);
  // A 503 replaces the result code but leaves the template of the first call in use.
  EXPECT_STREQ(op.GetFormattedUri(), "http://127.0.0.1:9/h");

  CGetFormattedService copy(op);
  op.SetPresetUri("http://127.0.0.1:9/other");
  // The copy holds its own template, so a preset given to the source afterwards doesn't show in
  // it.
  EXPECT_STREQ(copy.GetFormattedUri(), "http://127.0.0.1:9/h");
}

}  // namespace
