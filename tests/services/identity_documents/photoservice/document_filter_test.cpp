// The document filter's JSON form: conditions, combinations (the rewritten ones included),
// copies, random combinations against a model of the rewrites, and filters of thousands of
// conditions as the search sends them.
#include <gtest/gtest.h>
#include <pthread.h>

// After the test framework, whose templates have a parameter named like the SDK's U macro.
#include <cpprest/json.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "services/identity_documents/photoservice/photo_fixture.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::CPSDocumentFilter;
using ZUKR_PhotoService::DocumentType;
using Type = CPSDocumentFilter::FilterType;

// Checks filters by their JSON: fixed cases against expected texts, random combinations against a
// small model of the rewrites, and chains of 10000 conditions by sending them and evaluating what
// arrived. JsonOf parses the filter's text, so the fixed cases compare content, while the model is
// compared byte for byte. Condition and Composite write the expected texts for the fixed cases.
// For the long chains OnSmallStack makes deep recursion fail, JsonTree reads the body without
// recursion, and Evaluate works out its truth value.
web::json::value JsonOf(const CPSDocumentFilter& filter) {
  return web::json::value::parse(zukr::photoservice::Access::JsonText(filter));
}

// The value goes in as it stands, so the caller supplies the quotes of a text; a truth value is
// passed bare.
std::string Condition(const std::string& type, const std::string& property, const std::string& value) {
  return R"({"filtertype":"PropertyFilterOf)" + type + R"(","property":")" + property +
         R"(","comparison":"Equal","value":)" + value + "}";
}
std::string Composite(const std::string& combination, const std::string& first, const std::string& second) {
  return R"({"filtertype":"CompositeFilter","Combination":")" + combination + R"(","Filter1":)" + first +
         R"(,"Filter2":)" + second + "}";
}

// Functions, so that each use starts from a new filter. The strings a to d below are the JSON of
// these four and have to change with them.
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
  // A Boolean is false for FALSE and true for the other values tried here, null and falsey
  // included, so the whole word decides. An unknown filter type gives null like the empty filter,
  // but an unknown document type stays a condition with an empty value. The empty filter is
  // neutral under AND and OR alike.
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
  // The result moves the OR group to the right of c; the rewrite must not reach into left, which
  // still reads a OR b.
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
  // Replaced after both copies were made: parts they still borrowed from the source would change
  // or be gone.
  source = D();
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
  EXPECT_EQ(JsonOf(assigned), web::json::value::parse(expected));
  EXPECT_EQ(JsonOf(source), web::json::value::parse(d));

  // The reference makes this a self-assignment without writing copy = copy, which compilers warn
  // about. Freeing the old content before copying would lose the filter here.
  CPSDocumentFilter& alias = copy;
  copy = alias;
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
  { CPSDocumentFilter temporary = copy; }  // destroying a copy leaves the source whole
  EXPECT_EQ(JsonOf(copy), web::json::value::parse(expected));
}

// ---- Random combinations against a model ---------------------------------------------------

