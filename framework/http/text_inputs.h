// The inputs of a text operation's row (text_operation.h) from the host's texts: each one
// in wide text, in the order the row's placeholders take them; an unset text is empty.
#pragma once

#include <string>
#include <vector>

#include "ZUKRBase.h"
#include "framework/text/text_conversion.h"

namespace zukr {

template <class... Texts>
std::vector<std::string> TextInputs(const Texts&... texts) {
  return {ToWideString(texts)...};
}

}  // namespace zukr
