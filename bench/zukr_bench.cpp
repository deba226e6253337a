// The benchmark program: the library and the bare REST SDK doing the same HTTP
// work against a loopback server (row 1 and its floor against one that does nothing
// but answer, floor.h), interleaved call by call (or round by round)
// in one run, so that a change of load on a shared machine falls on both sides
// alike. Every row prints the medians of both sides and the median and spread
// of the per-pair ratios. Memory and transfers are measured in child processes,
// one side at a time and in alternating order (--zukr-child); the logged calls
// run in a child of their own, since logging once on stays on for the process.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "bare_client.h"
#include "bench_env.h"
#include "filter_rows.h"
#include "floor.h"
#include "framework/settings/log.h"
#include "heap_counter.h"
#include "library_side.h"

namespace zukr::bench {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Lines printed under the table: what a row's time or memory is made of.
std::vector<std::string> notes;

// Keeps a result alive so that the reads it sums are not optimised away.
std::atomic<std::size_t> sink{0};
void Keep(std::size_t value) { sink.fetch_add(value, std::memory_order_relaxed); }

struct Config {
  std::size_t smallPairs = 2000;
  std::size_t pagePairs = 60;
  int memoryRounds = 5;
  // A transfer's time moves most from round to round (the disk, the page cache): at
  // five rounds, one run's median of the per-round ratios and its ratio of the two
  // sides' medians were a fifth apart.
  int transferRounds = 11;
  int threadRounds = 9;
  double threadWindow = 0.5;  // seconds each side runs per round
  bool smoke = false;
  bool smallOnly = false;  // the small-read rows alone, for a profiler
};

// ---- Statistics ---------------------------------------------------------------

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> out;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (b[i] > 0) out.push_back(a[i] / b[i]);
  return out;
}

// Every caller passes a literal pattern with one double conversion.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Format(const char* pattern, double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, value);
  return buf;
}
#pragma GCC diagnostic pop
std::string Micros(double seconds) { return Format("%.0f µs", seconds * 1e6); }
std::string Millis(double seconds) { return Format("%.1f ms", seconds * 1e3); }
std::string MiB(double bytes) { return Format("%.1f MiB", bytes / (1 << 20)); }
std::string Duration(double seconds) { return seconds < 1e-3 ? Micros(seconds) : Millis(seconds); }
std::string Ratio(double r) { return Format("%.2fx", r); }
std::string Spread(const std::vector<double>& ratios) {
  return Ratio(Quantile(ratios, 0.1)) + " – " + Ratio(Quantile(ratios, 0.9));
}

void Row(const std::string& row, const std::string& measure, const std::string& library, const std::string& bare,
         const std::string& ratio, const std::string& spread, const std::string& target, const std::string& met) {
  std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", row.c_str(), measure.c_str(), library.c_str(),
              bare.c_str(), ratio.c_str(), spread.c_str(), target.c_str(), met.c_str());
  std::fflush(stdout);
}
std::string Met(bool met) { return met ? "yes" : "**no**"; }

// One part of a paired row's time, for the notes under the table.
std::string Part(const std::vector<double>& library, const std::vector<double>& bare) {
  const auto ratios = Ratios(library, bare);
  return Duration(Median(library)) + " / " + Duration(Median(bare)) + " (" + Ratio(Median(ratios)) + ", " +
         Spread(ratios) + ")";
}

// One side's time of a call in three parts: the call (from making the operation or the
// client to the answer parsed, and in the library's Call() read into its records and the
// parsed tree freed), the reads, and the release of what the side holds after them (the
// operation with its records, or the parsed tree). Every free of either side is in the
// call or the release, so the two together compare like with like.
struct Parts {
  std::vector<double> call, reads, release;

  void Add(Clock::time_point start, Clock::time_point called, Clock::time_point read, Clock::time_point released) {
    call.push_back(std::chrono::duration<double>(called - start).count());
    reads.push_back(std::chrono::duration<double>(read - called).count());
    release.push_back(std::chrono::duration<double>(released - read).count());
  }
  void Clear() { call.clear(), reads.clear(), release.clear(); }
  std::vector<double> CallAndRelease() const {
    std::vector<double> out;
    for (std::size_t i = 0; i < call.size(); ++i) out.push_back(call[i] + release[i]);
    return out;
  }
};

