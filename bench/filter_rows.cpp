// The document filter's cost: see filter_rows.h. A host ORs a list of ids in a loop, from
// either side; what the loop and the one serialisation of the search cost should grow with
// the number of conditions, not with its square or cube.
#include "filter_rows.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ZUKR_PhotoService.h"
#include "bench_env.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace zukr::bench {
namespace {

using Clock = std::chrono::steady_clock;
using ZUKR_PhotoService::CPSDocumentFilter;

struct Timing {
  double build = 0;      // seconds: the conditions made and combined one by one
  double serialise = 0;  // seconds: the filter's text, as the search writes it
  bool whole = false;    // every condition is in the text
};

Timing BuildAndSerialise(std::size_t conditions, bool fromTheLeft) {
  std::vector<std::wstring> ids;
  for (std::size_t i = 0; i < conditions; ++i) ids.push_back(L"id" + std::to_wstring(i));
  Timing timing;
  const auto start = Clock::now();
  CPSDocumentFilter filter;
  for (const std::wstring& id : ids) {
    CPSDocumentFilter condition(L"vendorId", id.c_str(), CPSDocumentFilter::FilterType::String);
    filter = fromTheLeft ? filter.Or(condition) : condition.Or(filter);
  }
  const auto built = Clock::now();
  const std::string text = zukr::photoservice::Access::JsonText(filter);
  const auto serialised = Clock::now();
  timing.build = std::chrono::duration<double>(built - start).count();
  timing.serialise = std::chrono::duration<double>(serialised - built).count();
  std::size_t found = 0;
  for (std::size_t at = text.find("\"vendorId\""); at != std::string::npos; at = text.find("\"vendorId\"", at + 1))
    ++found;
  timing.whole = found == conditions;
  return timing;
}

struct Measured {
  double total = 0, build = 0, serialise = 0;
  bool whole = true;
};

Measured Measure(std::size_t conditions, bool fromTheLeft, int repetitions) {
  std::vector<double> total, build, serialise;
  Measured measured;
  for (int i = 0; i < repetitions; ++i) {
    const Timing t = BuildAndSerialise(conditions, fromTheLeft);
    total.push_back(t.build + t.serialise);
    build.push_back(t.build);
    serialise.push_back(t.serialise);
    measured.whole = measured.whole && t.whole;
  }
  measured.total = Median(total);
  measured.build = Median(build);
  measured.serialise = Median(serialise);
  return measured;
}

std::string Shown(const Measured& m) {
  char text[96];
  std::snprintf(text, sizeof text, "%.2f ms (build %.2f, serialise %.2f)", m.total * 1e3, m.build * 1e3,
                m.serialise * 1e3);
  return text;
}

}  // namespace

bool PrintFilterRows(bool smoke) {
  const std::size_t small = smoke ? 100 : 1000, large = small * 10;
  const int repetitions = smoke ? 1 : 15;
  std::printf(
      "\n| Filter of ORed conditions, library only: built in a loop and serialised | %zu conditions |"
      " %zu conditions | Growth | Target | Met |\n| --- | ---: | ---: | ---: | --- | --- |\n",
      small, large);
  bool whole = true;
  for (const bool fromTheLeft : {true, false}) {
    Measure(small, fromTheLeft, 1);  // warm-up
    const Measured a = Measure(small, fromTheLeft, repetitions);
    const Measured b = Measure(large, fromTheLeft, repetitions);
    const double growth = a.total > 0 ? b.total / a.total : 0;
    whole = whole && a.whole && b.whole;
    std::printf("| folded from the %s: `%s` | %s | %s | %.1fx | <= 110x | %s |\n", fromTheLeft ? "left" : "right",
                fromTheLeft ? "f = f.Or(c)" : "f = c.Or(f)", Shown(a).c_str(), Shown(b).c_str(), growth,
                growth <= 110 ? "yes" : "**no**");
  }
  std::fflush(stdout);
  if (!whole) std::fprintf(stderr, "a serialised filter lacks conditions\n");
  return whole;
}

}  // namespace zukr::bench
