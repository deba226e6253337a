/*
 * Drives the library's own operations for the benchmark and boils each answer down to one number,
 * so that the reads have a result the caller can use. The two operation wrappers take their
 * authorization in the constructor; Call() then fetches the answer, and the read methods walk the
 * getters over it. LibraryPageReader works on a body already in memory and splits parsing, reading
 * and freeing into separate calls. Upload and download are plain functions that return 0 on
 * success.
 */
#include "library_side.h"

#include <cstring>

#include "ZUKRMiscFunc.h"
#include "ZUKR_QuilloApi.h"
#include "bench_env.h"
#include "framework/http/http_response.h"
#include "framework/http/json_command.h"
#include "framework/http/request_runners.h"
#include "framework/http/rest_client.h"
#include "services/accounting/quilloapi/code_registers.h"
#include "services/accounting/quilloapi/paged_list.h"

namespace zukr::bench {
namespace {

// Takes the length at once: a getter's text holds only until the next getter call.
std::size_t SumText(const char* text) { return text ? std::strlen(text) : 0; }

}  // namespace

// Defined here so that the header names no library type.
struct LibrarySmallRead::Impl {
  ZUKR_QuilloApi::CGetCompanySettings op;
};

struct LibraryPage::Impl {
  ZUKR_QuilloApi::CGetUnits op;
};

// Sets no server address: the library takes that from the INI file at each call.
LibrarySmallRead::LibrarySmallRead() : impl_(new Impl) {
  impl_->op.SetAuthorizationType(kAuthorizationType);
  impl_->op.SetAuthorization(kAuthorization);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Impl to delete it.
LibrarySmallRead::~LibrarySmallRead() = default;

int LibrarySmallRead::Call() { return impl_->op.Call(); }

// Texts add their length, flags 0 or 1 and numbers their value: a name "Abc" and one set flag give
// 4. Needs a successful Call() first for the answer's values.
std::size_t LibrarySmallRead::ReadAll() {
  auto& op = impl_->op;
  std::size_t sum = 0;
  sum += SumText(op.GetName());
  sum += SumText(op.GetEmail());
  sum += SumText(op.GetPhone());
  sum += SumText(op.GetMobilePhone());
  sum += SumText(op.GetAddress1());
  sum += SumText(op.GetAddress2());
  sum += SumText(op.GetCountryCode());
  sum += SumText(op.GetPostalCode());
  sum += SumText(op.GetCity());
  sum += SumText(op.GetWebsite());
  sum += SumText(op.GetCurrencyCode());
  sum += SumText(op.GetTermsOfPaymentId());
  sum += SumText(op.GetCorporateIdentityNumber());
  sum += SumText(op.GetVatCode());
  sum += SumText(op.GetBankGiro());
  sum += SumText(op.GetPlusGiro());
  sum += SumText(op.GetBankAccount());
  sum += SumText(op.GetIban());
  sum += SumText(op.GetAccountingLockedTo());
  sum += SumText(op.GetGln());
  // A negative value wraps in the cast, which is well defined for unsigned sums: adding -1 takes
  // one off the total.
  sum += static_cast<std::size_t>(op.GetProductVariant());
  sum += static_cast<std::size_t>(op.GetTypeOfBusiness());
  sum += static_cast<std::size_t>(op.GetVatPeriod());
  sum += static_cast<std::size_t>(op.GetNextCustomerNumber());
  sum += static_cast<std::size_t>(op.GetNextSupplierNumber());
  sum += static_cast<std::size_t>(op.GetNextCustomerInvoiceNumber());
  sum += static_cast<std::size_t>(op.GetNextQuoteNumber());
  sum += op.GetShowPricesExclVatPC() ? 1u : 0u;
  sum += op.GetIsPayslipActivated() ? 1u : 0u;
  sum += op.GetUsesMoss() ? 1u : 0u;
  sum += op.GetUsesPaymentReferenceNumber() ? 1u : 0u;
  sum += static_cast<std::size_t>(op.GetDomesticCurrencyRounding());
  sum += op.GetUsesReverseConstructionVat() ? 1u : 0u;
  sum += SumText(op.GetCompanyIdentifier());
  const unsigned int modules = op.GetNumberOfActivatedModules();
  for (unsigned int i = 0; i < modules; ++i) sum += SumText(op.GetActivatedModule_Str(i));
  sum += SumText(op.GetCustomerInvoiceTextDomestic());
  sum += SumText(op.GetCustomerInvoiceTextForeign());
  sum += SumText(op.GetOrderTextDomestic());
  sum += SumText(op.GetOrderTextForeign());
  sum += SumText(op.GetOverDueTextDomestic());
  sum += SumText(op.GetOverDueTextForeign());
  sum += static_cast<std::size_t>(op.GetTavrixActivationStatus());
  sum += static_cast<std::size_t>(op.GetTavrixB2CStatus());
  sum += static_cast<std::size_t>(op.GetTavrixInboundStatus());
  sum += op.GetUsesSupplierInvoiceApproval() ? 1u : 0u;
  sum += op.GetUsesVatReportApproval() ? 1u : 0u;
  return sum;
}

// Asks for the first page only, with the row count as its size; the count must fit an int.
LibraryPage::LibraryPage(std::size_t rows) : impl_(new Impl) {
  impl_->op.SetAuthorizationType(kAuthorizationType);
  impl_->op.SetAuthorization(kAuthorization);
  impl_->op.SetPage(1);
  impl_->op.SetPageSize(static_cast<int>(rows));
}

LibraryPage::~LibraryPage() = default;

int LibraryPage::Call() { return impl_->op.Call(); }

std::size_t LibraryPage::ReadAllRows() {
  auto& op = impl_->op;
  std::size_t sum = 0;
  sum += static_cast<std::size_t>(op.GetMeta_CurrentPage());
  sum += static_cast<std::size_t>(op.GetMeta_PageSize());
  sum += static_cast<std::size_t>(op.GetMeta_TotalNumberOfPages());
  sum += static_cast<std::size_t>(op.GetMeta_TotalNumberOfResults());
  sum += SumText(op.GetMeta_ServerTimeUtc());
  // The loop follows the number of items received, not the number asked for, so a short or empty
  // page is read without overrunning.
  const unsigned int n = op.GetNumberOfItems();
  for (unsigned int i = 0; i < n; ++i) {
    sum += SumText(op.GetName(i));
    sum += SumText(op.GetCode(i));
    sum += SumText(op.GetId(i));
    sum += SumText(op.GetAbbreviation(i));
  }
  return sum;
}

// Tree and rows sit side by side so that each can be freed, and timed, without the other.
struct LibraryPageReader::Impl {
  web::json::value tree;
  ZUKR_QuilloApi::PagedResult page;
};

LibraryPageReader::LibraryPageReader() : impl_(new Impl) {}
LibraryPageReader::~LibraryPageReader() = default;

// Throws on malformed JSON. A tree still held from an earlier call is freed by the assignment, so
// call FreeTree first to keep that out of the parse time.
void LibraryPageReader::Parse(const std::string& body) { impl_->tree = web::json::value::parse(body); }

// Takes the texts out of the tree, so each Read needs a fresh Parse before it. Rows of an earlier
// Read are replaced.
std::size_t LibraryPageReader::Read() {
  impl_->page = ZUKR_QuilloApi::ReadPage(impl_->tree, ZUKR_QuilloApi::kUnitItem);
  return impl_->page.rows.size();
}

// Assigning an empty value destroys the old tree here, while the reader stays usable for the next
// Parse.
void LibraryPageReader::FreeTree() { impl_->tree = web::json::value(); }

void LibraryPageReader::FreeRows() { impl_->page = ZUKR_QuilloApi::PagedResult(); }

namespace {

// Supplies the upload path; the rest of the behaviour is inherited.
class UploadCommand : public JsonGetCommand {
 public:
  utility::string_t GetPath() const override { return U(kUploadPath); }
};

}  // namespace

int LibraryUpload(const std::string& baseUrl, const std::string& filePath) {
  ZUKRestClient client(baseUrl, U(""), U(""), U(kAuthorizationType), U(kAuthorization));
  UploadCommand command;
  HttpResponse response;
  // Passed by pointer below, so it has to live until RunPostFiles returns.
  const ZUKRString base = baseUrl;
  int code = RunPostFiles("bench upload", response, client, command, {filePath}, command.GetPath(), &base);
  // The library's own code goes before the HTTP status: code 0 with status 200 gives 0, code 0
  // with status 404 gives 404, and a non-zero code is returned without looking at the status.
  if (code != 0) return code;
  return response.StatusCode() == 200 ? 0 : response.StatusCode();
}

int LibraryDownload(const std::string& baseUrl, const std::string& folder, const std::string& fileName) {
  // The argument order differs from this function's: folder and name first, base URL last. They
  // are all C strings, so swapped ones would still compile.
  return ZUKRMiscFunc::DownloadFile(folder.c_str(), fileName.c_str(), kDownloadPath, baseUrl.c_str());
}

}  // namespace zukr::bench
