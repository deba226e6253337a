// The shared library's dynamic symbol table holds only the exported classes and functions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> DefinedDynamicSymbols() {
  std::vector<std::string> symbols;
  std::string command = std::string("nm -D --defined-only -C --format=posix '") + ZUKR_SHARED_LIBRARY + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return symbols;
  char line[4096];
  while (fgets(line, sizeof line, pipe)) {
    std::string text(line);
    // posix format: "<name> <type> <value> [<size>]"; names of C++ symbols contain blanks.
    auto end = text.find_last_of(' ');
    while (end != std::string::npos && end > 0) {
      std::string tail = text.substr(end + 1);
      bool isField = !tail.empty() && tail.find_first_not_of("0123456789abcdefABCDEF\n") == std::string::npos;
      if (!isField) break;
      end = text.find_last_of(' ', end - 1);
    }
    // end now stands before the type letter.
    symbols.push_back(text.substr(0, end));
  }
  pclose(pipe);
  return symbols;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST(Symbols, OnlyTheLibrarysOwnClassesAreExported) {
  std::vector<std::string> symbols = DefinedDynamicSymbols();
  ASSERT_FALSE(symbols.empty());
  const char* allowed[] = {"ZUKR", "CJsonValue", "typeinfo for ZUKR", "typeinfo name for ZUKR", "vtable for ZUKR",
                           "VTT for ZUKR", "typeinfo for CJsonValue", "typeinfo name for CJsonValue",
                           "vtable for CJsonValue"};
  bool sawBase = false, sawMiscFunc = false;
  for (const std::string& symbol : symbols) {
    bool ok = false;
    for (const char* prefix : allowed) ok = ok || StartsWith(symbol, prefix);
    EXPECT_TRUE(ok) << "unexpected exported symbol: " << symbol;
    EXPECT_EQ(symbol.find("zukr::"), std::string::npos) << symbol;
    EXPECT_FALSE(StartsWith(symbol, "ZUKRestClient")) << symbol;
    sawBase = sawBase || StartsWith(symbol, "ZUKRestBase::Call()");
    sawMiscFunc = sawMiscFunc || StartsWith(symbol, "ZUKRMiscFunc::SetIniPath(char const*)");
  }
  EXPECT_TRUE(sawBase);
  EXPECT_TRUE(sawMiscFunc);
}

}  // namespace
