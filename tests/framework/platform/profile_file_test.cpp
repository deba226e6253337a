/*
 * Exercises reading and writing of INI-style profile files at byte level. The reading tests run
 * one fixture with three kinds of line end and look up values through a small wrapper. The writing
 * tests compare the whole file before and after a write, since a write may change nothing but the
 * line it is for. The last group checks that a file is replaced as a whole under a lock: readers,
 * killed writers, threads and helper processes work on one path, and no content may be cut short
 * or lost.
 */
#include "framework/platform/profile_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the helper
// gets this process's environment.
extern char** environ;

namespace zukr::platform {
namespace {

using test::FileExists;
using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Moves on past the inserted text. Turning "\n" into "\r\n" would otherwise find the new "\n"
  // again and never end.
  for (size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size()) {
    text.replace(pos, from.size(), to);
  }
  return text;
}

std::string Read(const char* section, const char* key, const char* defaultValue, const std::string& path) {
  char buffer[256];
  unsigned long n = ProfileGetString(section, key, defaultValue, buffer, sizeof buffer, path.c_str());
  // Built from the returned length, so a wrong count shows up as a wrong string even when the
  // buffer holds the right text.
  return std::string(buffer, n);
}

std::set<std::string> FolderEntries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(0, ::stat(path.c_str(), &st));
  return st.st_ino;
}

// Starts the helper program and returns its process id, or -1 when it could not be started. The
// caller must wait for the process with WaitForExit, or it stays behind as a zombie.
pid_t StartHelper(const std::vector<std::string>& args) {
  std::string program = std::string(ZUKR_TEST_BIN_DIR) + "/profile_writer_helper";
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of "all", so that vector must not change from here until
  // the spawn returns.
  for (std::string& a : all) argv.push_back(a.data());
  // The argument list must end with a null pointer.
  argv.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  EXPECT_EQ(0, rc) << program;
  return rc == 0 ? pid : -1;
}

// Gives the exit code, or -1 when the wait fails or a signal ended the process. The crash test
// relies on that -1 after SIGKILL.
int WaitForExit(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// --- reading -------------------------------------------------------------------------

// Written with LF; the tests run it with every kind of line end.
const char kReadFixture[] =
    "top=before any header\n"
    "[Alpha]\n"
    "Name=plain\n"
    "  Spaced Key  =  \t padded value \t \n"
    "quoted=\"  inside  \"\n"
    "single='x'\n"
    "mismatch=\"abc'\n"
    "onlyquote=\"\n"
    "emptyq=\"\"\n"
    "empty=\n"
    "blank=   \t\n"
    "trail=value ; not a comment\n"
    ";commented=1\n"
    "  ;indented=2\n"
    "no equals sign here\n"
    "dup=first\n"
    "dup=second\n"
    "eq=a=b\n"
    "hi8=caf\xe9 \xff\n"
    "[ Beta ]\n"
    "key=beta1\n"
    "[alpha]\n"
    "Name=from the second alpha\n"
    "extra=unseen\n"
    "[Gamma] text after the header\n"
    "g=gamma\n"
    "[Delta]]x\n"
    "d=delta\n"
    "[]\n"
    "top=from an empty header\n";

struct ReadCase {
  const char* section;
  const char* key;
  const char* expected;  // "<default>" stands for the default
};

// Names match without regard to case or surrounding blanks, and the first match wins. A line is
// split at its first "=", so "eq=a=b" gives "a=b". Blanks are trimmed before one matching pair of
// quotes is taken off: "quoted" keeps its inner blanks, while "mismatch" and "onlyquote" have no
// pair and stay as they are. Keys above the first header belong to the nameless section, asked for
// by "" or null, and the later "[]" header does not hide them.
const ReadCase kReadCases[] = {
    {"Alpha", "Name", "plain"},
    {"ALPHA", "name", "plain"},
    {" \talpha\t ", "  NAME ", "plain"},
    {"Alpha", "spaced key", "padded value"},
    {"Alpha", "quoted", "  inside  "},
    {"Alpha", "single", "x"},
    {"Alpha", "mismatch", "\"abc'"},
    {"Alpha", "onlyquote", "\""},
    {"Alpha", "emptyq", ""},
    {"Alpha", "empty", ""},
    {"Alpha", "blank", ""},
    {"Alpha", "trail", "value ; not a comment"},
    {"Alpha", ";commented", "<default>"},
    {"Alpha", ";indented", "<default>"},
    {"Alpha", "no equals sign here", "<default>"},
    {"Alpha", "dup", "first"},
    {"Alpha", "eq", "a=b"},
    {"Alpha", "hi8", "caf\xe9 \xff"},
    {"Alpha", "HI8", "caf\xe9 \xff"},
    {"beta", "KEY", "beta1"},
    {"Alpha", "extra", "<default>"},  // only the first section of a name counts
    {"Gamma", "g", "gamma"},
    {"Delta]", "d", "delta"},  // the header ends at the line's last "]"
    {"Delta", "d", "<default>"},
    {"", "top", "before any header"},
    {nullptr, "top", "before any header"},
    {"Alpha", "top", "<default>"},
    {"Missing", "Name", "<default>"},
    {"Alpha", "missing", "<default>"},
    {"Alpha", nullptr, "<default>"},
};

class ProfileReadTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileReadTest, FindsValuesByTheFileRules) {
  TempDir dir;
  std::string path = dir.file("read.ini");
  WriteFileBytes(path, Replace(kReadFixture, "\n", GetParam()));
  for (const ReadCase& c : kReadCases) {
    // The marker becomes "dflt", the default passed to the read. An expected empty text stays
    // distinct from it, because a key without a value is not a missing key.
    std::string expected = std::string(c.expected) == "<default>" ? "dflt" : c.expected;
    EXPECT_EQ(expected, Read(c.section, c.key, "dflt", path))
        << "[" << (c.section ? c.section : "(null)") << "] " << (c.key ? c.key : "(null)");
  }
}

