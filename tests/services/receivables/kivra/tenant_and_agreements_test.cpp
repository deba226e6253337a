// The company as a sender: the checks and bodies of activation, approval and update, and
// the three lists read without inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/receivables/kivra/kivra_fixture.h"

namespace kivra_test {
namespace {

using ZUKR_Kivra::CActivate;
using ZUKR_Kivra::CAproveAgreements;
using ZUKR_Kivra::CGetAgreements;
using ZUKR_Kivra::CGetAgreementsToApprove;
using ZUKR_Kivra::CGetPriceList;
using ZUKR_Kivra::CUpdateTenant;

// Checks the operations that register and describe the sending company, and the lists of prices
// and agreements it can read. For the first group, tables of setters, JSON keys and return codes
// drive two templates: ExpectChecksAndBody leaves out one text at a time and then compares the
// complete body, and ExpectFlags covers the agreement flags. The list tests queue an answer, call,
// and read the rows by index. Where a result must be dropped, a good answer is loaded first, so an
// empty list afterwards proves something.
class Tenant : public KivraTest {};

// Pairs a setter, held as a member pointer, with the JSON key its text goes out under. The type
// parameter ties a table to one operation, so the same loops can fill any of the three.
template <class Operation>
struct TextField {
  void (Operation::*setter)(const wchar_t*);
  const char* key;
  int missingCode;  // Call() when only this text is empty
};

// A row's position matters: it supplies the number in the text's value and decides whether the
// text is left out as "" or as null.
const std::vector<TextField<CActivate>> kActivate = {
    {&CActivate::DisplayName, "DisplayName", 994},
    {&CActivate::LegalName, "LegalName", 994},
    {&CActivate::VatNr, "VatNr", 993},
    {&CActivate::OrgNr, "OrgNr", 992},
    {&CActivate::FirstName, "FirstName", 992},
    {&CActivate::LastName, "LastName", 992},
    {&CActivate::Phone, "Phone", 992},
    {&CActivate::EmailContactPerson, "EmailContactPerson", 992},
    {&CActivate::GeneralEmail, "GeneralEmail", 992},
};
// Has no VatNr row, so 993 does not occur for this operation.
const std::vector<TextField<CAproveAgreements>> kAprove = {
    {&CAproveAgreements::DisplayName, "DisplayName", 994},
    {&CAproveAgreements::LegalName, "LegalName", 994},
    {&CAproveAgreements::OrgNr, "OrgNr", 992},
    {&CAproveAgreements::FirstName, "FirstName", 992},
    {&CAproveAgreements::LastName, "LastName", 992},
    {&CAproveAgreements::Phone, "Phone", 992},
    {&CAproveAgreements::EmailContactPerson, "EmailContactPerson", 992},
    {&CAproveAgreements::GeneralEmail, "GeneralEmail", 992},
};
// Has neither LegalName nor VatNr, and is used for the checks and the body but not for the
// agreement flags.
const std::vector<TextField<CUpdateTenant>> kUpdate = {
    {&CUpdateTenant::DisplayName, "DisplayName", 994},
    {&CUpdateTenant::OrgNr, "OrgNr", 992},
    {&CUpdateTenant::FirstName, "FirstName", 992},
    {&CUpdateTenant::LastName, "LastName", 992},
    {&CUpdateTenant::Phone, "Phone", 992},
    {&CUpdateTenant::EmailContactPerson, "EmailContactPerson", 992},
    {&CUpdateTenant::GeneralEmail, "GeneralEmail", 992},
};

// Each text left empty in turn (null once, "" once), and the whole table's values as a body.
template <class Operation>
void ExpectChecksAndBody(Tenant& test, const std::vector<TextField<Operation>>& fields, const char* method,
                         const char* target) {
  // Compared with the count after the loop, so the helper also works when the test has already
  // sent requests.
  const std::size_t sent = test.server.RequestCount();
  for (std::size_t empty = 0; empty < fields.size(); ++empty) {
    SCOPED_TRACE(fields[empty].key);
    Operation op;  // no authorization: the own checks come before the base's
    // Fills all the texts but one. Even positions are left out as "" and odd ones as null: in
    // kActivate, VatNr at 2 gets "" and OrgNr at 3 gets null.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::wstring value = L"v" + std::to_wstring(i);
      (op.*fields[i].setter)(i == empty ? (empty % 2 ? nullptr : L"") : value.c_str());
    }
    EXPECT_EQ(op.Call(), fields[empty].missingCode);
  }
  EXPECT_EQ(test.server.RequestCount(), sent);

