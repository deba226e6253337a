// One scanned document as a search page hands it over: every field by its key and type,
// mistyped values, the two enumerations and the handle's ownership of its record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/identity_documents/photoservice/photo_fixture.h"

namespace photo_test {
namespace {

using ZUKR_PhotoService::CDocument;
using ZUKR_PhotoService::DocumentType;
using ZUKR_PhotoService::PaymentMethod;
using ZUKR_PhotoService::ZUKRSearchDocument;

struct Getter {
  const char* key;
  const wchar_t* (CDocument::*text)() const = nullptr;
  bool (CDocument::*flag)() const = nullptr;
  double (CDocument::*number)() const = nullptr;
};
Getter Text(const char* key, const wchar_t* (CDocument::*g)() const) { return {key, g, nullptr, nullptr}; }
Getter Flag(const char* key, bool (CDocument::*g)() const) { return {key, nullptr, g, nullptr}; }
Getter Number(const char* key, double (CDocument::*g)() const) { return {key, nullptr, nullptr, g}; }

const std::vector<Getter> kGetters = {
    Text("id", &CDocument::Id),
    Text("employeeEmail", &CDocument::EmployeeEmail),
    Text("date", &CDocument::Date),
    Text("comment", &CDocument::Comment),
    Text("contentType", &CDocument::ContentType),
    Text("changedDate", &CDocument::ChangedDate),
    Flag("isPaid", &CDocument::IsPaid),
    Text("paymentDate", &CDocument::PaymentDate),
    Text("usingQRString", &CDocument::UsingQRString),
    Text("vendorName", &CDocument::VendorName),
    Text("organisationNumber", &CDocument::OrganisationNumber),
    Text("referenceNumber", &CDocument::ReferenceNumber),
    Number("dueAmount", &CDocument::DueAmount),
    Number("totalVatAmount", &CDocument::TotalVatAmount),
    Text("currency", &CDocument::Currency),
    Text("invoiceDate", &CDocument::InvoiceDate),
    Text("dueDate", &CDocument::DueDate),
    Text("originalFilename", &CDocument::OriginalFilename),
    Flag("trustedSource", &CDocument::TrustedSource),
    Number("cargoFee", &CDocument::CargoFee),
    Text("ocr", &CDocument::Ocr),
    Text("invoiceNumber", &CDocument::InvoiceNumber),
    Text("employeeId", &CDocument::EmployeeId),
    Text("userId", &CDocument::UserId),
    Flag("isLocked", &CDocument::IsLocked),
};

std::wstring Expected(const char* key) {
  const std::string k(key);
  return std::wstring(k.begin(), k.end()) + L"-\u00e5";
}

// Document 0 has every key with its own type; document 1 every key with another type.
std::string TwoDocuments() {
  std::string full, mistyped;
  for (std::size_t n = 0; n < kGetters.size(); ++n) {
    const Getter& g = kGetters[n];
    const std::string key = std::string("\"") + g.key + "\":";
    std::string good, bad;
    if (g.text) good = "\"" + std::string(g.key) + "-\\u00e5\"", bad = std::to_string(n);
    if (g.flag) good = "true", bad = "\"true\"";
    if (g.number) good = std::to_string(n) + ".5", bad = "\"12.5\"";
    full += key + good + ",";
    mistyped += key + bad + ",";
  }
  full += R"("documentType":"RECEIPT","paymentMethod":"cash","fileUrl":"https://f/1")";
  mistyped += R"("documentType":2,"paymentMethod":true,"fileUrl":[])";
  return R"({"TotalCount":2,"Documents":[{)" + full + "},{" + mistyped + "}]}";
}

void ExpectEmpty(const CDocument& document) {
  for (const Getter& g : kGetters) {
    SCOPED_TRACE(g.key);
    if (g.text) {
      EXPECT_EQ(Wide((document.*g.text)()), L"");
    }
    if (g.flag) {
      EXPECT_FALSE((document.*g.flag)());
    }
    if (g.number) {
      EXPECT_DOUBLE_EQ((document.*g.number)(), 0.0);
    }
  }
  EXPECT_EQ(document.DocumentType(), DocumentType::Other);
  EXPECT_EQ(document.PaymentMethod(), PaymentMethod::Other);
}

class DocumentRecord : public PhotoTest {
 public:
  // The documents of one answer, copied out of a search.
  std::vector<CDocument> Page(const std::string& answer) {
    ZUKRSearchDocument search(L"c", L"p", L"v");
    Authorize(search);
    server.Enqueue(Response::Json(200, answer));
    EXPECT_EQ(search.Call(), 0);
    std::vector<CDocument> documents(static_cast<std::size_t>(search.CountOnPage()));
    EXPECT_EQ(search.GetPageDocuments(documents.data(), static_cast<unsigned int>(documents.size())), documents.size());
    return documents;
  }
};

TEST_F(DocumentRecord, EveryFieldByItsKeyAndTypeAndMistypedOnesEmpty) {
  const std::vector<CDocument> documents = Page(TwoDocuments());
  ASSERT_EQ(documents.size(), 2u);
  for (std::size_t n = 0; n < kGetters.size(); ++n) {
    const Getter& g = kGetters[n];
    SCOPED_TRACE(g.key);
    if (g.text) {
      EXPECT_EQ(Wide((documents[0].*g.text)()), Expected(g.key));
    }
    if (g.flag) {
      EXPECT_TRUE((documents[0].*g.flag)());
    }
    if (g.number) {
      EXPECT_DOUBLE_EQ((documents[0].*g.number)(), static_cast<double>(n) + 0.5);
    }
  }
  EXPECT_EQ(documents[0].DocumentType(), DocumentType::Receipt);
  EXPECT_EQ(documents[0].PaymentMethod(), PaymentMethod::Cash);
  ExpectEmpty(documents[1]);
}

TEST_F(DocumentRecord, EnumerationsCompareWithoutLetterCase) {
  struct Case {
    const char* member;  // "documentType":..., "paymentMethod":...
    DocumentType type;
    PaymentMethod method;
  };
  const std::vector<Case> cases = {
      {R"("documentType":"Invoice","paymentMethod":"CreditCard")", DocumentType::Invoice, PaymentMethod::CreditCard},
      {R"("documentType":"invoice","paymentMethod":"CREDITCARD")", DocumentType::Invoice, PaymentMethod::CreditCard},
      {R"("documentType":"rEcEiPt","paymentMethod":"Cash")", DocumentType::Receipt, PaymentMethod::Cash},
      {R"("documentType":"DOCUMENT","paymentMethod":"Card")", DocumentType::Document, PaymentMethod::Other},
      {R"("documentType":"Other","paymentMethod":"Cashier")", DocumentType::Other, PaymentMethod::Other},
      {R"("documentType":"Receipts","paymentMethod":"")", DocumentType::Other, PaymentMethod::Other},
      {R"("documentType":null)", DocumentType::Other, PaymentMethod::Other},
  };
  std::string answer = R"({"TotalCount":1,"Documents":[)";
  for (std::size_t i = 0; i < cases.size(); ++i) answer += std::string(i ? "," : "") + "{" + cases[i].member + "}";
  const std::vector<CDocument> documents = Page(answer + "]}");
  ASSERT_EQ(documents.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].member);
    EXPECT_EQ(documents[i].DocumentType(), cases[i].type);
    EXPECT_EQ(documents[i].PaymentMethod(), cases[i].method);
  }
}

