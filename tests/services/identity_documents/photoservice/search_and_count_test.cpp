// The search endpoint: the two bodies, paging through the pages, the page kept or dropped,
// the documents handed to the host, and the count.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services/identity_documents/photoservice/photo_fixture.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::CDocument;
using ZUKR_PhotoService::CPSDocumentFilter;
using ZUKR_PhotoService::DocumentType;
using ZUKR_PhotoService::ZUKRCountDocuments;
using ZUKR_PhotoService::ZUKRSearchDocument;

// Search and count both send this sort order. The id comes second and so settles the order of
// documents with the same changedDate.
const char kSort[] = R"([{"property":"changedDate","direction":"ASC"},{"property":"id","direction":"ASC"}])";

// An answer with total and n documents whose ids are prefix0, prefix1, ...
std::string Answer(const std::string& total, int n, const std::string& prefix = "d") {
  // The total is pasted in as raw JSON, so a case can pass a number, null or a quoted string, and
  // an empty text leaves the member out. Answer("250", 2) gives
  // {"TotalCount":250,"Documents":[{"id":"d0"},{"id":"d1"}]}; total and n need not agree.
  std::string documents;
  for (int i = 0; i < n; ++i)
    documents += (i ? "," : "") + std::string(R"({"id":")") + prefix + std::to_string(i) + "\"}";
  return "{" + (total.empty() ? std::string() : "\"TotalCount\":" + total + ",") + "\"Documents\":[" + documents + "]}";
}

class Search : public PhotoTest {
 public:
  // The search is returned by value, so the authorization set here has to travel with it.
  ZUKRSearchDocument MakeSearch() {
    ZUKRSearchDocument search(L"c", L"p", L"v");
    Authorize(search);
    return search;
  }
};

// Bodies are compared as parsed JSON, so the order of the members doesn't matter here. The next
// test pins the exact bytes.
TEST_F(Search, BodiesOfSearchAndCount) {
  ZUKRSearchDocument search = MakeSearch();
  // The call fails only when the answer is read. The request has gone out by then, so its body can
  // still be checked.
  ASSERT_EQ(search.Call(), 898);  // the default answer {} holds no "Documents"
  EXPECT_EQ(BodyOf(LastRequest()),
            web::json::value::parse(std::string(R"({"pageNumber":0,"pageSize":100,"filter":null,"sort":)") + kSort +
                                    R"(,"fields":[]})"));

  CPSDocumentFilter filter(DocumentType::Invoice);
  search.SetFilter(filter);
  filter = CPSDocumentFilter(L"isPaid", L"no", CPSDocumentFilter::FilterType::Boolean);  // the search kept a copy
  search.SetPageSize(25);
  server.Enqueue(Response::Json(200, Answer("0", 0)));
  ASSERT_EQ(search.Call(), 0);
  const std::string invoice =
      R"({"filtertype":"PropertyFilterOfString","property":"documentType","comparison":"Equal","value":"Invoice"})";
  EXPECT_EQ(BodyOf(LastRequest()), web::json::value::parse(R"({"pageNumber":0,"pageSize":25,"filter":)" + invoice +
                                                           ",\"sort\":" + kSort + R"(,"fields":[]})"));
  EXPECT_EQ(LastRequest().target, "/api/integration/v1/document/search");

  // A count uses the same endpoint, filter and sort as a search, but asks for one document with
  // only its id, because the number is taken from "TotalCount".
  ZUKRCountDocuments count(L"c", L"p", L"v");
  Authorize(count);
  count.SetFilter(CPSDocumentFilter(DocumentType::Invoice));
  server.Enqueue(Response::Json(200, R"({"TotalCount":42})"));
  ASSERT_EQ(count.Call(), 0);
  EXPECT_EQ(count.TotalCount(), 42);
  EXPECT_EQ(BodyOf(LastRequest()), web::json::value::parse(R"({"pageNumber":0,"pageSize":1,"filter":)" + invoice +
                                                           ",\"sort\":" + kSort + R"(,"fields":["id"]})"));
}

