// A host program that loads the library at run time instead of linking it: in each cycle it
// opens the shared library with dlopen, sets the INI and log folder, asks the service
// directory for one service, downloads one file, and closes the library again with dlclose.
// The test that starts it checks that it ends by itself.
//
//   dlopen_host_helper <library> <directory-url> <download-url> <cycles> <folder>
//
// folder is the program's own: its INI file (which names the directory), log and downloaded
// files. Prints one line per cycle: the lookup's code and the download's code.
//
// Of the library only the public headers are included, for the classes' layout; every
// function of it is found with dlsym, so nothing of it is linked.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "ZUKRComm.h"
#include "host_program.h"

namespace {

using ZUKR_ServiceDirectory::CGetService;

// A function of the library by its symbol name, or a null pointer.
template <class Function>
Function Find(void* library, const char* symbol) {
  void* address = dlsym(library, symbol);
  Function function = nullptr;
  static_assert(sizeof function == sizeof address, "function and object pointers differ in size");
  if (address) std::memcpy(&function, &address, sizeof function);
  return function;
}

// Members are called as functions whose first argument is the object, as the platform's
// C++ calling convention passes it; the virtual ones (Call, the destructor) through the object.
using SetPathFunction = void (*)(const char*);
using DownloadFunction = int (*)(const char*, const char*, const char*, const char*);
using ConstructFunction = void (*)(void*);
using SetServiceIdFunction = bool (*)(void*, const char*);

// One cycle: load, one lookup, one download, unload. Returns false when the library or one
// of its functions cannot be found or the library will not close.
bool Cycle(const char* libraryPath, const std::string& downloadUrl, const std::string& folder) {
  void* library = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    return false;
  }
  auto setIniPath = Find<SetPathFunction>(library, "_ZN12ZUKRMiscFunc10SetIniPathEPKc");
  auto setLogPath = Find<SetPathFunction>(library, "_ZN12ZUKRMiscFunc11SetLoggPathEPKc");
  auto download = Find<DownloadFunction>(library, "_ZN12ZUKRMiscFunc12DownloadFileEPKcS1_S1_S1_");
  auto construct = Find<ConstructFunction>(library, "_ZN21ZUKR_ServiceDirectory11CGetServiceC1Ev");
  auto setService = Find<SetServiceIdFunction>(library, "_ZN21ZUKR_ServiceDirectory11CGetService10SetServiceEPKc");
  if (!setIniPath || !setLogPath || !download || !construct || !setService) {
    std::fprintf(stderr, "dlsym: a function is missing\n");
    dlclose(library);
    return false;
  }
  setIniPath(folder.c_str());
  setLogPath(folder.c_str());

  alignas(CGetService) unsigned char storage[sizeof(CGetService)];
  construct(storage);
  CGetService* lookup = std::launder(reinterpret_cast<CGetService*>(storage));
  setService(lookup, "BaseUrl.Eco");
  const int looked = lookup->Call();
  lookup->~CGetService();

  const int downloaded = download(folder.c_str(), "file.bin", "files/a.bin", downloadUrl.c_str());
  std::printf("%d %d\n", looked, downloaded);
  std::fflush(stdout);
  if (dlclose(library) != 0) {
    std::fprintf(stderr, "dlclose: %s\n", dlerror());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  const char* libraryPath = argv[1];
  const std::string directory = argv[2];
  const std::string downloadUrl = argv[3];
  const int cycles = std::atoi(argv[4]);
  const std::string folder = argv[5];
  host_program::KeepToOwnFolder(folder);
  if (!host_program::WriteText(folder + "/ZUKRComm.ini",
                               "[ServiceDirectory]\nBaseUrl=" + directory + "\nCountryCode=SE\n"))
    return 3;
  for (int i = 0; i < cycles; ++i)
    if (!Cycle(libraryPath, downloadUrl, folder)) return 4;
  return 0;
}
