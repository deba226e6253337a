// The library doing the benchmarks' HTTP work through its exported operation
// classes, reading the answer with every getter, as a host program would.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace zukr::bench {

// The small read: one company-settings record.
class LibrarySmallRead {
 public:
  LibrarySmallRead();
  ~LibrarySmallRead();
  int Call();
  // Every getter once; a sum over what they gave.
  std::size_t ReadAll();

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

// The step of CGetUnits's Call() that the bare side does not take, on its own: once the
// body is parsed, the page reader moves the texts of every row out of the tree into the
// rows' records (the tree, what is left of it, is freed at the end of the call; the rows
// live with the operation). Each step apart, so that each can be timed.
class LibraryPageReader {
 public:
  LibraryPageReader();
  ~LibraryPageReader();
  void Parse(const std::string& body);
  // Returns the number of rows read.
  std::size_t Read();
  void FreeTree();
  void FreeRows();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// The single-file upload and the file download of the library; 0 or the library's code.
int LibraryUpload(const std::string& baseUrl, const std::string& filePath);
int LibraryDownload(const std::string& baseUrl, const std::string& folder, const std::string& fileName);

}  // namespace zukr::bench
