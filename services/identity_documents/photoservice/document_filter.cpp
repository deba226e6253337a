// The document filter: conditions, their combinations and the JSON form the search sends.
//
// A filter holds the terms the host combined, as made: a condition, or two terms under AND or
// OR. Terms never change once made, so filters share them, and a combination or a copy costs
// the same for a filter of any length. Hosts build long filters in a loop (an OR over a list of
// ids), and a filter that copied its operands would make such a loop cost the cube of its
// length.
//
// The JSON form takes only a single condition as "Filter1", so the search gets combinations
// right-nested: a combination whose left operand is already composite is rewritten by
// commutativity and associativity into that form; only when no rewrite fits
// ((a AND b) OR (c AND d)) does "Filter1" hold the left composite. That form is made once, when
// the filter is serialised. A combination is never dropped: a lost filter would turn a narrow
// search into one over all documents.
//
// Chains are as long as the host makes them, so nothing here recurses along one: terms are
// freed, put in form, written and freed again with explicit work lists. Freeing and
// assigning a filter allocate nothing.
#include <atomic>
#include <cwctype>
#include <iterator>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {

struct FilterCondition {
  utility::string_t property;
  utility::string_t comparison;  // always "Equal"
  utility::string_t value;
  utility::string_t filterType;  // "PropertyFilterOfBoolean", "PropertyFilterOfString", "PropertyFilterOfGuid"
};

namespace {

// A condition (left and right null), or left AND right, or left OR right. Each term holds one
// reference to each operand.
struct FilterTerm {
  mutable std::atomic<long> references{1};
  std::optional<FilterCondition> condition;
  bool conjunction = false;
  // Mutable only so that a term no one refers to any more can link the terms being freed.
  mutable const FilterTerm* left = nullptr;
  const FilterTerm* right = nullptr;
};

const FilterTerm* Retain(const FilterTerm* term) noexcept {
  if (term) term->references.fetch_add(1, std::memory_order_relaxed);
  return term;
}

// Drops one reference; the terms that this frees free their operands in turn. It runs from
// destructors and assignments, so it neither recurses nor allocates: a freed composite whose
// right operand is still to be released waits in a list linked through its own left pointer,
// which it no longer needs once its left operand is taken in hand.
void Release(const FilterTerm* term) noexcept {
  const FilterTerm* waiting = nullptr;
  for (;;) {
    if (term && term->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      if (term->left) {
        const FilterTerm* operand = term->left;
        term->left = waiting;
        waiting = term;
        term = operand;
        continue;
      }
      delete term;
    }
    if (!waiting) return;
    const FilterTerm* composite = waiting;
    waiting = composite->left;
    term = composite->right;
    delete composite;
  }
}

}  // namespace

// One reference to the filter's term; none for an empty filter. Assigning and destroying
// never allocate and never throw.
struct FilterNode {
  FilterNode() = default;
  explicit FilterNode(const FilterTerm* adopted) : term(adopted) {}
  FilterNode(const FilterNode& other) noexcept : term(Retain(other.term)) {}
  FilterNode(FilterNode&& other) noexcept : term(other.term) { other.term = nullptr; }
  FilterNode& operator=(const FilterNode& other) noexcept {
    const FilterTerm* kept = Retain(other.term);
    Release(term);
    term = kept;
    return *this;
  }
  FilterNode& operator=(FilterNode&& other) noexcept {
    if (this != &other) {
      Release(term);
      term = other.term;
      other.term = nullptr;
    }
    return *this;
  }
  ~FilterNode() { Release(term); }

  const FilterTerm* term = nullptr;
};

namespace {

// A filter in the form the search takes: a condition, or a composite whose operands, two or
// more, are combined right-nested (o1 C (o2 C (... C on))) under one combination C. An operand
// is a condition or a composite of the other combination.
struct Shape {
  Shape() = default;
  Shape(Shape&&) noexcept = default;
  Shape& operator=(Shape&&) noexcept = default;
  // Nested shapes are freed from one list, however deep they go.
  ~Shape() {
    std::list<Shape> pending;
    pending.splice(pending.end(), operands);
    while (!pending.empty()) {
      pending.splice(pending.end(), pending.front().operands);
      pending.pop_front();
    }
  }

