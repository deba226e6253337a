// The debt-collection price list: a market and a language, no token, no program data.
#include <cpprest/json.h>

#include "ZUKR_Morvex.h"
#include "framework/http/json_command.h"
#include "framework/http/rest_client.h"
#include "framework/http/tokenless_client.h"
#include "framework/text/text_conversion.h"
#include "services/receivables/morvex/morvex_base.h"
#include "services/receivables/price_list.h"

namespace ZUKR_Morvex {

using namespace zukr::morvex;
using zukr::receivables::PriceItem;

CGetPriceList::CGetPriceList() = default;
CGetPriceList::CGetPriceList(const CGetPriceList& other) = default;
CGetPriceList& CGetPriceList::operator=(const CGetPriceList& other) = default;
CGetPriceList::~CGetPriceList() = default;

bool CGetPriceList::SetMarket(const char* market) { return _AssignMember(Market, market); }
bool CGetPriceList::SetLanguage(const char* language) { return _AssignMember(Language, language); }

unsigned int CGetPriceList::GetNumberOfPrices() { return zukr::receivables::PriceCount(prices); }
int CGetPriceList::GetOrder(unsigned int i) {
  return zukr::RecordInt(zukr::receivables::PriceRow(prices, i), PriceItem::Order);
}
const char* CGetPriceList::GetId(unsigned int i) {
  return _TmpText(zukr::RecordText(zukr::receivables::PriceRow(prices, i), PriceItem::Id));
}
const char* CGetPriceList::GetDesription(unsigned int i) {
  return _TmpText(zukr::RecordText(zukr::receivables::PriceRow(prices, i), PriceItem::Description));
}
double CGetPriceList::GetUnitPrice(unsigned int i) {
  return zukr::RecordDouble(zukr::receivables::PriceRow(prices, i), PriceItem::UnitPrice);
}

int CGetPriceList::_ReInitBaseUri(int error) { return _ReInitBaseUrl(error); }

// The inputs come before any lookup of the base URL.
int CGetPriceList::_PreCall() {
  int code = zukr::receivables::CheckPriceListInputs(Market, Language);
  if (code != 0) return code;
  ZUKRestBase::_PreCall();
  code = zukr::MakeTokenlessClient(service, PathPrefix(), U(""), U(""), client);
  if (code != 0) return code;
  return ZUKRestBase::_PreCall();
}

int CGetPriceList::_Call() {
  zukr::receivables::PriceListCmd command("pricelist/GetPriceList", zukr::ToWideString(Market),
                                          zukr::ToWideString(Language));
  return RunExchange(
      {*this, *client, httpStatus, reasonPhrase, service, nullptr}, "CGetPriceList", zukr::kRunPostJson, command,
      [this] { prices.reset(); },
      [this](const web::json::value& body) { prices = zukr::receivables::ReadPriceRows(body, true); });
}

}  // namespace ZUKR_Morvex