// One call of a side timed in parts: call(side) makes the side in the empty optional and
// makes its call, read(*side) reads the answer, then the side is released.
template <class Side, class CallFn, class ReadFn>
void TimeInParts(Parts& parts, const CallFn& call, const ReadFn& read) {
  const auto start = Clock::now();
  std::optional<Side> side;
  call(side);
  const auto called = Clock::now();
  Keep(read(*side));
  const auto readAt = Clock::now();
  side.reset();
  parts.Add(start, called, readAt, Clock::now());
}

std::string PartsNote(const std::string& what, const Parts& library, const Parts& bare) {
  return what + " in parts, library / bare (ratio, p10 – p90): the call together with the release of what it leaves " +
         Part(library.CallAndRelease(), bare.CallAndRelease()) + "; the reads " + Part(library.reads, bare.reads) +
         "; of the first, the release alone " + Part(library.release, bare.release) + ".";
}

// A row of two sides timed pair by pair: medians of each side, ratio library / bare.
void TimeRow(const std::string& row, const std::string& measure, const std::vector<double>& library,
             const std::vector<double>& bare, bool millis, double atMost) {
  const std::vector<double> ratios = Ratios(library, bare);
  const double ratio = Median(ratios);
  auto shown = [&](double s) { return millis ? Millis(s) : Micros(s); };
  Row(row, measure, shown(Median(library)), shown(Median(bare)), Ratio(ratio), Spread(ratios), "<= " + Ratio(atMost),
      Met(ratio <= atMost));
}

// ---- Work ---------------------------------------------------------------------

int Check(int code, const char* what) {
  if (code != 0) throw std::runtime_error(std::string(what) + " failed with code " + std::to_string(code));
  return code;
}

// Both made inside the measured span, as the bare side makes its client and request there.
std::size_t LibrarySmall() {
  LibrarySmallRead op;
  Check(op.Call(), "the library's small read");
  return op.ReadAll();
}

std::size_t LibraryPageRead(std::size_t rows) {
  LibraryPage page(rows);
  Check(page.Call(), "the library's page read");
  return page.ReadAllRows();
}

// The sides of a paired row take turns, the order swapped every pair.
void Pairs(std::size_t count, const std::function<void()>& library, const std::function<void()>& bare,
           std::vector<double>& libraryTimes, std::vector<double>& bareTimes) {
  auto timed = [](const std::function<void()>& work, std::vector<double>& times) {
    auto start = Clock::now();
    work();
    times.push_back(SecondsSince(start));
  };
  for (std::size_t i = 0; i < count; ++i) {
    if (i % 2 == 0) {
      timed(library, libraryTimes);
      timed(bare, bareTimes);
    } else {
      timed(bare, bareTimes);
      timed(library, libraryTimes);
    }
  }
}

// ---- Child processes ------------------------------------------------------------