  const FilterCondition* condition = nullptr;
  bool conjunction = false;
  std::list<Shape> operands;
};

bool IsCondition(const Shape& shape) { return shape.condition != nullptr; }

// The shape as operands of a composite under the combination: its own operands when it is
// such a composite, else itself.
std::list<Shape> OperandsUnder(Shape shape, bool conjunction) {
  std::list<Shape> operands;
  if (!IsCondition(shape) && shape.conjunction == conjunction)
    operands.splice(operands.end(), shape.operands);
  else
    operands.push_back(std::move(shape));
  return operands;
}

// left C right, both already in form. Under one combination the operands of both sides simply
// follow each other (associativity). Only the last operand can be a composite of the other
// combination without taking "Filter1", so a left side that ends in one hands it to the end
// of the right side (commutativity): after the right side's last operand when that is a
// condition, else just before it, where no rewrite fits.
Shape Combine(Shape left, Shape right, bool conjunction) {
  std::list<Shape> operands = OperandsUnder(std::move(left), conjunction);
  std::list<Shape> following = OperandsUnder(std::move(right), conjunction);
  if (!IsCondition(operands.back())) {
    const auto last = IsCondition(following.back()) ? following.end() : std::prev(following.end());
    following.splice(last, operands, std::prev(operands.end()));
  }
  operands.splice(operands.end(), following);
  Shape combined;
  combined.conjunction = conjunction;
  combined.operands = std::move(operands);
  return combined;
}

// The terms put in form, operands before the term that combines them.
Shape InForm(const FilterTerm& root) {
  struct Step {
    const FilterTerm* term;
    bool operandsDone;
  };
  std::vector<Step> steps{{&root, false}};
  std::vector<Shape> done;
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    const FilterTerm& term = *step.term;
    if (!term.left) {
      Shape single;
      single.condition = &*term.condition;
      done.push_back(std::move(single));
    } else if (!step.operandsDone) {
      steps.push_back({&term, true});
      steps.push_back({term.right, false});
      steps.push_back({term.left, false});
    } else {
      Shape right = std::move(done.back());
      done.pop_back();
      Shape left = std::move(done.back());
      done.pop_back();
      done.push_back(Combine(std::move(left), std::move(right), term.conjunction));
    }
  }
  return std::move(done.back());
}

web::json::value ConditionJson(const FilterCondition& condition) {
  web::json::value object = web::json::value::object();
  object[U("filtertype")] = web::json::value::string(condition.filterType);
  object[U("property")] = web::json::value::string(condition.property);
  object[U("comparison")] = web::json::value::string(condition.comparison);
  if (condition.filterType == U("PropertyFilterOfBoolean"))
    object[U("value")] = web::json::value::boolean(condition.value != U("false"));
  else
    object[U("value")] = web::json::value::string(condition.value);
  return object;
}

// The text the REST SDK would write for the composites as JSON objects (keys in its sorted
// order: "Combination", "Filter1", "Filter2", "filtertype"), written from a list of open
// composites instead of the SDK's recursion.
std::string ShapeText(const Shape& root) {
  std::string text;
  struct Open {
    const Shape* composite;
    std::list<Shape>::const_iterator next;
    std::size_t written;
  };
  std::vector<Open> open;
  auto write = [&](const Shape& shape) {
    if (IsCondition(shape))
      text += ConditionJson(*shape.condition).serialize();
    else
      open.push_back({&shape, shape.operands.begin(), 0});
  };
  write(root);
  while (!open.empty()) {
    Open& at = open.back();
    const std::size_t count = at.composite->operands.size();
    if (at.written == count) {
      for (std::size_t i = 1; i < count; ++i) text += R"(,"filtertype":"CompositeFilter"})";
      open.pop_back();
      continue;
    }
    if (at.written > 0) text += R"(,"Filter2":)";
    if (at.written + 1 < count)
      text += at.composite->conjunction ? R"({"Combination":"AND","Filter1":)" : R"({"Combination":"OR","Filter1":)";
    const Shape& operand = *at.next;
    ++at.next;
    ++at.written;
    write(operand);  // may add to open: at is not used after this
  }
  return text;
}

