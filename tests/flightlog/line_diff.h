#pragma once
// A unified line diff of two texts for golden file failures. Line ends stay
// visible ("\r" is shown), since a wrong line end is a real fault here.
#include <string>

namespace quorvel::test {

std::string UnifiedLineDiff(const std::string& expected, const std::string& actual);

}  // namespace quorvel::test
