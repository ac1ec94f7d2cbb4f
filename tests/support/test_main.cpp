// The main of the tests that run the programs as children: the run gets a
// cache folder of its own, which the children inherit, so that what the
// downloader keeps between its runs (the index of the ledger's export)
// neither lands in the user's home nor carries over from one test run to the
// next.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    std::error_code error;
    std::string cache = (std::filesystem::temp_directory_path(error) / "quorvel-test-cache.XXXXXX").string();
    if (error || ::mkdtemp(cache.data()) == nullptr || ::setenv("XDG_CACHE_HOME", cache.c_str(), 1) != 0) {
        std::fprintf(stderr, "no cache folder of the run's own in %s\n", cache.c_str());
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all(cache, error);
    return result;
}
