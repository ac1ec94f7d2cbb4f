// A noisy line: flipped bits, packets that lose their start byte or arrive
// with a wrong sum. Whatever the noise does to one download, the tool ends
// it within its time limit with a report or a reason, writes nothing over
// an earlier file, and downloads cleanly once the line is clean again.
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace quorvel::faults {
namespace {

// Tallies what the faulty runs came to, printed with the test's result.
struct Outcomes {
    int complete = 0;
    int completeWithErrors = 0;
    int timedOut = 0;
    std::string Text() const {
        return std::to_string(complete) + " complete, " + std::to_string(completeWithErrors) +
               " complete with errors, " + std::to_string(timedOut) + " timed out";
    }
};

class LineFaults : public FaultFixture {
protected:
    // One faulty download into the prepared folder, then the checks every
    // fault shares. The download copy of a run that completes is the only
    // file it may add.
    void Run(const std::vector<std::string>& simOptions, Outcomes& outcomes) {
        const Snapshot before = TakeSnapshot(data_);
        ASSERT_NO_FATAL_FAILURE(StartSim(simOptions));
        const DownloadRun run = Download({"--once", "--timeout-s", "6"});
        StopSim();
        ASSERT_TRUE(SaysWhatHappened(run));
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == exitTimeout) << run.exitCode << run.err;
        const Snapshot after = TakeSnapshot(data_);
        EXPECT_TRUE(EarlierFilesIntact(before, after));
        const std::vector<std::string> added = NewFiles(before, after);
        if (run.exitCode == 0) {
            // A logger identity garbled on the way makes another serial
            // number, but still one plain name in the folder.
            EXPECT_LE(added.size(), 1u);
            if (run.out.find(" errors)") != std::string::npos)
                ++outcomes.completeWithErrors;
            else
                ++outcomes.complete;
        } else {
            EXPECT_TRUE(added.empty()) << added.front();
            ++outcomes.timedOut;
        }
    }
};

class BitFlips : public LineFaults, public ::testing::WithParamInterface<const char*> {};

TEST_P(BitFlips, EveryDownloadEndsAndNothingEarlierIsLost) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    Outcomes outcomes;
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        ASSERT_NO_FATAL_FAILURE(Run({"--flip", GetParam(), "--seed", seed}, outcomes));
    }
    RecordProperty("outcomes", outcomes.Text());
    std::printf("flip %s: %s\n", GetParam(), outcomes.Text().c_str());
    ExpectRecovery(TakeSnapshot(data_));
}

// From a rare bit error per download to several per packet.
INSTANTIATE_TEST_SUITE_P(Rates, BitFlips, ::testing::Values("0.0002", "0.002", "0.01", "0.05"),
                         [](const auto& info) { return "rate" + std::to_string(info.index); });

struct PacketFault {
    const char* name;
    std::vector<std::string> options;
};

void PrintTo(const PacketFault& fault, std::ostream* out) { *out << fault.name; }

class PacketFaults : public LineFaults, public ::testing::WithParamInterface<PacketFault> {};

TEST_P(PacketFaults, EveryDownloadEndsAndNothingEarlierIsLost) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    Outcomes outcomes;
    ASSERT_NO_FATAL_FAILURE(Run(GetParam().options, outcomes));
    std::printf("%s: %s\n", GetParam().name, outcomes.Text().c_str());
    // A lost start byte or a bad sum in the track is counted, never passed
    // over in silence, unless it took the end marker and so the download.
    EXPECT_EQ(outcomes.complete, 0);
    ExpectRecovery(TakeSnapshot(data_));
}

// 300 points in packets of 16: 19 record packets between the markers, so
// the end marker is the 21st packet of the track.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PacketFaults,
    ::testing::Values(PacketFault{"lost_start_every_3rd_end_marker_too", {"--drop-start", "3"}},
                      PacketFault{"lost_start_every_5th", {"--drop-start", "5"}},
                      PacketFault{"bad_sum_every_2nd", {"--corrupt-sum", "2"}},
                      PacketFault{"bad_sum_every_5th", {"--corrupt-sum", "5"}},
                      PacketFault{"both", {"--drop-start", "4", "--corrupt-sum", "3"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel::faults
