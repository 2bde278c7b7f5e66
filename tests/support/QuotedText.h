#pragma once
// Text of a test parameter for PrintTo: in double quotes, with line breaks, tabs and other
// control characters escaped so the test listing stays one line per test. UTF-8 stays as it
// is, so a failing Polish or Japanese case reads as written.

#include <string>
#include <string_view>

namespace test_support {

std::string Quoted(std::string_view text);

}  // namespace test_support
