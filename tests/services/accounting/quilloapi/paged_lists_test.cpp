// The paged-list engine: the query it builds, the envelope it reads, how pages replace
// each other, and the three code registers that stand on it.
// GoogleTest first: the REST SDK's U() macro would clash with its template parameters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "services/accounting/quilloapi/api_access.h"
#include "services/accounting/quilloapi/paged_list.h"
#include "services/accounting/quilloapi/quillo_fixture.h"

namespace quillo_test {
namespace {

using zukr::quilloapi::Access;
using ZUKR_QuilloApi::CGetDeliveryMethods;
using ZUKR_QuilloApi::CGetDeliveryTerms;
using ZUKR_QuilloApi::CGetPaginatedCmd;
using ZUKR_QuilloApi::CGetUnits;

// ---- The query -------------------------------------------------------------

struct QueryCase {
  const char* name;
  int page;
  int pageSize;
  // Holds either no entry or exactly four, since the loop below reads indexes 0 to 3. Any
  // non-empty fourth text asks for the ordering.
  std::vector<const char*> filter;  // field, operator, value, "order" (or empty)
  std::vector<std::pair<const char*, const char*>> own;
  const char* path;
};

// Checks the fixed order: page, page size, filter, ordering, then own parameters as they were
// added. Whichever comes first gets "?", the later ones "&".
TEST(PageQuery, FollowsTheTableOfPagingFilterAndOwnParameters) {
  // Two encodings meet here. Filter parts are joined by "+", so a plus inside a value must become
  // %2B or it would read as a space; own parameters write a space as %20. A filter lacking its
  // operator or value disappears together with its ordering.
  const std::vector<QueryCase> cases = {
      {"nothing", 0, 0, {}, {}, "P"},
      {"page and size", 2, 50, {}, {}, "P?$page=2&$pagesize=50"},
      {"zero and negatives are not sent", 0, -5, {}, {}, "P"},
      {"negative page, size only", -1, 10, {}, {}, "P?$pagesize=10"},
      {"id filter after the page", 1, 0, {"Id", "eq", "17", ""}, {}, "P?$page=1&$filter=Id+eq+17"},
      {"time filter orders by its field",
       0,
       0,
       {"ChangedUtc", "ge", "2024-05-01T10:00:00", "order"},
       {},
       "P?$filter=ChangedUtc+ge+2024-05-01T10%3A00%3A00&$orderby=ChangedUtc"},
      {"an offset's plus reaches the server as itself",
       0,
       0,
       {"ModifiedUtc", "ge", "2024-05-01T10:00+02:00", "order"},
       {},
       "P?$filter=ModifiedUtc+ge+2024-05-01T10%3A00%2B02%3A00&$orderby=ModifiedUtc"},
      {"own parameter after the filter", 0, 0, {"Id", "eq", "17", ""}, {{"q", "v"}}, "P?$filter=Id+eq+17&q=v"},
      {"own parameter alone", 0, 0, {}, {{"q", "v"}}, "P?q=v"},
      {"own parameters after the paging", 3, 0, {}, {{"a", "1"}, {"b", "x y"}}, "P?$page=3&a=1&b=x%20y"},
      {"filter without operator is left out", 0, 0, {"Id", "", "17", "order"}, {}, "P"},
      {"filter without value is left out", 4, 0, {"Id", "eq", "", ""}, {}, "P?$page=4"},
      {"a value stays one value",
       0,
       0,
       {"Id", "eq", "a&$top=1#/b?c", ""},
       {},
       "P?$filter=Id+eq+a%26%24top%3D1%23%2Fb%3Fc"},
      {"non-ASCII as UTF-8", 0, 0, {"Id", "eq", "\xC3\xA5", ""}, {}, "P?$filter=Id+eq+%C3%A5"},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.name);
    CGetPaginatedCmd command(U("P"));
    command.page = c.page;
    command.pageSize = c.pageSize;
    // An empty vector skips SetFilter altogether, which differs from the rows that pass a filter
    // with an empty operator or value.
    if (!c.filter.empty()) command.SetFilter(c.filter[0], c.filter[1], c.filter[2], c.filter[3][0] != '\0');
    for (const auto& parameter : c.own) command.AddParameter(parameter.first, parameter.second);
    EXPECT_EQ(command.GetPath(), c.path);
  }
}

TEST(PageQuery, CountsTheParametersThatThePathAlreadyHolds) {
  CGetPaginatedCmd command(U("P"));
  command.page = 2;
  command.pageSize = 5;
  command.SetFilter(U("Id"), U("eq"), U("9"), false);
  // The count goes in as the number of parameters already in the path and comes out with the new
  // ones added. Starting from 1, the text begins with "&" and page, size and filter bring the
  // count to 4.
  int count = 1;
  EXPECT_EQ(command.BuildPageQuery(count), "&$page=2&$pagesize=5&$filter=Id+eq+9");
  EXPECT_EQ(count, 4);
  // With nothing to send, the text is empty and the count stays untouched, so a parameter added
  // later can still be the first.
  count = 0;
  CGetPaginatedCmd empty(U("P"));
  EXPECT_EQ(empty.BuildPageQuery(count), "");
  EXPECT_EQ(count, 0);
}

// An id gives an equality filter without ordering. The time is used only when the id is absent or
// empty, and then the result is ordered by that same time field.
TEST(PageQuery, AnIdWinsOverATime) {
  const ZUKRText none;
  // Text that is present but empty, as opposed to the default-constructed one above; both must
  // count as not given. The braces matter, because parentheses here would declare a function.
  const ZUKRText empty{ZUKRString()};
  const ZUKRText id{ZUKRString("A/1")};
  const ZUKRText time{ZUKRString("2024-01-01T00:00:00+01:00")};
  struct Case {
    // References suffice because the texts are declared before the table and outlive it.
    const ZUKRText& id;
    const ZUKRText& time;
    const char* path;
  };
  const Case cases[] = {
      {id, time, "P?$filter=Id+eq+A%2F1"},
      {empty, time, "P?$filter=ChangedUtc+ge+2024-01-01T00%3A00%3A00%2B01%3A00&$orderby=ChangedUtc"},
      {none, time, "P?$filter=ChangedUtc+ge+2024-01-01T00%3A00%3A00%2B01%3A00&$orderby=ChangedUtc"},
      {none, none, "P"},
      {empty, empty, "P"},
  };
  for (const Case& c : cases) {
    CGetPaginatedCmd command(U("P"));
    command.FilterByIdOrTime(c.id, U("ChangedUtc"), c.time);
    EXPECT_EQ(command.GetPath(), c.path);
  }
}

// ---- The lists over the wire -------------------------------------------------

const char* const kUnitsPage1 = R"({
  "Meta": {"CurrentPage": 1, "PageSize": 2, "TotalNumberOfPages": 2, "TotalNumberOfResults": 3,
           "ServerTimeUtc": "2024-05-01T12:00:00Z"},
  "Data": [
    {"Name": "Styck", "Code": "ST", "Id": "u-1", "Abbreviation": "st"},
    {"Name": "Timme", "Code": "H", "Id": "u-2"}
  ]})";
