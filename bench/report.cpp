// The table of a benchmark run, read from the JSON files the runs wrote.
#include <cpprest/json.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zukr::bench {
namespace {

// One benchmark entry. A failed one keeps its seconds at 0 and carries the error text instead.
struct Result {
  double seconds = 0;  // real time per iteration
  std::map<std::string, double> counters;
  bool failed = false;
  std::string error;
};

// "call/library/min_time:0.300/threads:8" -> "call/library".
std::string BaseName(const std::string& runName) {
  // Cuts at the second slash; names with fewer than two, such as "call/pair", come back whole.
  auto first = runName.find('/');
  if (first == std::string::npos) return runName;
  auto second = runName.find('/', first + 1);
  return second == std::string::npos ? runName : runName.substr(0, second);
}

// Seconds, and any unit not listed, pass through unchanged; 250 with "ms" gives 0.25.
double ToSeconds(double value, const std::string& unit) {
  if (unit == "ns") return value * 1e-9;
  if (unit == "us") return value * 1e-6;
  if (unit == "ms") return value * 1e-3;
  return value;
}

// The patterns are the report's own literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string Format(const char* pattern, double value) {
  // Longer text is cut to 63 characters and the terminator.
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, value);
  return buf;
}
#pragma GCC diagnostic pop

// Merges the entries of several result files under keys such as "threads/library#8", base name and
// thread count. A median takes the place of single repetitions, whichever comes first.
class Results {
 public:
  // May be called once per file. Throws when the text is not JSON or has no "benchmarks" array,
  // which is also how an unreadable file shows up; PrintReport catches it.
  void Load(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    web::json::value doc = web::json::value::parse(text.str());
    if (doc.has_field("context")) {
      for (const auto& field : doc.at("context").as_object()) {
        // The first file to give a context field wins, so the header line describes the first run.
        if (context_.count(field.first)) continue;
        if (field.second.is_string()) {
          context_[field.first] = field.second.as_string();
        } else if (field.second.is_array()) {
          // Joins with spaces and two decimals: [1.5, 2] becomes "1.50 2.00". Items that are not
          // numbers count as 0.
          std::string joined;
          for (const auto& item : field.second.as_array())
            joined += (joined.empty() ? "" : " ") + Format("%.2f", item.is_number() ? item.as_double() : 0);
          context_[field.first] = joined;
        } else {
          context_[field.first] = field.second.serialize();
        }
      }
    }
    for (const auto& entry : doc.at("benchmarks").as_array()) {
      const std::string runName = entry.at("run_name").as_string();
      // A missing thread count means 1, which matches the default of the lookups below.
      const int threads = entry.has_field("threads") ? entry.at("threads").as_integer() : 1;
      const std::string key = BaseName(runName) + "#" + std::to_string(threads);
      const bool aggregate = entry.has_field("run_type") && entry.at("run_type").as_string() == "aggregate";
      // Of the aggregates only the median is used; mean, deviation and the like are dropped.
      if (aggregate && entry.at("aggregate_name").as_string() != "median") continue;
      // Without this check a later single repetition would be parsed for nothing, as the median
      // already stands.
      if (!aggregate && medians_.count(key)) continue;
      Result r;
      if (entry.has_field("error_occurred") && entry.at("error_occurred").as_bool()) {
        r.failed = true;
        r.error = entry.has_field("error_message") ? entry.at("error_message").as_string() : "failed";
      } else {
        r.seconds = ToSeconds(entry.at("real_time").as_double(), entry.at("time_unit").as_string());
      }
      for (const auto& field : entry.as_object()) {
        // The two times are left out because they are in the entry's own unit; other numeric
        // fields, the user counters among them, are kept as they are.
        if (field.second.is_number() && field.first != "real_time" && field.first != "cpu_time")
          r.counters[field.first] = field.second.as_double();
      }
      // Repetitions of 10, 12 and 11 store the 10 first, then the median entry overwrites it with
      // 11. A median in a later file overwrites an earlier one too.
      if (aggregate || !results_.count(key)) results_[key] = r;
      if (aggregate) medians_[key] = true;
    }
  }

