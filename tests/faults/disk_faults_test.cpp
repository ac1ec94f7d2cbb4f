// A data folder that cannot take the download copy: the disk fills up part
// way through the file, or something is in the way of its name. The tool
// ends the download without crashing, leaves every earlier file as it was,
// and the next download into a folder with room completes.
#include <ctime>
#include <string>

#include "fixture.h"

namespace quorvel::test {
namespace {

class DiskFull : public FaultFixture, public ::testing::WithParamInterface<rlim_t> {};

TEST_P(DiskFull, EarlierFilesSurviveAndTheNextDownloadCompletes) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    const Snapshot before = TakeSnapshot(data_);
    ASSERT_NO_FATAL_FAILURE(StartSim({"--once"}));
    // No --log: the limit holds for every file the downloader writes.
    const FaultRun run = Download({"--once", "--timeout-s", "20"}, 30s, GetParam());
    StopSim();
    EXPECT_TRUE(SaysWhatHappened(run));
    const Snapshot after = TakeSnapshot(data_);
    EXPECT_TRUE(EarlierFilesIntact(before, after));
    // No cut-off copy is left behind, and the status says the copy is missing.
    EXPECT_TRUE(NewFiles(before, after).empty());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("couldn't be saved"), std::string::npos) << run.out;
    ExpectRecovery(after);
}

// The limit holds for every file the downloader writes, its report on
// stdout and the port's lock file among them, so it cannot go lower than
// those need: the copy's header does not fit in the first, part of the
// track does in the second. A copy that cannot be created at all is the
// folder-in-the-way case below.
INSTANTIATE_TEST_SUITE_P(Limits, DiskFull, ::testing::Values(rlim_t{600}, rlim_t{9000}),
                         [](const auto& info) { return "bytes_" + std::to_string(info.param); });

TEST_F(FaultFixture, FolderInTheWayOfTheCopyIsLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    // The copy's name carries the second of transfer: every name the next
    // minute can give is taken by a folder with a file in it.
    const std::time_t start = std::time(nullptr);
    for (std::time_t t = start; t < start + 60; ++t) {
        std::tm utc{};
        ::gmtime_r(&t, &utc);
        char name[64];
        std::strftime(name, sizeof name, "-%Y%m%d-%H%M%S.igc", &utc);
        const fs::path folder = data_ / (std::string("MLR-") + serialNumber + name);
        if (fs::exists(folder)) continue;  // the earlier download's own copy
        fs::create_directories(folder);
        std::ofstream(folder / "keep", std::ios::binary) << "earlier";
    }
    const Snapshot before = TakeSnapshot(data_);
    ASSERT_NO_FATAL_FAILURE(StartSim({"--once"}));
    const FaultRun run = Download({"--once", "--timeout-s", "20"});
    StopSim();
    EXPECT_TRUE(SaysWhatHappened(run));
    const Snapshot after = TakeSnapshot(data_);
    EXPECT_TRUE(EarlierFilesIntact(before, after));
    EXPECT_TRUE(NewFiles(before, after).empty());
    // The status names the cause after its own text.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("couldn't be saved: Is a directory"), std::string::npos) << run.out;
    for (const auto& entry : fs::directory_iterator(data_)) {
        if (!entry.is_directory()) continue;
        EXPECT_EQ(ReadFile(entry.path() / "keep"), "earlier") << entry.path();
        fs::remove_all(entry.path());
    }
    ExpectRecovery(TakeSnapshot(data_));
}

}  // namespace
}  // namespace quorvel::test
