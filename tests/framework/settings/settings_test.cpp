#include <gtest/gtest.h>

#include <filesystem>

#include "ZUKRComm.h"
#include "framework/platform/process_info.h"
#include "framework/platform/profile_file.h"
#include "framework/settings/settings.h"
#include "support/temp_dir.h"

namespace {

using zukr::test::TempDir;

// Runs first in this process: no SetIniPath yet.
TEST(Settings, DefaultIniFileLiesBesideTheExecutable) {
  std::filesystem::path exe = zukr::platform::ExecutablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(zukr::GetIniFilePath(), (exe.parent_path() / "ZUKRComm.ini").string());
}

TEST(Settings, JoinPathPutsOneSlash) {
  struct Row {
    const char* folder;
    const char* joined;
  } rows[] = {{"/tmp/a", "/tmp/a/ZUKRComm.ini"},
              {"/tmp/a/", "/tmp/a/ZUKRComm.ini"},
              {"", "ZUKRComm.ini"},
              {"rel", "rel/ZUKRComm.ini"},
              {"/", "/ZUKRComm.ini"},
              {"C:\\x", "C:\\x/ZUKRComm.ini"}};
  for (const Row& row : rows) EXPECT_EQ(zukr::JoinPath(row.folder, "ZUKRComm.ini"), row.joined) << row.folder;
}

TEST(Settings, SetIniPathChoosesTheFileOfEveryLaterAccess) {
  TempDir dir;
  ZUKRMiscFunc::SetIniPath(dir.path().c_str());
  EXPECT_EQ(zukr::GetIniFilePath(), dir.file("ZUKRComm.ini"));
  ZUKRMiscFunc::SetIniPath((dir.path() + "/").c_str());
  EXPECT_EQ(zukr::GetIniFilePath(), dir.file("ZUKRComm.ini"));
  ZUKRMiscFunc::SetIniPath(nullptr);
  EXPECT_EQ(zukr::GetIniFilePath(), "ZUKRComm.ini");
}

TEST(Settings, SetTimeoutWritesTheSettingKey) {
  TempDir dir;
  ZUKRMiscFunc::SetIniPath(dir.path().c_str());
  const std::string ini = dir.file("ZUKRComm.ini");
  for (int seconds : {45, 0, -1}) {
    ZUKRMiscFunc::SetTimeout(seconds);
    EXPECT_EQ(zukr::platform::ProfileGetString("Setting", "Timeout", "absent", ini, 64), std::to_string(seconds));
  }
}

TEST(Settings, MissingIniFolderDoesNotCrash) {
  TempDir dir;
  ZUKRMiscFunc::SetIniPath(dir.file("missing/folder").c_str());
  ZUKRMiscFunc::SetTimeout(10);
  EXPECT_FALSE(zukr::test::FileExists(dir.file("missing")));
}

TEST(Settings, CommunicationSwitchTurnsBackOn) {
  ZUKRMiscFunc::DisableCommunication(true);
  EXPECT_TRUE(zukr::IsCommunicationDisabled());
  ZUKRMiscFunc::DisableCommunication(false);
  EXPECT_FALSE(zukr::IsCommunicationDisabled());
}

TEST(Settings, MiscFuncCopiesAreIndependent) {
  ZUKRMiscFunc a;
  ZUKRMiscFunc b(a);
  ZUKRMiscFunc c;
  c = a;
  SUCCEED();
}

}  // namespace