int RunChildMode(const std::vector<std::string>& args) {
  IsolateEnvironment("");
  const std::string& mode = args.at(0);
  ChildResult result;
  auto measure = [&](const std::function<void()>& work) {
    ResetHeapPeak();
    auto start = Clock::now();
    work();
    result["seconds"] = {SecondsSince(start)};
    result["heap_peak"] = {HeapPeakBytes()};
    result["peak_rss"] = {PeakRssBytes()};
  };
  if (mode == "page-library" || mode == "page-bare") {  // ini folder, url, rows
    ZUKRMiscFunc::SetIniPath(args.at(1).c_str());
    const std::string url = args.at(2);
    const std::size_t rows = std::stoul(args.at(3));
    // The SDK's first request sets up its thread pool and I/O service: not the page's memory.
    Keep(LibrarySmall());
    Keep(BareSmallRead(url));
    StartHeapCounting();
    // Made inside the window, as the bare side makes its client there; kept to the
    // end, so that what each side holds after its call is seen.
    std::unique_ptr<LibraryPage> page;
    std::unique_ptr<BareAnswer> bare;
    measure([&] {
      std::size_t sum = 0;
      if (mode == "page-library") {
        page = std::make_unique<LibraryPage>(rows);
        Check(page->Call(), "the library's page read");
        result["call_peak"] = {HeapPeakBytes()};
        result["held_after_call"] = {HeapLiveBytes()};
        sum = page->ReadAllRows();
      } else {
        bare = std::make_unique<BareAnswer>();
        bare->Fetch(url, PageTarget(rows));
        result["call_peak"] = {HeapPeakBytes()};
        result["held_after_call"] = {HeapLiveBytes()};
        sum = bare->ReadPage();
      }
      result["sum"] = {static_cast<double>(sum)};
    });
  } else if (mode == "upload-library") {  // ini folder, url, file
    ZUKRMiscFunc::SetIniPath(args.at(1).c_str());
    measure([&] { Check(LibraryUpload(args.at(2), args.at(3)), "the library's upload"); });
  } else if (mode == "upload-bare") {
    measure([&] { Check(BareUpload(args.at(2), args.at(3)) == 200 ? 0 : 1, "the bare upload"); });
  } else if (mode == "download-library") {  // ini folder, url, folder, name
    ZUKRMiscFunc::SetIniPath(args.at(1).c_str());
    measure([&] { Check(LibraryDownload(args.at(2), args.at(3), args.at(4)), "the library's download"); });
  } else if (mode == "download-bare") {
    measure(
        [&] { Check(BareDownload(args.at(2), args.at(3) + "/" + args.at(4)) == 200 ? 0 : 1, "the bare download"); });
  } else if (mode == "logged-calls") {  // ini folder, url, log folder, pairs
    ZUKRMiscFunc::SetIniPath(args.at(1).c_str());
    ZUKRMiscFunc::SetLoggPath(args.at(3).c_str());
    const std::string url = args.at(2);
    Keep(LibrarySmall());
    Keep(BareSmallRead(url));
    std::vector<double> library, bare;
    Pairs(
        std::stoul(args.at(4)), [] { Keep(LibrarySmall()); }, [&] { Keep(BareSmallRead(url)); }, library, bare);
    result["library"] = library;
    result["bare"] = bare;
    std::ifstream log(LogFilePath(), std::ios::binary | std::ios::ate);
    result["log_bytes"] = {log ? static_cast<double>(log.tellg()) : 0.0};
  } else {
    std::fprintf(stderr, "unknown child mode %s\n", mode.c_str());
    return 2;
  }
  PrintChildResult(result);
  return 0;
}

// ---- The rows -------------------------------------------------------------------

// Checks once that both sides put the same bytes on the wire over as many
// connections; returns the library's small-read request for the socket floor.
std::string CheckWire(BenchEnv& env, std::size_t rows) {
  struct Case {
    const char* name;
    std::function<void()> library, bare;
  };
  const std::string url = env.Url();
  const std::string folder = env.Folder();
  const std::string file = env.UploadFile();
  std::vector<Case> cases = {
      {"small read", [] { Keep(LibrarySmall()); }, [&] { Keep(BareSmallRead(url)); }},
      {"page", [&] { Keep(LibraryPageRead(rows)); }, [&] { Keep(BareGetPage(url, rows)); }},
      {"upload", [&] { Check(LibraryUpload(url, file), "upload"); },
       [&] { Check(BareUpload(url, file) == 200 ? 0 : 1, "upload"); }},
      {"download", [&] { Check(LibraryDownload(url, folder, "wire.bin"), "download"); },
       [&] { Check(BareDownload(url, folder + "/wire.bin") == 200 ? 0 : 1, "download"); }},
  };
  std::string smallRequest;
  bool same = true;
  for (const auto& c : cases) {
    env.ForgetRequests();
    const std::size_t before = env.Connections();
    c.library();
    const std::size_t middle = env.Connections();
    c.bare();
    const std::size_t after = env.Connections();
    const auto requests = env.Requests();
    std::remove((folder + "/wire.bin").c_str());
    if (requests.size() != 2) throw std::runtime_error(std::string(c.name) + ": expected one request per side");
    const auto& l = requests[0];
    const auto& b = requests[1];
    // Multipart boundaries are random; the upload compares heads without them and body sizes.
    auto stripBoundary = [](std::string head) {
      auto at = head.find("boundary=");
      if (at != std::string::npos) head.erase(at, head.find("\r\n", at) - at);
      return head;
    };
    const bool heads = stripBoundary(l.head) == stripBoundary(b.head);
    const bool multipart = l.head.find("boundary=") != std::string::npos;
    const bool bodies = l.bodySize == b.bodySize && (multipart || l.bodySha256 == b.bodySha256);
    const bool connections = middle - before == 1 && after - middle == 1;
    std::printf("Wire check, %s: heads %s, bodies %s (%llu bytes), one new connection each %s\n", c.name,
                heads ? "identical" : "DIFFER", bodies ? (multipart ? "of one size" : "identical") : "DIFFER",
                static_cast<unsigned long long>(l.bodySize), connections ? "yes" : "NO");
    if (!heads || !bodies || !connections) {
      same = false;
      std::fprintf(stderr, "library:\n%s\nbare:\n%s\n", l.head.c_str(), b.head.c_str());
    }
    if (smallRequest.empty()) smallRequest = l.head;
  }
  if (!same) std::printf("**The two sides do not send the same requests: the ratios below compare unlike work.**\n");
  std::printf("\n");
  env.ForgetRequests();
  return smallRequest;
}

