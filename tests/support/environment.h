#pragma once
// Environment variables set or removed for a test's time, as the launcher's child processes
// inherit them. POSIX only.

#include <cstdlib>
#include <optional>
#include <string>

namespace zk::test {

// Sets an environment variable (or, given no value, removes it) for its lifetime.
class TEnvironment {
 public:
  TEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Put(value);
  }
  ~TEnvironment() { Put(old_); }
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;

 private:
  void Put(const std::optional<std::string>& value) const {
    if (value)
      ::setenv(name_, value->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace zk::test