  // Gives null for a benchmark that failed as well as for one that is absent; Error tells the two
  // apart. The pointer goes into the map, so it lives no longer than this object.
  const Result* Find(const std::string& name, int threads = 1) const {
    auto it = results_.find(name + "#" + std::to_string(threads));
    return it == results_.end() || it->second.failed ? nullptr : &it->second;
  }
  std::string Error(const std::string& name, int threads = 1) const {
    auto it = results_.find(name + "#" + std::to_string(threads));
    return it == results_.end() ? "not run" : it->second.error;
  }
  // Empty when the benchmark is absent, has failed or did not report this counter, so callers need
  // a single test.
  std::optional<double> Counter(const std::string& name, const std::string& counter, int threads = 1) const {
    const Result* r = Find(name, threads);
    if (!r || !r->counters.count(counter)) return std::nullopt;
    return r->counters.at(counter);
  }
  std::string Context(const std::string& key) const {
    auto it = context_.find(key);
    return it == context_.end() ? std::string() : it->second;
  }

 private:
  std::map<std::string, Result> results_;
  // Only the presence of a key matters, not its value.
  std::map<std::string, bool> medians_;
  std::map<std::string, std::string> context_;
};

std::string Micros(double seconds) { return Format("%.0f µs", seconds * 1e6); }
std::string Millis(double seconds) { return Format("%.1f ms", seconds * 1e3); }
// The divisor is an integer but bytes is a double, so fractions survive: 1572864 gives "1.5 MiB".
std::string MiB(double bytes) { return Format("%.1f MiB", bytes / (1 << 20)); }
std::string Ratio(double r) { return Format("%.2fx", r); }
std::string Met(bool met) { return met ? "yes" : "**no**"; }

// The heading and its rule are printed through here too, which keeps all lines at seven columns.
void Row(const std::string& row, const std::string& measure, const std::string& library, const std::string& bare,
         const std::string& ratio, const std::string& target, const std::string& met) {
  std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", row.c_str(), measure.c_str(), library.c_str(), bare.c_str(),
              ratio.c_str(), target.c_str(), met.c_str());
}

void Missing(const Results& results, const std::string& row, const std::string& measure, const std::string& a,
             const std::string& b) {
  // Names one reason only: that of b when a has a result, else that of a, even if both failed.
  std::string why = results.Find(a) ? results.Error(b) : results.Error(a);
  Row(row, measure, "-", "-", "-", "", "not measured: " + why);
}


// The medians of a paired benchmark (the sides taking turns) and their ratio.
void TimeRow(const Results& results, const std::string& row, const std::string& measure, const std::string& pair,
             double limit, bool millis) {
  // The ratio is a counter of its own and is not divided here, so it need not equal the quotient
  // of the two times shown.
  auto l = results.Counter(pair, "library_s"), b = results.Counter(pair, "bare_s"),
       ratio = results.Counter(pair, "ratio");
  if (!l || !b || !ratio) {
    Row(row, measure, "-", "-", "-", "", "not measured: " + results.Error(pair));
    return;
  }
  // A limit of 0 marks a row for reference: the target and verdict cells stay empty.
  Row(row, measure, millis ? Millis(*l) : Micros(*l), millis ? Millis(*b) : Micros(*b), Ratio(*ratio),
      limit > 0 ? "<= " + Ratio(limit) : "", limit > 0 ? Met(*ratio <= limit) : "");
}

void TransferRows(const Results& results, const std::string& what) {
  const std::string lib = what + "/library", bare = what + "/bare";
  auto lr = results.Counter(lib, "MiB_per_s"), br = results.Counter(bare, "MiB_per_s");
  if (!lr || !br) return Missing(results, "3", what + " throughput", lib, bare);
  // Higher is better here, so the limit is a floor. The verdict uses the unrounded ratio: 0.896 is
  // shown as 0.90x and still counts as not met.
  const double ratio = *lr / *br;
  Row("3", what + " throughput", Format("%.0f MiB/s", *lr), Format("%.0f MiB/s", *br), Ratio(ratio), ">= 0.90x",
      Met(ratio >= 0.9));
  auto lm = results.Counter(lib, "peak_rss"), bm = results.Counter(bare, "peak_rss");
  // Without both memory counters this row is left out altogether, with no "not measured" line.
  if (lm && bm) {
    const double limit = 64.0 * (1 << 20);
    Row("3", what + " peak RSS of the process", MiB(*lm), MiB(*bm), Ratio(*lm / *bm), "< 64 MiB each",
        Met(*lm < limit && *bm < limit));
  }
}

}  // namespace

