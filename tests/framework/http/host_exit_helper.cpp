// A host program as a user writes one: one Call() of each family against a loopback server
// of the test process, then a plain return from main. The test that starts it checks that it
// ends by itself.
//
//   host_exit_helper <server-url> <folder>
//
// folder is the program's own: its INI file, log, downloaded files and the file it uploads.
// Prints the results of the calls on one line, in this order: paged list (after a directory
// lookup), GET read, ZIP download, upload, DownloadFile.
//
// Like a host, it links the shared library and uses nothing but its public headers.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ZUKRComm.h"
#include "host_program.h"

namespace {

// The arguments are ASCII.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string server = argv[1];
  const std::string folder = argv[2];
  const std::string ini = folder + "/ZUKRComm.ini";
  host_program::KeepToOwnFolder(folder);
  ZUKRMiscFunc::SetIniPath(folder.c_str());
  ZUKRMiscFunc::SetLoggPath(folder.c_str());
  // No [QuilloApi] BaseUrl: the first call looks it up in the directory.
  if (!host_program::WriteText(ini, "[ServiceDirectory]\nBaseUrl=" + server +
                                        "\nCountryCode=SE\n[KorvanaMigrationService]\nBaseUrl=" + server + "\n"))
    return 3;
  const std::string sie = folder + "/year.se";
  if (!host_program::WriteText(sie, "#FLAGGA 0\r\n")) return 4;

  ZUKR_QuilloApi::CGetUnits units;
  units.SetAuthorizationType("Bearer");
  units.SetAuthorization("abc");
  const int listed = units.Call();

  ZUKR_QuilloApi::CGetTavrixInboundList list;
  list.SetAuthorizationType("Bearer");
  list.SetAuthorization("abc");
  const int read = list.Call();

  ZUKR_QuilloApi::CGetTavrixInbound zip;
  zip.SetAuthorizationType("Bearer");
  zip.SetAuthorization("abc");
  zip.SetSequenceNumber(7);
  zip.SetFolderPath(folder.c_str());
  const int zipped = zip.Call();

  ZUKR_QuilloMigration::CUploadSieFile upload;
  upload.SetApiToken("tok");
  upload.SetFilePath(sie.c_str());
  const int uploaded = upload.Call();

  const std::wstring target = Wide(folder + "/file.bin");
  const std::wstring relative = Wide("files/a.bin");
  const std::wstring service = Wide(server);
  const int downloaded = ZUKRMiscFunc::DownloadFile(target.c_str(), relative.c_str(), service.c_str());

  std::printf("%d %d %d %d %d\n", listed, read, zipped, uploaded, downloaded);
  std::fflush(stdout);
  return 0;
}
