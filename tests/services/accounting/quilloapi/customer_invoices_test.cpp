// Customer invoices and their book-keeping events: the requests as the server sees them,
// every row getter's key and type, and the lists inside an invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/list_getters.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetCustomerInvoices;
using ZUKR_QuilloApi::CGetCustomerInvoicesBookKeepingEvents;

class CustomerInvoices : public QuilloTest {};

TEST_F(CustomerInvoices, RequestsCarryTheIdFilterOrTheirOwnTimeParameter) {
  ExpectSelectTargets<CGetCustomerInvoices>({
      {nullptr, nullptr, 0, 0, "/v2/customerinvoices"},
      {nullptr, nullptr, 2, 50, "/v2/customerinvoices?$page=2&$pagesize=50"},
      {"X", nullptr, 0, 100, "/v2/customerinvoices?$pagesize=100&$filter=Id+eq+X"},
      {nullptr, "2024-05-01T10:00:00+01:00", 0, 0,
       "/v2/customerinvoices?modifiedSinceUtc=2024-05-01T10%3A00%3A00%2B01%3A00&$orderby=ModifiedUtc"},
      {nullptr, "T", 3, 0, "/v2/customerinvoices?$page=3&modifiedSinceUtc=T&$orderby=ModifiedUtc"},
      {"X", "T", 0, 0, "/v2/customerinvoices?$filter=Id+eq+X"},
      {"", "T", 0, 0, "/v2/customerinvoices?modifiedSinceUtc=T&$orderby=ModifiedUtc"},
      {nullptr, "", 0, 0, "/v2/customerinvoices"},
  });
}