// The bytes and content type a JSON value of the body gets from the SDK: members in the order
// they are set, a filter's keys in the SDK's own order.
TEST_F(Search, TheBodyGoesOutAsTheSdkWritesAJsonValue) {
  ZUKRSearchDocument search = MakeSearch();
  // Or makes a composite with the left operand as Filter1. The Boolean filter's text "x" goes out
  // as the JSON value true, while the string filter's value stays a string.
  search.SetFilter(CPSDocumentFilter(DocumentType::Invoice)
                       .Or(CPSDocumentFilter(L"isPaid", L"x", CPSDocumentFilter::FilterType::Boolean)));
  server.Enqueue(Response::Json(200, Answer("0", 0)));
  ASSERT_EQ(search.Call(), 0);
  EXPECT_EQ(LastRequest().HeaderValue("Content-Type"), "application/json");
  EXPECT_EQ(
      LastRequest().body,
      std::string(
          R"({"pageNumber":0,"pageSize":100,"filter":{"Combination":"OR","Filter1":)"
          R"({"comparison":"Equal","filtertype":"PropertyFilterOfString","property":"documentType","value":"Invoice"},)"
          R"("Filter2":{"comparison":"Equal","filtertype":"PropertyFilterOfBoolean","property":"isPaid","value":true},)"
          R"("filtertype":"CompositeFilter"},"sort":)") +
          kSort + R"(,"fields":[]})");
}

TEST_F(Search, PagingThroughThePages) {
  ZUKRSearchDocument search = MakeSearch();
  // Before the first call there is no page: the counts are zero, NextPage refuses and no documents
  // are handed over.
  EXPECT_EQ(search.TotalCount(), 0);
  EXPECT_EQ(search.CountOnPage(), 0);
  EXPECT_EQ(search.PageCount(), 0);
  EXPECT_FALSE(search.NextPage());
  CDocument none[2];
  EXPECT_EQ(search.GetPageDocuments(none, 2), 0u);

  // NextPage moves the number that the following Call sends. 250 documents at 100 a page make 3
  // pages, so it succeeds after pages 0 and 1 and refuses after page 2.
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    server.Enqueue(Response::Json(200, Answer("250", page < 2 ? 100 : 50)));
    ASSERT_EQ(search.Call(), 0);
    EXPECT_EQ(BodyOf(LastRequest()).at(U("pageNumber")), web::json::value::number(page));
    EXPECT_EQ(search.TotalCount(), 250);
    EXPECT_EQ(search.PageCount(), 3);
    EXPECT_EQ(search.NextPage(), page < 2);
  }
  EXPECT_EQ(search.CountOnPage(), 50);
  EXPECT_EQ(search.FetchedCount(), 250);
  EXPECT_FALSE(search.NextPage());
  // The refused NextPage calls must not have moved the number past the end, so this call fetches
  // page 2 again.
  server.Enqueue(Response::Json(200, Answer("250", 50)));
  ASSERT_EQ(search.Call(), 0);  // the page number stays at the last page
  EXPECT_EQ(BodyOf(LastRequest()).at(U("pageNumber")), web::json::value::number(2));
}

// The page count is the total divided by the page size, rounded up: 201 / 100 gives 3. It is 0
// when either number is zero or negative. The rows with 2147483647 guard the rounding, since
// adding pageSize - 1 to that total in an int would overflow. A fraction is cut off (2.5 gives 2),
// 1e20 becomes INT_MIN, and a total that is not a number reads as 0.
TEST_F(Search, PageCountsOfTotalsAndPageSizes) {
  struct Case {
    std::string total;
    int pageSize;
    int totalCount;
    int pageCount;
  };
  const std::vector<Case> cases = {
      {"200", 100, 200, 2},
      {"201", 100, 201, 3},
      {"0", 100, 0, 0},
      {"250", 0, 250, 0},
      {"250", -3, 250, 0},
      {"2147483647", 100, INT_MAX, 21474837},
      {"2147483647", 1, INT_MAX, INT_MAX},
      {"2147483647", INT_MAX, INT_MAX, 1},
      {"-5", 100, -5, 0},
      {"2.5", 1, 2, 2},
      {"1e20", 100, INT_MIN, 0},
      {"\"250\"", 100, 0, 0},
      {"", 100, 0, 0},
      {"null", 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total + " / " + std::to_string(c.pageSize));
    ZUKRSearchDocument search = MakeSearch();
    search.SetPageSize(c.pageSize);
    // The page holds three documents whatever the total says, so CountOnPage must come from the
    // array and not from "TotalCount".
    server.Enqueue(Response::Json(200, Answer(c.total, 3)));
    ASSERT_EQ(search.Call(), 0);
    // A zero or negative page size is sent as it stands; only the page count treats it specially.
    EXPECT_EQ(BodyOf(LastRequest()).at(U("pageSize")), web::json::value::number(c.pageSize));
    EXPECT_EQ(search.TotalCount(), c.totalCount);
    EXPECT_EQ(search.CountOnPage(), 3);
    EXPECT_EQ(search.PageCount(), c.pageCount);
    EXPECT_EQ(search.NextPage(), c.pageCount > 1);
  }
}

