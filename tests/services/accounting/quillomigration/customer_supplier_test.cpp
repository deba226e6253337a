// The customer and supplier registers as batch uploads: the body of a batch, the setters'
// limits and the checks on add.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZUKRComm.h"
#include "services/accounting/quillomigration/batch_test_helpers.h"

namespace {

using zukr::test::Parse;
using zukr::test::Response;
using zukr::test::migration::Bytes;
using ZUKR_QuilloMigration::CUploadCustomers;
using ZUKR_QuilloMigration::CUploadSuppliers;

using CustomerSupplierBatch = zukr::test::migration::MigrationUploadTest;

// A text field: its setter, its key, and the bytes its setter keeps (0: the whole text).
template <class Upload>
struct TextField {
  // A pointer to member, so one loop can call any setter as (op.*field.set)(text); the bool it
  // returns is not looked at here.
  bool (Upload::*set)(const char*);
  const char* key;
  // Counted in bytes, not characters. A 0 does not mean that any length passes: such a text is
  // kept whole and judged on add, so a CustomerNumber of 17 bytes is stored and then refused with
  // 24, while a Name of 53 bytes is cut to 50 and accepted.
  std::size_t limit;
};

// A flag has no length or empty case, so setter and key are enough. Unlike an unset text, an unset
// flag is still sent, as false.
template <class Upload>
struct BoolField {
  bool (Upload::*set)(bool);
  const char* key;
};

// Drives the full record of the customer test. A row with the wrong key or limit makes the sent
// body differ from the expected one, and so does a key the upload sends without a row here. Limits
// differ between similar fields: Name keeps 50 bytes, DeliveryCustomerName 100.
const TextField<CUploadCustomers> kCustomerTexts[] = {
    {&CUploadCustomers::SetCustomerNumber, "CustomerNumber", 0},
    {&CUploadCustomers::SetCorporateIdentityNumber, "CorporateIdentityNumber", 20},
    {&CUploadCustomers::SetContactPersonEmail, "ContactPersonEmail", 255},
    {&CUploadCustomers::SetContactPersonMobile, "ContactPersonMobile", 50},
    {&CUploadCustomers::SetContactPersonName, "ContactPersonName", 100},
    {&CUploadCustomers::SetContactPersonPhone, "ContactPersonPhone", 50},
    {&CUploadCustomers::SetCurrencyCode, "CurrencyCode", 0},
    {&CUploadCustomers::SetGLN, "GLN", 255},
    {&CUploadCustomers::SetEmailAddress, "EmailAddress", 255},
    {&CUploadCustomers::SetInvoiceAddress1, "InvoiceAddress1", 50},
    {&CUploadCustomers::SetInvoiceAddress2, "InvoiceAddress2", 50},
    {&CUploadCustomers::SetInvoiceCity, "InvoiceCity", 50},
    {&CUploadCustomers::SetInvoiceCountryCode, "InvoiceCountryCode", 0},
    {&CUploadCustomers::SetInvoicePostalCode, "InvoicePostalCode", 10},
    {&CUploadCustomers::SetDeliveryCustomerName, "DeliveryCustomerName", 100},
    {&CUploadCustomers::SetDeliveryAddress1, "DeliveryAddress1", 50},
    {&CUploadCustomers::SetDeliveryAddress2, "DeliveryAddress2", 50},
    {&CUploadCustomers::SetDeliveryCity, "DeliveryCity", 50},
    {&CUploadCustomers::SetDeliveryCountryCode, "DeliveryCountryCode", 0},
    {&CUploadCustomers::SetDeliveryPostalCode, "DeliveryPostalCode", 10},
    {&CUploadCustomers::SetDeliveryMethodCode, "DeliveryMethodCode", 20},
    {&CUploadCustomers::SetDeliveryTermCode, "DeliveryTermCode", 20},
    {&CUploadCustomers::SetName, "Name", 50},
    {&CUploadCustomers::SetNote, "Note", 4000},
    {&CUploadCustomers::SetMobilePhone, "MobilePhone", 50},
    {&CUploadCustomers::SetTelephone, "Telephone", 50},
    {&CUploadCustomers::SetTermsOfPaymentCode, "TermsOfPaymentCode", 0},
    {&CUploadCustomers::SetTermsOfPaymentName, "TermsOfPaymentName", 100},
    {&CUploadCustomers::SetVatNumber, "VatNumber", 20},
    {&CUploadCustomers::SetWwwAddress, "WwwAddress", 255},
    {&CUploadCustomers::SetElectronicReference, "ElectronicReference", 35},
};
// Kept apart from the texts because the setters take another parameter type, so their member
// pointers do not fit TextField.
const BoolField<CUploadCustomers> kCustomerBools[] = {
    {&CUploadCustomers::SetReverseChargeOnConstructionServices, "ReverseChargeOnConstructionServices"},
    {&CUploadCustomers::SetIsPrivatePerson, "IsPrivatePerson"},
};

// The limits are the supplier's own and can't be copied from the customer table: ContactPersonName
// keeps 50 bytes here and 100 there. The rows with 0 are those whose length is judged on add, such
// as BankFeeCode, which may have one byte.
const TextField<CUploadSuppliers> kSupplierTexts[] = {
    {&CUploadSuppliers::SetSupplierNumber, "SupplierNumber", 0},
    {&CUploadSuppliers::SetAddress1, "Address1", 50},
    {&CUploadSuppliers::SetAddress2, "Address2", 50},
    {&CUploadSuppliers::SetSupplierBankAccountNumber, "SupplierBankAccountNumber", 50},
    {&CUploadSuppliers::SetSupplierBankBban, "SupplierBankBban", 50},
    {&CUploadSuppliers::SetSupplierBankBic, "SupplierBankBic", 50},
    {&CUploadSuppliers::SetSupplierBankCode, "SupplierBankCode", 50},
    {&CUploadSuppliers::SetSupplierBankCountryCode, "SupplierBankCountryCode", 0},
    {&CUploadSuppliers::SetSupplierBankgiroNumber, "SupplierBankgiroNumber", 10},
    {&CUploadSuppliers::SetSupplierBankIban, "SupplierBankIban", 50},
    {&CUploadSuppliers::SetSupplierBankName, "SupplierBankName", 50},
    {&CUploadSuppliers::SetCity, "City", 50},
    {&CUploadSuppliers::SetContactPersonEmail, "ContactPersonEmail", 255},
    {&CUploadSuppliers::SetContactPersonMobile, "ContactPersonMobile", 50},
    {&CUploadSuppliers::SetContactPersonName, "ContactPersonName", 50},
    {&CUploadSuppliers::SetContactPersonPhone, "ContactPersonPhone", 50},
    {&CUploadSuppliers::SetCorporateIdentityNumber, "CorporateIdentityNumber", 20},
    {&CUploadSuppliers::SetCountryCode, "CountryCode", 0},
    {&CUploadSuppliers::SetCurrencyCode, "CurrencyCode", 0},
    {&CUploadSuppliers::SetEmailAddress, "EmailAddress", 255},
    {&CUploadSuppliers::SetMobilePhone, "MobilePhone", 50},
    {&CUploadSuppliers::SetName, "Name", 50},
    {&CUploadSuppliers::SetNote, "Note", 4000},
    {&CUploadSuppliers::SetSupplierPlusgiroNumber, "SupplierPlusgiroNumber", 10},
    {&CUploadSuppliers::SetPostalCode, "PostalCode", 10},
    {&CUploadSuppliers::SetTelephone, "Telephone", 50},
    {&CUploadSuppliers::SetTermsOfPaymentCode, "TermsOfPaymentCode", 0},
    {&CUploadSuppliers::SetTermsOfPaymentName, "TermsOfPaymentName", 100},
    {&CUploadSuppliers::SetWwwAddress, "WwwAddress", 255},
    {&CUploadSuppliers::SetBankFeeCode, "BankFeeCode", 0},
    {&CUploadSuppliers::SetForeignPaymentCode, "ForeignPaymentCode", 0},
};
// Both go out as false when never set, as the first record of the supplier test shows, so the full
// record sets them to true to prove that the setters work.
const BoolField<CUploadSuppliers> kSupplierBools[] = {
    {&CUploadSuppliers::SetAutomaticPaymentService, "AutomaticPaymentService"},
    {&CUploadSuppliers::SetUsesPaymentReferenceNumbers, "UsesPaymentReferenceNumbers"},
};

// Fills every field of a record: a cut text with more bytes than it keeps, a whole one with
// a value that passes its check. Gives the object the server should receive.
template <class Upload, std::size_t T, std::size_t B>
web::json::value FillEveryField(Upload& op, const TextField<Upload> (&texts)[T], const BoolField<Upload> (&bools)[B]) {
  // Built beside the calls from the same table rows, so the expected object can't drift from what
  // was set.
  web::json::value expected = web::json::value::object();
  // Changes from field to field, so that two setters writing to each other's key would be noticed.
  // It runs past 'z' into punctuation: with 31 rows in each table the last value is 'a' + 30 =
  // 127, the end of ASCII. One more row would leave ASCII, where a byte no longer reaches the JSON
  // unchanged.
  char letter = 'a';
  for (const auto& field : texts) {
    // Three bytes over the limit forces a cut: with limit 10 the setter gets 13 bytes and 10 must
    // remain. A field with limit 0 gets a single byte, which passes even the tightest length check
    // on add, the one byte of BankFeeCode.
    const std::string value = field.limit ? Bytes(field.limit + 3, letter++) : std::string(1, letter++);
    (op.*field.set)(value.c_str());
    // The first bytes are kept and the tail is dropped. Since the value repeats one letter, this
    // proves the length kept and not which end was cut.
    expected[field.key] = web::json::value::string(field.limit ? value.substr(0, field.limit) : value);
  }
  // True is the value that tells a working setter from one that does nothing, since false is sent
  // anyway.
  for (const auto& field : bools) {
    (op.*field.set)(true);
    expected[field.key] = web::json::value::boolean(true);
  }
  // The caller still has to add the record; the helper leaves it current in op.
  return expected;
}

// Two records of opposite kinds share a batch: a sparse one, which shows what is left out or sent
// by default, and a full one, which shows names and limits. The same object is reused after an
// add, and the next setter starts a new record.
TEST_F(CustomerSupplierBatch, CustomersGoAsOneArray) {
  CUploadCustomers op;
  op.SetApiToken("tok");
  op.SetCustomerNumber("K1");
  op.SetName("Ada");
  op.SetCurrencyCode("");  // empty: not sent
  ASSERT_EQ(op.AddCustomer(), 0);
  // No reset is needed before this, as the successful add closed the first record. The first body
  // entry still reads K1 and Ada afterwards, so filling the second record doesn't touch the one
  // already added.
  const web::json::value full = FillEveryField(op, kCustomerTexts, kCustomerBools);
  ASSERT_EQ(op.AddCustomer(), 0);

  // Queued before the call, because Call() waits for the answer and reads fileUploaded out of it.
  server.Enqueue(Response::Json(200, R"({"fileUploaded":"customers.json"})"));
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/customers");
  // The setter takes the bare token; the word Token and the space are added by the upload.
  EXPECT_EQ(request.HeaderValue("Authorization"), "Token tok");
  web::json::value body = Parse(request.body);
  // An assert, not an expect: the lines below index both records and mean nothing if the batch has
  // another size.
  ASSERT_EQ(body.size(), 2u);
  // The invoice city and postal code go out even when never set.
  EXPECT_EQ(body[0], Parse(R"({"CustomerNumber":"K1","Name":"Ada","InvoiceCity":"","InvoicePostalCode":"",
                               "ReverseChargeOnConstructionServices":false,"IsPrivatePerson":false})"));
  // The objects are compared whole, so a missing key, an extra key and a text cut at the wrong
  // byte all fail here.
  EXPECT_EQ(body[1], full);
  EXPECT_STREQ(op.GetFileUploaded(), "customers.json");
}

// Mirrors the customer test with the supplier's keys and defaults. City is set to an empty text
// and must be absent from the first record, whereas the customer's invoice city is sent even when
// empty.
TEST_F(CustomerSupplierBatch, SuppliersGoAsOneArray) {
  CUploadSuppliers op;
  op.SetSupplierNumber("L1");
  op.SetName("Bo");
  op.SetCity("");  // empty: not sent
  ASSERT_EQ(op.AddSupplier(), 0);
  const web::json::value full = FillEveryField(op, kSupplierTexts, kSupplierBools);
  ASSERT_EQ(op.AddSupplier(), 0);

  // No answer is queued, so this relies on the test server's default reply counting as success.
  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/suppliers");
  web::json::value body = Parse(request.body);
  ASSERT_EQ(body.size(), 2u);
  EXPECT_EQ(body[0], Parse(R"({"SupplierNumber":"L1","Name":"Bo","AutomaticPaymentService":false,
                               "UsesPaymentReferenceNumbers":false})"));
  EXPECT_EQ(body[1], full);
}

// One row of a check table: a label for the failure message, a change to a passing record and the
// code that add must return.
template <class Upload>
struct CheckCase {
  const char* what;
  // Runs after the minimal setters, so it can blank a required field with "" or nullptr as well as
  // set a further one.
  std::function<void(Upload&)> set;
  // 0 means that the record is accepted, and it also decides the expected count.
  int code;
};

// Each row changes a record that passes; the first failed check gives its code, and a
// refused record stays current, unchanged, out of the batch.
template <class Upload>
void ExpectChecks(const std::vector<CheckCase<Upload>>& cases, const std::function<void(Upload&)>& minimal,
                  int (Upload::*add)()) {
  // A fresh upload for each row keeps a refused record from leaking into the next one and makes
  // the expected count either 0 or 1.
  for (const auto& c : cases) {
    Upload op;
    minimal(op);
    c.set(op);
    // The add method comes as a member pointer because its name differs: AddCustomer for one
    // class, AddSupplier for the other.
    EXPECT_EQ((op.*add)(), c.code) << c.what;
    EXPECT_EQ(op.GetCount(), c.code == 0 ? 1u : 0u) << c.what;
    // Adding again without a change must give the same code. If the refusal had dropped the
    // record, the second add would return -1, the code for no current record.
    if (c.code != 0) {
      EXPECT_EQ((op.*add)(), c.code) << c.what;
    }
  }
}

// Rows with two faults fix the order. Missing number (20) and missing name (23) come before the
// number's length (24), then currency (25), invoice country (26), delivery country (27) and
// payment terms (28). Reordering the checks changes which code the host sees.
TEST_F(CustomerSupplierBatch, CustomerChecksRunInOrder) {
  using C = CUploadCustomers;
  const std::vector<CheckCase<C>> cases = {
      {"minimal", [](C&) {}, 0},
      {"number missing", [](C& c) { c.SetCustomerNumber(""); }, 20},
      {"number and name missing",
       [](C& c) {
         c.SetCustomerNumber(nullptr);
         c.SetName(nullptr);
       },
       20},
      {"name null", [](C& c) { c.SetName(nullptr); }, 23},
      {"number 16", [](C& c) { c.SetCustomerNumber(Bytes(16).c_str()); }, 0},
      {"number 17", [](C& c) { c.SetCustomerNumber(Bytes(17).c_str()); }, 24},
      {"number 17, name missing",
       [](C& c) {
         // Both faults are present and 23 wins: the required fields are tested before any length.
         c.SetCustomerNumber(Bytes(17).c_str());
         c.SetName("");
       },
       23},
      {"currency 4", [](C& c) { c.SetCurrencyCode("SEKK"); }, 0},
      {"currency 5", [](C& c) { c.SetCurrencyCode(Bytes(5).c_str()); }, 25},
      {"invoice country 5", [](C& c) { c.SetInvoiceCountryCode(Bytes(5).c_str()); }, 26},
      {"delivery country 5", [](C& c) { c.SetDeliveryCountryCode(Bytes(5).c_str()); }, 27},
      {"terms 8", [](C& c) { c.SetTermsOfPaymentCode(Bytes(8).c_str()); }, 0},
      {"terms 9", [](C& c) { c.SetTermsOfPaymentCode(Bytes(9).c_str()); }, 28},
      {"currency 5, terms 9",
       [](C& c) {
         // Currency is checked before payment terms, so 25 hides 28 until the currency is
         // corrected.
         c.SetCurrencyCode(Bytes(5).c_str());
         c.SetTermsOfPaymentCode(Bytes(9).c_str());
       },
       25},
      {"note 5000 is cut, not refused", [](C& c) { c.SetNote(Bytes(5000).c_str()); }, 0},
  };
  ExpectChecks<C>(
      cases,
      [](C& c) {
        // The least that passes: number and name. A row that adds one fault can then fail for that
        // fault alone.
        c.SetCustomerNumber("K1");
        c.SetName("A");
      },
      &C::AddCustomer);
}

// The supplier's codes start at 40 and follow the same pattern: missing number (40), missing name
// (41), then lengths in the order number, bank country, country, currency, terms, bank fee and
// foreign payment. Pairs such as 16 and 17 bytes, or 8 and 9, hold the limit from both sides.
TEST_F(CustomerSupplierBatch, SupplierChecksRunInOrder) {
  using S = CUploadSuppliers;
  const std::vector<CheckCase<S>> cases = {
      {"minimal", [](S&) {}, 0},
      {"number missing", [](S& s) { s.SetSupplierNumber(""); }, 40},
      {"number and name missing",
       [](S& s) {
         s.SetSupplierNumber("");
         s.SetName("");
       },
       40},
      {"name missing", [](S& s) { s.SetName(nullptr); }, 41},
      {"number 16", [](S& s) { s.SetSupplierNumber(Bytes(16).c_str()); }, 0},
      {"number 17", [](S& s) { s.SetSupplierNumber(Bytes(17).c_str()); }, 42},
      {"bank country 5", [](S& s) { s.SetSupplierBankCountryCode(Bytes(5).c_str()); }, 43},
      {"country 5", [](S& s) { s.SetCountryCode(Bytes(5).c_str()); }, 44},
      {"currency 5", [](S& s) { s.SetCurrencyCode(Bytes(5).c_str()); }, 45},
      {"terms 8", [](S& s) { s.SetTermsOfPaymentCode(Bytes(8).c_str()); }, 0},
      {"terms 9", [](S& s) { s.SetTermsOfPaymentCode(Bytes(9).c_str()); }, 46},
      {"bank fee 1", [](S& s) { s.SetBankFeeCode("A"); }, 0},
      {"bank fee 2", [](S& s) { s.SetBankFeeCode("AB"); }, 47},
      {"foreign payment 3", [](S& s) { s.SetForeignPaymentCode("ABC"); }, 0},
      {"foreign payment 4", [](S& s) { s.SetForeignPaymentCode("ABCD"); }, 48},
      {"bank fee 2, foreign payment 4",
       [](S& s) {
         // One byte too many in each field; the bank fee is checked first, so 47 is returned and
         // not 48.
         s.SetBankFeeCode("AB");
         s.SetForeignPaymentCode("ABCD");
       },
       47},
  };
  ExpectChecks<S>(
      cases,
      [](S& s) {
        s.SetSupplierNumber("L1");
        s.SetName("B");
      },
      &S::AddSupplier);
}

// Follows the current record through its states: none (-1), refused but still editable, accepted,
// and reset to empty.
TEST_F(CustomerSupplierBatch, RefusedRecordIsCorrectedOrResetAndEmptyBatchIsNotSent) {
  CUploadCustomers customers;
  EXPECT_EQ(customers.AddCustomer(), -1);
  // Reserving room neither starts a record nor counts as one, so the call below still finds an
  // empty batch.
  customers.Reserve(100);
  EXPECT_EQ(customers.Call(), 956);
  customers.SetName("A");
  ASSERT_EQ(customers.AddCustomer(), 20);
  // The refused record kept its name, so setting the missing number is enough for the add to pass.
  customers.SetCustomerNumber("K2");
  ASSERT_EQ(customers.AddCustomer(), 0);
  customers.SetName("B");  // a new record, its number not set
  EXPECT_EQ(customers.AddCustomer(), 20);
  // With this number the pending record, named B, would pass. The reset must therefore clear both
  // fields for the next add to give 20.
  customers.SetCustomerNumber("K3");
  customers.ResetCustomer();
  EXPECT_EQ(customers.AddCustomer(), 20);
  // Just K2 got in; the refused and the reset record left no trace in the count.
  EXPECT_EQ(customers.GetCount(), 1u);

  CUploadSuppliers suppliers;
  EXPECT_EQ(suppliers.AddSupplier(), -1);
  EXPECT_EQ(suppliers.Call(), 956);
  suppliers.SetSupplierNumber("L1");
  suppliers.ResetSupplier();
  // After a reset there is still a current record, only an empty one, hence 40 for the missing
  // number and not -1.
  EXPECT_EQ(suppliers.AddSupplier(), 40);
  EXPECT_EQ(suppliers.Call(), 956);
  // An empty batch is refused before anything goes out, for both classes.
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