// Test names may hold only letters, digits and underscores, so each line end gets a readable name.
INSTANTIATE_TEST_SUITE_P(LineEnds, ProfileReadTest, ::testing::Values("\r\n", "\n", "\r"), [](const auto& p) {
  std::string eol = p.param;
  return eol == "\r\n" ? std::string("CRLF") : eol == "\n" ? "LF" : "CR";
});

TEST(ProfileRead, MixedLineEndsEachEndALine) {
  TempDir dir;
  std::string path = dir.file("mixed.ini");
  // "\r\n" is one line end, but the "\n\r" after c=3 is two with an empty line between them. The
  // last line has no end at all and must still be read.
  WriteFileBytes(path, "[S]\r\na=1\nb=2\rc=3\n\rd=4\r\n\r\ne=5");
  EXPECT_EQ("1", Read("S", "a", "-", path));
  EXPECT_EQ("2", Read("S", "b", "-", path));
  EXPECT_EQ("3", Read("S", "c", "-", path));
  EXPECT_EQ("4", Read("S", "d", "-", path));
  EXPECT_EQ("5", Read("S", "e", "-", path));
}

TEST(ProfileRead, MissingFileOrUnreadablePathGivesTheDefault) {
  TempDir dir;
  EXPECT_EQ("dflt", Read("S", "k", "dflt", dir.file("absent.ini")));
  // A folder can be opened for reading on some systems though its content can't be read, so it is
  // tried apart from the absent file.
  EXPECT_EQ("dflt", Read("S", "k", "dflt", dir.path()));  // a folder, not a file
  EXPECT_EQ("", Read("S", "k", nullptr, dir.file("absent.ini")));
  char buffer[8] = "xxxxxxx";
  // A null path behaves like a missing file. The result 4 is the length of "dflt" without the zero
  // at its end.
  EXPECT_EQ(4u, ProfileGetString("S", "k", "dflt", buffer, sizeof buffer, nullptr));
  EXPECT_STREQ("dflt", buffer);
  EXPECT_EQ(0u, ProfileGetString("S", "k", nullptr, buffer, sizeof buffer, dir.file("absent.ini").c_str()));
  // The buffer held "dflt" before this call, so the zero at the front was written by it.
  EXPECT_EQ('\0', buffer[0]);
}

