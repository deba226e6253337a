// The number checks and the splitting of texts that hosts and files hand over.
//
// Input: the delimiter byte, the number of decimals (a signed byte), then the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/text/text_helpers.h"
#include "fuzz/fuzz_support.h"

using namespace zukr;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char delimiter = static_cast<char>(data[0]);
  const int decimals = static_cast<std::int8_t>(data[1]);
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

  ZUKRText member;
  ZUKR_FUZZ_CHECK(IsNumericText(member) && HasAtMostDecimals(member, decimals));
  member.emplace() = text;
  const bool numeric = IsNumericText(member);
  // A numeric text has at most one point and no other byte than a leading sign.
  if (numeric) {
    ZUKR_FUZZ_CHECK(text.find('.') == text.rfind('.'));
    ZUKR_FUZZ_CHECK(text.find_first_not_of("0123456789.", 1) == std::string::npos);
  }
  // Allowing more places never refuses what fewer allowed.
  if (HasAtMostDecimals(member, decimals)) ZUKR_FUZZ_CHECK(HasAtMostDecimals(member, decimals + 1));
  ZUKR_FUZZ_CHECK(HasAtMostDecimals(member, static_cast<int>(text.size())));

  // The pieces joined again give the text, less a trailing delimiter.
  const std::vector<std::string> pieces = SplitText(text, delimiter);
  std::string joined;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    ZUKR_FUZZ_CHECK(pieces[i].find(delimiter) == std::string::npos);
    if (i > 0) joined += delimiter;
    joined += pieces[i];
  }
  const bool trailing = !text.empty() && text.back() == delimiter;
  ZUKR_FUZZ_CHECK(joined == (trailing ? text.substr(0, text.size() - 1) : text));
  ZUKR_FUZZ_CHECK(pieces.empty() == text.empty());
  return 0;
}
