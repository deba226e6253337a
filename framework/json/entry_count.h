// The number of entries of a list that may be missing, the counterpart of EntryAt
// (record_table.h): the list getters' GetNumberOf... answers.
#pragma once

#include <vector>

namespace zukr {

// 0 for a null list.
template <class T>
unsigned int EntryCount(const std::vector<T>* list) {
  return list ? static_cast<unsigned int>(list->size()) : 0u;
}

}  // namespace zukr