  Operation op;
  test.Authorize(op);
  web::json::value expected = web::json::value::object();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    (op.*fields[i].setter)((L"v\u00e5" + std::to_wstring(i)).c_str());
    // The wide character U+00E5 has to arrive as the UTF-8 bytes C3 A5. The number is appended at
    // run time because a digit written directly after \xA5 in the literal would be read as part of
    // the escape.
    expected[fields[i].key] = web::json::value::string("v\xC3\xA5" + std::to_string(i));
  }
  test.server.Enqueue(Response::Status(204));
  EXPECT_EQ(op.Call(), 0);
  const RecordedRequest request = test.server.LastRequest();
  EXPECT_EQ(request.method, method);
  EXPECT_EQ(request.target, target);
  EXPECT_EQ(request.HeaderValue("Authorization"), "Bearer a2l2cmEtc2VjcmV0");
  EXPECT_EQ(request.HeaderValue("CustomerId"), "C-4711");
  // Compares whole objects, so an extra key, such as an agreement flag that was not set, fails as
  // well as a missing one.
  EXPECT_EQ(web::json::value::parse(request.body), expected);
  // The details stay and go out again.
  test.server.Enqueue(Response::Text(200, "not json", "text/plain"));
  // The answer's content plays no part in the result: 204 without a body and 200 with text that is
  // no JSON both give 0.
  EXPECT_EQ(op.Call(), 0);
  EXPECT_EQ(web::json::value::parse(test.server.LastRequest().body), expected);
}

TEST_F(Tenant, ChecksInTableOrderAndBodiesOfTheTexts) {
  {
    SCOPED_TRACE("CActivate");
    ExpectChecksAndBody(*this, kActivate, "POST", "/api/v1/kivra/Activate");
  }
  {
    SCOPED_TRACE("CAproveAgreements");
    ExpectChecksAndBody(*this, kAprove, "POST", "/api/v1/kivra/AproveAgreements");
  }
  {
    SCOPED_TRACE("CUpdateTenant");
    ExpectChecksAndBody(*this, kUpdate, "PATCH", "/api/v1/kivra/UpdateTenant");
  }
}