bool IsFalseInAnyCase(const std::wstring& text) {
  static const wchar_t kFalse[] = L"false";
  if (text.size() != 5) return false;
  for (std::size_t i = 0; i < 5; ++i)
    if (std::towlower(static_cast<std::wint_t>(text[i])) != static_cast<std::wint_t>(kFalse[i])) return false;
  return true;
}

const char* DocumentTypeText(DocumentType type) {
  switch (type) {
    case DocumentType::Invoice:
      return "Invoice";
    case DocumentType::Receipt:
      return "Receipt";
    case DocumentType::Document:
      return "Document";
    default:
      return "";
  }
}

const char* FilterTypeText(CPSDocumentFilter::FilterType type) {
  switch (type) {
    case CPSDocumentFilter::FilterType::Boolean:
      return "PropertyFilterOfBoolean";
    case CPSDocumentFilter::FilterType::String:
      return "PropertyFilterOfString";
    case CPSDocumentFilter::FilterType::Guid:
      return "PropertyFilterOfGuid";
  }
  return nullptr;
}

FilterNode ConditionNode(FilterCondition condition) {
  FilterTerm* term = new FilterTerm();
  term->condition = std::move(condition);
  return FilterNode(term);
}

// left C right; an empty side gives the other side.
FilterNode Combination(const FilterNode& left, const FilterNode& right, bool conjunction) {
  if (!left.term) return right;
  if (!right.term) return left;
  FilterTerm* term = new FilterTerm();
  term->conjunction = conjunction;
  term->left = Retain(left.term);
  term->right = Retain(right.term);
  return FilterNode(term);
}

}  // namespace

CPSDocumentFilter::CPSDocumentFilter() : node(FilterNode()) {}
CPSDocumentFilter::CPSDocumentFilter(const CPSDocumentFilter& other) = default;
// Every constructor makes the node, so assigning (moving too, which takes this operator) only
// moves references and allocates nothing.
CPSDocumentFilter& CPSDocumentFilter::operator=(const CPSDocumentFilter& other) noexcept {
  *node = *other.node;
  return *this;
}
CPSDocumentFilter::~CPSDocumentFilter() = default;

CPSDocumentFilter::CPSDocumentFilter(const wchar_t* property, const wchar_t* value, FilterType type)
    : node(FilterNode()) {
  const char* filterType = FilterTypeText(type);
  if (!filterType) return;
  std::wstring text = value ? value : L"";
  if (type == FilterType::Boolean) text = IsFalseInAnyCase(text) ? L"false" : L"true";
  *node = ConditionNode(
      FilterCondition{zukr::WcharToWide(property), U("Equal"), zukr::WcharToWide(text.c_str()), filterType});
}

CPSDocumentFilter::CPSDocumentFilter(DocumentType type)
    : node(ConditionNode(
          FilterCondition{U("documentType"), U("Equal"), DocumentTypeText(type), "PropertyFilterOfString"})) {}

CPSDocumentFilter::CPSDocumentFilter(const CPSDocumentFilter& left, const CPSDocumentFilter& right, bool conjunction)
    : node(Combination(*left.node, *right.node, conjunction)) {}

CPSDocumentFilter CPSDocumentFilter::And(const CPSDocumentFilter& other) const {
  return CPSDocumentFilter(*this, other, true);
}
CPSDocumentFilter CPSDocumentFilter::Or(const CPSDocumentFilter& other) const {
  return CPSDocumentFilter(*this, other, false);
}

}  // namespace ZUKR_PhotoService

namespace zukr {
namespace photoservice {

std::string Access::JsonText(const ZUKR_PhotoService::CPSDocumentFilter& filter) {
  const ZUKR_PhotoService::FilterTerm* term = filter.node->term;
  return term ? ZUKR_PhotoService::ShapeText(ZUKR_PhotoService::InForm(*term)) : "null";
}

}  // namespace photoservice
}  // namespace zukr