int PortOf(const std::string& url) { return std::atoi(url.c_str() + url.rfind(':') + 1); }

// Row 1 and its floor are served by plain servers (floor.h), which answer with the
// bytes the recording server gives the library's small-read request; an INI folder of
// their own points the library at them.
struct PlainSide {
  PlainSide(BenchEnv& env, const std::string& request)
      : answer(RecordedAnswer(env, request)),
        fresh(answer, true),
        kept(answer, false),
        iniFolder(env.Folder() + "/plain") {
    std::filesystem::create_directory(iniFolder);
    WriteIniFile(iniFolder, fresh.Url());
  }
  static std::string RecordedAnswer(BenchEnv& env, const std::string& request) {
    SocketClient probe(PortOf(env.Url()), request, false);
    probe.Call();
    env.ForgetRequests();
    return probe.Answer();
  }

  std::string answer;
  PlainServer fresh;  // a new connection per call
  PlainServer kept;   // the floor's one kept-alive connection
  std::string iniFolder;
};

// The library reads its INI file at every call; this points it at another one for a while.
class IniFolderScope {
 public:
  IniFolderScope(const std::string& folder, std::string previous) : previous_(std::move(previous)) {
    ZUKRMiscFunc::SetIniPath(folder.c_str());
  }
  ~IniFolderScope() { ZUKRMiscFunc::SetIniPath(previous_.c_str()); }
  IniFolderScope(const IniFolderScope&) = delete;
  IniFolderScope& operator=(const IniFolderScope&) = delete;

 private:
  std::string previous_;
};

void SmallRows(BenchEnv& env, const Config& config, PlainSide& plain, const std::string& request,
               std::vector<std::pair<std::string, double>>& floors, double& libraryMedian, double& bareMedian) {
  const IniFolderScope ini(plain.iniFolder, env.IniFolder());
  const std::string url = plain.fresh.Url();
  const int port = plain.fresh.Port();
  const std::string target = "/" + std::string(kSettingsPath);
  SocketClient fresh(port, request, false), kept(plain.kept.Port(), request, true),
      recorded(PortOf(env.Url()), request, false);
  Parts library, bare;
  auto libraryCall = [&] {
    TimeInParts<LibrarySmallRead>(
        library, [](std::optional<LibrarySmallRead>& op) { Check(op.emplace().Call(), "the library's small read"); },
        [](LibrarySmallRead& op) { return op.ReadAll(); });
  };
  auto bareCall = [&] {
    TimeInParts<BareAnswer>(
        bare, [&](std::optional<BareAnswer>& answer) { answer.emplace().Fetch(url, kSettingsPath); },
        [](BareAnswer& answer) { return answer.ReadSettings(); });
  };
  // Six workers a round, the order rotated every round.
  std::vector<std::function<void()>> work = {libraryCall,
                                             bareCall,
                                             [&] { Keep(fresh.Call()); },
                                             [&] { Keep(kept.Call()); },
                                             [&] { Keep(HttplibGet(port, target)); },
                                             [&] { Keep(recorded.Call()); }};
  std::vector<std::vector<double>> times(work.size());
  for (auto& w : work) w();  // warm-up
  library.Clear(), bare.Clear();
  for (std::size_t round = 0; round < config.smallPairs; ++round) {
    for (std::size_t k = 0; k < work.size(); ++k) {
      const std::size_t i = (round + k) % work.size();
      auto start = Clock::now();
      work[i]();
      times[i].push_back(SecondsSince(start));
    }
    if (round % 500 == 499) env.ForgetRequests();
  }
  // Every call of the library, the bare side and the floor came to the plain servers.
  const std::size_t calls = config.smallPairs + 1;
  if (plain.fresh.Requests() != 4 * calls || plain.kept.Requests() != calls)
    throw std::runtime_error("row 1: the plain servers read " + std::to_string(plain.fresh.Requests()) + " and " +
                             std::to_string(plain.kept.Requests()) + " requests, not " + std::to_string(4 * calls) +
                             " and " + std::to_string(calls));
  TimeRow("1", "small read, logging off: Call() + every getter / GET + parse + every field", times[0], times[1], false,
          1.05);
  notes.push_back(PartsNote("Small read", library, bare));
  notes.push_back(
      "The recording server, which serves the rows after row 1 (a thread per connection, every request kept and "
      "hashed): the plain socket's call on a new connection takes " +
      Micros(Median(times[5])) + " there, " + Micros(Median(times[2])) + " on the plain server.");
  libraryMedian = Median(times[0]);
  bareMedian = Median(times[1]);
  floors = {{"plain socket, new connection per call", Median(times[2])},
            {"plain socket, one kept-alive connection", Median(times[3])},
            {"cpp-httplib, new client and connection per call", Median(times[4])}};
  env.ForgetRequests();
}