// The rewrites written as plainly as possible: every combination copies its operands and
// rewrites the copy at once, recursing along the chain. Slow on long chains, so only small
// filters are held against it, byte for byte.
namespace model {

// A node is empty, a single condition (first alone) or a combination. In a combination each side
// is held in one of two ways, a condition as an index and a composite as a pointer, so first and
// firstGroup are not both set, nor are second and next.
struct Node {
  int first = -1;  // conditions by index; -1: none
  int second = -1;
  bool conjunction = false;
  std::shared_ptr<const Node> next;        // the right operand when it is composite
  std::shared_ptr<const Node> firstGroup;  // the left operand when no rewrite could move it
};

bool IsEmpty(const Node& n) { return n.first < 0 && !n.firstGroup; }
bool IsSingle(const Node& n) { return n.first >= 0 && n.second < 0 && !n.next; }
Node Single(int condition) {
  Node n;
  n.first = condition;
  return n;
}
// Needs a combination: an empty node has no group to read. A condition is wrapped as a node again,
// so that Combine sees both kinds of operand alike.
Node LeftOf(const Node& n) { return n.first >= 0 ? Single(n.first) : *n.firstGroup; }
Node RightOf(const Node& n) { return n.second >= 0 ? Single(n.second) : *n.next; }

// Neither operand may be empty, as an empty node would be stored as a group; Combine returns
// before that.
Node Composite(bool conjunction, const Node& left, const Node& right) {
  Node n;
  n.conjunction = conjunction;
  if (IsSingle(left))
    n.first = left.first;
  else
    n.firstGroup = std::make_shared<Node>(left);
  if (IsSingle(right))
    n.second = right.first;
  else
    n.next = std::make_shared<Node>(right);
  return n;
}

// The order of the tests decides the form. For (a OR b) AND (c AND d) the left group does not
// match AND, so c is taken from the right group and the rest is combined again: c AND (d AND (a OR
// b)). Each recursion has one operand less to place, which ends it.
Node Combine(const Node& left, const Node& right, bool c) {
  if (IsEmpty(left)) return right;
  if (IsEmpty(right)) return left;
  if (IsSingle(left)) return Composite(c, left, right);
  // Has to come before the swap below: (a AND b) AND c must give a AND (b AND c), while the swap
  // would give c AND (a AND b).
  if (left.conjunction == c) return Composite(c, LeftOf(left), Combine(RightOf(left), right, c));
  if (IsSingle(right)) return Composite(c, right, left);
  if (right.conjunction == c) return Composite(c, LeftOf(right), Combine(left, RightOf(right), c));
  return Composite(c, left, right);
}

web::json::value Json(const Node& n, const std::vector<web::json::value>& conditions) {
  // Can be true at the root alone, because Combine drops empty operands before a node is built.
  if (IsEmpty(n)) return web::json::value::null();
  if (IsSingle(n)) return conditions[static_cast<std::size_t>(n.first)];
  web::json::value object = web::json::value::object();
  object[U("filtertype")] = web::json::value::string(U("CompositeFilter"));
  object[U("Combination")] = web::json::value::string(n.conjunction ? U("AND") : U("OR"));
  object[U("Filter1")] = n.first >= 0 ? conditions[static_cast<std::size_t>(n.first)] : Json(*n.firstGroup, conditions);
  object[U("Filter2")] = n.second >= 0 ? conditions[static_cast<std::size_t>(n.second)] : Json(*n.next, conditions);
  return object;
}

}  // namespace model

struct Built {
  CPSDocumentFilter filter;
  model::Node node;
};

// A random filter of up to 2^depth operands: conditions of every type, empty filters, both
// combinations, and filters combined with themselves.
class RandomFilters {
 public:
  // Of the 16 rolls, 0 gives an empty filter, 1 and 2 a condition, 3 a filter combined with itself
  // and the rest two separate ones. At depth 0 all but 0 give a condition.
  Built Make(int depth) {
    const unsigned roll = rng_() % 16;
    if (depth == 0 || roll < 3) return roll == 0 ? Built{} : Leaf();
    Built left = Make(depth - 1);
    if (roll == 3) return Join(left, left);
    return Join(left, Make(depth - 1));
  }
  const std::vector<web::json::value>& Conditions() const { return conditions_; }

 private:
  Built Leaf() {
    const int index = static_cast<int>(conditions_.size());
    const std::wstring property = L"p" + std::to_wstring(index);
    const Type types[] = {Type::String, Type::Guid, Type::Boolean};
    // Values alternate in twos and types in threes, so six conditions cover each pairing: index 1
    // is a Guid with the text false, index 2 a Boolean with the other text, index 5 a Boolean with
    // false.
    CPSDocumentFilter filter(property.c_str(), index % 2 ? L"false" : L"v\"\u00e9", types[index % 3]);
    // The model takes a condition's JSON from the filter itself, so what it checks is how
    // conditions are combined. The position in this list must equal the index in the node.
    conditions_.push_back(JsonOf(filter));
    return {filter, model::Single(index)};
  }
  // One draw decides for the filter and the model together; separate draws would let them part.
  Built Join(const Built& left, const Built& right) {
    const bool conjunction = rng_() % 2 == 0;
    return {conjunction ? left.filter.And(right.filter) : left.filter.Or(right.filter),
            model::Combine(left.node, right.node, conjunction)};
  }

