// Company and person search: the body with and without keys, both operation names, and the
// answer read through every getter.
#include <set>
#include <string>
#include <vector>

#include "services/receivables/creditcheck/creditcheck_fixture.h"

namespace creditcheck_test {
namespace {

using ZUKR_CreditCheck::CSearch;
using ZUKR_CreditCheck::CSearchAddress;
using ZUKR_CreditCheck::ZUKRSearchBase;
using ZUKR_CreditCheck::ZUKRSearchResult;

// Checks both search operations by comparing sets of body keys and by reading answers through
// tables of member pointers. The getter tables serve twice: TwoElements builds the JSON rows from
// them and ExpectTexts reads the same rows back, so a key and its getter are named in one place.
// Search keys and flags stay in the operation between calls, whereas an answer replaces the whole
// earlier result; the last test shows that a copy has its own set of both.
std::set<std::string> Keys(const web::json::value& body) {
  std::set<std::string> keys;
  for (const auto& member : body.as_object()) keys.insert(member.first);
  return keys;
}

// The body holds these five even when no search key is set, because the two flags are sent as
// false and not left out.
const std::set<std::string> kCommonKeys = {"ThreeLetterISOLanguageName", "CallingProgramName", "CallingProgramVersion",
                                           "CompanySearch", "PersonSearch"};

class Search : public CreditCheckTest {};

TEST_F(Search, WithoutKeysTheBodyHoldsTheCommonTextsAndTwoFalseFlags) {
  CSearch op;
  Prepare(op);
  ASSERT_EQ(op.Call(), 0);
  const web::json::value body = LastBody();
  // Comparing whole sets also catches a key that should be absent but is sent as an empty text.
  EXPECT_EQ(Keys(body), kCommonKeys);
  EXPECT_FALSE(body.at(U("CompanySearch")).as_bool());
  EXPECT_FALSE(body.at(U("PersonSearch")).as_bool());
}

struct KeySetter {
  const char* key;
  // Points into the base class, so the same table would fit either search operation; the test
  // applies it to the address search.
  void (ZUKRSearchBase::*set)(const wchar_t*);
};

TEST_F(Search, EachKeyGoesOutWhileSetAndAnEmptyTextRemovesIt) {
  const std::vector<KeySetter> keys = {
      {"CompanyNumber", &ZUKRSearchBase::CompanyNumber},
      {"PersonNumber", &ZUKRSearchBase::PersonNumber},
      {"CompanyName", &ZUKRSearchBase::CompanyName},
      {"PersonFirstName", &ZUKRSearchBase::PersonFirstName},
      {"PersonLastName", &ZUKRSearchBase::PersonLastName},
      {"Address", &ZUKRSearchBase::Address},
      {"PostCode", &ZUKRSearchBase::PostCode},
      {"PostOffice", &ZUKRSearchBase::PostOffice},
  };
  CSearchAddress op;
  Prepare(op);
  op.CompanySearch(true);
  op.PersonSearch(true);
  // Each value carries its key's name, so two setters that were swapped would show. The converted
  // text is a temporary that ends with the statement, so a setter has to keep a copy for the later
  // call.
  for (const KeySetter& k : keys) (op.*k.set)(zukr::WideToWchar(std::string(k.key) + "-v").c_str());
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/SearchAddress?customerId=C%201%262");
  web::json::value body = LastBody();
  // Five common members and eight keys make thirteen; the count rules out extra members, and the
  // loop below checks the values.
  EXPECT_EQ(Keys(body).size(), kCommonKeys.size() + keys.size());
  EXPECT_TRUE(body.at(U("CompanySearch")).as_bool());
  EXPECT_TRUE(body.at(U("PersonSearch")).as_bool());
  for (const KeySetter& k : keys) EXPECT_EQ(body.at(k.key).as_string(), std::string(k.key) + "-v") << k.key;

  // The keys stay from one call to the next until emptied (null reads as empty).
  for (std::size_t n = 0; n < keys.size(); ++n) (op.*keys[n].set)(n % 2 ? nullptr : L"");
  // Only this flag is taken back. PersonSearch is not set again and must still go out as true, as
  // the flags are kept separately and outlast a call.
  op.CompanySearch(false);
  ASSERT_EQ(op.Call(), 0);
  body = LastBody();
  EXPECT_EQ(Keys(body), kCommonKeys);
  EXPECT_FALSE(body.at(U("CompanySearch")).as_bool());
  EXPECT_TRUE(body.at(U("PersonSearch")).as_bool());
}

struct TextGetter {
  const char* key;
  // Takes the row index; each getter is tried with a good row, a row of wrong types and an index
  // past the end.
  const wchar_t* (ZUKRSearchResult::*get)(unsigned int);
};

// Address, PostCode and PostOffice occur for companies and persons alike. The tag added to the
// values tells the lists apart, so a getter reading the wrong list would fail.
const std::vector<TextGetter> kCompanyGetters = {
    {"Name", &ZUKRSearchResult::GetCompany_Name},
    {"CompanyNumber", &ZUKRSearchResult::GetCompany_CompanyNumber},
    {"CompleteCompanyNumber", &ZUKRSearchResult::GetCompany_CompleteCompanyNumber},
    {"Address", &ZUKRSearchResult::GetCompany_Address},
    {"PostCode", &ZUKRSearchResult::GetCompany_PostCode},
    {"PostOffice", &ZUKRSearchResult::GetCompany_PostOffice},
    {"Phone", &ZUKRSearchResult::GetCompany_Phone},
    {"CompanyType", &ZUKRSearchResult::GetCompany_CompanyType},
    {"CompanyTypeText", &ZUKRSearchResult::GetCompany_CompanyTypeText},
};
const std::vector<TextGetter> kPersonGetters = {
    {"FirstName", &ZUKRSearchResult::GetPerson_FirstName},
    {"LastName", &ZUKRSearchResult::GetPerson_LastName},
    {"PersonNumber", &ZUKRSearchResult::GetPerson_PersonNumber},
    {"CompletePersonNumber", &ZUKRSearchResult::GetPerson_CompletePersonNumber},
    {"Address", &ZUKRSearchResult::GetPerson_Address},
    {"PostCode", &ZUKRSearchResult::GetPerson_PostCode},
    {"PostOffice", &ZUKRSearchResult::GetPerson_PostOffice},
};
// Price is missing here because it is a number; the test adds it to the rows through the extra
// members.
const std::vector<TextGetter> kItemGetters = {
    {"InternalName", &ZUKRSearchResult::GetPriceListItem_InternalName},
    {"Name", &ZUKRSearchResult::GetPriceListItem_Name},
    {"Currency", &ZUKRSearchResult::GetPriceListItem_Currency},
    {"Description", &ZUKRSearchResult::GetPriceListItem_Description},
};

// Element 0 holds every text key with "<key>-<tag>", element 1 every key as a number.
std::string TwoElements(const std::vector<TextGetter>& getters, const std::string& tag, const std::string& extra0,
                        const std::string& extra1) {
  // For the key Name and the tag c the first object gets "Name":"Name-c" and the second "Name":7.
  // A comma goes before every member but the first, and the extra texts bring their own leading
  // comma, so the getter list must not be empty. Nothing is escaped, so keys and tags have to be
  // plain text.
  std::string first, second;
  for (const TextGetter& g : getters) {
    first += std::string(first.empty() ? "" : ",") + "\"" + g.key + "\":\"" + g.key + "-" + tag + "\"";
    second += std::string(second.empty() ? "" : ",") + "\"" + g.key + "\":7";
  }
  return "[{" + first + extra0 + "},{" + second + extra1 + "}]";
}

void ExpectTexts(ZUKRSearchResult& result, const std::vector<TextGetter>& getters, const std::string& tag) {
  for (const TextGetter& g : getters) {
    SCOPED_TRACE(g.key);
    // The expected text is rebuilt from key and tag, just as TwoElements wrote it.
    EXPECT_EQ(zukr::WcharToWide((result.*g.get)(0)), std::string(g.key) + "-" + tag);
    EXPECT_STREQ((result.*g.get)(1), L"");  // a number in a text field
    EXPECT_STREQ((result.*g.get)(2), L"");  // past the end
  }
}

TEST_F(Search, TheAnswerIsReadThroughEveryGetter) {
  // The hit counts differ from the rows on purpose: 250 company hits with two rows, and a person
  // count given as a string. Price and CompanyHasActiveWatch have the right type in the first row
  // and are strings in the second.
  const std::string answer =
      R"({"errorCode":0,"PriceList":{"Items":)" +
      TwoElements(kItemGetters, "i", R"(,"Price":12.5)", R"(,"Price":"3")") +
      R"(,"PriceListVersion":3,"ServiceInfoVersion":4,"ThreeLetterISOLanguageName":"SWE"},)" +
      R"("NumberOfHitsCompany":250,"NumberOfHitsPerson":"7",)" + R"("Companies":)" +
      TwoElements(kCompanyGetters, "c", R"(,"CompanyHasActiveWatch":true)", R"(,"CompanyHasActiveWatch":"true")") +
      R"(,"Persons":)" + TwoElements(kPersonGetters, "p", "", "") + "}";
  server.Enqueue(Response::Json(200, answer));
  CSearch op;
  Prepare(op);
  ASSERT_EQ(op.Call(), 0);

  EXPECT_EQ(op.GetNumberOfHitsCompany(), 250);  // the service's count, not the rows'
  EXPECT_EQ(op.GetNumberOfHitsPerson(), 0);     // not a number
  EXPECT_EQ(op.GetNumberOfCompanies(), 2u);
  EXPECT_EQ(op.GetNumberOfPersons(), 2u);
  EXPECT_EQ(op.GetNumberOfPriceListItems(), 2u);
  EXPECT_EQ(op.GetPriceListVersion(), 3);
  EXPECT_EQ(op.GetServiceInfoVersion(), 4);
  EXPECT_STREQ(op.GetThreeLetterISOLanguageName(), L"SWE");
  ExpectTexts(op, kCompanyGetters, "c");
  ExpectTexts(op, kPersonGetters, "p");
  ExpectTexts(op, kItemGetters, "i");
  EXPECT_DOUBLE_EQ(op.GetPriceListItem_Price(0), 12.5);
  // The string "3" reads as 0, the same as the missing third item.
  EXPECT_DOUBLE_EQ(op.GetPriceListItem_Price(1), 0.0);
  EXPECT_DOUBLE_EQ(op.GetPriceListItem_Price(2), 0.0);
  EXPECT_TRUE(op.GetCompany_CompanyHasActiveWatch(0));
  EXPECT_FALSE(op.GetCompany_CompanyHasActiveWatch(1));  // a string
  EXPECT_FALSE(op.GetCompany_CompanyHasActiveWatch(2));

  // Two text getters in a row: each answer is the getter's own.
  const std::wstring name = op.GetCompany_Name(0);
  // The first text was copied into a wstring, while this one is used through the getter's pointer
  // before any other call is made on the operation.
  const wchar_t* person = op.GetPerson_FirstName(0);
  EXPECT_EQ(name, L"Name-c");
  EXPECT_STREQ(person, L"FirstName-p");
}

TEST_F(Search, AnAnswerWithoutPriceListOrHitsReadsAsEmpty) {
  server.Enqueue(Response::Json(200, R"({"Companies":[{"Name":"A"}]})"));
  CSearch op;
  Prepare(op);
  ASSERT_EQ(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfPriceListItems(), 0u);
  EXPECT_EQ(op.GetPriceListVersion(), 0);
  EXPECT_EQ(op.GetServiceInfoVersion(), 0);
  EXPECT_STREQ(op.GetThreeLetterISOLanguageName(), L"");
  // Without the service's count the hits stay 0 although one company was read; the rows are not
  // counted in its place.
  EXPECT_EQ(op.GetNumberOfHitsCompany(), 0);
  EXPECT_EQ(op.GetNumberOfCompanies(), 1u);
  EXPECT_FALSE(op.GetCompany_CompanyHasActiveWatch(0));  // missing
  EXPECT_STREQ(op.GetCompany_Name(1), L"");
  EXPECT_EQ(op.GetNumberOfPersons(), 0u);

  // The person numbers of hits are handed out for later calls and logged as the answer stands.
  server.Enqueue(Response::Json(200, R"({"Persons":[{"PersonNumber":"19121212-1212"}]})"));
  ASSERT_EQ(op.Call(), 0);
  // The company of the first answer is gone, because the new answer replaces the result as a whole
  // and is not merged into it.
  EXPECT_EQ(op.GetNumberOfCompanies(), 0u);
  EXPECT_TRUE(LogHas("19121212-1212"));
}

TEST_F(Search, ACopyOwnsItsKeysAndResult) {
  server.Enqueue(Response::Json(200, R"({"Companies":[{"Name":"A"}]})"));
  CSearch op;
  Prepare(op);
  op.CompanyName(L"Kept");
  ASSERT_EQ(op.Call(), 0);

  // Copied after the call, so the copy takes over both the search key and the result. The
  // original's key is changed next to show that the two no longer share anything.
  CSearch copy(op);
  op.CompanyName(L"Changed");
  EXPECT_STREQ(copy.GetCompany_Name(0), L"A");
  server.Enqueue(Response::Json(200, R"({"Companies":[]})"));
  ASSERT_EQ(copy.Call(), 0);
  // The copy sends the key it was made with, not the one the original has been given since.
  EXPECT_EQ(LastBody().at(U("CompanyName")).as_string(), "Kept");
  EXPECT_EQ(copy.GetNumberOfCompanies(), 0u);
  // The copy's call emptied its own company list; the original still has the row from its own
  // answer.
  EXPECT_STREQ(op.GetCompany_Name(0), L"A");

  // Assignment has to replace the key the copy already holds, so the next body carries "Changed"
  // where the last one had "Kept".
  copy = op;
  ASSERT_EQ(copy.Call(), 0);
  EXPECT_EQ(LastBody().at(U("CompanyName")).as_string(), "Changed");
}

}  // namespace
}  // namespace creditcheck_test
