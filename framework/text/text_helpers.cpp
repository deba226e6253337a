#include "framework/text/text_helpers.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>

#include "framework/text/text_conversion.h"

namespace zukr {

bool AssignText(ZUKRText& member, const char* text) {
  member.emplace() = text ? text : "";
  return true;
}

bool AssignTextLimited(ZUKRText& member, const char* text, unsigned limit) {
  AssignText(member, text);
  if (member->size() > limit) member->resize(limit);
  return true;
}

bool IsNumericText(const ZUKRText& text) {
  if (!text) return true;
  bool pointSeen = false;
  for (std::size_t i = 0; i < text->size(); ++i) {
    const char c = (*text)[i];
    if ((c == '-' || c == '+') && i == 0) continue;
    if (c == '.') {
      if (pointSeen) return false;
      pointSeen = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool HasAtMostDecimals(const ZUKRText& text, int decimals) {
  if (!text) return true;
  bool pointSeen = false;
  long long places = 0;
  for (char c : *text) {
    if (!pointSeen) {
      pointSeen = c == '.';
      continue;
    }
    if (c == '.') continue;
    if (++places > decimals && c != '0') return false;
  }
  return true;
}

double RoundToCents(double amount) {
  const double y = amount / 0.01;
  // From 2^52 on every double is whole: there is no fraction left to round, and
  // adding 0.5 would itself round.
  if (std::fabs(y) >= 4503599627370496.0) return y * 0.01;
  // Ten units in the last place absorb the error of the division. From 2^48 on
  // that margin would pass half a cent and push whole amounts up by one cent, so
  // it stays below that.
  const double margin =
      std::fmin(10 * std::fabs(std::nextafter(y, std::copysign(std::numeric_limits<double>::infinity(), y)) - y), 0.5);
  double integral;
  double rounded;
  if (y >= 0) {
    const double fraction = std::modf(y + 0.5, &integral);
    rounded = margin > 1 - fraction ? integral + 1 : integral;
  } else {
    const double fraction = std::modf(y - 0.5, &integral);
    rounded = margin > fraction + 1 ? integral - 1 : integral;
  }
  return rounded * 0.01;
}

std::string FormatAmount(double amount) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream.setf(std::ios::fixed, std::ios::floatfield);
  stream.precision(2);
  stream << RoundToCents(amount);
  return stream.str();
}

std::vector<std::string> SplitText(const std::string& text, char delimiter) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  std::string piece;
  while (std::getline(stream, piece, delimiter)) pieces.push_back(piece);
  return pieces;
}

std::string FileNameOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NewGuidHex() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return std::string();
  // The fields of a GUID, with the version (4, random) and the variant (RFC 4122).
  const std::uint32_t data1 =
      std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
  const unsigned data2 = unsigned{bytes[4]} << 8 | bytes[5];
  const unsigned data3 = ((unsigned{bytes[6]} << 8 | bytes[7]) & 0x0FFF) | 0x4000;
  unsigned char* data4 = bytes + 8;
  data4[0] = static_cast<unsigned char>((data4[0] & 0x3F) | 0x80);
  char text[33];
  std::snprintf(text, sizeof text, "%.08x%.04x%.04x%.02x%.02x%.02x%.02x%.02x%.02x%.02x%.02x",
                static_cast<unsigned>(data1), data2, data3, data4[0], data4[1], data4[2], data4[3], data4[4], data4[5],
                data4[6], data4[7]);
  return std::string(text);
}

const char* UrlFormEncode(std::string& out, const char* text) {
  out.clear();
  if (!text || !*text) return out.c_str();
  const std::string utf8 = WideToUtf8(AnsiToWide(text));
  static const char kHex[] = "0123456789ABCDEF";
  for (const char ch : utf8) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out.c_str();
}

bool ComputeSha256(std::vector<unsigned char>& out, const std::string& data) {
  out.clear();
  EVP_MD* algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  EVP_MD_CTX* context = algorithm ? EVP_MD_CTX_new() : nullptr;
  bool ok = context != nullptr;
  const int digestLength = ok ? EVP_MD_get_size(algorithm) : 0;
  std::vector<unsigned char> digest(digestLength > 0 ? static_cast<std::size_t>(digestLength) : 0);
  unsigned int written = 0;
  ok = ok && digestLength > 0 && EVP_DigestInit_ex(context, algorithm, nullptr) == 1 &&
       EVP_DigestUpdate(context, data.data(), data.size()) == 1 &&
       EVP_DigestFinal_ex(context, digest.data(), &written) == 1 && written == digest.size();
  EVP_MD_CTX_free(context);
  EVP_MD_free(algorithm);
  if (ok) out = std::move(digest);
  return ok;
}

}  // namespace zukr