TEST_F(Search, PageDocumentsFillOnlyTheFirstElements) {
  // All ten elements are first filled with "old0", so an element the later call leaves alone can
  // be told from one it has overwritten or emptied.
  ZUKRSearchDocument other = MakeSearch();
  server.Enqueue(Response::Json(200, Answer("1", 1, "old")));
  ASSERT_EQ(other.Call(), 0);
  CDocument documents[10];
  for (CDocument& document : documents) ASSERT_EQ(other.GetPageDocuments(&document, 1), 1u);

  ZUKRSearchDocument search = MakeSearch();
  server.Enqueue(Response::Json(200, Answer("4", 4)));
  ASSERT_EQ(search.Call(), 0);
  EXPECT_EQ(search.GetPageDocuments(documents, 10), 4u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Wide(documents[i].Id()), i < 4 ? L"d" + std::to_wstring(i) : L"old0") << i;

  // With less room than the page has documents, the array is filled from the start and the return
  // value is the number copied, here 2 of 4.
  CDocument two[2];
  EXPECT_EQ(search.GetPageDocuments(two, 2), 2u);
  EXPECT_EQ(Wide(two[1].Id()), L"d1");
  EXPECT_EQ(search.GetPageDocuments(nullptr, 0), 0u);
  EXPECT_EQ(search.GetPageDocuments(nullptr, 5), 0u);
  EXPECT_EQ(search.GetPageDocuments(two, 0), 0u);

  // The handed-over copies outlive the search's next page.
  server.Enqueue(Response::Json(200, Answer("4", 1, "next")));
  ASSERT_EQ(search.Call(), 0);
  EXPECT_EQ(Wide(documents[3].Id()), L"d3");
}

// The fetched count adds up the documents of successful calls, not distinct ones. NextPage is
// never called here, so page 0 is fetched twice and 100 + 100 gives 200. The failed call adds
// nothing.
TEST_F(Search, FetchedCountGrowsWithEveryPage) {
  ZUKRSearchDocument search = MakeSearch();
  for (int call = 0; call < 2; ++call) {
    server.Enqueue(Response::Json(200, Answer("200", 100)));
    ASSERT_EQ(search.Call(), 0);
  }
  EXPECT_EQ(search.CountOnPage(), 100);
  EXPECT_EQ(search.FetchedCount(), 200);
  server.Enqueue(Response::Json(401, "{}"));
  EXPECT_EQ(search.Call(), 971);
  EXPECT_EQ(search.FetchedCount(), 200);
}

