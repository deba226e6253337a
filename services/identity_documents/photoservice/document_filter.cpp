// The document filter: conditions, their combinations and the JSON form the search sends.
//
// The JSON form takes only a single condition as "Filter1", so combinations are kept
// right-nested. A combination whose left operand is already composite is rewritten by
// commutativity and associativity into that form; only when no rewrite fits
// ((a AND b) OR (c AND d)) does "Filter1" hold the left composite. A combination is never
// dropped: a lost filter would turn a narrow search into one over all documents.
#include <cwctype>
#include <string>

#include "ZUKR_PhotoService.h"
#include "framework/text/text_conversion.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace ZUKR_PhotoService {
namespace {

bool IsEmpty(const FilterNode& node) { return !node.first && !node.firstGroup; }
bool IsSingle(const FilterNode& node) { return node.first && !node.second && !node.next; }

FilterNode Single(const FilterCondition& condition) {
  FilterNode node;
  node.first = condition;
  return node;
}

// The operands of a composite.
FilterNode LeftOf(const FilterNode& node) { return node.first ? Single(*node.first) : *node.firstGroup; }
FilterNode RightOf(const FilterNode& node) {
  if (node.second) return Single(*node.second);
  return node.next ? *node.next : FilterNode();
}

// left C right, both non-empty.
FilterNode Composite(const utility::string_t& combination, const FilterNode& left, const FilterNode& right) {
  FilterNode node;
  node.combination = combination;
  if (IsSingle(left))
    node.first = left.first;
  else
    node.firstGroup = ZUKROwned<FilterNode>(left);
  if (IsSingle(right))
    node.second = right.first;
  else
    node.next = ZUKROwned<FilterNode>(right);
  return node;
}

FilterNode Combine(const FilterNode& left, const FilterNode& right, const utility::string_t& combination) {
  if (IsEmpty(left)) return right;
  if (IsEmpty(right)) return left;
  if (IsSingle(left)) return Composite(combination, left, right);
  // (a C b) C R == a C (b C R)
  if (left.combination == combination)
    return Composite(combination, LeftOf(left), Combine(RightOf(left), right, combination));
  if (IsSingle(right)) return Composite(combination, right, left);  // (a C' b) C c == c C (a C' b)
  // L C (a C b) == a C (L C b)
  if (right.combination == combination)
    return Composite(combination, LeftOf(right), Combine(left, RightOf(right), combination));
  return Composite(combination, left, right);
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

web::json::value NodeJson(const FilterNode& node) {
  if (IsEmpty(node)) return web::json::value::null();
  if (IsSingle(node)) return ConditionJson(*node.first);
  web::json::value object = web::json::value::object();
  object[U("filtertype")] = web::json::value::string(U("CompositeFilter"));
  object[U("Combination")] = web::json::value::string(node.combination);
  object[U("Filter1")] = node.first ? ConditionJson(*node.first) : NodeJson(*node.firstGroup);
  object[U("Filter2")] =
      node.second ? ConditionJson(*node.second) : (node.next ? NodeJson(*node.next) : web::json::value::null());
  return object;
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

}  // namespace

CPSDocumentFilter::CPSDocumentFilter() : node(FilterNode()) {}
CPSDocumentFilter::CPSDocumentFilter(const CPSDocumentFilter& other) = default;
CPSDocumentFilter& CPSDocumentFilter::operator=(const CPSDocumentFilter& other) = default;
CPSDocumentFilter::~CPSDocumentFilter() = default;

CPSDocumentFilter::CPSDocumentFilter(const wchar_t* property, const wchar_t* value, FilterType type)
    : node(FilterNode()) {
  const char* filterType = FilterTypeText(type);
  if (!filterType) return;
  std::wstring text = value ? value : L"";
  if (type == FilterType::Boolean) text = IsFalseInAnyCase(text) ? L"false" : L"true";
  node->first = FilterCondition{zukr::WcharToWide(property), U("Equal"), zukr::WcharToWide(text.c_str()), filterType};
}

CPSDocumentFilter::CPSDocumentFilter(DocumentType type) : node(FilterNode()) {
  node->first = FilterCondition{U("documentType"), U("Equal"), DocumentTypeText(type), "PropertyFilterOfString"};
}

CPSDocumentFilter::CPSDocumentFilter(const CPSDocumentFilter& left, const CPSDocumentFilter& right, bool conjunction)
    : node(Combine(*left.node, *right.node, conjunction ? U("AND") : U("OR"))) {}

CPSDocumentFilter CPSDocumentFilter::And(const CPSDocumentFilter& other) const {
  return CPSDocumentFilter(*this, other, true);
}
CPSDocumentFilter CPSDocumentFilter::Or(const CPSDocumentFilter& other) const {
  return CPSDocumentFilter(*this, other, false);
}

}  // namespace ZUKR_PhotoService

namespace zukr {
namespace photoservice {

web::json::value Access::Json(const ZUKR_PhotoService::CPSDocumentFilter& filter) {
  return ZUKR_PhotoService::NodeJson(*filter.node);
}

}  // namespace photoservice
}  // namespace zukr