void LoggedRow(BenchEnv& env, const Config& config, const PlainSide& plain) {
  const std::size_t before = plain.fresh.Requests();
  ChildResult r = RunChild(
      {"logged-calls", plain.iniFolder, plain.fresh.Url(), env.LogFolder(), std::to_string(config.smallPairs)});
  if (plain.fresh.Requests() - before != 2 * (config.smallPairs + 1))
    throw std::runtime_error("row 1, logging on: not every call reached the plain server");
  TimeRow("1", "small read, logging on: the same", r["library"], r["bare"], false, 1.15);
  notes.push_back("Logging on: the library wrote " + Format("%.0f", r["log_bytes"].at(0)) + " bytes of log over " +
                  std::to_string(r["library"].size() + 1) + " calls.");
}

// The step of the library's page call that the bare side does not take, apart: the page
// reader on a tree just parsed, as the call has it, against the parse alone; and the
// frees after it against the free of a tree left whole, which is what the bare side frees.
void PageReaderNote(const std::string& body, std::size_t count) {
  auto seconds = [](Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
  };
  std::vector<double> parses, reads, treeFrees, rowFrees, wholeFrees, withReader, alone;
  LibraryPageReader reader;
  auto read = [&] {
    const auto start = Clock::now();
    reader.Parse(body);
    const auto parsed = Clock::now();
    Keep(reader.Read());
    const auto readAt = Clock::now();
    reader.FreeTree();
    const auto treeFreed = Clock::now();
    reader.FreeRows();
    const auto end = Clock::now();
    parses.push_back(seconds(start, parsed));
    reads.push_back(seconds(parsed, readAt));
    treeFrees.push_back(seconds(readAt, treeFreed));
    rowFrees.push_back(seconds(treeFreed, end));
  };
  auto parseOnly = [&] {
    const auto start = Clock::now();
    reader.Parse(body);
    const auto parsed = Clock::now();
    reader.FreeTree();
    parses.push_back(seconds(start, parsed));
    wholeFrees.push_back(SecondsSince(parsed));
  };
  read(), parseOnly();
  parses.clear(), reads.clear(), treeFrees.clear(), rowFrees.clear(), wholeFrees.clear();
  Pairs(count, read, parseOnly, withReader, alone);
  notes.push_back(
      "The library's page reader on its own, the step of its call that the bare side does not take (every row's "
      "texts moved out of the parsed tree into the rows' records), on a tree just parsed from the page's body: " +
      Duration(Median(reads)) + ", against " + Duration(Median(parses)) +
      " for the parse alone; after it, freeing what is left of the tree takes " + Duration(Median(treeFrees)) +
      " and the rows " + Duration(Median(rowFrees)) + ", against " + Duration(Median(wholeFrees)) +
      " for freeing a tree left whole. Parse, reader and frees against parse and free, library / bare: " +
      Part(withReader, alone) + ".");
}