TEST_F(CustomerInvoices, EveryGetterReadsItsKeyWithItsType) {
  CGetCustomerInvoices invoices;
  const std::vector<RowGetter<CGetCustomerInvoices>> getters = {
      Getter("Id", &CGetCustomerInvoices::GetId),
      Getter("EuThirdParty", &CGetCustomerInvoices::GetEuThirdParty),
      Getter("IsCreditInvoice", &CGetCustomerInvoices::GetIsCreditInvoice),
      Getter("CurrencyCode", &CGetCustomerInvoices::GetCurrencyCode),
      Getter("CurrencyRate", &CGetCustomerInvoices::GetCurrencyRate),
      Getter("CreatedByUserId", &CGetCustomerInvoices::GetCreatedByUserId),
      Getter("TotalAmount", &CGetCustomerInvoices::GetTotalAmount),
      Getter("TotalVatAmount", &CGetCustomerInvoices::GetTotalVatAmount),
      Getter("TotalRoundings", &CGetCustomerInvoices::GetTotalRoundings),
      Getter("TotalAmountInvoiceCurrency", &CGetCustomerInvoices::GetTotalAmountInvoiceCurrency),
      Getter("TotalVatAmountInvoiceCurrency", &CGetCustomerInvoices::GetTotalVatAmountInvoiceCurrency),
      Getter("CustomerId", &CGetCustomerInvoices::GetCustomerId),
      Getter("InvoiceDate", &CGetCustomerInvoices::GetInvoiceDate),
      Getter("DueDate", &CGetCustomerInvoices::GetDueDate),
      Getter("DeliveryDate", &CGetCustomerInvoices::GetDeliveryDate),
      Getter("RotReducedInvoicingType", &CGetCustomerInvoices::GetRotReducedInvoicingType),
      Getter("RotReducedInvoicingAmount", &CGetCustomerInvoices::GetRotReducedInvoicingAmount),
      Getter("RotReducedInvoicingPercent", &CGetCustomerInvoices::GetRotReducedInvoicingPercent),
      Getter("RotReducedInvoicingPropertyName", &CGetCustomerInvoices::GetRotReducedInvoicingPropertyName),
      Getter("RotReducedInvoicingOrgNumber", &CGetCustomerInvoices::GetRotReducedInvoicingOrgNumber),
      Getter("RotReducedInvoicingAutomaticDistribution",
             &CGetCustomerInvoices::GetRotReducedInvoicingAutomaticDistribution),
      Getter("ElectronicReference", &CGetCustomerInvoices::GetElectronicReference),
      Getter("ElectronicAddress", &CGetCustomerInvoices::GetElectronicAddress),
      Getter("EdiServiceDelivererId", &CGetCustomerInvoices::GetEdiServiceDelivererId),
      Getter("OurReference", &CGetCustomerInvoices::GetOurReference),
      Getter("YourReference", &CGetCustomerInvoices::GetYourReference),
      Getter("InvoiceCustomerName", &CGetCustomerInvoices::GetInvoiceCustomerName),
      Getter("InvoiceAddress1", &CGetCustomerInvoices::GetInvoiceAddress1),
      Getter("InvoiceAddress2", &CGetCustomerInvoices::GetInvoiceAddress2),
      Getter("InvoicePostalCode", &CGetCustomerInvoices::GetInvoicePostalCode),
      Getter("InvoiceCity", &CGetCustomerInvoices::GetInvoiceCity),
      Getter("InvoiceCountryCode", &CGetCustomerInvoices::GetInvoiceCountryCode),
      Getter("DeliveryCustomerName", &CGetCustomerInvoices::GetDeliveryCustomerName),
      Getter("DeliveryAddress1", &CGetCustomerInvoices::GetDeliveryAddress1),
      Getter("DeliveryAddress2", &CGetCustomerInvoices::GetDeliveryAddress2),
      Getter("DeliveryPostalCode", &CGetCustomerInvoices::GetDeliveryPostalCode),
      Getter("DeliveryCity", &CGetCustomerInvoices::GetDeliveryCity),
      Getter("DeliveryCountryCode", &CGetCustomerInvoices::GetDeliveryCountryCode),
      Getter("DeliveryMethodName", &CGetCustomerInvoices::GetDeliveryMethodName),
      Getter("DeliveryTermName", &CGetCustomerInvoices::GetDeliveryTermName),
      Getter("DeliveryMethodCode", &CGetCustomerInvoices::GetDeliveryMethodCode),
      Getter("DeliveryTermCode", &CGetCustomerInvoices::GetDeliveryTermCode),
      Getter("CustomerIsPrivatePerson", &CGetCustomerInvoices::GetCustomerIsPrivatePerson),
      Getter("TermsOfPaymentId", &CGetCustomerInvoices::GetTermsOfPaymentId),
      Getter("CustomerEmail", &CGetCustomerInvoices::GetCustomerEmail),
      Getter("InvoiceNumber", &CGetCustomerInvoices::GetInvoiceNumber),
      Getter("CustomerNumber", &CGetCustomerInvoices::GetCustomerNumber),
      Getter("PaymentReferenceNumber", &CGetCustomerInvoices::GetPaymentReferenceNumber),
      Getter("RotPropertyType", &CGetCustomerInvoices::GetRotPropertyType),
      Getter("HasTavrixError", &CGetCustomerInvoices::GetHasTavrixError),
      Getter("IsNotDelivered", &CGetCustomerInvoices::GetIsNotDelivered),
      Getter("ReverseChargeOnConstructionServices", &CGetCustomerInvoices::GetReverseChargeOnConstructionServices),
      Getter("WorkHouseOtherCosts", &CGetCustomerInvoices::GetWorkHouseOtherCosts),
      Getter("RemainingAmount", &CGetCustomerInvoices::GetRemainingAmount),
      Getter("RemainingAmountInvoiceCurrency", &CGetCustomerInvoices::GetRemainingAmountInvoiceCurrency),
      Getter("ReferringInvoiceId", &CGetCustomerInvoices::GetReferringInvoiceId),
      Getter("CreatedFromOrderId", &CGetCustomerInvoices::GetCreatedFromOrderId),
      Getter("CreatedFromDraftId", &CGetCustomerInvoices::GetCreatedFromDraftId),
      Getter("VoucherNumber", &CGetCustomerInvoices::GetVoucherNumber),
      Getter("VoucherId", &CGetCustomerInvoices::GetVoucherId),
      Getter("CreatedUtc", &CGetCustomerInvoices::GetCreatedUtc),
      Getter("ModifiedUtc", &CGetCustomerInvoices::GetModifiedUtc),
      Getter("ReversedConstructionVatInvoicing", &CGetCustomerInvoices::GetReversedConstructionVatInvoicing),
      Getter("IncludesVat", &CGetCustomerInvoices::GetIncludesVat),
      Getter("SendType", &CGetCustomerInvoices::GetSendType),
  };
  const std::vector<EntryGetter<CGetCustomerInvoices>> rowGetters = {
      ListGetter("Id", &CGetCustomerInvoices::GetRow_Id),
      ListGetter("ArticleNumber", &CGetCustomerInvoices::GetRow_ArticleNumber),
      ListGetter("ArticleId", &CGetCustomerInvoices::GetRow_ArticleId),
      ListGetter("AmountNoVat", &CGetCustomerInvoices::GetRow_AmountNoVat),
      ListGetter("PercentVat", &CGetCustomerInvoices::GetRow_PercentVat),
      ListGetter("LineNumber", &CGetCustomerInvoices::GetRow_LineNumber),
      ListGetter("IsTextRow", &CGetCustomerInvoices::GetRow_IsTextRow),
      ListGetter("Text", &CGetCustomerInvoices::GetRow_Text),
      ListGetter("UnitPrice", &CGetCustomerInvoices::GetRow_UnitPrice),
      ListGetter("UnitAbbreviation", &CGetCustomerInvoices::GetRow_UnitAbbreviation),
      ListGetter("UnitAbbreviationEnglish", &CGetCustomerInvoices::GetRow_UnitAbbreviationEnglish),
      ListGetter("DiscountPercentage", &CGetCustomerInvoices::GetRow_DiscountPercentage),
      ListGetter("Quantity", &CGetCustomerInvoices::GetRow_Quantity),
      ListGetter("IsWorkCost", &CGetCustomerInvoices::GetRow_IsWorkCost),
      ListGetter("IsVatFree", &CGetCustomerInvoices::GetRow_IsVatFree),
      ListGetter("CostCenterItemId1", &CGetCustomerInvoices::GetRow_CostCenterItemId1),
      ListGetter("CostCenterItemId2", &CGetCustomerInvoices::GetRow_CostCenterItemId2),
      ListGetter("CostCenterItemId3", &CGetCustomerInvoices::GetRow_CostCenterItemId3),
      ListGetter("UnitId", &CGetCustomerInvoices::GetRow_UnitId),
      ListGetter("ProjectId", &CGetCustomerInvoices::GetRow_ProjectId),
      ListGetter("WorkCostType", &CGetCustomerInvoices::GetRow_WorkCostType),
      ListGetter("WorkHours", &CGetCustomerInvoices::GetRow_WorkHours),
      ListGetter("MaterialCosts", &CGetCustomerInvoices::GetRow_MaterialCosts),
      ListGetter("IsDiscountInFixedAmount", &CGetCustomerInvoices::GetRow_IsDiscountInFixedAmount),
      ListGetter("DiscountFixedAmount", &CGetCustomerInvoices::GetRow_DiscountFixedAmount),
  };
  const std::vector<EntryGetter<CGetCustomerInvoices>> personGetters = {
      ListGetter("Ssn", &CGetCustomerInvoices::GetPerson_Ssn),
      ListGetter("Amount", &CGetCustomerInvoices::GetPerson_Amount),
  };
  const std::vector<EntryGetter<CGetCustomerInvoices>> vatGetters = {
      ListGetter("AmountInvoiceCurrency", &CGetCustomerInvoices::GetVatSpecification_AmountInvoiceCurrency),
      ListGetter("VatAmountInvoiceCurrency", &CGetCustomerInvoices::GetVatSpecification_VatAmountInvoiceCurrency),
      ListGetter("VatPercent", &CGetCustomerInvoices::GetVatSpecification_VatPercent),
  };
  Authorize(invoices);
  server.Enqueue(Response::Json(
      200,
      TwoRows(getters,
              TwoEntries("Rows", rowGetters) + "," + TwoEntries("Persons", personGetters) + "," +
                  TwoEntries("VatSpecification", vatGetters) + R"(,"SalesDocumentAttachments":["a.pdf", 5, "b.pdf"])",
              R"("Rows":{"Id":"r"},"Persons":null,"VatSpecification":"x","SalesDocumentAttachments":{})")));
  ASSERT_EQ(invoices.Call(), 0);
  ExpectRowGetters(invoices, getters);

  EXPECT_EQ(invoices.GetNumberOfRows(0), 2u);
  EXPECT_EQ(invoices.GetNumberOfPersons(0), 2u);
  EXPECT_EQ(invoices.GetNumberOfVatSpecification(0), 2u);
  ExpectEntryGetters(invoices, 0, rowGetters);
  ExpectEntryGetters(invoices, 0, personGetters);
  ExpectEntryGetters(invoices, 0, vatGetters);
  ASSERT_EQ(invoices.GetNumberOfSalesDocumentAttachments(0), 3u);
  EXPECT_STREQ(invoices.GetAttachment_Str(0, 0), "a.pdf");
  EXPECT_STREQ(invoices.GetAttachment_Str(0, 1), "");  // no text, still counted
  EXPECT_STREQ(invoices.GetAttachment_Str(0, 2), "b.pdf");
  EXPECT_EQ(invoices.GetAttachment_Str(0, 3), nullptr);

  // Lists that are no arrays have no entries; a row past the end has no lists.
  for (unsigned int i : {1u, 2u}) {
    EXPECT_EQ(invoices.GetNumberOfRows(i), 0u);
    EXPECT_EQ(invoices.GetNumberOfPersons(i), 0u);
    EXPECT_EQ(invoices.GetNumberOfVatSpecification(i), 0u);
    EXPECT_EQ(invoices.GetNumberOfSalesDocumentAttachments(i), 0u);
    EXPECT_EQ(invoices.GetRow_Id(i, 0), nullptr);
    EXPECT_EQ(invoices.GetAttachment_Str(i, 0), nullptr);
  }
}

