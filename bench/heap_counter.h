// Live heap bytes of this process, counted in operator new and delete while
// counting is on. Only the child processes turn it on: in the benchmark process
// itself the counter would add shared atomics to every allocation of both sides.
#pragma once

namespace zukr::bench {

void StartHeapCounting();
// Highest live heap bytes since the last ResetHeapPeak, above the bytes live then.
double HeapPeakBytes();
void ResetHeapPeak();
// Live heap bytes now, above the bytes live at the last ResetHeapPeak.
double HeapLiveBytes();

}  // namespace zukr::bench
