// The lists that select one record by id or those changed since a time: per case, one Call()
// of a fresh list and the request target that the server saw.
#pragma once

#include <gtest/gtest.h>

#include <vector>

namespace zukr::test {

struct SelectCase {
  const char* id;    // null: not set
  const char* time;  // null: not set
  int page;
  int pageSize;
  const char* target;
};

// prepare(list) gives a fresh list what the service needs (its authorization, say);
// lastTarget() is the target of the request the server saw last.
template <class List, class Prepare, class LastTarget>
void ExpectSelectTargets(const std::vector<SelectCase>& cases, Prepare prepare, LastTarget lastTarget) {
  for (const SelectCase& c : cases) {
    SCOPED_TRACE(c.target);
    List list;
    prepare(list);
    if (c.id) list.SetId(c.id);
    if (c.time) list.SetModifiedUtc(c.time);
    list.SetPage(c.page);
    list.SetPageSize(c.pageSize);
    EXPECT_EQ(list.Call(), 0);
    EXPECT_EQ(lastTarget(), c.target);
  }
}

}  // namespace zukr::test