TEST_F(Search, UnreadablePagesAndFailedCallsLeaveNoPage) {
  struct Case {
    Response answer;
    int expected;
  };
  const std::vector<Case> cases = {
      {Response::Json(200, R"({"TotalCount":5})"), 898},
      {Response::Json(200, R"({"TotalCount":5,"Documents":{"id":"x"}})"), 898},
      {Response::Json(200, R"({"TotalCount":5,"Documents":null})"), 898},
      {Response::Json(200, R"([{"id":"x"}])"), 898},
      {Response::Text(200, Answer("5", 2), "text/plain"), 898},
      {Response::Json(200, R"({"Documents":[)"), 898},
      {Response::Json(201, Answer("5", 2)), 900},
      {Response::Json(500, Answer("5", 2)), 900},
      {Response::WithFault(zukr::test::Fault::ResetBeforeAnswer), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    ZUKRSearchDocument search = MakeSearch();
    // A good page is loaded first, so the zeros checked below show that the failing call dropped
    // it. The fetched count keeps the 2 documents from this page.
    server.Enqueue(Response::Json(200, Answer("5", 2)));
    ASSERT_EQ(search.Call(), 0);
    server.Enqueue(c.answer);
    const int code = search.Call();
    // A broken connection has no single expected code, so -1 in the table accepts anything from
    // 893 to 899.
    if (c.expected < 0)
      EXPECT_TRUE(code >= 893 && code <= 899) << code;
    else
      EXPECT_EQ(code, c.expected);
    EXPECT_EQ(search.TotalCount(), 0);
    EXPECT_EQ(search.CountOnPage(), 0);
    EXPECT_EQ(search.PageCount(), 0);
    CDocument document;
    EXPECT_EQ(search.GetPageDocuments(&document, 1), 0u);
    EXPECT_EQ(search.FetchedCount(), 2);
  }

  // A call refused before anything is sent keeps the page.
  ZUKRSearchDocument search = MakeSearch();
  server.Enqueue(Response::Json(200, Answer("5", 2)));
  ASSERT_EQ(search.Call(), 0);
  // The authorization is checked before the old page is dropped, so a host that gets 988 can still
  // read the documents it had.
  search.SetAuthorization("");
  EXPECT_EQ(search.Call(), 988);
  EXPECT_EQ(search.CountOnPage(), 2);
  EXPECT_EQ(search.TotalCount(), 5);
}

// Elements of the wrong type keep their place, so the count and the indexes match the service's
// array. The nested array is not searched: its inner id "a" must not turn up.
TEST_F(Search, DocumentsThatAreNoObjectsReadAsEmptyDocuments) {
  ZUKRSearchDocument search = MakeSearch();
  server.Enqueue(Response::Json(200, R"({"TotalCount":4,"Documents":[1,"x",null,[{"id":"a"}]]})"));
  ASSERT_EQ(search.Call(), 0);
  ASSERT_EQ(search.CountOnPage(), 4);
  CDocument documents[4];
  ASSERT_EQ(search.GetPageDocuments(documents, 4), 4u);
  for (const CDocument& document : documents) {
    EXPECT_EQ(Wide(document.Id()), L"");
    EXPECT_FALSE(document.IsLocked());
  }
}

// A readable JSON answer without a numeric "TotalCount" still returns 0 from Call, so only the -1
// tells the caller that there is no count. A negative number from the service is passed on, as -5
// shows. Unlike a search, a count doesn't care whether "Documents" is an array.
TEST_F(Search, CountGivesMinusOneWithoutANumber) {
  struct Case {
    Response answer;
    int expected;
    int total;
  };
  const std::vector<Case> cases = {
      {Response::Json(200, R"({"TotalCount":7,"Documents":{}})"), 0, 7},
      {Response::Json(200, R"({"TotalCount":"7"})"), 0, -1},
      {Response::Json(200, R"({"Documents":[]})"), 0, -1},
      {Response::Json(200, R"({"TotalCount":-5})"), 0, -5},
      {Response::Json(200, R"({"TotalCount":1e20})"), 0, INT_MIN},
      {Response::Json(200, R"([7])"), 0, -1},
      {Response::Text(200, R"({"TotalCount":7})", "text/plain"), 898, -1},
      {Response::Json(404, R"({"TotalCount":7})"), 666, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    ZUKRCountDocuments count(L"c", L"p", L"v");
    Authorize(count);
    EXPECT_EQ(count.TotalCount(), -1);
    // The count is set to 3 first, so a -1 below proves that the next call resets it and doesn't
    // leave the old number standing.
    server.Enqueue(Response::Json(200, R"({"TotalCount":3})"));
    ASSERT_EQ(count.Call(), 0);
    ASSERT_EQ(count.TotalCount(), 3);
    server.Enqueue(c.answer);
    EXPECT_EQ(count.Call(), c.expected);
    EXPECT_EQ(count.TotalCount(), c.total);
  }
}

}  // namespace
}  // namespace photo_test