TEST(ProfileRead, CutsValueAndDefaultToTheBufferAndWritesNoFurther) {
  TempDir dir;
  std::string path = dir.file("cut.ini");
  WriteFileBytes(path, "[S]\r\nk=plain\r\n");
  // The size includes the closing zero: "plain" needs 6, so size 5 gives "plai" and size 1 leaves
  // room for the zero alone. The default is cut the same way, to "def" at size 4.
  struct Case {
    const char* key;
    unsigned long size;
    const char* expected;
  } cases[] = {
      {"k", 100, "plain"}, {"k", 6, "plain"},  {"k", 5, "plai"}, {"k", 2, "p"},
      {"k", 1, ""},        {"none", 4, "def"}, {"none", 1, ""},
  };
  for (const Case& c : cases) {
    std::string buffer(120, '#');
    unsigned long n = ProfileGetString("S", c.key, "default", buffer.data(), c.size, path.c_str());
    EXPECT_EQ(std::string(c.expected), std::string(buffer.data(), n)) << c.key << " size " << c.size;
    EXPECT_EQ(std::strlen(c.expected), n);
    EXPECT_EQ('\0', buffer[n]);
    // Neither a longer write nor zero padding up to the given size may touch the bytes after the
    // closing zero.
    EXPECT_EQ('#', buffer[n + 1]) << "wrote past the zero";
    EXPECT_EQ(std::string(c.expected), ProfileGetString("S", c.key, "default", path, c.size));
  }
  std::string buffer(8, '#');
  // Without room for even the closing zero, nothing may be written.
  EXPECT_EQ(0u, ProfileGetString("S", "k", "default", buffer.data(), 0, path.c_str()));
  EXPECT_EQ(std::string(8, '#'), buffer) << "a buffer of size 0 is not touched";
  EXPECT_EQ(0u, ProfileGetString("S", "k", "default", nullptr, 10, path.c_str()));
  EXPECT_EQ("", ProfileGetString("S", "k", "default", path, 0));
}

