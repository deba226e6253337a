#include "framework/platform/cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zukr {
namespace platform {
namespace {

// The bytes 0x80 to 0x9F, where Windows-1252 departs from Latin-1. The five bytes
// the code page leaves unassigned stand for the C1 controls of the same value.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Base letters of the Latin letters with diacritics that the code page lacks, one
// byte per character of the block, '?' where a character has none (not a letter,
// not Latin, or a letter of its own such as eng or ezh). A base letter is the first
// character of the canonical decomposition, or, for letters with a stroke, hook or
// bar that have no decomposition, the letter that the character is built on.
// Characters that the code page holds (Œ, Š, Ÿ, Ž, ƒ ...) are found before these.
constexpr char32_t kLatinExtendedFirst = 0x0100;
constexpr char kLatinExtendedBase[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"                    // U+0100
    "GgGgHhHhIiIiIiIiI???JjKk?LlLlLlL"                    // U+0120
    "lLlNnNnNn???OoOoOo??RrRrRrSsSsSs"                    // U+0140
    "??TtTtTtUuUuUuUuUuUuWwYy?ZzZz???"                    // U+0160
    "bBBb???Cc?DDd????F?G???IKkl??NnO"                    // U+0180
    "Oo??Pp?????tTtTUu?VYyZz?????????"                    // U+01A0
    "?????????????AaIiOoUuUuUuUuUu?Aa"                    // U+01C0
    "Aa\xC6\xE6GgGgKkOoOo??j???Gg??NnAa\xC6\xE6\xD8\xF8"  // U+01E0
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh"                    // U+0200
    "Nd??ZzAaEeOoOoOoOoYylnt???ACcLTs"                    // U+0220
    "z??B??EeJj?qRrYy";                                   // U+0240

constexpr char32_t kLatinAdditionalFirst = 0x1E00;
constexpr char kLatinAdditionalBase[] =
    "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFf"   // U+1E00
    "GgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"   // U+1E20
    "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRr"   // U+1E40
    "SsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"   // U+1E60
    "WwWwWwWwWwXxXxYyZzZzZzhtwya?????"   // U+1E80
    "AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"   // U+1EA0
    "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOo"   // U+1EC0
    "OoOoUuUuUuUuUuUuUuYyYyYyYy????Yy";  // U+1EE0

static_assert(sizeof(kLatinExtendedBase) - 1 == 0x250 - 0x100, "one base letter per character");
static_assert(sizeof(kLatinAdditionalBase) - 1 == 0x100, "one base letter per character");

unsigned char BaseLetter(char32_t codePoint) {
  if (codePoint >= kLatinExtendedFirst && codePoint - kLatinExtendedFirst < sizeof(kLatinExtendedBase) - 1)
    return static_cast<unsigned char>(kLatinExtendedBase[codePoint - kLatinExtendedFirst]);
  if (codePoint >= kLatinAdditionalFirst && codePoint - kLatinAdditionalFirst < sizeof(kLatinAdditionalBase) - 1)
    return static_cast<unsigned char>(kLatinAdditionalBase[codePoint - kLatinAdditionalFirst]);
  return '?';
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Reads one character at `pos` and moves past it; kInvalid for a malformed,
// overlong, truncated or surrogate sequence or a value above U+10FFFF.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  std::size_t extra;
  char32_t value;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return kInvalid;
  }
  for (; extra > 0; --extra) {
    if (pos >= text.size()) return kInvalid;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    value = (value << 6) | (next & 0x3F);
    ++pos;
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kInvalid;
  return value;
}

// The end of the run of ASCII bytes that starts at `pos`, eight bytes at a time
// while the rest is that long.
std::size_t AsciiRunEnd(std::string_view text, std::size_t pos) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  while (text.size() - pos >= sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + pos, sizeof word);
    if (word & kHighBits) break;
    pos += sizeof word;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

unsigned char CodePointToCp1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
  for (unsigned i = 0; i < 32; ++i) {
    if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return BaseLetter(codePoint);
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Most texts of the services' answers are plain ASCII, which both encodings
    // write alike: such a run is copied in one piece.
    const std::size_t asciiEnd = AsciiRunEnd(utf8, pos);
    if (asciiEnd > pos) {
      out.append(utf8.data() + pos, asciiEnd - pos);
      pos = asciiEnd;
      if (pos == utf8.size()) break;
    }
    const char32_t codePoint = NextCodePoint(utf8, pos);
    if (codePoint == kInvalid) {
      out.clear();
      return false;
    }
    if (codePoint > 0xFFFF) {
      out += "??";
    } else {
      out += static_cast<char>(CodePointToCp1252(codePoint));
    }
  }
  return true;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (NextCodePoint(text, pos) == kInvalid) return false;
  }
  return true;
}

bool DecodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t codePoint = NextCodePoint(text, pos);
    if (codePoint == kInvalid) {
      out.clear();
      return false;
    }
    out += codePoint;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace platform
}  // namespace zukr