void PageTimeRow(BenchEnv& env, const Config& config, std::size_t rows) {
  const std::string url = env.Url();
  const std::string target = PageTarget(rows);
  std::vector<double> library, bare;
  Parts libraryParts, bareParts;
  auto runLibrary = [&] {
    TimeInParts<LibraryPage>(
        libraryParts,
        [&](std::optional<LibraryPage>& page) { Check(page.emplace(rows).Call(), "the library's page read"); },
        [](LibraryPage& page) { return page.ReadAllRows(); });
  };
  auto runBare = [&] {
    TimeInParts<BareAnswer>(
        bareParts, [&](std::optional<BareAnswer>& page) { page.emplace().Fetch(url, target); },
        [](BareAnswer& page) { return page.ReadPage(); });
  };
  runLibrary();
  runBare();
  libraryParts.Clear(), bareParts.Clear();
  Pairs(config.pagePairs, runLibrary, runBare, library, bare);
  TimeRow("2", "page of " + std::to_string(rows) + " rows: Call() + every getter / GET + parse + every field", library,
          bare, true, 1.0);
  notes.push_back(PartsNote("Page time", libraryParts, bareParts));
  PageReaderNote(env.PageBody(), config.pagePairs);
  env.ForgetRequests();
}

// Children one side at a time, the order swapped every round.
void ChildRounds(int rounds, const std::vector<std::string>& library, const std::vector<std::string>& bare,
                 std::vector<ChildResult>& libraryResults, std::vector<ChildResult>& bareResults,
                 const std::function<void()>& after = {}) {
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 2; ++k) {
      const bool libraryTurn = (round % 2 == 0) == (k == 0);
      (libraryTurn ? libraryResults : bareResults).push_back(RunChild(libraryTurn ? library : bare));
      if (after) after();
    }
  }
}

std::vector<double> Values(const std::vector<ChildResult>& results, const std::string& key) {
  std::vector<double> out;
  for (const auto& r : results) out.push_back(r.at(key).at(0));
  return out;
}

void PageHeapRow(BenchEnv& env, const Config& config, std::size_t rows) {
  const std::string rowsText = std::to_string(rows);
  std::vector<ChildResult> library, bare;
  ChildRounds(config.memoryRounds, {"page-library", env.IniFolder(), env.Url(), rowsText},
              {"page-bare", env.IniFolder(), env.Url(), rowsText}, library, bare);
  const auto l = Values(library, "heap_peak"), b = Values(bare, "heap_peak");
  const auto ratios = Ratios(l, b);
  const double body = static_cast<double>(env.PageBody().size());
  const double ratio = Median(ratios);
  notes.push_back("Page heap, library / bare: peak during the call " + MiB(Median(Values(library, "call_peak"))) +
                  " / " + MiB(Median(Values(bare, "call_peak"))) + "; held after the call " +
                  MiB(Median(Values(library, "held_after_call"))) + " (the rows the getters read) / " +
                  MiB(Median(Values(bare, "held_after_call"))) + " (the parsed tree).");
  Row("2", "page peak heap, request to last read (body " + MiB(body) + ")",
      MiB(Median(l)) + " (" + Format("%.1f", Median(l) / body) + "x body)",
      MiB(Median(b)) + " (" + Format("%.1f", Median(b) / body) + "x body)", Ratio(ratio), Spread(ratios), "<= 1.00x",
      Met(ratio <= 1.0));
  env.ForgetRequests();
}