TEST_F(CustomerInvoices, BookKeepingEventsSelectByBankTransactionThenVoucherThenTime) {
  struct Case {
    const char* bankTransaction;
    const char* voucher;
    const char* time;
    int page;
    int pageSize;
    const char* target;
  };
  const char* const base = "/v2/customerinvoices/bookkeepingevents";
  const Case cases[] = {
      {nullptr, nullptr, nullptr, 0, 0, ""},
      {"B", nullptr, nullptr, 0, 0, "?$filter=BankTransactionId+eq+B"},
      {nullptr, "V", nullptr, 0, 200, "?$pagesize=200&$filter=VoucherId+eq+V"},
      {nullptr, nullptr, "T", 0, 0, "?modifiedSinceUtc=T&$orderby=CreatedUtc"},
      {nullptr, nullptr, "2024-05-01T10:00:00+01:00", 1, 200,
       "?$page=1&$pagesize=200&modifiedSinceUtc=2024-05-01T10%3A00%3A00%2B01%3A00&$orderby=CreatedUtc"},
      {"B", "V", "T", 0, 0, "?$filter=BankTransactionId+eq+B"},
      {nullptr, "V", "T", 0, 0, "?$filter=VoucherId+eq+V"},
      {"", "V", "T", 0, 0, "?$filter=VoucherId+eq+V"},
      {"", "", "T", 0, 0, "?modifiedSinceUtc=T&$orderby=CreatedUtc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    CGetCustomerInvoicesBookKeepingEvents events;
    Authorize(events);
    if (c.bankTransaction) events.SetBankTransactionId(c.bankTransaction);
    if (c.voucher) events.SetVoucherId(c.voucher);
    if (c.time) events.SetModifiedUtc(c.time);
    events.SetPage(c.page);
    events.SetPageSize(c.pageSize);
    EXPECT_EQ(events.Call(), 0);
    EXPECT_EQ(LastRequest().target, std::string(base) + c.target);
  }
}

TEST_F(CustomerInvoices, EveryBookKeepingEventGetterReadsItsKeyWithItsType) {
  CGetCustomerInvoicesBookKeepingEvents events;
  const std::vector<RowGetter<CGetCustomerInvoicesBookKeepingEvents>> getters = {
      Getter("InvoiceId", &CGetCustomerInvoicesBookKeepingEvents::GetInvoiceId),
      Getter("VoucherId", &CGetCustomerInvoicesBookKeepingEvents::GetVoucherId),
      Getter("EventDate", &CGetCustomerInvoicesBookKeepingEvents::GetEventDate),
      Getter("CreatedUtc", &CGetCustomerInvoicesBookKeepingEvents::GetCreatedUtc),
      Getter("InvoiceCurrencyCode", &CGetCustomerInvoicesBookKeepingEvents::GetInvoiceCurrencyCode),
      Getter("TotalAmountInvoiceCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetTotalAmountInvoiceCurrency),
      Getter("TotalAmountBaseCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetTotalAmountBaseCurrency),
      Getter("RemainingAmountInvoiceCurrency",
             &CGetCustomerInvoicesBookKeepingEvents::GetRemainingAmountInvoiceCurrency),
      Getter("RemainingAmountBaseCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetRemainingAmountBaseCurrency),
      Getter("BankTransactionId", &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionId),
      Getter("BankTransactionEventAmount", &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventAmount),
      Getter("BankTransactionEventAmountCurrency",
             &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventAmountCurrency),
      Getter("BankTransactionEventOriginalAmount",
             &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventOriginalAmount),
      Getter("BankTransactionEventOriginalAmountCurrency",
             &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventOriginalAmountCurrency),
      Getter("BankTransactionEventCharge", &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventCharge),
      Getter("BankTransactionEventChargeCurrency",
             &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventChargeCurrency),
      Getter("BankTransactionEventExchangeRate",
             &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionEventExchangeRate),
      Getter("BookkeepingEventType", &CGetCustomerInvoicesBookKeepingEvents::GetBookkeepingEventType),
      Getter("RoundingAmount", &CGetCustomerInvoicesBookKeepingEvents::GetRoundingAmount),
      Getter("BankAccountId", &CGetCustomerInvoicesBookKeepingEvents::GetBankAccountId),
      Getter("BankTransactionOrigin", &CGetCustomerInvoicesBookKeepingEvents::GetBankTransactionOrigin),
      Getter("ChangeValueBaseCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetChangeValueBaseCurrency),
      Getter("ChangeValueInvoiceCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetChangeValueInvoiceCurrency),
      Getter("BankAmountBaseCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetBankAmountBaseCurrency),
      Getter("RoundingAmountInvoiceCurrency", &CGetCustomerInvoicesBookKeepingEvents::GetRoundingAmountInvoiceCurrency),
  };
  Authorize(events);
  server.Enqueue(Response::Json(200, TwoRows(getters)));
  ASSERT_EQ(events.Call(), 0);
  ExpectRowGetters(events, getters);
}

}  // namespace
}  // namespace quillo_test
