// A noisy line: flipped bits, packets that lose their start byte or arrive
// with a wrong sum. Whatever the noise does to one download, the tool ends
// it within its time limit with a report or a reason, writes nothing over
// an earlier file, and downloads cleanly once the line is clean again.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"

namespace quorvel::test {
namespace {

// Tallies what the faulty runs came to, printed with the test's result.
struct Outcomes {
    int complete = 0;
    int completeWithErrors = 0;
    int incomplete = 0;
    int timedOut = 0;
    int lastExit = -1;
    int lastErrors = 0;  // the count in the last complete run's status
    std::string Text() const {
        return std::to_string(complete) + " complete, " + std::to_string(completeWithErrors) +
               " complete with errors, " + std::to_string(incomplete) + " incomplete, " +
               std::to_string(timedOut) + " timed out";
    }
};

int ErrorsInStatus(const std::string& out) {
    const std::string::size_type at = out.find(" Download complete (");
    if (at == std::string::npos) return 0;
    return std::atoi(out.c_str() + at + std::string(" Download complete (").size());
}

class LineFaults : public FaultFixture {
protected:
    // One faulty download into the prepared folder, then the checks every
    // fault shares. A run that completes adds its download copy; one whose
    // end marker was lost stalls and ends incomplete (exit 5), adding at
    // most a copy named as partial. Nothing else may appear.
    void Run(const std::vector<std::string>& simOptions, Outcomes& outcomes) {
        const Snapshot before = TakeSnapshot(data_);
        ASSERT_NO_FATAL_FAILURE(StartSim(simOptions));
        const FaultRun run = Download({"--once", "--timeout-s", "8", "--stall-s", "2"});
        StopSim();
        ASSERT_TRUE(SaysWhatHappened(run));
        outcomes.lastExit = run.exitCode;
        const Snapshot after = TakeSnapshot(data_);
        EXPECT_TRUE(EarlierFilesIntact(before, after));
        const std::vector<std::string> added = NewFiles(before, after);
        switch (run.exitCode) {
        case 0:
            // A logger identity garbled on the way makes another serial
            // number, but still one plain name in the folder.
            ASSERT_EQ(added.size(), 1u);
            EXPECT_FALSE(IsPartialCopy(added[0])) << added[0];
            outcomes.lastErrors = ErrorsInStatus(run.out);
            if (outcomes.lastErrors > 0)
                ++outcomes.completeWithErrors;
            else
                ++outcomes.complete;
            break;
        case exitIncomplete:
        case exitTimeout:
            ASSERT_LE(added.size(), 1u);
            if (!added.empty()) {
                EXPECT_TRUE(IsPartialCopy(added[0])) << added[0];
            }
            ++(run.exitCode == exitIncomplete ? outcomes.incomplete : outcomes.timedOut);
            break;
        default:
            ADD_FAILURE() << "exit " << run.exitCode << "\n" << run.err;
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
    int exitCode;  // 0: complete; 5: the end marker itself was hit
    int errors;    // the count the complete run's status gives
};

void PrintTo(const PacketFault& fault, std::ostream* out) { *out << fault.name; }

class PacketFaults : public LineFaults, public ::testing::WithParamInterface<PacketFault> {};

TEST_P(PacketFaults, EveryDownloadEndsAndNothingEarlierIsLost) {
    ASSERT_NO_FATAL_FAILURE(PrepareEarlierResults());
    Outcomes outcomes;
    ASSERT_NO_FATAL_FAILURE(Run(GetParam().options, outcomes));
    std::printf("%s: %s\n", GetParam().name, outcomes.Text().c_str());
    // The damage is fixed by the simulator's options, so is the outcome: a
    // lost start byte or a bad sum in the track is counted exactly, and one
    // that took the end marker leaves an incomplete download, never a whole one.
    EXPECT_EQ(outcomes.lastExit, GetParam().exitCode);
    EXPECT_EQ(outcomes.lastErrors, GetParam().errors);
    ExpectRecovery(TakeSnapshot(data_));
}

// 300 points in packets of 16: 19 record packets between the markers, so
// the end marker is the 21st packet of the track.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PacketFaults,
    ::testing::Values(PacketFault{"lost_start_every_3rd_end_marker_too", {"--drop-start", "3"}, 5, 0},
                      PacketFault{"lost_start_every_5th", {"--drop-start", "5"}, 0, 10},
                      PacketFault{"bad_sum_every_2nd", {"--corrupt-sum", "2"}, 0, 10},
                      PacketFault{"bad_sum_every_5th", {"--corrupt-sum", "5"}, 0, 4},
                      PacketFault{"both", {"--drop-start", "4", "--corrupt-sum", "3"}, 0, 15}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvel::test
