#pragma once
// A unified line diff of two texts for golden file failures. Line ends, tabs
// and 8-bit bytes stay visible ("\r" is shown), since a wrong line end or a
// wrong byte is a real fault here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvel::test {

std::string UnifiedLineDiff(const std::string& expected, const std::string& actual);

// Equal bytes, or a failure that shows the difference line by line.
::testing::AssertionResult SameBytes(std::string_view expected, std::string_view actual);

}  // namespace quorvel::test
