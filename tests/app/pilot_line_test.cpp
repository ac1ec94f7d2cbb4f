// The pilot screen of a desk of two cables, each a simulated logger on its
// own pseudo-terminal: each tile follows its cable from the download to the
// automatic save, or to the logger list that does not know the logger.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/pilot/pilotscreen.h"
#include "two_cables_fixture.h"

namespace quorvel::test {
namespace {

class PilotLine : public TwoSimulatedCables {
protected:
    void SetUp() override {
        TwoSimulatedCables::SetUp();
        WriteFile(Folder() + "/loggers.tsv", "4711\t042\tAda Lovelace\r\n");
    }
    void StartSimulator(int cable, const QString& serial) {
        TwoSimulatedCables::StartSimulator(cable, serial, {"--events", "2"});
    }
};

TEST_F(PilotLine, EachTileFollowsItsCableToTheOutcome) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator(0, "4711"));
    ASSERT_NO_FATAL_FAILURE(StartSimulator(1, "5000"));
    StartOptions options = Options(links_[0]);
    options.saveAutomatically = true;
    Start(options);
    ASSERT_EQ(window->AddCable({links_[1], QStringLiteral("Right")}), 1);
    window->LabelCable(0, QStringLiteral("Left"));
    window->ChooseTask("01");
    window->show();
    OpenPilotScreenAtStart(*window, 1);
    PilotScreen* pilot = window->findChild<PilotScreen*>(QStringLiteral("PilotScreen"));
    ASSERT_NE(pilot, nullptr);

    std::set<std::string> seen;
    const auto done = [&] {
        const auto& tiles = pilot->Tiles();
        if (tiles.size() != 2) return false;
        seen.insert(tiles[0].state);
        return tiles[0].state.find("Saved") != std::string::npos &&
               tiles[1].state.find("not listed") != std::string::npos;
    };
    ASSERT_TRUE(WaitFor(done, std::chrono::seconds(60)))
        << pilot->Tiles()[0].state << " / " << pilot->Tiles()[1].state;
    EXPECT_TRUE(seen.count("Downloading"));
    const auto& tiles = pilot->Tiles();
    EXPECT_EQ(tiles[0].cable, "Left");
    // The simulated flight has a gap inside a segment: saved, and a finding.
    EXPECT_EQ(tiles[0].state, std::string(deskMark) + "Saved");
    EXPECT_EQ(tiles[0].detail, "A finding: see the desk");
    EXPECT_EQ(tiles[0].competitor, "042  Ada Lovelace");
    EXPECT_EQ(tiles[1].cable, "Right");
    // No question marks for a logger the list does not know.
    EXPECT_EQ(tiles[1].competitor, "");
    EXPECT_TRUE(tiles[1].needsDesk);
    EXPECT_EQ(tiles[1].state, std::string(deskMark) + "Logger not listed");
}

}  // namespace
}  // namespace quorvel::test