TEST_F(Tenant, FirstFailingCheckWins) {
  CActivate op;
  // With the legal name present, the 994 below can only come from the missing DisplayName.
  op.LegalName(L"legal");
  EXPECT_EQ(op.Call(), 994);  // DisplayName before everything else
  op.DisplayName(L"shown");
  EXPECT_EQ(op.Call(), 993);  // then VatNr, before the other texts
  op.VatNr(L"SE1");
  EXPECT_EQ(op.Call(), 992);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// Runs the four combinations of the two flags, each on a new operation with all its texts filled
// in.
template <class Operation>
void ExpectFlags(Tenant& test, const std::vector<TextField<Operation>>& fields) {
  struct Case {
    bool pub;
    bool terms;
  };
  for (const Case& c : std::vector<Case>{{false, false}, {true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::to_string(c.pub) + std::to_string(c.terms));
    Operation op;
    test.Authorize(op);
    for (const TextField<Operation>& field : fields) (op.*field.setter)(L"x");
    op.PubAgreement(true);  // set and taken back: no key
    op.PubAgreement(c.pub);
    op.TermsAndConditions(c.terms);
    ASSERT_EQ(op.Call(), 0);
    const web::json::value body = web::json::value::parse(test.server.LastRequest().body);
    // The count rules out keys that are not asked for by name: with the nine texts of kActivate,
    // one flag gives 10 and both give 11.
    EXPECT_EQ(body.size(), fields.size() + (c.pub ? 1u : 0u) + (c.terms ? 1u : 0u));
    EXPECT_EQ(body.has_field(U("PubAgreement")), c.pub);
    EXPECT_EQ(body.has_field(U("TermsAndConditions")), c.terms);
    // at() throws when the key is absent, so the value is read only where the key is expected.
    if (c.pub) {
      EXPECT_EQ(body.at(U("PubAgreement")), web::json::value::boolean(true));
    }
    if (c.terms) {
      EXPECT_EQ(body.at(U("TermsAndConditions")), web::json::value::boolean(true));
    }
  }
}

TEST_F(Tenant, AgreementFlagsAreSentOnlyWhenSet) {
  ExpectFlags(*this, kActivate);
  ExpectFlags(*this, kAprove);
}

TEST_F(Tenant, PriceListRowsAndTheirEmptyValues) {
  CGetPriceList op;
  EXPECT_EQ(op.GetNumberOfItems(), 0u);
  // An index without a row gives the text "(null)", while a row whose value is missing or of the
  // wrong type gives "". The two cases can be told apart by the id, but not by the price, which is
  // 0.0 in both.
  EXPECT_EQ(Wide(op.GetId(0)), L"(null)");
  // All five elements count as rows, even the text and the null. Values are not converted: the
  // number 7 is no id and the text "2" is no price.
  server.Enqueue(
      Response::Json(200, R"({"priceList":[{"id":"SMS","unitPrice":1.25},{"id":7,"unitPrice":"2"},{},"row",null]})"));
  ASSERT_EQ(op.Call(), 0);
  ASSERT_EQ(op.GetNumberOfItems(), 5u);
  EXPECT_EQ(Wide(op.GetId(0)), L"SMS");
  EXPECT_DOUBLE_EQ(op.GetUnitPrice(0), 1.25);
  for (unsigned int row = 1; row < 5; ++row) {
    EXPECT_EQ(Wide(op.GetId(row)), L"");
    EXPECT_DOUBLE_EQ(op.GetUnitPrice(row), 0.0);
  }
  EXPECT_EQ(Wide(op.GetId(op.GetNumberOfItems())), L"(null)");
  EXPECT_DOUBLE_EQ(op.GetUnitPrice(op.GetNumberOfItems()), 0.0);
}

TEST_F(Tenant, AgreementsRowsAndTheirEmptyValues) {
  CGetAgreements agreements;
  server.Enqueue(Response::Json(200, R"({"agreements":[{"id":"pub","url":"https://x/pub"},{"id":[],"url":1}]})"));
  ASSERT_EQ(agreements.Call(), 0);
  ASSERT_EQ(agreements.GetNumberOfItems(), 2u);
  EXPECT_EQ(Wide(agreements.GetId(0)), L"pub");
  EXPECT_EQ(Wide(agreements.GetUrl(0)), L"https://x/pub");
  EXPECT_EQ(Wide(agreements.GetId(1)), L"");
  EXPECT_EQ(Wide(agreements.GetUrl(1)), L"");
  EXPECT_EQ(Wide(agreements.GetUrl(2)), L"(null)");

  CGetAgreementsToApprove toApprove;
  Authorize(toApprove);
  // Only the JSON value true counts as approved; the text "true" and the number 1 read as false.
  server.Enqueue(Response::Json(
      200, R"({"agreements":[{"id":"a","url":"u","signed":true},{"id":"b","signed":"true"},{"signed":1}]})"));
  ASSERT_EQ(toApprove.Call(), 0);
  ASSERT_EQ(toApprove.GetNumberOfItems(), 3u);
  EXPECT_EQ(Wide(toApprove.GetId(0)), L"a");
  EXPECT_EQ(Wide(toApprove.GetUrl(0)), L"u");
  EXPECT_TRUE(toApprove.GetApproved(0));
  EXPECT_EQ(Wide(toApprove.GetId(1)), L"b");
  EXPECT_EQ(Wide(toApprove.GetUrl(1)), L"");
  EXPECT_FALSE(toApprove.GetApproved(1));
  EXPECT_FALSE(toApprove.GetApproved(2));
  // False is also the answer past the end, here at one past the last row and at the largest 32-bit
  // index, so the result alone does not show that a row exists.
  EXPECT_FALSE(toApprove.GetApproved(3));
  EXPECT_FALSE(toApprove.GetApproved(4294967295u));
  EXPECT_EQ(Wide(toApprove.GetId(4294967295u)), L"(null)");
}

TEST_F(Tenant, ListAnswersThatHoldNoListOrCannotBeRead) {
  struct Case {
    Response answer;
    int expected;
  };
  // Readable JSON without a list under the key is an empty result with 0, as is 204 without a
  // body. A body that cannot be extracted gives 898: the text/plain row holds a valid list and
  // fails through its content type, the last row because the JSON is cut off.
  const std::vector<Case> cases = {
      {Response::Json(200, R"({"agreements":{"id":"a"}})"), 0},
      {Response::Json(200, R"({"agreements":null})"), 0},
      {Response::Json(200, R"({"agreements":"a"})"), 0},
      {Response::Json(200, R"({"other":[{"id":"a"}]})"), 0},
      {Response::Json(200, R"([{"id":"a"}])"), 0},
      {Response::Status(204), 0},
      {Response::Text(200, R"({"agreements":[{"id":"a"}]})", "text/plain"), 898},
      {Response::Json(200, R"({"agreements":[)"), 898},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.body);
    CGetAgreements op;
    // One row is loaded first, so the count of 0 below shows that the second call cleared it,
    // whether that call returned 0 or 898.
    server.Enqueue(Response::Json(200, R"({"agreements":[{"id":"old"}]})"));
    ASSERT_EQ(op.Call(), 0);
    ASSERT_EQ(op.GetNumberOfItems(), 1u);
    server.Enqueue(c.answer);
    EXPECT_EQ(op.Call(), c.expected);
    EXPECT_EQ(op.GetNumberOfItems(), 0u);
    EXPECT_EQ(Wide(op.GetId(0)), L"(null)");
  }
  // Looked up after the loop, once the cases that give 898 have run; the entry names the operation
  // and the step that failed.
  EXPECT_TRUE(LogHas("ZUKR_Kivra::CGetAgreements::_Call() [extract_json];"));
}

TEST_F(Tenant, AFailedCallDropsThePreviousList) {
  CGetPriceList op;
  server.Enqueue(Response::Json(200, R"({"priceList":[{"id":"a","unitPrice":1}]})"));
  ASSERT_EQ(op.Call(), 0);
  // An error status drops the rows of the earlier success, so a caller cannot take the old prices
  // for current ones.
  server.Enqueue(Response::Json(401, R"({"type":"x"})"));
  EXPECT_EQ(op.Call(), 971);
  EXPECT_EQ(op.GetNumberOfItems(), 0u);
  // The connection closes without an answer. Any code but 0 is accepted, and the list, already
  // dropped by the 401, has to stay empty.
  server.Enqueue(Response::WithFault(zukr::test::Fault::CloseBeforeAnswer));
  EXPECT_NE(op.Call(), 0);
  EXPECT_EQ(op.GetNumberOfItems(), 0u);
}

}  // namespace
}  // namespace kivra_test
