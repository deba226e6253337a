// The shared library's dynamic symbol table holds only the exported classes and functions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Lists the demangled names that nm reports for the built library. It returns an empty list when
// the pipe can't be opened, which the caller must treat as a failure.
std::vector<std::string> DefinedDynamicSymbols() {
  std::vector<std::string> symbols;
  std::string command = std::string("nm -D --defined-only -C '") + ZUKR_SHARED_LIBRARY + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return symbols;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    // "<value> <type> <name>"
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    auto first = text.find(' ');
    auto second = first == std::string::npos ? first : text.find(' ', first + 1);
    // Demangled names contain spaces themselves, so only the first two spaces separate columns:
    // "0012 T A::f(int, int)" gives "A::f(int, int)". A line with fewer than two spaces is
    // skipped.
    if (second != std::string::npos) symbols.push_back(text.substr(second + 1));
  }
  pclose(pipe);
  return symbols;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST(Symbols, OnlyTheLibrarysOwnClassesAreExported) {
  std::vector<std::string> symbols = DefinedDynamicSymbols();
  // With no symbols the loop below would check nothing.
  ASSERT_FALSE(symbols.empty());
  // These are prefixes: "vtable for ZUKR" also admits "vtable for ZUKRestBase".
  const char* allowed[] = {"ZUKR",
                           "CJsonValue",
                           "typeinfo for ZUKR",
                           "typeinfo name for ZUKR",
                           "vtable for ZUKR",
                           "VTT for ZUKR",
                           "non-virtual thunk to ZUKR",
                           "virtual thunk to ZUKR",
                           "typeinfo for CJsonValue",
                           "typeinfo name for CJsonValue",
                           "vtable for CJsonValue"};
  bool sawBase = false, sawMiscFunc = false, sawVtable = false, sawTypeinfo = false;
  for (const std::string& symbol : symbols) {
    bool ok = false;
    for (const char* prefix : allowed) ok = ok || StartsWith(symbol, prefix);
    EXPECT_TRUE(ok) << "unexpected exported symbol: " << symbol;
    // Searched for anywhere in the name, since an internal type may also appear as a parameter of
    // an exported function.
    EXPECT_EQ(symbol.find("zukr::"), std::string::npos) << symbol;
    // The allowed prefix "ZUKR" would let this class through, so it is refused by name.
    EXPECT_FALSE(StartsWith(symbol, "ZUKRestClient")) << symbol;
    sawBase = sawBase || StartsWith(symbol, "ZUKRestBase::Call()");
    sawMiscFunc = sawMiscFunc || StartsWith(symbol, "ZUKRMiscFunc::SetIniPath(char const*)");
    // A host derives from exported classes and casts across the boundary: both need these.
    sawVtable = sawVtable || symbol == "vtable for ZUKRestBase";
    sawTypeinfo = sawTypeinfo || symbol == "typeinfo for ZUKRestBase";
  }
  EXPECT_TRUE(sawBase);
  EXPECT_TRUE(sawMiscFunc);
  EXPECT_TRUE(sawVtable);
  EXPECT_TRUE(sawTypeinfo);
}

}  // namespace