void TransferRows(BenchEnv& env, const Config& config) {
  const std::string folder = env.Folder();
  const std::string file = env.UploadFile();
  const double bytes = static_cast<double>(CurrentSizes().fileBytes);
  const double rssLimit = 64.0 * (1 << 20);
  auto rows = [&](const std::string& what, const std::vector<ChildResult>& library,
                  const std::vector<ChildResult>& bare) {
    const auto ls = Values(library, "seconds"), bs = Values(bare, "seconds");
    const auto ratios = Ratios(bs, ls);  // throughput: the inverse of the times
    // A median alone would pass a side that is slower in a good share of the rounds.
    const bool met = Median(ratios) >= 0.9 && Quantile(ratios, 0.1) >= 0.9;
    Row("3", what + " throughput (" + MiB(bytes) + ")", Format("%.0f MiB/s", bytes / Median(ls) / (1 << 20)),
        Format("%.0f MiB/s", bytes / Median(bs) / (1 << 20)), Ratio(Median(ratios)), Spread(ratios),
        ">= 0.90x, median and p10", Met(met));
    const auto lr = Values(library, "peak_rss"), br = Values(bare, "peak_rss");
    const double lmax = *std::max_element(lr.begin(), lr.end()), bmax = *std::max_element(br.begin(), br.end());
    const auto rssRatios = Ratios(lr, br);
    Row("3", what + " peak RSS of the process (highest round)", MiB(lmax), MiB(bmax), Ratio(Median(rssRatios)),
        Spread(rssRatios), "< 64 MiB", Met(lmax < rssLimit));
  };
  std::vector<ChildResult> library, bare;
  ChildRounds(config.transferRounds, {"upload-library", env.IniFolder(), env.Url(), file},
              {"upload-bare", env.IniFolder(), env.Url(), file}, library, bare, [&] { env.ForgetRequests(); });
  rows("upload", library, bare);
  library.clear();
  bare.clear();
  ChildRounds(config.transferRounds, {"download-library", env.IniFolder(), env.Url(), folder, "down.bin"},
              {"download-bare", env.IniFolder(), env.Url(), folder, "down.bin"}, library, bare,
              [&] { std::remove((folder + "/down.bin").c_str()); });
  rows("download", library, bare);
  env.ForgetRequests();
}

// Calls per second of all threads together over one window; every call makes its own
// operation (the library's) or its own client and request (the bare side's).
double CallsPerSecond(int threads, double window, const std::function<std::function<void()>()>& make) {
  std::vector<std::function<void()>> workers;
  for (int i = 0; i < threads; ++i) workers.push_back(make());
  std::atomic<bool> go{false};
  std::atomic<long long> calls{0};
  std::atomic<bool> failed{false};
  std::string error;
  std::vector<std::thread> pool;
  Clock::time_point start;
  const auto span = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(window));
  for (int i = 0; i < threads; ++i) {
    pool.emplace_back([&, i] {
      while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
      long long mine = 0;
      try {
        while (Clock::now() - start < span) {
          workers[static_cast<std::size_t>(i)]();
          ++mine;
        }
      } catch (const std::exception& e) {
        if (!failed.exchange(true)) error = e.what();
      }
      calls.fetch_add(mine);
    });
  }
  start = Clock::now();
  go.store(true, std::memory_order_release);
  for (auto& t : pool) t.join();
  const double elapsed = SecondsSince(start);
  if (failed) throw std::runtime_error(error);
  return static_cast<double>(calls.load()) / elapsed;
}

void ThreadRows(BenchEnv& env, const Config& config) {
  const std::string url = env.Url();
  auto library = [] { return std::function<void()>([] { Keep(LibrarySmall()); }); };
  auto bare = [&url] { return std::function<void()>([&url] { Keep(BareSmallRead(url)); }); };
  for (int threads : {1, 4, 8, 16}) {
    std::vector<double> l, b;
    for (int round = 0; round < config.threadRounds; ++round) {
      if (round % 2 == 0) {
        l.push_back(CallsPerSecond(threads, config.threadWindow, library));
        b.push_back(CallsPerSecond(threads, config.threadWindow, bare));
      } else {
        b.push_back(CallsPerSecond(threads, config.threadWindow, bare));
        l.push_back(CallsPerSecond(threads, config.threadWindow, library));
      }
      env.ForgetRequests();
    }
    const auto ratios = Ratios(l, b);
    const double ratio = Median(ratios);
    Row("4", std::to_string(threads) + (threads == 1 ? " thread" : " threads") + ": small reads per second",
        Format("%.0f", Median(l)), Format("%.0f", Median(b)), Ratio(ratio), Spread(ratios), ">= 0.90x",
        Met(ratio >= 0.9));
  }
}