  // The seed is fixed and the engine's sequence is laid down by the C++ standard, so filter number
  // i is the same in each run. It depends on the filters made before it.
  std::mt19937 rng_{20270103};
  std::vector<web::json::value> conditions_;
};

TEST(DocumentFilter, RandomCombinationsMatchTheRewritesByteForByte) {
  RandomFilters random;
  for (int i = 0; i < 3000; ++i) {
    const Built built = random.Make(1 + i % 6);
    const std::string expected = model::Json(built.node, random.Conditions()).serialize();
    ASSERT_EQ(zukr::photoservice::Access::JsonText(built.filter), expected) << "filter " << i;
  }
}

// ---- Long filters, sent ----------------------------------------------------------------------

// A JSON reader without recursion, for bodies nested deeper than the SDK's reader goes. Values
// are numbered in document order, so that every value comes before the values inside it.
struct JsonTree {
  struct Value {
    char kind = 0;  // '{', '[', '"', 't', 'f', 'n', '0'
    std::string text;
    // Children are held by index, not by pointer, because values moves its elements as it grows.
    std::vector<std::pair<std::string, std::size_t>> members;
    std::vector<std::size_t> elements;
  };
  std::vector<Value> values;

  const Value* Member(std::size_t object, const std::string& key) const {
    for (const auto& [name, index] : values[object].members)
      if (name == key) return &values[index];
    return nullptr;
  }
  std::size_t MemberIndex(std::size_t object, const std::string& key) const {
    const Value* member = Member(object, key);
    if (!member) throw std::runtime_error("no member " + key);
    return static_cast<std::size_t>(member - values.data());
  }

  // Throws std::runtime_error on anything that is no JSON text.
  static JsonTree Read(const std::string& text) {
    JsonTree tree;
    std::size_t at = 0;
    auto fail = [&](const char* what) { throw std::runtime_error(what + (" at " + std::to_string(at))); };
    auto blanks = [&] {
      while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    };
    // Starts on the opening quote and ends behind the closing one. At the end of the text,
    // text[at] reads the terminator, which is no quote, so a missing key is reported too.
    auto string = [&] {
      if (text[at] != '"') fail("no string");
      std::string out;
      for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\') {
          if (++at >= text.size()) break;
          const char escaped = text[at];
          out += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;  // \u is not written here
        } else {
          out += text[at];
        }
      }
      if (at >= text.size()) fail("cut string");
      ++at;
      return out;
    };
    std::vector<std::size_t> open;  // containers being read
    std::string key;
    // True at the start and after an opening bracket, false once a value is complete; it decides
    // whether a separator is due and whether a container may close empty.
    bool expectValue = true;
    do {
      blanks();
      if (at >= text.size()) fail("cut text");
      if (!expectValue) {  // after a value: a separator or the end of its container
        const char separator = text[at++];
        const char close = tree.values[open.back()].kind == '{' ? '}' : ']';
        if (separator == close) {
          open.pop_back();
          // In a do loop this jumps to the condition, so closing the outermost container ends the
          // reading.
          continue;
        }
        if (separator != ',') fail("no separator");
        blanks();
      }
      const bool inObject = !open.empty() && tree.values[open.back()].kind == '{';
      if (inObject && expectValue && text[at] == '}') {  // an empty object
        ++at, open.pop_back(), expectValue = false;
        continue;
      }
      // After a comma expectValue is still false, so the closing bracket of [1,] is not taken for
      // an empty array and fails as a missing value.
      if (!open.empty() && !inObject && expectValue && text[at] == ']') {  // an empty array
        ++at, open.pop_back(), expectValue = false;
        continue;
      }
      if (inObject) {
        key = string();
        blanks();
        if (at >= text.size() || text[at++] != ':') fail("no colon");
        blanks();
      }
      const std::size_t index = tree.values.size();
      tree.values.emplace_back();
      if (!open.empty()) {
        Value& parent = tree.values[open.back()];
        if (parent.kind == '{')
          parent.members.emplace_back(key, index);
        else
          parent.elements.push_back(index);
      }
      // Taken after emplace_back, which may move the elements; a reference from before it would
      // dangle. Reading the string below adds no value, so this one holds.
      Value& value = tree.values[index];
      const char first = text[at];
      if (first == '{' || first == '[') {
        value.kind = first;
        ++at;
        open.push_back(index);
        expectValue = true;
        continue;
      }
      if (first == '"') {
        value.kind = '"';
        value.text = string();
      } else {
        for (const char* word : {"true", "false", "null"})
          if (text.compare(at, std::strlen(word), word) == 0) value.kind = word[0], at += std::strlen(word);
        if (!value.kind) {
          const std::size_t start = at;
          while (at < text.size() && std::strchr("+-0123456789.eE", text[at])) ++at;
          if (at == start) fail("no value");
          value.kind = '0', value.text = text.substr(start, at - start);
        }
      }
      expectValue = false;
    } while (!open.empty());
    blanks();
    if (at != text.size()) fail("text after the value");
    return tree;
  }
};