TEST(ProfileReadInt, ParsesSignDecimalAndHexUpToTheFirstOtherCharacter) {
  TempDir dir;
  std::string path = dir.file("int.ini");
  WriteFileBytes(path,
                 "[I]\r\n"
                 "dec=42\r\nneg=-17\r\nplus=+8\r\nhex=0x1F\r\nupperhex=0XfF\r\nneghex=-0x10\r\n"
                 "trail=12abc\r\ninner=1 2\r\nspaced=  -33  \r\nquoted=\"77\"\r\nword=abc\r\n"
                 "sign=-\r\nsignspace=- 5\r\nhexnone=0x\r\nhexbad=0xg1\r\nzero=0\r\n"
                 "wrap=4294967297\r\nallbits=0xFFFFFFFF\r\n"
                 "empty=\r\nemptyq=\"\"\r\nblank=  \r\n");
  // The default is 5, which tells two cases apart: an empty value gives the default, while a text
  // that starts with no number gives 0. Values wrap at 32 bits, so 4294967297, which is 2^32 + 1,
  // gives 1, and 0xFFFFFFFF gives -1. A sign must stand right before the digits, so "- 5" gives 0.
  struct Case {
    const char* key;
    int expected;
  } cases[] = {
      {"dec", 42},      {"neg", -17},   {"plus", 8},     {"hex", 31},    {"upperhex", 255}, {"neghex", -16},
      {"trail", 12},    {"inner", 1},   {"spaced", -33}, {"quoted", 77}, {"word", 0},       {"sign", 0},
      {"signspace", 0}, {"hexnone", 0}, {"hexbad", 0},   {"zero", 0},    {"wrap", 1},       {"allbits", -1},
      {"empty", 5},     {"emptyq", 5},  {"blank", 5},    {"missing", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, ProfileGetInt("I", c.key, 5, path.c_str())) << c.key;
  EXPECT_EQ(5, ProfileGetInt("Missing", "dec", 5, path.c_str()));
  // The key exists in the other file, so the -1 shows that a negative default comes back as given.
  EXPECT_EQ(-1, ProfileGetInt("I", "dec", -1, dir.file("absent.ini").c_str()));
  EXPECT_EQ(42, ProfileGetInt("i", " DEC ", 5, path.c_str()));
}

// --- writing -------------------------------------------------------------------------

struct WriteCase {
  const char* name;
  std::optional<std::string> before;  // nullopt: no file
  const char* section;
  const char* key;
  const char* value;
  // The complete expected bytes, so a change to any other line also fails the case.
  std::string after;
};

// New lines take the first line end found in the file, and CR LF when there is none. A new key
// goes after the last non-blank line of its section, which keeps the blank lines before the next
// header in place. Replacing a value changes everything after "=" and its blanks, so "10 ; old"
// goes as a whole, because a trailing comment is part of the value.
const WriteCase kWriteCases[] = {
    {"replaces in place keeping spelling, spacing and other lines",
     "; head\r\n[Setting]\r\n  TimeOut = 10 ; old\r\nOther=x\r\n", "setting", "timeout", "25",
     "; head\r\n[Setting]\r\n  TimeOut = 25\r\nOther=x\r\n"},
    {"replaces only the first key of the first section of the name", "[A]\nk=1\nk=2\n[a]\nk=3\n", "A", "K", "9",
     "[A]\nk=9\nk=2\n[a]\nk=3\n"},
    {"replaces a quoted value whole", "[A]\nk=\"old\"\n", "A", "k", "new", "[A]\nk=new\n"},
    {"replaces an empty value", "[A]\nk=\nz=1\n", "A", "k", "v", "[A]\nk=v\nz=1\n"},
    {"keeps text after a header", "[A] ; c\nk=1\n", "A", "k", "2", "[A] ; c\nk=2\n"},
    {"adds a key after the section's last non-blank line, comments included",
     "[A]\r\nx=1\r\n; note\r\n\r\n\t\r\n[B]\r\ny=2\r\n", "a", "new", "v",
     "[A]\r\nx=1\r\n; note\r\nnew=v\r\n\r\n\t\r\n[B]\r\ny=2\r\n"},
    {"adds a key under a bare header", "[A]\n\n[B]\n", "A", "k", "v", "[A]\nk=v\n\n[B]\n"},
    {"adds a key to a last line without a line end", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
    {"keeps lines that are no keys", "garbage line\n[A]\n[broken\nk=1\n", "A", "j", "2",
     "garbage line\n[A]\n[broken\nk=1\nj=2\n"},
    {"adds a section at the end, CR file", "[A]\rx=1\r", "B", "k", "v", "[A]\rx=1\r[B]\rk=v\r"},
    {"adds a section after a last line without a line end", "[A]\r\nx=1", "B", "k", "v",
     "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
    {"takes the file's first line end", "[A]\nx=1\r\n", "A", "k", "v", "[A]\nx=1\r\nk=v\n"},
    {"creates a missing file with CR LF", std::nullopt, "Setting", "Timeout", "-1", "[Setting]\r\nTimeout=-1\r\n"},
    {"creates a missing file with a nameless key", std::nullopt, "", "k", "v", "k=v\r\n"},
    {"writes CR LF into an empty file, names trimmed", std::string(), "  New  ", " key ", "v", "[New]\r\nkey=v\r\n"},
    {"puts a nameless key in front of the first header", "[A]\nx=1\n", nullptr, "k", "v", "k=v\n[A]\nx=1\n"},
    {"puts a nameless key after the keys before the first header", "top=1\n\n[A]\n", "", "k", "v",
     "top=1\nk=v\n\n[A]\n"},
    {"drops the value's leading blanks only", "[A]\n", "A", "k", " \t v \t", "[A]\nk=v \t\n"},
    {"keeps 8-bit bytes", "; caf\xe9\r\n[\xc5r]\r\nn\xe4me=\xff\xfe\r\nx=1\r\n", "\xc5r", "x", "\xe5\xe4\xf6",
     "; caf\xe9\r\n[\xc5r]\r\nn\xe4me=\xff\xfe\r\nx=\xe5\xe4\xf6\r\n"},
    {"writes a null value as empty text", "[A]\nk=1\n", "A", "k", nullptr, "[A]\nk=\n"},
    {"leaves a file that already holds the value alone", "[A]\nk = v\n", "A", "k", "v", "[A]\nk = v\n"},
};

TEST(ProfileWrite, ChangesOnlyWhatTheWriteNeeds) {
  for (const WriteCase& c : kWriteCases) {
    TempDir dir;
    std::string path = dir.file("w.ini");
    // Without a "before" text the path stays absent, whereas an empty text makes an empty file.
    // The table has a case for each.
    if (c.before) WriteFileBytes(path, *c.before);
    EXPECT_TRUE(ProfileWriteString(c.section, c.key, c.value, path.c_str())) << c.name;
    EXPECT_EQ(c.after, ReadFileBytes(path)) << c.name;
    std::string expected = c.value ? c.value : "";
    // Reading trims both ends, while writing drops only leading blanks: " \t v \t" is stored as "v
    // \t" and read back as "v". For an all-blank text both searches find nothing, and the erasing
    // leaves it empty.
    expected.erase(0, expected.find_first_not_of(" \t"));
    expected.erase(expected.find_last_not_of(" \t") + 1);
    EXPECT_EQ(expected, Read(c.section, c.key, "<missing>", path)) << c.name;
  }
}

TEST(ProfileWrite, RefusesEntriesThatWouldChangeTheFileStructure) {
  const char* before = "[A]\r\nk=1\r\n";
  // Each entry would be read back as something else. A line break would start a new line, "=" in a
  // key would move the split, and a key beginning with ";" or "[" would become a comment or a
  // header. " ;k" shows that the test applies after trimming.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"A", "k", "x\r\n[B]\r\ny=2"},
      {"A", "k", "x\ny"},
      {"A", "k", "x\ry"},
      {"A\n[B", "k", "v"},
      {"A", "k\nz", "v"},
      {"A", "a=b", "v"},
      {"A", " ;k", "v"},
      {"A", "[k", "v"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string path = dir.file("w.ini");
    WriteFileBytes(path, before);
    EXPECT_FALSE(ProfileWriteString(c.section, c.key, c.value, path.c_str())) << c.key << "=" << c.value;
    EXPECT_EQ(before, ReadFileBytes(path));
    // A refused entry must not leave an empty new file behind either.
    EXPECT_FALSE(ProfileWriteString(c.section, c.key, c.value, dir.file("new.ini").c_str()));
    EXPECT_FALSE(FileExists(dir.file("new.ini")));
  }
}

TEST(ProfileWrite, FailsWithoutCrashingWhenTheFileCannotBeWritten) {
  TempDir dir;
  EXPECT_FALSE(ProfileWriteString("S", "k", "v", dir.file("no/such/folder/x.ini").c_str()));
  // Missing parent folders are not created on the way.
  EXPECT_FALSE(FileExists(dir.file("no")));
  EXPECT_FALSE(ProfileWriteString("S", "k", "v", dir.path().c_str()));  // a folder
  // A write that can't succeed must leave no lock file beside the folder.
  EXPECT_FALSE(FileExists(dir.path() + ".lock"));
  EXPECT_FALSE(ProfileWriteString("S", "k", "v", nullptr));
  EXPECT_FALSE(ProfileWriteString("S", "k", "v", ""));
  // An empty path with the lock's suffix added would name a file in the working directory.
  EXPECT_FALSE(FileExists(".lock"));
  WriteFileBytes(dir.file("file"), "x");
  EXPECT_FALSE(ProfileWriteString("S", "k", "v", dir.file("file/x.ini").c_str()));
  EXPECT_EQ("x", ReadFileBytes(dir.file("file")));
}

TEST(ProfileWrite, ReplacesTheFileByRenameKeepingItsMode) {
  TempDir dir;
  std::string path = dir.file("r.ini");
  WriteFileBytes(path, "[A]\nk=1\n");
  // A replacement file starts with a mode of its own, so 0640 survives only if it is carried over
  // from the old file.
  ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
  ino_t before = InodeOf(path);
  ASSERT_TRUE(ProfileWriteString("A", "k", "2", path.c_str()));
  // Old and new file exist side by side until the rename, so their inode numbers must differ.
  EXPECT_NE(before, InodeOf(path)) << "written in place";
  struct stat st {};
  ASSERT_EQ(0, ::stat(path.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
  // The lock file stays next to the profile after the write, and no temporary file does.
  EXPECT_EQ((std::set<std::string>{"r.ini", "r.ini.lock"}), FolderEntries(dir.path()));
}

TEST(ProfileWrite, NewFileTakesTheProcessUmask) {
  TempDir dir;
  std::string path = dir.file("n.ini");
  // The umask belongs to the whole process, so it is put back right after the write and before an
  // assertion can leave the test. The mask 027 turns 0666 into the 0640 expected below.
  mode_t old = ::umask(027);
  bool ok = ProfileWriteString("A", "k", "v", path.c_str());
  ::umask(old);
  ASSERT_TRUE(ok);
  struct stat st {};
  ASSERT_EQ(0, ::stat(path.c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
}

// A large file makes a write take long enough for a reader to look at it half-way.
std::string LargeFixture() {
  return "[Big]\r\nblob=" + std::string(1 << 20, 'x') + "\r\ncounter=0\r\n[End]\r\nlast=1\r\n";
}

// Compares only the start and the end, since the counter between them changes in value and length.
// A file cut short loses its tail or falls below the size.
bool IsWholeLargeFile(const std::string& bytes) {
  const std::string tail = "\r\n[End]\r\nlast=1\r\n";
  // The size comes first: it keeps the subtraction for the tail's position from going below zero.
  return bytes.size() > (1u << 20) && bytes.compare(0, 12, "[Big]\r\nblob=") == 0 &&
         bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ProfileWrite, ReaderNeverSeesAHalfWrittenFile) {
  TempDir dir;
  std::string path = dir.file("big.ini");
  WriteFileBytes(path, LargeFixture());
  std::atomic<bool> done{false};
  // Plain integers are enough, because only the reader thread changes them and they are read here
  // after join().
  int badReads = 0;
  int reads = 0;
  std::thread reader([&] {
    while (!done) {
      if (!IsWholeLargeFile(ReadFileBytes(path))) ++badReads;
      ++reads;
    }
  });
  bool allWritten = true;
  // Each write replaces a file of more than 1 MiB to change one small number, which gives the
  // reader many chances to meet a replacement.
  for (int i = 1; i <= 40; ++i)
    allWritten &= ProfileWriteString("Big", "counter", std::to_string(i).c_str(), path.c_str());
  done = true;
  reader.join();
  EXPECT_TRUE(allWritten);
  EXPECT_EQ(0, badReads) << "of " << reads << " reads";
  EXPECT_EQ("40", Read("Big", "counter", "", path));
}

TEST(ProfileWrite, KilledWriterLeavesAWholeFileAndNoStuckLock) {
  TempDir dir;
  std::string path = dir.file("crash.ini");
  WriteFileBytes(path, LargeFixture());
  // The value "0" from the fixture; the first round waits for it to change.
  std::string lastCounter = Read("Big", "counter", "", path);
  for (int round = 0; round < 8; ++round) {
    pid_t pid = StartHelper({"--loop", path, "Big", "counter"});
    ASSERT_GT(pid, 0);
    // A loaded machine may start the helper late: kill it only once it is writing (its
    // counter moved since the last round), at a different point of its write each round.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string counter = lastCounter;
    while (counter == lastCounter && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      counter = Read("Big", "counter", "", path);
    }
    // On a timeout the helper is killed and waited for before the assertion below leaves the test,
    // so it does not go on writing into the folder.
    if (counter == lastCounter) {
      ::kill(pid, SIGKILL);
      WaitForExit(pid);
    }
    ASSERT_NE(lastCounter, counter) << "round " << round << ": the helper never wrote";
    lastCounter = counter;
    // Waits from 0 up to 2100 microseconds in steps of 300, so that the rounds hit different
    // stages of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
    ASSERT_EQ(0, ::kill(pid, SIGKILL));
    // -1 means that the signal ended the helper, so it was still running when it was killed.
    ASSERT_EQ(-1, WaitForExit(pid));
    ASSERT_TRUE(IsWholeLargeFile(ReadFileBytes(path))) << "round " << round;
  }
  EXPECT_NE("0", Read("Big", "counter", "", path)) << "the helper never wrote";
  // Writing needs the lock, so this would fail or hang if a killed helper's lock outlived it.
  EXPECT_TRUE(ProfileWriteString("Big", "counter", "done", path.c_str()));
  EXPECT_EQ("done", Read("Big", "counter", "", path));
  EXPECT_TRUE(IsWholeLargeFile(ReadFileBytes(path)));
}

constexpr int kKeysPerWriter = 40;

// Writer and index appear in both key and value, as in "t0_key3" and "t0-value-3", so a value that
// ended up under another writer's key counts as missing.
std::string KeyOf(const std::string& writer, int i) { return writer + "_key" + std::to_string(i); }
std::string ValueOf(const std::string& writer, int i) { return writer + "-value-" + std::to_string(i); }

void ExpectAllKeys(const std::string& path, const std::vector<std::string>& writers) {
  for (const std::string& w : writers) {
    int missing = 0;
    for (int i = 0; i < kKeysPerWriter; ++i) {
      // The default "<lost>" equals none of the written values, so an absent key can't pass as a
      // present one.
      if (ProfileGetString("Shared", KeyOf(w, i), "<lost>", path, 256) != ValueOf(w, i)) ++missing;
    }
    EXPECT_EQ(0, missing) << "keys of " << w << " lost";
  }
}

// One thread per writer, all at once; the number of writes that failed.
int WriteKeysFromThreads(const std::string& path, const std::vector<std::string>& writers) {
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (const std::string& w : writers) {
    // The name is copied into each thread. Path and counter are taken by reference, which holds
    // because every thread is joined before the function returns.
    threads.emplace_back([&, w] {
      for (int i = 0; i < kKeysPerWriter; ++i) {
        // A write reads the file, changes it and replaces it. If two writers overlapped, the later
        // replacement would drop the key that the other had just added.
        if (!ProfileWriteString("Shared", KeyOf(w, i).c_str(), ValueOf(w, i).c_str(), path.c_str())) ++failures;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  return failures;
}

TEST(ProfileWrite, ConcurrentThreadsLoseNoKeys) {
  TempDir dir;
  std::string path = dir.file("threads.ini");
  WriteFileBytes(path, "; shared by several writers\r\n[Shared]\r\n");
  std::vector<std::string> writers{"t0", "t1", "t2", "t3"};
  // Successful return values alone prove little, since an overwritten key was also written
  // successfully. The keys are therefore looked up in the file afterwards.
  int failures = WriteKeysFromThreads(path, writers);
  EXPECT_EQ(0, failures);
  ExpectAllKeys(path, writers);
}

TEST(ProfileWrite, ConcurrentProcessesLoseNoKeys) {
  TempDir dir;
  std::string path = dir.file("procs.ini");
  WriteFileBytes(path, "[Shared]\n");
  std::vector<std::string> helpers{"p0", "p1"};
  std::vector<pid_t> pids;
  for (const std::string& h : helpers) {
    std::vector<std::string> args{path, "Shared"};
    // The helper gets the path, the section and then one "key=value" argument for each write.
    for (int i = 0; i < kKeysPerWriter; ++i) args.push_back(KeyOf(h, i) + "=" + ValueOf(h, i));
    pids.push_back(StartHelper(args));
  }
  // This process writes at the same time, from two threads.
  std::vector<std::string> own{"self0", "self1"};
  // Runs before the helpers are waited for, so threads and processes compete for the same file. A
  // lock that works only within one process would lose keys here.
  int failures = WriteKeysFromThreads(path, own);
  for (pid_t pid : pids) {
    ASSERT_GT(pid, 0);
    // Waiting also makes sure that the helpers have finished before the file is checked.
    EXPECT_EQ(0, WaitForExit(pid));
  }
  EXPECT_EQ(0, failures);
  std::vector<std::string> all = helpers;
  all.insert(all.end(), own.begin(), own.end());
  ExpectAllKeys(path, all);
  // Position 0 shows that the header is still the first line, with the line end it started with.
  EXPECT_EQ(0u, ReadFileBytes(path).find("[Shared]\n")) << "LF file keeps LF";
  EXPECT_EQ(std::string::npos, ReadFileBytes(path).find('\r'));
}

}  // namespace
}  // namespace zukr::platform
