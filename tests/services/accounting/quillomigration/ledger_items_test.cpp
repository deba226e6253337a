// The open items of the customer and supplier ledgers as batch uploads: the body of a batch
// and the checks on add, amounts and date order among them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZUKRComm.h"
#include "services/accounting/quillomigration/batch_test_helpers.h"

namespace {

using zukr::test::Parse;
using zukr::test::migration::Bytes;
using ZUKR_QuilloMigration::CUploadCustomerLedgerItems;
using ZUKR_QuilloMigration::CUploadSupplierLedgerItems;

using LedgerItemBatch = zukr::test::migration::MigrationUploadTest;

// Sets the four required fields and leaves the item current; the caller adds it. The overloads let
// ExpectChecks call one name for either ledger.
void SetMinimal(CUploadCustomerLedgerItems& op) {
  op.SetInvoiceNumber(1);
  op.SetCustomerNumber("K1");
  // The dates leave room for the order check: the due date is 30 days later, and 2025-12-31 in the
  // check rows lies one day before the invoice date.
  op.SetInvoiceDate("2026-01-01");
  op.SetDueDate("2026-01-31");
}

// The supplier's invoice is identified by a text, so a missing one is empty here, where the
// customer's is the number 0.
void SetMinimal(CUploadSupplierLedgerItems& op) {
  op.SetInvoiceId("F1");
  op.SetSupplierNumber("L1");
  op.SetInvoiceDate("2026-01-01");
  op.SetDueDate("2026-01-31");
}

// The first item shows what goes out by default, the second that values are cut or passed on as
// given.
TEST_F(LedgerItemBatch, CustomerItemsGoAsOneArray) {
  CUploadCustomerLedgerItems op;
  SetMinimal(op);
  op.SetCurrencyRateUnit(0);  // 0, like never set, is not sent
  op.SetVatAmountHigh("");    // an empty VAT amount is not sent
  ASSERT_EQ(op.AddLedgerItem(), 0);

  op.SetIsCreditInvoice(true);
  op.SetInvoiceNumber(1002);
  op.SetCustomerNumber("K2");
  // 60 bytes in, 50 expected in the body.
  op.SetCustomerName(Bytes(60, 'n').c_str());
  op.SetCustomerAddress1("Gatan 1");
  op.SetCustomerAddress2("Box 2");
  op.SetCustomerCity("G\xE4vle");
  op.SetCustomerCountry("SE");
  // 12 bytes are cut to 10, the space counted: "80100 1234".
  op.SetCustomerPostalCode("80100 123456");
  op.SetInvoiceDate("2026-02-01");
  // Equal to the invoice date, which is allowed; only an earlier due date is refused.
  op.SetDueDate("2026-02-01");
  op.SetPaymentReferenceNumber("OCR1");
  // Cut to its first 4 bytes, EURO. The customer register treats the same field differently and
  // refuses 5 bytes with code 25.
  op.SetCurrencyCode("EURO+");
  op.SetCurrencyRate("11.25");
  op.SetCurrencyRateUnit(1);
  op.SetCustomerLedgerAccountNumber(1510);
  op.SetTotalAmountInvoiceCurrency("-125.00");
  // Amounts are texts and stay so: this one passes the check and is sent as "+.5", neither rounded
  // nor rewritten.
  op.SetRemainingAmountInvoiceCurrency("+.5");
  op.SetVatAmountHigh("25");
  op.SetVatAmountMiddle("0.0000");
  // The upper bound itself is accepted.
  op.SetVatAmountLow("1000000000");
  ASSERT_EQ(op.AddLedgerItem(), 0);

  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/CustomerLedgerItems");
  web::json::value body = Parse(request.body);
  ASSERT_EQ(body.size(), 2u);
  // Currency code, rate, total and remaining amount go out as empty texts when never set, while
  // names, addresses and VAT amounts are left out. The receiver sees a difference between these
  // two groups, so keep it.
  EXPECT_EQ(body[0], Parse(R"({"IsCreditInvoice":false,"InvoiceNumber":1,"CustomerNumber":"K1",
      "InvoiceDate":"2026-01-01","DueDate":"2026-01-31","CurrencyCode":"","CurrencyRate":"",
      "TotalAmountInvoiceCurrency":"","RemainingAmountInvoiceCurrency":""})"));
  EXPECT_EQ(body[1], Parse(R"({"IsCreditInvoice":true,"InvoiceNumber":1002,"CustomerNumber":"K2",
      "CustomerName":")" + Bytes(50, 'n') +
                           R"(","CustomerAddress1":"Gatan 1","CustomerAddress2":"Box 2",
      "CustomerCity":"G\u00e4vle","CustomerCountry":"SE","CustomerPostalCode":"80100 1234",
      "InvoiceDate":"2026-02-01","DueDate":"2026-02-01","PaymentReferenceNumber":"OCR1","CurrencyCode":"EURO",
      "CurrencyRate":"11.25","CurrencyRateUnit":1,"CustomerLedgerAccountNumber":1510,
      "TotalAmountInvoiceCurrency":"-125.00","RemainingAmountInvoiceCurrency":"+.5","VatAmountHigh":"25",
      "VatAmountMiddle":"0.0000","VatAmountLow":"1000000000"})"));
}

// Same plan as the customer test, with the supplier's own keys, such as the invoice id and the
// flag for a total VAT amount.
TEST_F(LedgerItemBatch, SupplierItemsGoAsOneArray) {
  CUploadSupplierLedgerItems op;
  SetMinimal(op);
  // The add accepts this and the key is absent from the first item below.
  op.SetSupplierLedgerAccountNumber(-1);
  ASSERT_EQ(op.AddLedgerItem(), 0);

  op.SetInvoiceId("F2");
  op.SetIsCreditInvoice(true);
  op.SetSupplierInvoiceNumber("LF-77");
  op.SetSupplierNumber("L2");
  op.SetSupplierName("Bo AB");
  op.SetSupplierCountry("SWEDEN");  // cut to 4 bytes, never refused
  op.SetSupplierBankCountryCode("SE");
  op.SetInvoiceDate("2026-03-01");
  op.SetDueDate("2026-03-31");
  // 30 bytes in, 25 kept.
  op.SetPaymentReferenceNumber(Bytes(30, 'r').c_str());
  op.SetPaymentMessage("Tack");
  op.SetIsUsingTotalVatAmount(true);
  // The total and the three parts are sent side by side, whatever the flag above says.
  op.SetTotalVatAmount("50");
  op.SetVatAmountHigh("40");
  op.SetVatAmountMiddle("6");
  op.SetVatAmountLow("4");
  op.SetCurrencyCode("SEK");
  op.SetCurrencyRate("1");
  op.SetCurrencyRateUnit(100);
  op.SetSupplierLedgerAccountNumber(2440);
  op.SetTotalAmountInvoiceCurrency("250.00");
  // Written without decimals, unlike the total, to show that equal amounts keep the form they were
  // given in.
  op.SetRemainingAmountInvoiceCurrency("250");
  ASSERT_EQ(op.AddLedgerItem(), 0);

  ASSERT_EQ(op.Call(), 0);
  const zukr::test::RecordedRequest request = server.LastRequest();
  EXPECT_EQ(request.target, "/api/v1/quillo/migrations/SupplierLedgerItems");
  web::json::value body = Parse(request.body);
  ASSERT_EQ(body.size(), 2u);
  // The VAT flag is present as false, like the credit flag, and the total VAT amount is left out.
  EXPECT_EQ(body[0], Parse(R"({"InvoiceId":"F1","IsCreditInvoice":false,"SupplierNumber":"L1",
      "InvoiceDate":"2026-01-01","DueDate":"2026-01-31","IsUsingTotalVatAmount":false,"CurrencyCode":"",
      "CurrencyRate":"","TotalAmountInvoiceCurrency":"","RemainingAmountInvoiceCurrency":""})"));
  EXPECT_EQ(body[1], Parse(R"({"InvoiceId":"F2","IsCreditInvoice":true,"SupplierInvoiceNumber":"LF-77",
      "SupplierNumber":"L2","SupplierName":"Bo AB","SupplierCountry":"SWED","SupplierBankCountryCode":"SE",
      "InvoiceDate":"2026-03-01","DueDate":"2026-03-31","PaymentReferenceNumber":")" +
                           Bytes(25, 'r') + R"(",
      "PaymentMessage":"Tack","IsUsingTotalVatAmount":true,"TotalVatAmount":"50","VatAmountHigh":"40",
      "VatAmountMiddle":"6","VatAmountLow":"4","CurrencyCode":"SEK","CurrencyRate":"1","CurrencyRateUnit":100,
      "SupplierLedgerAccountNumber":2440,"TotalAmountInvoiceCurrency":"250.00",
      "RemainingAmountInvoiceCurrency":"250"})"));
}

// Needs no member pointer for the add, unlike the register tests: both ledgers call it
// AddLedgerItem.
template <class Upload>
struct CheckCase {
  const char* what;
  // Applied after SetMinimal. A row may also reset the item first, to start from nothing.
  std::function<void(Upload&)> set;
  int code;
};

// Each row changes the minimal item; the first failed check gives its code, and a refused
// item stays current, unchanged, out of the batch.
template <class Upload>
void ExpectChecks(const std::vector<CheckCase<Upload>>& cases) {
  // A new upload for each row, so the count after one add can be compared with exactly 1 or 0.
  for (const auto& c : cases) {
    Upload op;
    SetMinimal(op);
    c.set(op);
    EXPECT_EQ(op.AddLedgerItem(), c.code) << c.what;
    EXPECT_EQ(op.GetCount(), c.code == 0 ? 1u : 0u) << c.what;
    // The second add must repeat the code; -1 would mean that the refusal had thrown the item
    // away.
    if (c.code != 0) {
      EXPECT_EQ(op.AddLedgerItem(), c.code) << c.what;
    }
  }
}

// The codes are not returned in numeric order. A negative invoice number (71) is caught first,
// then the missing fields (60 to 63), lengths (64, 65), amounts (67 to 70) and last the date order
// (72).
TEST_F(LedgerItemBatch, CustomerItemChecksRunInOrder) {
  using C = CUploadCustomerLedgerItems;
  // Amounts may have four decimals that count: 1234.56780 passes because the fifth is zero,
  // 1234.56781 gives 67. The range ends at 1000000000 either way, so 1000000000.01 is refused. A
  // comma, an inner space or a trailing sign makes the text no amount. A bad middle VAT amount
  // shares code 69 with the high one.
  ExpectChecks<C>({
      {"minimal", [](C&) {}, 0},
      {"invoice number -5, all else missing",
       [](C& c) {
         // With everything else empty, 71 still comes back, so the sign is tested before the
         // missing fields.
         c.ResetLedgerItem();
         c.SetInvoiceNumber(-5);
       },
       71},
      {"invoice number never set",
       [](C& c) {
         // A number never set counts as 0 and is reported as missing (60), not as negative.
         c.ResetLedgerItem();
         c.SetCustomerNumber("K1");
       },
       60},
      {"customer number missing", [](C& c) { c.SetCustomerNumber(""); }, 61},
      {"invoice date missing", [](C& c) { c.SetInvoiceDate(nullptr); }, 62},
      {"due date missing", [](C& c) { c.SetDueDate(""); }, 63},
      {"customer number 17", [](C& c) { c.SetCustomerNumber(Bytes(17).c_str()); }, 64},
      {"customer number 17, due date missing",
       [](C& c) {
         // 63 and not 64: the dates are tested for presence before the customer number for length.
         c.SetCustomerNumber(Bytes(17).c_str());
         c.SetDueDate("");
       },
       63},
      {"country 5", [](C& c) { c.SetCustomerCountry(Bytes(5).c_str()); }, 65},
      {"total 1234.5678", [](C& c) { c.SetTotalAmountInvoiceCurrency("1234.5678"); }, 0},
      {"total 1234.56780", [](C& c) { c.SetTotalAmountInvoiceCurrency("1234.56780"); }, 0},
      {"total 1234.56781", [](C& c) { c.SetTotalAmountInvoiceCurrency("1234.56781"); }, 67},
      {"total -1000000000", [](C& c) { c.SetTotalAmountInvoiceCurrency("-1000000000"); }, 0},
      {"total 1000000000.01", [](C& c) { c.SetTotalAmountInvoiceCurrency("1000000000.01"); }, 67},
      {"total 1,5", [](C& c) { c.SetTotalAmountInvoiceCurrency("1,5"); }, 67},
      {"remaining 1 5", [](C& c) { c.SetRemainingAmountInvoiceCurrency("1 5"); }, 68},
      {"remaining 5-", [](C& c) { c.SetRemainingAmountInvoiceCurrency("5-"); }, 68},
      {"vat high abc", [](C& c) { c.SetVatAmountHigh("abc"); }, 69},
      {"vat middle abc", [](C& c) { c.SetVatAmountMiddle("abc"); }, 69},
      {"vat low 2000000000", [](C& c) { c.SetVatAmountLow("2000000000"); }, 70},
      {"vat low bad, total bad",
       [](C& c) {
         // The total is checked before the VAT amounts, so 67 hides 70.
         c.SetVatAmountLow("x");
         c.SetTotalAmountInvoiceCurrency("y");
       },
       67},
      {"due date a day early", [](C& c) { c.SetDueDate("2025-12-31"); }, 72},
      {"due date equal", [](C& c) { c.SetDueDate("2026-01-01"); }, 0},
      {"due date early, vat low bad",
       [](C& c) {
         // Date order is the last check; the bad VAT amount is reported first.
         c.SetDueDate("2025-12-31");
         c.SetVatAmountLow("x");
       },
       70},
  });
}

// Here the middle VAT amount has its own code, 93, and the total VAT amount is checked before the
// parts (91, then 92 to 94).
TEST_F(LedgerItemBatch, SupplierItemChecksRunInOrder) {
  using S = CUploadSupplierLedgerItems;
  // The last row shows that dates are ordered as texts: "2026-01" is a prefix of "2026-01-01",
  // sorts before it and gives 95. The invoice id is limited to 50 bytes by the check on add and is
  // not cut: 51 give 84.
  ExpectChecks<S>({
      {"minimal", [](S&) {}, 0},
      {"invoice id missing", [](S& s) { s.SetInvoiceId(""); }, 80},
      {"invoice id and number missing", [](S& s) { s.ResetLedgerItem(); }, 80},
      {"supplier number missing", [](S& s) { s.SetSupplierNumber(nullptr); }, 81},
      {"invoice date missing", [](S& s) { s.SetInvoiceDate(""); }, 82},
      {"due date missing", [](S& s) { s.SetDueDate(""); }, 83},
      {"invoice id 50", [](S& s) { s.SetInvoiceId(Bytes(50).c_str()); }, 0},
      {"invoice id 51", [](S& s) { s.SetInvoiceId(Bytes(51).c_str()); }, 84},
      {"supplier number 17", [](S& s) { s.SetSupplierNumber(Bytes(17).c_str()); }, 85},
      {"countries of 6 are cut",
       [](S& s) {
         // Cut by the setters to SWED and NORW, so no length check can fail; the customer's
         // country of 5 bytes is refused with 65 instead.
         s.SetSupplierCountry("SWEDEN");
         s.SetSupplierBankCountryCode("NORWAY");
       },
       0},
      {"total bad", [](S& s) { s.SetTotalAmountInvoiceCurrency("1.23456"); }, 89},
      {"remaining lone sign", [](S& s) { s.SetRemainingAmountInvoiceCurrency("-"); }, 0},
      {"remaining bad", [](S& s) { s.SetRemainingAmountInvoiceCurrency("1e3"); }, 90},
      {"total vat bad", [](S& s) { s.SetTotalVatAmount("1000000000.0001"); }, 91},
      {"vat high bad", [](S& s) { s.SetVatAmountHigh("x"); }, 92},
      {"vat middle bad", [](S& s) { s.SetVatAmountMiddle("abc"); }, 93},
      {"vat low bad", [](S& s) { s.SetVatAmountLow("1..2"); }, 94},
      {"due date a day early", [](S& s) { s.SetDueDate("2025-12-31"); }, 95},
      {"due date equal", [](S& s) { s.SetDueDate("2026-01-01"); }, 0},
      {"due date a prefix of the invoice date", [](S& s) { s.SetDueDate("2026-01"); }, 95},
  });
}

TEST_F(LedgerItemBatch, NoCurrentItemAndEmptyBatch) {
  CUploadCustomerLedgerItems customers;
  EXPECT_EQ(customers.AddLedgerItem(), -1);
  EXPECT_EQ(customers.Call(), 956);
  SetMinimal(customers);
  ASSERT_EQ(customers.AddLedgerItem(), 0);
  // A successful add leaves no current item. Adding twice by mistake gives -1 and does not send
  // the item twice.
  EXPECT_EQ(customers.AddLedgerItem(), -1);

  CUploadSupplierLedgerItems suppliers;
  EXPECT_EQ(suppliers.AddLedgerItem(), -1);
  EXPECT_EQ(suppliers.Call(), 956);
  SetMinimal(suppliers);
  // Empties the item but keeps it current, so the add reports the missing invoice id (80) and not
  // -1.
  suppliers.ResetLedgerItem();
  EXPECT_EQ(suppliers.AddLedgerItem(), 80);
  EXPECT_EQ(suppliers.Call(), 956);
  // The customer batch holds an item by now, but its one call was made while it was empty.
  EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace
