// Customers: the request as the server sees it, every row getter's key and type (the
// nested terms of payment included), and the e-mail addresses and labels inside a customer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/accounting/quilloapi/quillo_fixture.h"
#include "support/list_getters.h"

namespace quillo_test {
namespace {

using ZUKR_QuilloApi::CGetCustomers;
using ZUKR_QuilloApi::CGetTermsOfPayments;

class Customers : public QuilloTest {};

TEST_F(Customers, RequestsCarryThePagingAndTheIdOrTimeFilter) {
  ExpectSelectTargets<CGetCustomers>({
      {nullptr, nullptr, 0, 0, "/v2/customers"},
      {nullptr, nullptr, 2, 50, "/v2/customers?$page=2&$pagesize=50"},
      {"c#1", nullptr, 0, 100, "/v2/customers?$pagesize=100&$filter=Id+eq+c%231"},
      {nullptr, "2024-05-01T10:00:00+01:00", 3, 0,
       "/v2/customers?$page=3&$filter=ChangedUtc+ge+2024-05-01T10%3A00%3A00%2B01%3A00&$orderby=ChangedUtc"},
      {"X", "T", 0, 0, "/v2/customers?$filter=Id+eq+X"},
      {"", "T", 0, 0, "/v2/customers?$filter=ChangedUtc+ge+T&$orderby=ChangedUtc"},
      {nullptr, "", 0, 0, "/v2/customers"},
  });
}

TEST_F(Customers, EveryGetterReadsItsKeyWithItsType) {
  CGetCustomers customers;
  const std::vector<RowGetter<CGetCustomers>> getters = {
      Getter("Id", &CGetCustomers::GetId),
      Getter("CustomerNumber", &CGetCustomers::GetCustomerNumber),
      Getter("CorporateIdentityNumber", &CGetCustomers::GetCorporateIdentityNumber),
      Getter("ContactPersonEmail", &CGetCustomers::GetContactPersonEmail),
      Getter("ContactPersonMobile", &CGetCustomers::GetContactPersonMobile),
      Getter("ContactPersonName", &CGetCustomers::GetContactPersonName),
      Getter("ContactPersonPhone", &CGetCustomers::GetContactPersonPhone),
      Getter("CurrencyCode", &CGetCustomers::GetCurrencyCode),
      Getter("EmailAddress", &CGetCustomers::GetEmailAddress),
      Getter("InvoiceAddress1", &CGetCustomers::GetInvoiceAddress1),
      Getter("InvoiceAddress2", &CGetCustomers::GetInvoiceAddress2),
      Getter("InvoiceCity", &CGetCustomers::GetInvoiceCity),
      Getter("InvoiceCountryCode", &CGetCustomers::GetInvoiceCountryCode),
      Getter("InvoicePostalCode", &CGetCustomers::GetInvoicePostalCode),
      Getter("DeliveryCustomerName", &CGetCustomers::GetDeliveryCustomerName),
      Getter("DeliveryAddress1", &CGetCustomers::GetDeliveryAddress1),
      Getter("DeliveryAddress2", &CGetCustomers::GetDeliveryAddress2),
      Getter("DeliveryCity", &CGetCustomers::GetDeliveryCity),
      Getter("DeliveryCountryCode", &CGetCustomers::GetDeliveryCountryCode),
      Getter("DeliveryPostalCode", &CGetCustomers::GetDeliveryPostalCode),
      Getter("DeliveryMethodId", &CGetCustomers::GetDeliveryMethodId),
      Getter("DeliveryTermId", &CGetCustomers::GetDeliveryTermId),
      Getter("PayToAccountId", &CGetCustomers::GetPayToAccountId),
      Getter("Name", &CGetCustomers::GetName),
      Getter("Note", &CGetCustomers::GetNote),
      Getter("ReverseChargeOnConstructionServices", &CGetCustomers::GetReverseChargeOnConstructionServices),
      Getter("WebshopCustomerNumber", &CGetCustomers::GetWebshopCustomerNumber),
      Getter("MobilePhone", &CGetCustomers::GetMobilePhone),
      Getter("Telephone", &CGetCustomers::GetTelephone),
      Getter("TermsOfPaymentId", &CGetCustomers::GetTermsOfPaymentId),
      Getter("VatNumber", &CGetCustomers::GetVatNumber),
      Getter("WwwAddress", &CGetCustomers::GetWwwAddress),
      Getter("LastInvoiceDate", &CGetCustomers::GetLastInvoiceDate),
      Getter("IsPrivatePerson", &CGetCustomers::GetIsPrivatePerson),
      Getter("IsNorthernIreland", &CGetCustomers::GetIsNorthernIreland),
      Getter("DiscountPercentage", &CGetCustomers::GetDiscountPercentage),
      Getter("ChangedUtc", &CGetCustomers::GetChangedUtc),
      Getter("IsActive", &CGetCustomers::GetIsActive),
      Getter("ForceBookkeepVat", &CGetCustomers::GetForceBookkeepVat),
      Getter("EdiGlnNumber", &CGetCustomers::GetEdiGlnNumber),
      Getter("SalesDocumentLanguage", &CGetCustomers::GetSalesDocumentLanguage),
      Getter("ElectronicAddress", &CGetCustomers::GetElectronicAddress),
      Getter("ElectronicReference", &CGetCustomers::GetElectronicReference),
      Getter("EdiServiceDelivererId", &CGetCustomers::GetEdiServiceDelivererId),
      Getter("TavrixActivationEmailSentDate", &CGetCustomers::GetTavrixActivationEmailSentDate),
      Getter("TavrixRegistrationRequestSentDate", &CGetCustomers::GetTavrixRegistrationRequestSentDate),
      Getter("IsFutureInvoiceDateAllowed", &CGetCustomers::GetIsFutureInvoiceDateAllowed),
      Getter("TermsOfPayment/Id", &CGetCustomers::GetTermsOfPayment_Id),
      Getter("TermsOfPayment/Name", &CGetCustomers::GetTermsOfPayment_Name),
      Getter("TermsOfPayment/NameEnglish", &CGetCustomers::GetTermsOfPayment_NameEnglish),
      Getter("TermsOfPayment/NumberOfDays", &CGetCustomers::GetTermsOfPayment_NumberOfDays),
      Getter("TermsOfPayment/TermsOfPaymentTypeId", &CGetCustomers::GetTermsOfPayment_TermsOfPaymentTypeId),
      Getter("TermsOfPayment/TermsOfPaymentTypeText", &CGetCustomers::GetTermsOfPayment_TermsOfPaymentTypeText),
      Getter("TermsOfPayment/AvailableForSales", &CGetCustomers::GetTermsOfPayment_AvailableForSales),
      Getter("TermsOfPayment/AvailableForPurchase", &CGetCustomers::GetTermsOfPayment_AvailableForPurchase),
  };
  Authorize(customers);
  server.Enqueue(Response::Json(200, TwoRows(getters)));
  ASSERT_EQ(customers.Call(), 0);
  ExpectRowGetters(customers, getters);
}

TEST_F(Customers, ATermReadsTheSameNestedAsInItsOwnRegister) {
  const std::string term = R"({"Id": "t1", "Name": "30 days", "NameEnglish": "30 days net", "NumberOfDays": 30,)"
                           R"( "TermsOfPaymentTypeId": 2, "TermsOfPaymentTypeText": "Net", "AvailableForSales": true,)"
                           R"( "AvailableForPurchase": true})";
  CGetCustomers customers;
  CGetTermsOfPayments terms;
  Authorize(customers);
  Authorize(terms);
  server.Enqueue(Response::Json(200, R"({"Data": [{"TermsOfPayment": )" + term + R"(}, {"TermsOfPayment": 5}, {}]})"));
  server.Enqueue(Response::Json(200, R"({"Data": [)" + term + "]}"));
  ASSERT_EQ(customers.Call(), 0);
  ASSERT_EQ(terms.Call(), 0);
  EXPECT_EQ(std::string(customers.GetTermsOfPayment_Id(0)), terms.GetId(0));
  EXPECT_EQ(std::string(customers.GetTermsOfPayment_Name(0)), terms.GetName(0));
  EXPECT_EQ(std::string(customers.GetTermsOfPayment_NameEnglish(0)), terms.GetNameEnglish(0));
  EXPECT_EQ(std::string(customers.GetTermsOfPayment_TermsOfPaymentTypeText(0)), terms.GetTermsOfPaymentTypeText(0));
  EXPECT_EQ(customers.GetTermsOfPayment_NumberOfDays(0), terms.GetNumberOfDays(0));
  EXPECT_EQ(customers.GetTermsOfPayment_TermsOfPaymentTypeId(0), terms.GetTermsOfPaymentTypeId(0));
  EXPECT_EQ(customers.GetTermsOfPayment_AvailableForSales(0), terms.GetAvailableForSales(0));
  EXPECT_EQ(customers.GetTermsOfPayment_AvailableForPurchase(0), terms.GetAvailableForPurchase(0));
  EXPECT_EQ(terms.GetNumberOfDays(0), 30);
  EXPECT_TRUE(terms.GetAvailableForPurchase(0));
  for (unsigned int i : {1u, 2u}) {  // no object, no key: empty values, not null
    EXPECT_STREQ(customers.GetTermsOfPayment_Id(i), "");
    EXPECT_EQ(customers.GetTermsOfPayment_NumberOfDays(i), 0);
    EXPECT_FALSE(customers.GetTermsOfPayment_AvailableForSales(i));
  }
  EXPECT_EQ(customers.GetTermsOfPayment_Id(3), nullptr);
}

TEST_F(Customers, EmailAddressesAndLabelsAreCountedPerCustomer) {
  CGetCustomers customers;
  Authorize(customers);
  server.Enqueue(Response::Json(200, R"({"Data": [
      {"EmailAddress": "main@example.test", "EmailAddresses": ["a@example.test", null, "b@example.test"],
       "CustomerLabels": [{"Id": "l1", "Name": "Gold", "Description": "Best"}, {"Name": 3}]},
      {"EmailAddresses": "a@example.test", "CustomerLabels": null}]})"));
  ASSERT_EQ(customers.Call(), 0);
  EXPECT_STREQ(customers.GetEmailAddress(0), "main@example.test");
  ASSERT_EQ(customers.GetNumberOfEmailAddresses(0), 3u);
  EXPECT_STREQ(customers.GetEmailAddress_Str(0, 0), "a@example.test");
  EXPECT_STREQ(customers.GetEmailAddress_Str(0, 1), "");
  EXPECT_STREQ(customers.GetEmailAddress_Str(0, 2), "b@example.test");
  EXPECT_EQ(customers.GetEmailAddress_Str(0, 3), nullptr);
  ASSERT_EQ(customers.GetNumberOfLabels(0), 2u);
  EXPECT_STREQ(customers.GetLabel_Id(0, 0), "l1");
  EXPECT_STREQ(customers.GetLabel_Name(0, 0), "Gold");
  EXPECT_STREQ(customers.GetLabel_Description(0, 0), "Best");
  EXPECT_STREQ(customers.GetLabel_Name(0, 1), "");
  EXPECT_EQ(customers.GetLabel_Name(0, 2), nullptr);
  EXPECT_EQ(customers.GetNumberOfEmailAddresses(1), 0u);
  EXPECT_EQ(customers.GetNumberOfLabels(1), 0u);
  EXPECT_EQ(customers.GetNumberOfEmailAddresses(2), 0u);
  EXPECT_EQ(customers.GetEmailAddress_Str(2, 0), nullptr);
  EXPECT_EQ(customers.GetLabel_Name(2, 0), nullptr);
}

}  // namespace
}  // namespace quillo_test