TEST_F(DocumentRecord, HandlesOwnTheirRecords) {
  std::vector<CDocument> documents = Page(TwoDocuments());
  ASSERT_EQ(documents.size(), 2u);
  const wchar_t* id = nullptr;
  CDocument copy;
  {
    CDocument source(documents[0]);
    copy = source;
    id = copy.Id();
  }  // the copy outlives its source
  EXPECT_EQ(Wide(id), L"id-\u00e5");
  EXPECT_EQ(Wide(copy.VendorName()), L"vendorName-\u00e5");

  CDocument moved(std::move(copy));
  EXPECT_EQ(Wide(moved.Id()), L"id-\u00e5");
  ExpectEmpty(copy);  // NOLINT: a moved-from handle holds no record

  CDocument target;
  target = std::move(moved);
  EXPECT_EQ(Wide(target.Id()), L"id-\u00e5");
  ExpectEmpty(moved);  // NOLINT: it received the target's empty record

  CDocument& alias = target;
  target = alias;
  EXPECT_EQ(Wide(target.Id()), L"id-\u00e5");

  const CDocument empty;
  ExpectEmpty(empty);
  CDocument emptyCopy(empty);
  ExpectEmpty(emptyCopy);
  target = empty;
  ExpectEmpty(target);
}

}  // namespace
}  // namespace photo_test
