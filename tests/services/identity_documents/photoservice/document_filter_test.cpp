// The document filter's JSON form: conditions, combinations (the rewritten ones included)
// and copies.
#include <gtest/gtest.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::CPSDocumentFilter;
using ZUKR_PhotoService::DocumentType;
using Type = CPSDocumentFilter::FilterType;

web::json::value JsonOf(const CPSDocumentFilter& filter) { return zukr::photoservice::Access::Json(filter); }

std::string Condition(const std::string& type, const std::string& property, const std::string& value) {
  return R"({"filtertype":"PropertyFilterOf)" + type + R"(","property":")" + property +
         R"(","comparison":"Equal","value":)" + value + "}";
}
std::string Composite(const std::string& combination, const std::string& first, const std::string& second) {
  return R"({"filtertype":"CompositeFilter","Combination":")" + combination + R"(","Filter1":)" + first +
         R"(,"Filter2":)" + second + "}";
}

CPSDocumentFilter A() { return CPSDocumentFilter(L"a", L"1", Type::String); }
CPSDocumentFilter B() { return CPSDocumentFilter(L"b", L"2", Type::String); }
CPSDocumentFilter C() { return CPSDocumentFilter(L"c", L"3", Type::String); }
CPSDocumentFilter D() { return CPSDocumentFilter(L"d", L"4", Type::String); }
const std::string a = Condition("String", "a", "\"1\"");
const std::string b = Condition("String", "b", "\"2\"");
const std::string c = Condition("String", "c", "\"3\"");
const std::string d = Condition("String", "d", "\"4\"");

struct FilterCase {
  const char* name;
  std::function<CPSDocumentFilter()> build;
  std::string json;
};

TEST(DocumentFilter, JsonFormsAsOneTable) {
  const std::vector<FilterCase> cases = {
      {"default", [] { return CPSDocumentFilter(); }, "null"},
      {"Boolean FALSE", [] { return CPSDocumentFilter(L"isPaid", L"FALSE", Type::Boolean); },
       Condition("Boolean", "isPaid", "false")},
      {"Boolean empty", [] { return CPSDocumentFilter(L"isPaid", L"", Type::Boolean); },
       Condition("Boolean", "isPaid", "true")},
      {"Boolean null", [] { return CPSDocumentFilter(L"isPaid", nullptr, Type::Boolean); },
       Condition("Boolean", "isPaid", "true")},
      {"Boolean yes", [] { return CPSDocumentFilter(L"isPaid", L"yes", Type::Boolean); },
       Condition("Boolean", "isPaid", "true")},
      {"Boolean falsey", [] { return CPSDocumentFilter(L"isPaid", L"falsey", Type::Boolean); },
       Condition("Boolean", "isPaid", "true")},
      {"String", [] { return CPSDocumentFilter(L"vendorName", L"\u00c5hl\u00e9ns", Type::String); },
       Condition("String", "vendorName", "\"\u00c5hl\u00e9ns\"")},
      {"String false stays a text", [] { return CPSDocumentFilter(L"comment", L"FALSE", Type::String); },
       Condition("String", "comment", "\"FALSE\"")},
      {"Guid", [] { return CPSDocumentFilter(L"id", L"0b3c", Type::Guid); }, Condition("Guid", "id", "\"0b3c\"")},
      {"type 9", [] { return CPSDocumentFilter(L"id", L"x", static_cast<Type>(9)); }, "null"},
      {"DocumentType 2", [] { return CPSDocumentFilter(DocumentType::Receipt); },
       Condition("String", "documentType", "\"Receipt\"")},
      {"DocumentType 1", [] { return CPSDocumentFilter(DocumentType::Invoice); },
       Condition("String", "documentType", "\"Invoice\"")},
      {"DocumentType 3", [] { return CPSDocumentFilter(DocumentType::Document); },
       Condition("String", "documentType", "\"Document\"")},
      {"DocumentType 0", [] { return CPSDocumentFilter(DocumentType::Other); },
       Condition("String", "documentType", "\"\"")},
      {"DocumentType 7", [] { return CPSDocumentFilter(static_cast<DocumentType>(7)); },
       Condition("String", "documentType", "\"\"")},
      {"a AND b", [] { return A().And(B()); }, Composite("AND", a, b)},
      {"a OR (b AND c)", [] { return A().Or(B().And(C())); }, Composite("OR", a, Composite("AND", b, c))},
      {"a AND empty", [] { return A().And(CPSDocumentFilter()); }, a},
      {"empty OR a", [] { return CPSDocumentFilter().Or(A()); }, a},
      {"empty AND empty", [] { return CPSDocumentFilter().And(CPSDocumentFilter()); }, "null"},
      {"empty AND (a OR b)", [] { return CPSDocumentFilter().And(A().Or(B())); }, Composite("OR", a, b)},
      {"(a OR b) AND empty", [] { return A().Or(B()).And(CPSDocumentFilter()); }, Composite("OR", a, b)},
      // A composite on the left: commutativity moves it right.
      {"(a OR b) AND c", [] { return A().Or(B()).And(C()); }, Composite("AND", c, Composite("OR", a, b))},
      // Associativity under one combination.
      {"(a AND b) AND c", [] { return A().And(B()).And(C()); }, Composite("AND", a, Composite("AND", b, c))},
      {"(a AND b) AND (c OR d)", [] { return A().And(B()).And(C().Or(D())); },
       Composite("AND", a, Composite("AND", b, Composite("OR", c, d)))},
      {"(a OR b) AND (c AND d)", [] { return A().Or(B()).And(C().And(D())); },
       Composite("AND", c, Composite("AND", d, Composite("OR", a, b)))},
      {"(a AND (b OR c)) AND d", [] { return A().And(B().Or(C())).And(D()); },
       Composite("AND", a, Composite("AND", d, Composite("OR", b, c)))},
      // No rewrite fits: the left composite stays in Filter1.
      {"(a AND b) OR (c AND d)", [] { return A().And(B()).Or(C().And(D())); },
       Composite("OR", Composite("AND", a, b), Composite("AND", c, d))},
  };
  for (const FilterCase& fc : cases) {
    SCOPED_TRACE(fc.name);
    EXPECT_EQ(JsonOf(fc.build()), web::json::value::parse(fc.json)) << JsonOf(fc.build()).serialize();
  }
}

TEST(DocumentFilter, OperandsStayUnchanged) {
  const CPSDocumentFilter left = A().Or(B());
  const CPSDocumentFilter right = C();
  const CPSDocumentFilter both = left.And(right);
  EXPECT_EQ(JsonOf(left), web::json::value::parse(Composite("OR", a, b)));
  EXPECT_EQ(JsonOf(right), web::json::value::parse(c));
  EXPECT_EQ(JsonOf(both), web::json::value::parse(Composite("AND", c, Composite("OR", a, b))));
}

TEST(DocumentFilter, CopiesAreDeepAndSelfAssignmentKeepsTheFilter) {
  CPSDocumentFilter source = A().Or(B().And(C()));
  const std::string expected = Composite("OR", a, Composite("AND", b, c));
  CPSDocumentFilter copy(source);
  CPSDocumentFilter assigned;
  assigned = source;
  source = D();
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
  EXPECT_EQ(JsonOf(assigned), web::json::value::parse(expected));
  EXPECT_EQ(JsonOf(source), web::json::value::parse(d));

  CPSDocumentFilter& alias = copy;
  copy = alias;
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
  { CPSDocumentFilter temporary = copy; }  // destroying a copy leaves the source whole
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
}

}  // namespace
}  // namespace photo_test
