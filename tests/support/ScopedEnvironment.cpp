/*
 * Remembers a variable's value on construction and restores it on destruction, removing the
 * variable if it was not set before.
 */
#include "tests/support/ScopedEnvironment.h"

#include <stdlib.h>

namespace test_support {

namespace {

void Put(const std::string& name, const char* value) {
    if (value != nullptr) {
        ::setenv(name.c_str(), value, 1);
    } else {
        ::unsetenv(name.c_str());
    }
}

}  // namespace

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name(name) {
    if (const char* old = ::getenv(name)) {
        // Copied before Put runs, because changing the environment may invalidate the pointer from
        // getenv.
        previous = old;
    }
    Put(this->name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    Put(name, previous ? previous->c_str() : nullptr);
}

}  // namespace test_support