// What the received filter says for a truth value per condition (by its value text), and how
// often each condition occurs, worked out from the innermost values outwards.
bool Evaluate(const JsonTree& tree, std::size_t filter, const std::function<bool(const std::string&)>& truth,
              std::map<std::string, int>* occurrences) {
  std::vector<char> result(tree.values.size(), 0);
  // The test sees i before it is lowered, so i runs from the last value down to filter itself and
  // does not pass below zero. Operands have higher numbers than their composite, so both results
  // are ready when it is reached.
  for (std::size_t i = tree.values.size(); i-- > filter;) {
    const JsonTree::Value& value = tree.values[i];
    if (value.kind != '{') continue;
    const JsonTree::Value* type = tree.Member(i, "filtertype");
    if (!type) continue;
    if (type->text == "CompositeFilter") {
      const bool first = result[tree.MemberIndex(i, "Filter1")] != 0;
      const bool second = result[tree.MemberIndex(i, "Filter2")] != 0;
      const std::string& combination = tree.Member(i, "Combination")->text;
      EXPECT_TRUE(combination == "AND" || combination == "OR") << combination;
      result[i] = combination == "AND" ? first && second : first || second;
    } else {
      const std::string& id = tree.Member(i, "value")->text;
      result[i] = truth(id);
      // Each pass adds to the counts, so the caller hands over the map for a single pass.
      if (occurrences) ++(*occurrences)[id];
    }
  }
  return result[filter] != 0;
}

// Runs work on a thread of 256 KiB of stack, far less than a recursion along a chain of
// thousands of conditions would take.
void OnSmallStack(std::function<void()> work) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
  pthread_t thread;
  auto run = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  // Waiting here keeps work, and what it refers to in the caller, alive for the thread.
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

class LongFilter : public PhotoTest {};