// Returns 1 when a file cannot be loaded, before any of the table is printed, and 0 otherwise,
// also when targets are missed.
int PrintReport(const std::vector<std::string>& files) {
  Results results;
  try {
    for (const auto& file : files) results.Load(file);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot read the benchmark results: %s\n", error.what());
    return 1;
  }
  // std::stod throws on an empty string, so an absent field is read as "0", which the code below
  // takes as unknown.
  const double body = std::stod(results.Context("page_body_bytes").empty() ? "0" : results.Context("page_body_bytes"));
  const double fileBytes = std::stod(results.Context("file_bytes").empty() ? "0" : results.Context("file_bytes"));
  std::printf("Run of %s on %s CPUs (load average %s); library side: %s.\n", results.Context("date").c_str(),
              results.Context("num_cpus").c_str(), results.Context("load_avg").c_str(),
              results.Context("library_side").c_str());
  std::printf("Times are medians of repeated runs; every ratio is library / bare in the same run.\n\n");
  Row("Row", "Measure", "Library", "Bare cpprestsdk", "Ratio", "Target", "Met");
  Row("---", "---", "---:", "---:", "---:", "---", "---");

  TimeRow(results, "1", "small read, logging off: time per Call()", "call/pair", 1.10, false);
  TimeRow(results, "1", "small read, logging on: time per Call()", "call_log/pair", 1.25, false);

  const std::string rows = results.Context("page_rows");
  TimeRow(results, "2", "page of " + rows + " rows: Call() + every getter / parse + the same reads", "page/pair", 1.5,
          true);
  TimeRow(results, "2", "the same page / bare GET + parse + reads (for reference)", "page_http/pair", 0, true);
  auto lh = results.Counter("pagemem/library", "heap_peak"), bh = results.Counter("pagemem/bare", "heap_peak");
  // The body size is a divisor below, so it must be above 0. The verdict looks at the library
  // alone: a 10 MiB body allows it a 30 MiB peak, whatever the bare side used.
  if (lh && bh && body > 0) {
    Row("2", "page peak heap (body " + MiB(body) + ")", MiB(*lh) + " (" + Format("%.1f", *lh / body) + "x body)",
        MiB(*bh) + " (" + Format("%.1f", *bh / body) + "x body)", Ratio(*lh / *bh), "library <= 3x body",
        Met(*lh <= 3 * body));
  } else {
    Missing(results, "2", "page peak heap", "pagemem/library", "pagemem/bare");
  }

  TransferRows(results, "upload");
  TransferRows(results, "download");

  // The single-thread rates are the base of the speed-ups, each side measured against its own.
  std::optional<double> lib1 = results.Counter("threads/library", "calls_per_s", 1);
  std::optional<double> bare1 = results.Counter("threads/bare", "calls_per_s", 1);
  for (int threads : {1, 4, 8, 16}) {
    auto l = results.Counter("threads/library", "calls_per_s", threads);
    auto b = results.Counter("threads/bare", "calls_per_s", threads);
    const std::string measure = std::to_string(threads) + (threads == 1 ? " thread" : " threads") +
                                ": calls per second (speed-up over 1 thread)";
    // Without both single-thread rates no speed-up can be given, so each thread count then shows
    // as not measured.
    if (!l || !b || !lib1 || !bare1) {
      Row("4", measure, "-", "-", "-", "", "not measured");
      continue;
    }
    // With 1000 calls per second on one thread and 6200 on eight, the speed-up is 6.20x and meets
    // the target, which is set for eight threads only.
    const double speedUp = *l / *lib1;
    Row("4", measure, Format("%.0f", *l) + " (" + Ratio(speedUp) + ")",
        Format("%.0f", *b) + " (" + Ratio(*b / *bare1) + ")", Ratio(*l / *b),
        threads == 8 ? "library >= 6.00x speed-up" : "", threads == 8 ? Met(speedUp >= 6.0) : "");
  }
  if (fileBytes > 0) std::printf("\nTransfers: one file of %s each way.\n", MiB(fileBytes).c_str());
  return 0;
}

}  // namespace zukr::bench