Config TakeOptions(int argc, char** argv, Sizes& sizes) {
  Config config;
  int transferRounds = 0;  // --transfer-rounds, whatever the order of the options
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* prefix) -> unsigned long long {
      return arg.rfind(prefix, 0) == 0 ? std::stoull(arg.substr(std::strlen(prefix))) : 0;
    };
    if (arg == "--smoke") {
      config = Config{5, 2, 1, 1, 1, 0.05, true};
      sizes.pageRows = 100;
      sizes.fileBytes = std::uint64_t(1) << 20;
    } else if (arg == "--small-only") {
      config.smallOnly = true;
    } else if (value("--rows=")) {
      sizes.pageRows = value("--rows=");
    } else if (value("--file-mib=")) {
      sizes.fileBytes = value("--file-mib=") << 20;
    } else if (value("--pairs=")) {
      config.smallPairs = value("--pairs=");
    } else if (value("--page-pairs=")) {
      config.pagePairs = value("--page-pairs=");
    } else if (value("--rounds=")) {
      config.memoryRounds = config.transferRounds = static_cast<int>(value("--rounds="));
      config.threadRounds = 2 * config.memoryRounds - 1;
    } else if (value("--transfer-rounds=")) {
      transferRounds = static_cast<int>(value("--transfer-rounds="));
    } else {
      throw std::runtime_error("unknown option " + arg);
    }
  }
  if (transferRounds > 0) config.transferRounds = transferRounds;
  return config;
}

double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

int Run(int argc, char** argv) {
  Sizes sizes;
  const Config config = TakeOptions(argc, argv, sizes);
  SetSizes(sizes);
  BenchEnv& env = BenchEnv::Get();
  const double loadBefore = LoadAverage();
  const auto started = Clock::now();
  std::printf(
      "Page %zu rows (%zu bytes), transfers %s, %zu small-read rounds, %zu page pairs, %d rounds of memory,"
      " %d of transfers, %d of threads%s; %u CPUs, load average %.1f at the start.\n\n",
      sizes.pageRows, env.PageBody().size(), MiB(static_cast<double>(sizes.fileBytes)).c_str(), config.smallPairs,
      config.pagePairs, config.memoryRounds, config.transferRounds, config.threadRounds,
      config.smoke ? " (smoke pass)" : "", std::thread::hardware_concurrency(), loadBefore);
  const std::string request = CheckWire(env, sizes.pageRows);
  PlainSide plain(env, request);

  std::printf("| Row | Measure | Library | Bare cpprestsdk | Ratio (median) | Ratio p10 – p90 | Target | Met |\n");
  std::printf("| --- | --- | ---: | ---: | ---: | ---: | --- | --- |\n");
  std::vector<std::pair<std::string, double>> floors;
  double library = 0, bare = 0;
  SmallRows(env, config, plain, request, floors, library, bare);
  if (!config.smallOnly) {
    LoggedRow(env, config, plain);
    PageTimeRow(env, config, sizes.pageRows);
    PageHeapRow(env, config, sizes.pageRows);
    TransferRows(env, config);
    ThreadRows(env, config);
  }

  std::printf(
      "\n| Floor: the small read's request and answer, same server, same run | Time per call |"
      " Library / floor | Bare / floor |\n| --- | ---: | ---: | ---: |\n");
  for (const auto& [name, seconds] : floors)
    std::printf("| %s | %s | %s | %s |\n", name.c_str(), Micros(seconds).c_str(), Ratio(library / seconds).c_str(),
                Ratio(bare / seconds).c_str());
  std::printf("\n");
  std::fflush(stdout);
  // Library only, with no bare side: after the paired tables. Not part of the profiler's run.
  const bool filtersRight = config.smallOnly || PrintFilterRows(config.smoke);
  std::printf("\n");
  for (const auto& note : notes) std::printf("%s\n", note.c_str());
  std::printf("\nRun took %.0f s; load average %.1f at the start, %.1f at the end.\n", SecondsSince(started),
              loadBefore, LoadAverage());
  std::fflush(stdout);
  if (!filtersRight) std::fprintf(stderr, "zukr_bench: a filter of the filter rows came out wrong\n");
  BenchEnv::Release();
  return filtersRight ? 0 : 1;
}

}  // namespace
}  // namespace zukr::bench

int main(int argc, char** argv) {
  using namespace zukr::bench;
  try {
    if (argc >= 2 && std::strcmp(argv[1], "--zukr-child") == 0) {
      return RunChildMode(std::vector<std::string>(argv + 2, argv + argc));
    }
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zukr_bench: %s\n", error.what());
    BenchEnv::Release();
    return 1;
  }
}