TEST_F(LongFilter, TenThousandConditionsFoldedAnyWayAreSentWholeAndMeanTheFold) {
  constexpr int kConditions = 10000;
  std::vector<std::wstring> ids;
  for (int i = 0; i < kConditions; ++i) ids.push_back(L"id" + std::to_wstring(i));
  // Each condition has a value of its own, id0 to id9999, so a received one can be matched to its
  // truth value by number.
  auto condition = [&](int i) {
    return CPSDocumentFilter(L"vendorId", ids[static_cast<std::size_t>(i)].c_str(), Type::String);
  };
  auto index = [](const std::string& id) { return std::stoi(id.substr(2)); };

  // step builds the filter and value computes the same fold on truth values; both must use the
  // same combination for the same i.
  struct Fold {
    const char* name;
    std::function<CPSDocumentFilter(const CPSDocumentFilter& f, const CPSDocumentFilter& c, int i)> step;
    std::function<bool(bool acc, bool c, int i)> value;
  };
  // In the first fold the chain is the left operand, in the second the right one. The third
  // changes the combination at each step, so the swap does the work: c0 AND c1 becomes c2 OR (c0
  // AND c1), then c3 AND (c2 OR (c0 AND c1)).
  const std::vector<Fold> folds = {
      {"f = f.Or(c)", [](const auto& f, const auto& next, int) { return f.Or(next); },
       [](bool acc, bool x, int) { return acc || x; }},
      {"f = c.Or(f)", [](const auto& f, const auto& next, int) { return next.Or(f); },
       [](bool acc, bool x, int) { return x || acc; }},
      {"f = f.And(c), f.Or(c) in turn",
       [](const auto& f, const auto& next, int i) { return i % 2 ? f.And(next) : f.Or(next); },
       [](bool acc, bool x, int i) { return i % 2 ? acc && x : acc || x; }},
  };
  std::mt19937 rng(7);
  // There are nine assignments in the end: all false, all true, one random, and for the first,
  // middle and last condition one with it alone true and one with it alone false. In an OR fold,
  // losing the condition that is alone true turns the result to false.
  std::vector<std::vector<bool>> assignments(3, std::vector<bool>(kConditions, false));
  assignments[1].assign(kConditions, true);
  for (int i = 0; i < kConditions; ++i) assignments[2][static_cast<std::size_t>(i)] = rng() % 2 != 0;
  for (int at : {0, kConditions / 2, kConditions - 1}) {
    std::vector<bool> one(kConditions, false), allButOne(kConditions, true);
    one[static_cast<std::size_t>(at)] = true;
    allButOne[static_cast<std::size_t>(at)] = false;
    assignments.push_back(one);
    assignments.push_back(allButOne);
  }

  for (const Fold& fold : folds) {
    SCOPED_TRACE(fold.name);
    // Built, copied, sent and freed where a recursion along the chain would overflow the stack.
    server.Enqueue(Response::Json(200, R"({"TotalCount":0,"Documents":[]})"));
    // Stays -1 if the thread did not start, so the check after it stops the test.
    int code = -1;
    OnSmallStack([&] {
      CPSDocumentFilter filter = condition(0);
      for (int i = 1; i < kConditions; ++i) filter = fold.step(filter, condition(i), i);
      ZUKR_PhotoService::ZUKRSearchDocument search(L"c", L"p", L"v");
      Authorize(search);
      search.SetFilter(filter);
      code = search.Call();
    });
    ASSERT_EQ(code, 0);
    const RecordedRequest request = LastRequest();
    EXPECT_EQ(request.HeaderValue("Content-Type"), "application/json");
    const JsonTree tree = JsonTree::Read(request.body);
    const std::size_t received = tree.MemberIndex(0, "filter");

    std::map<std::string, int> occurrences;
    for (std::size_t n = 0; n < assignments.size(); ++n) {
      const std::vector<bool>& truth = assignments[n];
      bool expected = truth[0];
      for (int i = 1; i < kConditions; ++i) expected = fold.value(expected, truth[static_cast<std::size_t>(i)], i);
      const bool got = Evaluate(
          tree, received, [&](const std::string& id) { return truth[static_cast<std::size_t>(index(id))]; },
          n == 0 ? &occurrences : nullptr);
      EXPECT_EQ(got, expected) << "assignment " << n;
    }
    // Equal truth values would not show a condition sent twice, as x OR x is x. All 10000 ids
    // present with a count of 1 rule out loss and doubling.
    EXPECT_EQ(occurrences.size(), static_cast<std::size_t>(kConditions));
    for (const auto& [id, count] : occurrences) ASSERT_EQ(count, 1) << id;
  }
}

}  // namespace
}  // namespace photo_test
