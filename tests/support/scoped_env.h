// Sets (or, with a null value, unsets) an environment variable for one scope
// and puts the old value back afterwards.
#pragma once

#include <optional>
#include <string>

namespace zukr::test {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace zukr::test
