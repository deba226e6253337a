// The document filter's cost, library only: filters of many conditions built in a
// loop, folded from the left and from the right, then serialised as the search sends them.
#pragma once

namespace zukr::bench {

// Prints the filter table; smoke: small sizes, every step run once. Returns false when a
// filter came out wrong.
bool PrintFilterRows(bool smoke);

}  // namespace zukr::bench
