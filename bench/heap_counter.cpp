/*
 * Replaces the global operator new and delete, so the C++ allocations of the process pass through
 * Allocate, AllocateAligned and Release. Once StartHeapCounting has run, these keep a running
 * total of live bytes and its peak in shared atomics. ResetHeapPeak takes a baseline, and the two
 * readers report against it. Direct malloc calls are not counted.
 */
#include "heap_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long long> live{0};
std::atomic<long long> peak{0};
// Live total at the last reset. With 5000 live at the reset, a rise to 9000 and a fall to 6000,
// the peak reads 4000 and the live bytes 1000.
std::atomic<long long> base{0};

void Counted(void* p) {
  if (!counting.load(std::memory_order_relaxed)) return;
  // Adds the usable size, not the requested one, so that Released can subtract the same amount
  // from the pointer alone.
  long long now = live.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
                  static_cast<long long>(malloc_usable_size(p));
  long long high = peak.load(std::memory_order_relaxed);
  // A failed exchange reloads high, so the loop also ends when another thread has stored a higher
  // peak.
  while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
  }
}

void Released(void* p) {
  if (p && counting.load(std::memory_order_relaxed))
    live.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
  // malloc(0) may return null, which would pass for running out of memory.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  Counted(p);
  return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  std::size_t a = static_cast<std::size_t>(alignment);
  // posix_memalign rejects alignments below the size of a pointer.
  if (a < sizeof(void*)) a = sizeof(void*);
  void* p = nullptr;
  if (posix_memalign(&p, a, size ? size : 1) != 0) throw std::bad_alloc();
  Counted(p);
  return p;
}

void Release(void* p) noexcept {
  // Must come before free: the size is read from the block itself.
  Released(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
// Blocks from posix_memalign go back through free as well, so the alignment is not needed.
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace zukr::bench {

void StartHeapCounting() { counting.store(true); }

void ResetHeapPeak() {
  long long now = live.load();
  base.store(now);
  peak.store(now);
}

double HeapLiveBytes() { return static_cast<double>(live.load() - base.load()); }

double HeapPeakBytes() { return static_cast<double>(peak.load() - base.load()); }

}  // namespace zukr::bench
