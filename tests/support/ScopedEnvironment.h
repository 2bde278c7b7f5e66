#pragma once
// Sets (or, with nullptr, removes) an environment variable for one scope and puts the old
// value back afterwards. Not thread-safe, like setenv itself: use it before starting threads.

#include <optional>
#include <string>

namespace test_support {

class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

}  // namespace test_support