// Has one row where the first page has two, and no ServerTimeUtc, so rows left over from the first
// page would show up.
const char* const kUnitsPage2 = R"({
  "Meta": {"CurrentPage": 2, "PageSize": 2, "TotalNumberOfPages": 2, "TotalNumberOfResults": 3},
  "Data": [{"Name": "Meter", "Code": "M", "Id": "u-3", "Abbreviation": "m"}]})";

class PagedLists : public QuilloTest {};

// Page and size are unset at first, so no query is sent at all. LastRequest() is read right after
// each call because the next call replaces what it returns.
TEST_F(PagedLists, EachListHasItsPathAndSendsOnlyThePaging) {
  CGetDeliveryMethods methods;
  CGetDeliveryTerms terms;
  CGetUnits units;
  Authorize(methods);
  Authorize(terms);
  Authorize(units);
  EXPECT_EQ(methods.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/deliverymethods");
  EXPECT_EQ(terms.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/deliveryterms");
  EXPECT_EQ(units.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/units");
  EXPECT_EQ(LastRequest().method, "GET");
  EXPECT_TRUE(LastRequest().body.empty());

  methods.SetPage(2);
  methods.SetPageSize(50);
  EXPECT_EQ(methods.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/deliverymethods?$page=2&$pagesize=50");
  EXPECT_NE(LogText().find("ZUKR_QuilloApi::CGetDeliveryMethods::_Call();HttpStatus: 200"), std::string::npos);
}

// Text getters separate two cases: null means that there is no such row, empty text means that the
// row exists but lacks the key.
TEST_F(PagedLists, ReadsTheEnvelopeAndTheRows) {
  CGetUnits units;
  Authorize(units);
  server.Enqueue(Response::Json(200, kUnitsPage1));
  ASSERT_EQ(units.Call(), 0);
  EXPECT_EQ(units.GetMeta_CurrentPage(), 1);
  EXPECT_EQ(units.GetMeta_PageSize(), 2);
  EXPECT_EQ(units.GetMeta_TotalNumberOfPages(), 2);
  EXPECT_EQ(units.GetMeta_TotalNumberOfResults(), 3);
  EXPECT_STREQ(units.GetMeta_ServerTimeUtc(), "2024-05-01T12:00:00Z");
  ASSERT_EQ(units.GetNumberOfItems(), 2u);
  EXPECT_STREQ(units.GetName(0), "Styck");
  EXPECT_STREQ(units.GetCode(0), "ST");
  EXPECT_STREQ(units.GetId(0), "u-1");
  EXPECT_STREQ(units.GetAbbreviation(0), "st");
  EXPECT_STREQ(units.GetAbbreviation(1), "");  // absent key: empty text, not null
  EXPECT_EQ(units.GetName(2), nullptr);        // index equal to the count
  EXPECT_EQ(units.GetAbbreviation(2), nullptr);
  EXPECT_EQ(units.GetId(1000), nullptr);
}

TEST_F(PagedLists, RowsAreReadWithoutMetaAndOnlyFromAnArray) {
  struct Case {
    const char* body;
    unsigned rows;
  };
  // Call() returns 0 for every one of these bodies, so success does not promise rows. Counting the
  // elements that are no object keeps a row index equal to its position in the JSON array.
  const Case cases[] = {
      {R"({"Data": [{"Name": "A"}, "text", 5, null]})", 4},  // elements that are no object still count
      {R"({"Meta": {"CurrentPage": 3}, "Data": {"Name": "A"}})", 0},
      {R"({"Meta": {"CurrentPage": 3}})", 0},
      {R"({"Data": null})", 0},
      {R"({"Data": "rows"})", 0},
      {R"([{"Name": "A"}])", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    CGetDeliveryTerms terms;
    Authorize(terms);
    server.Enqueue(Response::Json(200, c.body));
    EXPECT_EQ(terms.Call(), 0);
    EXPECT_EQ(terms.GetNumberOfItems(), c.rows);
    // Only the first case has four rows, so this picks out the one body whose rows can be read.
    if (c.rows == 4) {
      EXPECT_STREQ(terms.GetName(0), "A");
      EXPECT_STREQ(terms.GetName(1), "");
      EXPECT_STREQ(terms.GetCode(2), "");
      EXPECT_STREQ(terms.GetId(3), "");
      EXPECT_EQ(terms.GetMeta_CurrentPage(), 0);
      EXPECT_STREQ(terms.GetMeta_ServerTimeUtc(), "");  // a page without "Meta": empty, not null
    }
  }
}

// Walks one list object through success, server error, missing authorization and unreadable
// answer. The order matters, since each step checks what is left of the page loaded before it.
TEST_F(PagedLists, ANewPageReplacesTheOldAndAFailureKeepsItsRowsButNotItsMeta) {
  CGetUnits units;
  Authorize(units);
  EXPECT_EQ(units.GetNumberOfItems(), 0u);
  EXPECT_EQ(units.GetMeta_ServerTimeUtc(), nullptr);

  server.Enqueue(Response::Json(200, kUnitsPage1));
  units.SetPage(1);
  ASSERT_EQ(units.Call(), 0);
  server.Enqueue(Response::Json(200, kUnitsPage2));
  units.SetPage(2);
  ASSERT_EQ(units.Call(), 0);
  ASSERT_EQ(units.GetNumberOfItems(), 1u);
  EXPECT_STREQ(units.GetName(0), "Meter");
  EXPECT_EQ(units.GetName(1), nullptr);
  EXPECT_EQ(units.GetMeta_CurrentPage(), 2);

  server.Enqueue(Response::Json(500, R"({"ErrorCode":5000})"));
  // The row of page 2 survives the error while the page numbers fall to 0, so rows being present
  // does not mean that the latest call succeeded.
  EXPECT_EQ(units.Call(), 900);
  ASSERT_EQ(units.GetNumberOfItems(), 1u);
  EXPECT_STREQ(units.GetName(0), "Meter");
  EXPECT_EQ(units.GetMeta_CurrentPage(), 0);
  EXPECT_EQ(units.GetMeta_TotalNumberOfPages(), 0);
  EXPECT_EQ(units.GetMeta_TotalNumberOfResults(), 0);
  EXPECT_EQ(units.GetMeta_ServerTimeUtc(), nullptr);

  // A failure before sending clears the page description as well; the rows stay.
  server.Enqueue(Response::Json(200, kUnitsPage2));
  // Loading the page again sets CurrentPage back to 2; without this the 0 expected below would
  // already be there from the failure before.
  ASSERT_EQ(units.Call(), 0);
  units.SetAuthorization("");
  EXPECT_EQ(units.Call(), 988);
  EXPECT_EQ(units.GetMeta_CurrentPage(), 0);
  EXPECT_STREQ(units.GetAbbreviation(0), "m");

  // An unreadable page leaves no page at all.
  Authorize(units);
  server.Enqueue(Response::Text(200, "<html/>", "text/html"));
  // An answer that arrives with status 200 but cannot be read drops the old rows too, unlike the
  // failures with 900 and 988.
  EXPECT_EQ(units.Call(), 898);
  EXPECT_EQ(units.GetNumberOfItems(), 0u);
  EXPECT_EQ(units.GetName(0), nullptr);
}

TEST_F(PagedLists, ACopysPageDescriptionPointsIntoItsOwnPage) {
  // Held by pointer so that the source can be destroyed before its copies are read.
  auto source = std::make_unique<CGetUnits>();
  Authorize(*source);
  server.Enqueue(Response::Json(200, kUnitsPage1));
  ASSERT_EQ(source->Call(), 0);

  // Construction and assignment are separate operations, and each must make the page description
  // refer to the copy's own page.
  CGetUnits copy(*source);
  CGetUnits assigned;
  assigned = *source;

  server.Enqueue(Response::Json(200, kUnitsPage2));
  // Moves the source on to page 2 first, so a copy that shared its state would report 2 instead of
  // 1.
  ASSERT_EQ(source->Call(), 0);
  EXPECT_EQ(source->GetMeta_CurrentPage(), 2);
  source.reset();  // the source's pages are gone

  for (CGetUnits* list : {&copy, &assigned}) {
    EXPECT_EQ(list->GetMeta_CurrentPage(), 1);
    EXPECT_EQ(list->GetMeta_TotalNumberOfResults(), 3);
    EXPECT_STREQ(list->GetMeta_ServerTimeUtc(), "2024-05-01T12:00:00Z");
    ASSERT_EQ(list->GetNumberOfItems(), 2u);
    EXPECT_STREQ(list->GetName(1), "Timme");
  }
}

// ---- Lists inside rows, as the richer registers have them ------------------------

struct TestLine {
  // The values serve as member numbers in the field table and in the getters. A plain enum with an
  // int base converts to int without a cast.
  enum : int { Text, Quantity, Done };
};
// Ties each JSON key to the kind it is read as and to its member number. The entries follow the
// enum: 0, 1, 2.
constexpr zukr::RecordField kTestLineFields[] = {
    {"Text", zukr::FieldKind::Text, TestLine::Text},
    {"Quantity", zukr::FieldKind::Double, TestLine::Quantity},
    {"Done", zukr::FieldKind::Bool, TestLine::Done},
};
// Makes the build fail if the check rejects the table, so a new member has to be added to enum and
// table in the same place.
static_assert(zukr::InMemberOrder(kTestLineFields), "TestLine");
// Must stand at namespace scope and before the row table, which stores its address in a constant
// expression.
constexpr zukr::RecordTable kTestLine = kTestLineFields;

struct TestRow {
  enum : int { Id, Number, Amount, Flag, Lines, Tags };
};
// Only the Records entry names a second table, the one that describes its elements. Tags holds
// bare texts and needs none.
constexpr zukr::RecordField kTestRow[] = {
    {"Id", zukr::FieldKind::Text, TestRow::Id},
    {"Number", zukr::FieldKind::Int, TestRow::Number},
    {"Amount", zukr::FieldKind::Double, TestRow::Amount},
    {"Flag", zukr::FieldKind::Bool, TestRow::Flag},
    {"Lines", zukr::FieldKind::Records, TestRow::Lines, nullptr, &kTestLine},
    {"Tags", zukr::FieldKind::Texts, TestRow::Tags},
};
static_assert(zukr::InMemberOrder(kTestRow), "TestRow");

// A list made for these tests, with nested lists in its rows. Index i selects the row and j the
// element inside it; the getters do no range checks of their own but leave them to Access.
class CGetTestRows : public ZUKR_QuilloApi::ZUKRPaginated {
 public:
  const char* GetId(unsigned int i) { return Access::Text(*this, i, TestRow::Id); }
  int GetNumber(unsigned int i) { return Access::Int(*this, i, TestRow::Number); }
  double GetAmount(unsigned int i) { return Access::Double(*this, i, TestRow::Amount); }
  bool GetFlag(unsigned int i) { return Access::Bool(*this, i, TestRow::Flag); }
  unsigned int GetNumberOfLines(unsigned int i) { return Access::Count(*this, i, TestRow::Lines); }
  const char* GetLine_Text(unsigned int i, unsigned int j) {
    // The longer form goes through two levels: row i, its list member, element j, then the member
    // of that element. Row and line numbers come from different enums, both plain ints, so
    // swapping them would still compile.
    return Access::Text(*this, i, TestRow::Lines, j, TestLine::Text);
  }
  double GetLine_Quantity(unsigned int i, unsigned int j) {
    return Access::Double(*this, i, TestRow::Lines, j, TestLine::Quantity);
  }
  bool GetLine_Done(unsigned int i, unsigned int j) {
    return Access::Bool(*this, i, TestRow::Lines, j, TestLine::Done);
  }
  unsigned int GetNumberOfTags(unsigned int i) { return Access::Count(*this, i, TestRow::Tags); }
  // An element of Tags is itself the text, so no inner member number is passed.
  const char* GetTag_Str(unsigned int i, unsigned int j) { return Access::ListText(*this, i, TestRow::Tags, j); }

 protected:
  int _Call() override {
    // Built anew on each call, so no query parameters are carried over from an earlier one. The
    // relative path ends up as "/v2/testrows".
    CGetPaginatedCmd command(U("testrows"));
    // The table passed here must be the one whose member numbers the getters use, as they look
    // values up by number and not by key.
    return Access::CallPaged(*this, "CGetTestRows", command, kTestRow);
  }
};

TEST_F(PagedLists, ListsInsideRowsCountEveryElementAndGiveEmptyValuesOutOfRange) {
  CGetTestRows list;
  Authorize(list);
  // The first row mixes good elements with ones of the wrong type; in the second, every value has
  // the wrong type for its field.
  server.Enqueue(Response::Json(200, R"({"Data": [
      {"Id": "A", "Number": 7, "Amount": 12.5, "Flag": true,
       "Lines": [{"Text": "one", "Quantity": 2, "Done": true}, 5, {"Text": 3, "Quantity": "2"}],
       "Tags": ["x", 5, "y"]},
      {"Id": 1, "Number": "7", "Amount": "12.5", "Flag": "true", "Lines": {"Text": "no"}, "Tags": "x"}
    ]})"));
  ASSERT_EQ(list.Call(), 0);
  EXPECT_EQ(LastRequest().target, "/v2/testrows");
  ASSERT_EQ(list.GetNumberOfItems(), 2u);

  EXPECT_STREQ(list.GetId(0), "A");
  EXPECT_EQ(list.GetNumber(0), 7);
  EXPECT_DOUBLE_EQ(list.GetAmount(0), 12.5);
  EXPECT_TRUE(list.GetFlag(0));
  // The bare 5 counts as a line, so the third element keeps index 2.
  ASSERT_EQ(list.GetNumberOfLines(0), 3u);
  EXPECT_STREQ(list.GetLine_Text(0, 0), "one");
  EXPECT_DOUBLE_EQ(list.GetLine_Quantity(0, 0), 2.0);
  EXPECT_TRUE(list.GetLine_Done(0, 0));
  EXPECT_STREQ(list.GetLine_Text(0, 1), "");
  EXPECT_STREQ(list.GetLine_Text(0, 2), "");
  EXPECT_DOUBLE_EQ(list.GetLine_Quantity(0, 2), 0.0);
  // Index 3 is past the end and gives null, while the unusable elements 1 and 2 gave empty text.
  EXPECT_EQ(list.GetLine_Text(0, 3), nullptr);
  // Numbers and flags cannot show that difference: 0 and false stand for a wrong type as well as
  // for an index out of range. Callers need the count to tell them apart.
  EXPECT_DOUBLE_EQ(list.GetLine_Quantity(0, 3), 0.0);
  EXPECT_FALSE(list.GetLine_Done(0, 3));
  ASSERT_EQ(list.GetNumberOfTags(0), 3u);
  EXPECT_STREQ(list.GetTag_Str(0, 0), "x");
  EXPECT_STREQ(list.GetTag_Str(0, 1), "");
  EXPECT_STREQ(list.GetTag_Str(0, 2), "y");
  EXPECT_EQ(list.GetTag_Str(0, 3), nullptr);

  // Values of another JSON type read as the empty value of their field.
  EXPECT_STREQ(list.GetId(1), "");
  EXPECT_EQ(list.GetNumber(1), 0);
  EXPECT_DOUBLE_EQ(list.GetAmount(1), 0.0);
  EXPECT_FALSE(list.GetFlag(1));
  // A single object or text is not taken as a list of one element; the count is 0.
  EXPECT_EQ(list.GetNumberOfLines(1), 0u);
  EXPECT_EQ(list.GetNumberOfTags(1), 0u);

  // A row index past the end.
  EXPECT_EQ(list.GetNumberOfLines(2), 0u);
  EXPECT_EQ(list.GetLine_Text(2, 0), nullptr);
  EXPECT_EQ(list.GetNumber(2), 0);
  EXPECT_FALSE(list.GetFlag(2));
  EXPECT_EQ(list.GetTag_Str(2, 0), nullptr);

  // The move forms hand the page over, page description included.
  CGetTestRows moved(std::move(list));
  // Reading the moved-from list is intended: it must be left as a list without a page, with no
  // rows and a null server time.
  EXPECT_EQ(list.GetNumberOfItems(), 0u);
  EXPECT_EQ(list.GetMeta_ServerTimeUtc(), nullptr);
  // The answer had no "Meta", so a loaded page gives empty text here. That tells it apart from the
  // null of the emptied list.
  EXPECT_STREQ(moved.GetMeta_ServerTimeUtc(), "");
  CGetTestRows target;
  // Checks move assignment after move construction; the nested lines and the page description must
  // survive both.
  target = std::move(moved);
  EXPECT_STREQ(target.GetLine_Text(0, 0), "one");
  EXPECT_STREQ(target.GetMeta_ServerTimeUtc(), "");
}

}  // namespace
}  // namespace quillo_test
