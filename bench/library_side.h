// The library doing the benchmarks' HTTP work, through the exported operation
// classes where they are built, else through a stand-in operation that runs the
// framework's own path (INI read, REST client object, runner, log, JSON readers,
// getters into the ANSI code page) the way every read of the service does.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zukr::bench {

// Which of the two the library side is, for the report.
const char* LibraryFlavour();

// The small read: one company-settings record.
class LibrarySmallRead {
 public:
  LibrarySmallRead();
  ~LibrarySmallRead();
  int Call();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// One page of a paged list (units) of the given size.
class LibraryPage {
 public:
  explicit LibraryPage(std::size_t rows);
  ~LibraryPage();
  int Call();
  // Every getter of every row once; a sum over what they gave.
  std::size_t ReadAllRows();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The single-file upload and the file download of the library; 0 or the library's code.
int LibraryUpload(const std::string& baseUrl, const std::string& filePath);
int LibraryDownload(const std::string& baseUrl, const std::string& folder, const std::string& fileName);

}  // namespace zukr::bench
