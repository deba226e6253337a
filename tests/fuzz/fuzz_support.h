// What the fuzz targets share: a check that stops the run with a finding, and the
// split of one input into the pieces a target feeds to several arguments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A broken property is a finding like a crash: abort() makes libFuzzer keep the input.
#define ZUKR_FUZZ_CHECK(condition)                                                          \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (0)

namespace zukr::fuzz {

// The input cut at its first `count - 1` zero bytes: the pieces before them cannot
// hold a zero, as the C strings they stand for cannot, and the last piece is the
// rest, zeros and all. Pieces the input is too short for are missing (the vector
// is shorter), which a target can tell apart from an empty one.
inline std::vector<std::string> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::string> pieces;
  const char* text = reinterpret_cast<const char*>(data);
  std::size_t begin = 0;
  while (pieces.size() + 1 < count) {
    std::size_t end = begin;
    while (end < size && text[end] != '\0') ++end;
    if (end == size) break;
    pieces.emplace_back(text + begin, end - begin);
    begin = end + 1;
  }
  if (pieces.size() < count) pieces.emplace_back(text + begin, size - begin);
  return pieces;
}

}  // namespace zukr::fuzz
