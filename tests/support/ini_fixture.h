// An INI folder and a log folder of the test's own, for code that reads
// ZUKRComm.ini (such as the request time-out) and writes ZUKRComm.log.
//
// The library keeps both folders process-wide: the object points them at its
// own temporary folders when made. After it is gone they name removed folders,
// so later reads see no INI file and log lines go nowhere until the next one.
#pragma once

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zukr::test {

class IniAndLogFolders {
 public:
  IniAndLogFolders();
  IniAndLogFolders(const IniAndLogFolders&) = delete;
  IniAndLogFolders& operator=(const IniAndLogFolders&) = delete;

  // [Setting] Timeout, written the way the host writes it (ZUKRMiscFunc::SetTimeout).
  void SetTimeout(int seconds);
  // Replaces the whole INI file.
  void WriteIni(const std::string& bytes);
  std::string IniPath() const;

  // The log folder's ZUKRComm.log, one entry per line (line end removed).
  std::vector<std::string> LogLines() const;
  std::string LogFolder() const { return log_.path(); }

 private:
  TempDir ini_;
  TempDir log_;
};

}  // namespace zukr::test
