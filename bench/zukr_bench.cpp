// The benchmark program: the library and the bare REST SDK doing the same HTTP
// work against a loopback server, side by side in one process, so that the
// ratios hold on a shared, noisy machine. tools/run-bench runs it and prints the
// table (--zukr-report); the memory of one side is measured in a child process
// of its own (--zukr-child).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZUKRMiscFunc.h"
#include "bare_client.h"
#include "bench_env.h"
#include "heap_counter.h"
#include "library_side.h"

namespace zukr::bench {

int PrintReport(const std::vector<std::string>& files);

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// ---- Child processes: one side's transfer or page, measured alone ----------

int RunChildMode(const std::vector<std::string>& args) {
  StartHeapCounting();
  IsolateEnvironment("");
  const std::string& mode = args.at(0);
  ChildResult result;
  int code = 0;
  auto measure = [&](const std::function<int()>& work) {
    result["base_rss"] = CurrentRssBytes();
    ResetHeapPeak();
    auto start = Clock::now();
    code = work();
    result["seconds"] = SecondsSince(start);
    result["heap_peak"] = HeapPeakBytes();
    result["peak_rss"] = PeakRssBytes();
  };

  if (mode == "page-library") {  // url-less: the INI file names the server
    ZUKRMiscFunc::SetIniPath(args.at(1).c_str());
    const std::size_t rows = std::stoul(args.at(2));
    // The SDK's first request sets up its thread pool and I/O service: not the page's memory.
    LibrarySmallRead warmUp;
    warmUp.Call();
    LibraryPage page(rows);
    measure([&] {
      int c = page.Call();
      result["sum"] = static_cast<double>(page.ReadAllRows());
      return c;
    });
  } else if (mode == "page-bare") {
    const std::string url = args.at(1);
    const std::string body = UnitsPageBody(std::stoul(args.at(2)));
    BareSmallRead(url);
    result["body_bytes"] = static_cast<double>(body.size());
    measure([&] {
      result["sum"] = static_cast<double>(BareReadPage(body));
      return 0;
    });
  } else if (mode == "upload-library") {
    ZUKRMiscFunc::SetIniPath(args.at(2).c_str());
    measure([&] { return LibraryUpload(args.at(1), args.at(3)); });
  } else if (mode == "upload-bare") {
    measure([&] { return BareUpload(args.at(1), args.at(2)) == 200 ? 0 : 1; });
  } else if (mode == "download-library") {
    ZUKRMiscFunc::SetIniPath(args.at(2).c_str());
    measure([&] { return LibraryDownload(args.at(1), args.at(3), args.at(4)); });
  } else if (mode == "download-bare") {
    measure([&] { return BareDownload(args.at(1), args.at(2)) == 200 ? 0 : 1; });
  } else {
    std::fprintf(stderr, "unknown child mode %s\n", mode.c_str());
    return 2;
  }
  result["code"] = code;
  PrintChildResult(result);
  return code == 0 ? 0 : 3;
}

// ---- Benchmarks --------------------------------------------------------------

void ForgetRequests(const benchmark::State&) { BenchEnv::Get().ForgetRequests(); }

// Runs body once per iteration; a failure ends the run with its message.
template <class Body>
void Loop(benchmark::State& state, Body body) {
  try {
    for (auto _ : state) {
      int code = body();
      if (code != 0) {
        state.SkipWithError(("failed with code " + std::to_string(code)).c_str());
        break;
      }
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The library and the bare side take turns call by call (in alternating
// order), each call timed on its own: a change of load on the machine then
// falls on both sides alike. The counters are the medians of each side and
// their ratio.
template <class Library, class Bare>
void Paired(benchmark::State& state, Library library, Bare bare) {
  std::vector<double> libraryTimes, bareTimes;
  auto timed = [](auto& work, std::vector<double>& times) {
    auto start = Clock::now();
    int code = work();
    times.push_back(SecondsSince(start));
    return code;
  };
  bool libraryFirst = true;
  Loop(state, [&] {
    int first = libraryFirst ? timed(library, libraryTimes) : timed(bare, bareTimes);
    int second = libraryFirst ? timed(bare, bareTimes) : timed(library, libraryTimes);
    libraryFirst = !libraryFirst;
    return first != 0 ? first : second;
  });
  const double l = Median(libraryTimes), b = Median(bareTimes);
  state.counters["library_s"] = l;
  state.counters["bare_s"] = b;
  state.counters["ratio"] = b > 0 ? l / b : 0;
}

void CallPair(benchmark::State& state) {
  LibrarySmallRead op;
  const std::string url = BenchEnv::Get().Url();
  Paired(state, [&] { return op.Call(); },
         [&] {
           benchmark::DoNotOptimize(BareSmallRead(url));
           return 0;
         });
}

// Every thread counts its own calls over its own time; the counters of the
// threads add up to the calls per second of all of them together.
template <class Body>
void ThreadedLoop(benchmark::State& state, Body body) {
  auto start = Clock::now();
  Loop(state, body);
  state.counters["calls_per_s"] = static_cast<double>(state.iterations()) / SecondsSince(start);
}

void ThreadsLibrary(benchmark::State& state) {
  LibrarySmallRead op;
  ThreadedLoop(state, [&] { return op.Call(); });
}

void ThreadsBare(benchmark::State& state) {
  const std::string url = BenchEnv::Get().Url();
  ThreadedLoop(state, [&] {
    benchmark::DoNotOptimize(BareSmallRead(url));
    return 0;
  });
}

int ReadPage(LibraryPage& page) {
  int code = page.Call();
  benchmark::DoNotOptimize(page.ReadAllRows());
  return code;
}

void PagePair(benchmark::State& state) {
  LibraryPage page(CurrentSizes().pageRows);
  const std::string& body = BenchEnv::Get().PageBody();
  Paired(state, [&] { return ReadPage(page); },
         [&] {
           benchmark::DoNotOptimize(BareReadPage(body));
           return 0;
         });
}

void PageHttpPair(benchmark::State& state) {
  LibraryPage page(CurrentSizes().pageRows);
  const std::string url = BenchEnv::Get().Url();
  Paired(state, [&] { return ReadPage(page); },
         [&] {
           benchmark::DoNotOptimize(BareGetPage(url, CurrentSizes().pageRows));
           return 0;
         });
}

// One child process per iteration; its own measurement is the iteration's time.
void ChildBenchmark(benchmark::State& state, const std::function<std::vector<std::string>()>& args,
                    const std::function<void()>& after = {}, bool transfer = false) {
  try {
    for (auto _ : state) {
      ChildResult r = RunChild(args());
      if (after) after();
      state.SetIterationTime(r["seconds"]);
      for (const char* key : {"heap_peak", "peak_rss", "base_rss", "body_bytes", "sum"})
        if (r.count(key)) state.counters[key] = r[key];
      if (transfer && r["seconds"] > 0)
        state.counters["MiB_per_s"] = static_cast<double>(CurrentSizes().fileBytes) / r["seconds"] / (1 << 20);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}

void PageMemoryLibrary(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  ChildBenchmark(state, [&] {
    return std::vector<std::string>{"page-library", env.IniFolder(), std::to_string(CurrentSizes().pageRows)};
  });
  state.counters["body_bytes"] = static_cast<double>(env.PageBody().size());
}

void PageMemoryBare(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  ChildBenchmark(state, [&] {
    return std::vector<std::string>{"page-bare", env.Url(), std::to_string(CurrentSizes().pageRows)};
  });
}

void UploadLibrary(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  const std::string file = env.UploadFile();
  ChildBenchmark(
      state, [&] { return std::vector<std::string>{"upload-library", env.Url(), env.IniFolder(), file}; }, {}, true);
}

void UploadBare(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  const std::string file = env.UploadFile();
  ChildBenchmark(state, [&] { return std::vector<std::string>{"upload-bare", env.Url(), file}; }, {}, true);
}

void DownloadLibrary(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  const std::string target = env.Folder() + "/download-library.bin";
  ChildBenchmark(
      state,
      [&] {
        return std::vector<std::string>{"download-library", env.Url(), env.IniFolder(), env.Folder(),
                                        "download-library.bin"};
      },
      [&] { std::remove(target.c_str()); }, true);
}

void DownloadBare(benchmark::State& state) {
  auto& env = BenchEnv::Get();
  const std::string target = env.Folder() + "/download-bare.bin";
  ChildBenchmark(
      state, [&] { return std::vector<std::string>{"download-bare", env.Url(), target}; },
      [&] { std::remove(target.c_str()); }, true);
}

struct Options {
  bool logging = false;
  int transferRepetitions = 3;
};

void Register(const Options& options) {
  const double minTime = 0.5;
  if (options.logging) {
    // Once on, logging stays on for the process: this run holds the logged calls only.
    benchmark::RegisterBenchmark("call_log/pair", CallPair)->Setup(ForgetRequests)->MinTime(minTime);
    return;
  }
  benchmark::RegisterBenchmark("call/pair", CallPair)->Setup(ForgetRequests)->MinTime(minTime);
  benchmark::RegisterBenchmark("page/pair", PagePair)->Setup(ForgetRequests)->MinTime(minTime)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("page_http/pair", PageHttpPair)->Setup(ForgetRequests)->MinTime(minTime)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pagemem/library", PageMemoryLibrary)->Iterations(1)->Repetitions(1)
      ->UseManualTime()->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("pagemem/bare", PageMemoryBare)->Iterations(1)->Repetitions(1)
      ->UseManualTime()->Unit(benchmark::kMillisecond);

  for (auto [name, fn] : {std::pair{"upload/library", UploadLibrary}, std::pair{"upload/bare", UploadBare},
                          std::pair{"download/library", DownloadLibrary}, std::pair{"download/bare", DownloadBare}})
    benchmark::RegisterBenchmark(name, fn)->Setup(ForgetRequests)->Iterations(1)
        ->Repetitions(options.transferRepetitions)->UseManualTime()->Unit(benchmark::kMillisecond);

  for (auto [name, fn] : {std::pair{"threads/library", ThreadsLibrary}, std::pair{"threads/bare", ThreadsBare}})
    benchmark::RegisterBenchmark(name, fn)->Setup(ForgetRequests)->MinTime(minTime)->UseRealTime()
        ->Threads(1)->Threads(4)->Threads(8)->Threads(16);
}

// Takes this program's own options out of argv before the benchmark library reads it.
Options TakeOptions(int& argc, char** argv) {
  Options options;
  Sizes sizes;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* prefix) { return std::stoull(arg.substr(std::strlen(prefix))); };
    if (arg == "--zukr-logging") {
      options.logging = true;
    } else if (arg.rfind("--zukr-rows=", 0) == 0) {
      sizes.pageRows = value("--zukr-rows=");
    } else if (arg.rfind("--zukr-file-mib=", 0) == 0) {
      sizes.fileBytes = value("--zukr-file-mib=") << 20;
    } else if (arg.rfind("--zukr-transfer-reps=", 0) == 0) {
      options.transferRepetitions = static_cast<int>(value("--zukr-transfer-reps="));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  SetSizes(sizes);
  return options;
}

}  // namespace
}  // namespace zukr::bench

int main(int argc, char** argv) {
  using namespace zukr::bench;
  if (argc >= 2 && std::strcmp(argv[1], "--zukr-child") == 0) {
    try {
      return RunChildMode(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      return 1;
    }
  }
  if (argc >= 2 && std::strcmp(argv[1], "--zukr-report") == 0)
    return PrintReport(std::vector<std::string>(argv + 2, argv + argc));

  Options options = TakeOptions(argc, argv);
  BenchEnv& env = BenchEnv::Get();
  if (options.logging) ZUKRMiscFunc::SetLoggPath(env.LogFolder().c_str());
  Register(options);
  benchmark::AddCustomContext("library_side", LibraryFlavour());
  benchmark::AddCustomContext("page_rows", std::to_string(CurrentSizes().pageRows));
  benchmark::AddCustomContext("page_body_bytes", std::to_string(env.PageBody().size()));
  benchmark::AddCustomContext("file_bytes", std::to_string(CurrentSizes().fileBytes));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    BenchEnv::Release();
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BenchEnv::Release();
  return 0;
}
