// The mapping of the REST SDK's transport failures onto WinHTTP numbers and the
// library's codes, for any text and any number.
//
// Input: a number in decimal (read with wrap-around into an int), a zero byte,
// then the exception's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/http/transport_errors.h"
#include "fuzz/fuzz_support.h"

using namespace zukr;

namespace {

bool IsWinHttpNumber(int number) { return number >= kWinHttpErrorBase && number <= kWinHttpErrorLast; }

bool IsTransportCode(int code) { return (code >= 893 && code <= 897) || code == 899; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> pieces = fuzz::SplitInput(data, size, 2);
  const std::string what = pieces.size() > 1 ? pieces[1] : std::string();
  const auto wide = static_cast<std::uint64_t>(std::strtoull(pieces[0].c_str(), nullptr, 10));
  const auto value = static_cast<int>(static_cast<std::uint32_t>(wide));

  const int number = WinHttpErrorNumber(what, value);
  ZUKR_FUZZ_CHECK(number == 0 || IsWinHttpNumber(number));
  ZUKR_FUZZ_CHECK(number != 0 || value == 0);
  ZUKR_FUZZ_CHECK(!IsWinHttpNumber(value) || number == value);
  ZUKR_FUZZ_CHECK(IsTransportCode(TransportCodeFromWinHttpError(number)));
  ZUKR_FUZZ_CHECK(IsTransportCode(TransportCodeFromWinHttpError(value)));
  ZUKR_FUZZ_CHECK(TransportCodeFromWinHttpError(value) != 899 || !IsWinHttpNumber(value));
  return 0;
}
