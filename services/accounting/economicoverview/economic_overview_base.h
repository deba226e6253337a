// What the economic overview service's operation shares inside the library.
#pragma once

namespace zukr {
namespace economicoverview {

constexpr const char* kIniSection = "Eco";
constexpr const char* kServiceId = "BaseUrl.Eco";

}  // namespace economicoverview
}  // namespace zukr
