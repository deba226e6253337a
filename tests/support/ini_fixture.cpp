/*
 * Redirects the library's process-wide INI and log folders on construction, so the calls that
 * follow work on files the object owns.
 */
#include "support/ini_fixture.h"

#include <sstream>

#include "ZUKRMiscFunc.h"

namespace zukr::test {

IniAndLogFolders::IniAndLogFolders() {
  ZUKRMiscFunc::SetIniPath(ini_.path().c_str());
  ZUKRMiscFunc::SetLoggPath(log_.path().c_str());
}

void IniAndLogFolders::SetTimeout(int seconds) { ZUKRMiscFunc::SetTimeout(seconds); }

void IniAndLogFolders::WriteIni(const std::string& bytes) { WriteFileBytes(IniPath(), bytes); }

std::string IniAndLogFolders::IniPath() const { return ini_.file("ZUKRComm.ini"); }

std::vector<std::string> IniAndLogFolders::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFileBytes(log_.file("ZUKRComm.log")));
  // An empty log gives an empty vector, and a last entry without a line end still counts as a
  // line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zukr::test
