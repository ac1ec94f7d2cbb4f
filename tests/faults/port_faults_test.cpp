// The port goes away under the tool: the logger unplugged in the middle of
// the track (its last packet cut short), the simulator killed outright, a
// port name that is no serial device. A port that is not back within the
// time limit ends with exit 2 and a reason; of a download it did not finish
// the tool keeps only a copy named as partial.
#include <csignal>
#include <string>

#include "fixture.h"

namespace quorvel::test {
namespace {

int CountBRecords(const std::string& igc) {
    int n = 0;
    for (std::size_t at = 0; (at = igc.find("\r\nB", at)) != std::string::npos; at += 3) ++n;
    return n;
}

class Unplugged : public FaultFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(Unplugged, ExitsWithTwoAndKeepsEveryEarlierFile) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    const Snapshot before = TakeSnapshot(data_);
    // Cut after this many track records: inside a packet unless it falls on
    // a packet's end.
    ASSERT_NO_FATAL_FAILURE(StartSim({"--unplug-after", GetParam()}));
    // The port is awaited until the time limit, then given up.
    const FaultRun run = Download({"--once", "--timeout-s", "8"});
    StopSim();
    EXPECT_EQ(run.exitCode, exitPort) << run.err << run.out;
    EXPECT_TRUE(SaysWhatHappened(run));
    const Snapshot after = TakeSnapshot(data_);
    EXPECT_TRUE(EarlierFilesIntact(before, after));
    // The points that arrived before the plug was pulled are kept, never
    // under a whole copy's name; none arrived: nothing is written.
    const std::vector<std::string> added = NewFiles(before, after);
    const int records = std::stoi(GetParam());
    if (records == 0) {
        EXPECT_TRUE(added.empty()) << added.front();
    } else {
        ASSERT_EQ(added.size(), 1u);
        EXPECT_TRUE(IsPartialCopy(added[0])) << added[0];
        // One B record per point, and one more per pilot event in the range.
        const int fixes = CountBRecords(ReadFile(data_ / added[0]));
        EXPECT_GE(fixes, records);
        EXPECT_LE(fixes, records + 3);
    }
    ExpectRecovery(after);
}

INSTANTIATE_TEST_SUITE_P(Records, Unplugged, ::testing::Values("0", "1", "37", "150", "299"),
                         [](const auto& info) { return std::string("after_") + info.param; });

TEST_F(FaultFixture, SimulatorKilledMidTrackExitsWithTwo) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    const Snapshot before = TakeSnapshot(data_);
    // At the line's real pace a track of 5000 points takes some 25 s: time
    // to pull the plug in the middle of it.
    ASSERT_NO_FATAL_FAILURE(StartSim({"--realtime", "--points", "5000"}));
    std::vector<std::string> argv = {QUORVEL_DOWNLOAD, "--port",       (dir_ / "port").string(),
                                     "--data",         data_.string(), "--once",
                                     "--timeout-s",    "10",           "--quiet"};
    Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
    // Killed once the track is on the line, some 25 s before its end.
    ASSERT_TRUE(WaitForText(dir_ / "sim.err", "streaming track", 10s)) << ReadFile(dir_ / "sim.err");
    sim_->Signal(SIGKILL);
    // Its link goes with it, as a device's link does: left behind, it would
    // name whatever pseudo-terminal takes the number next, and the tool
    // tries the name again until the time limit.
    fs::remove(dir_ / "port");
    const int code = dl.Wait(15s);
    StopSim();
    EXPECT_EQ(code, exitPort) << ReadFile(dir_ / "dl.err") << ReadFile(dir_ / "dl.out");
    EXPECT_NE(ReadFile(dir_ / "dl.err").find(" Can't open selected port"), std::string::npos);
    const Snapshot after = TakeSnapshot(data_);
    EXPECT_TRUE(EarlierFilesIntact(before, after));
    const std::vector<std::string> added = NewFiles(before, after);
    ASSERT_LE(added.size(), 1u);
    if (!added.empty()) {
        EXPECT_TRUE(IsPartialCopy(added[0])) << added[0];
    }
    ExpectRecovery(after);
}

TEST_F(FaultFixture, PortThatIsAFileIsRefusedAndLeftAlone) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    const Snapshot before = TakeSnapshot(data_);
    // A mistyped port name that happens to name a list file: the tool must
    // not write its commands into it.
    std::vector<std::string> argv = {QUORVEL_DOWNLOAD,
                                     "--port",
                                     (data_ / "tasks.tsv").string(),
                                     "--data",
                                     data_.string(),
                                     "--once",
                                     "--timeout-s",
                                     "3",
                                     "--quiet"};
    int code = -1;
    {
        Child dl(argv, dir_ / "dl.out", dir_ / "dl.err");
        code = dl.Wait(15s);
    }
    EXPECT_EQ(code, exitPort) << ReadFile(dir_ / "dl.err");
    EXPECT_NE(ReadFile(dir_ / "dl.err").find(" Can't open selected port"), std::string::npos)
        << ReadFile(dir_ / "dl.err");
    EXPECT_TRUE(EarlierFilesIntact(before, TakeSnapshot(data_)));
    ExpectRecovery(TakeSnapshot(data_));
}

}  // namespace
}  // namespace quorvel::test
