// Document filters freed and reassigned while every allocation fails. A filter is released from
// destructors, so releasing may neither allocate (a throw out of a destructor ends the host) nor
// leave a term unfreed. This program replaces the global operator new and delete to refuse
// allocations on request and to count what is live.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "ZUKR_PhotoService.h"
#include "services/identity_documents/photoservice/photo_records.h"

namespace {

std::atomic<bool> refusing{false};
std::atomic<long> refused{0};
std::atomic<long> live{0};

void* Allocate(std::size_t size) {
  if (refusing.load()) {
    ++refused;
    throw std::bad_alloc();
  }
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  ++live;
  return block;
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void Free(void* block) noexcept {
  if (!block) return;
  --live;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

namespace photo_test {
namespace {

using ZUKR_PhotoService::CPSDocumentFilter;
using Type = CPSDocumentFilter::FilterType;

// What the header promises, as callers see it: assigning (moving takes the copy assignment) and
// destroying are declared never to throw.
static_assert(std::is_nothrow_copy_assignable_v<CPSDocumentFilter>, "assignment is noexcept");
static_assert(std::is_nothrow_move_assignable_v<CPSDocumentFilter>, "move assignment is noexcept");
static_assert(std::is_nothrow_destructible_v<CPSDocumentFilter>, "destruction is noexcept");

constexpr int kConditions = 10000;

CPSDocumentFilter Condition(int i) {
  const std::wstring id = L"id" + std::to_wstring(i);
  return CPSDocumentFilter(L"vendorId", id.c_str(), Type::String);
}

// Conditions ORed one at a time, into the filter from the left or from the right.
CPSDocumentFilter Folded(bool fromTheLeft) {
  CPSDocumentFilter filter = Condition(0);
  for (int i = 1; i < kConditions; ++i) filter = fromTheLeft ? filter.Or(Condition(i)) : Condition(i).Or(filter);
  return filter;
}

// What happens while allocations are refused.
struct Outcome {
  long refusedAllocations = 0;
  bool threw = false;
};

Outcome WhileRefusing(const std::function<void()>& work) {
  const long before = refused.load();
  Outcome outcome;
  refusing = true;
  try {
    work();
  } catch (...) {
    outcome.threw = true;
  }
  refusing = false;
  outcome.refusedAllocations = refused.load() - before;
  return outcome;
}

using Held = std::optional<CPSDocumentFilter>;
enum class Holds { LongFilter, ShortFilter, Nothing, Unchecked, Destroyed };

struct ReleaseCase {
  const char* name;
  // Runs while allocations are refused, on the long filter, a short one and an empty one.
  void (*release)(Held& longFilter, Held& shortFilter, Held& emptyFilter);
  Holds longAfter;
  Holds shortAfter;
};

const ReleaseCase kCases[] = {
    {"destroyed", [](Held& l, Held&, Held&) { l.reset(); }, Holds::Destroyed, Holds::ShortFilter},
    {"assigned a short filter", [](Held& l, Held& s, Held&) { *l = *s; }, Holds::ShortFilter, Holds::ShortFilter},
    {"move-assigned a short filter", [](Held& l, Held& s, Held&) { *l = std::move(*s); }, Holds::ShortFilter,
     Holds::Unchecked},
    {"move-assigned an empty filter", [](Held& l, Held&, Held& e) { *l = std::move(*e); }, Holds::Nothing,
     Holds::ShortFilter},
    {"assigned to itself",
     [](Held& l, Held&, Held&) {
       const CPSDocumentFilter& alias = *l;
       *l = alias;
     },
     Holds::LongFilter, Holds::ShortFilter},
    {"copied onto the short filter, then destroyed",
     [](Held& l, Held& s, Held&) {
       *s = *l;
       l.reset();
     },
     Holds::Destroyed, Holds::LongFilter},
};

TEST(FilterRelease, LongFiltersAreFreedAndReassignedWithoutAllocating) {
  const std::string shortText = zukr::photoservice::Access::JsonText(Condition(1).And(Condition(2)));
  for (bool fromTheLeft : {true, false}) {
    const std::string longText = zukr::photoservice::Access::JsonText(Folded(fromTheLeft));
    for (const ReleaseCase& c : kCases) {
      SCOPED_TRACE(std::string(fromTheLeft ? "folded from the left, " : "folded from the right, ") + c.name);
      const long liveBefore = live.load();
      Held longFilter = Folded(fromTheLeft), shortFilter = Condition(1).And(Condition(2)),
           emptyFilter = CPSDocumentFilter();

      const Outcome outcome = WhileRefusing([&] { c.release(longFilter, shortFilter, emptyFilter); });
      EXPECT_EQ(outcome.refusedAllocations, 0);
      EXPECT_FALSE(outcome.threw);

      auto check = [&](const Held& filter, Holds holds, const char* which) {
        SCOPED_TRACE(which);
        if (holds == Holds::Unchecked) return;
        ASSERT_EQ(filter.has_value(), holds != Holds::Destroyed);
        if (holds == Holds::Destroyed) return;
        const std::string text = zukr::photoservice::Access::JsonText(*filter);
        EXPECT_EQ(text, holds == Holds::LongFilter ? longText : holds == Holds::ShortFilter ? shortText : "null");
      };
      check(longFilter, c.longAfter, "the long filter");
      check(shortFilter, c.shortAfter, "the short filter");

      const Outcome freed = WhileRefusing([&] {
        longFilter.reset();
        shortFilter.reset();
        emptyFilter.reset();
      });
      EXPECT_EQ(freed.refusedAllocations, 0);
      EXPECT_FALSE(freed.threw);
      // Every term and node made for the case is freed.
      EXPECT_EQ(live.load(), liveBefore);
    }
  }
}

}  // namespace
}  // namespace photo_test
