// The desk list's words: a row that needs the operator says so with a mark
// as well as a colour, and a row turning so is counted once.
#include <gtest/gtest.h>

#include "app/deskrows.h"
#include "flightlog/refusal.h"

namespace quorvel::test {
namespace {

// One row of the table: the facts go through RowWords, and verdict is the whole text expected
// back, operator mark included.
struct RowCase {
    const char* name;
    CableRowFacts facts;
    bool needsOperator;
    std::string verdict;
};

// A quiet row to start from, with an open port and logger 4711; each test changes just the facts
// it is about.
CableRowFacts Facts(std::string status) {
    CableRowFacts facts;
    facts.label = "Cable 1";
    facts.portOpen = true;
    facts.serial = "4711";
    facts.status = std::move(status);
    return facts;
}

// The leading space of a status is kept in the verdict, after the mark where there is one.
TEST(DeskRows, AMarkHeadsEveryRowThatNeedsTheOperator) {
    const std::string refused = RefusalText(SaveRefusal::NotListed, "5000");
    CableRowFacts notListed = Facts(refused);
    notListed.outcomeNeedsOperator = true;
    CableRowFacts lost = Facts(" Port /dev/ttyUSB3 lost");
    lost.portOpen = false;
    lost.portLost = true;
    // A finding alone is enough for the mark, and it joins the status after "; ", giving " saved;
    // gap of 300 s".
    CableRowFacts finding = Facts(" saved");
    finding.finding = "gap of 300 s";
    CableRowFacts running = Facts(" Track: 120 points");
    running.transferring = true;
    running.points = 120;
    // A finding left from before must stay out of the row while a transfer runs, and must not mark
    // it.
    running.finding = "old finding";
    const RowCase cases[] = {
        {"saved", Facts(" 042T01V1_Ada_Lovelace.igc saved automatically"), false,
         " 042T01V1_Ada_Lovelace.igc saved automatically"},
        {"not listed", notListed, true, std::string(operatorMark) + refused},
        {"port lost", lost, true, std::string(operatorMark) + " Port /dev/ttyUSB3 lost"},
        {"finding", finding, true, std::string(operatorMark) + " saved; gap of 300 s"},
        {"running", running, false, " Track: 120 points"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CableRowWords words = RowWords(c.facts);
        EXPECT_EQ(words.needsOperator, c.needsOperator);
        EXPECT_EQ(words.verdict, c.verdict);
        EXPECT_EQ(words.label, "Cable 1");
        EXPECT_EQ(words.logger, "4711");
    }
    EXPECT_EQ(RowWords(running).points, "120");
    EXPECT_EQ(RowWords(Facts("")).points, "");
}

TEST(DeskRows, TheRowsToolTipHoldsTheWholeVerdictAndWhereTheCableIs) {
    CableRowFacts facts = Facts(" 042T01V1_Ada_Lovelace.igc saved automatically");
    facts.finding = "gap of 6 min at 10:05:00 in segment 2";
    facts.where = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1.3:1.0-port0\nNow /dev/ttyUSB3";
    // Unlike the verdict, the tooltip starts without the status's leading space.
    EXPECT_EQ(RowWords(facts).toolTip,
              "042T01V1_Ada_Lovelace.igc saved automatically; gap of 6 min at 10:05:00 in segment 2\n" +
                  facts.where);
    // With no verdict the place stands alone, with no empty line above it.
    facts.status.clear();
    facts.finding.clear();
    EXPECT_EQ(RowWords(facts).toolTip, facts.where);
}

// Earlier states come first, current ones second. A row beyond the end of the earlier list counts
// as not urgent before, so the last case gives 2: row 1 turned and row 2 is new, while row 0
// calming down adds nothing.
TEST(DeskRows, ARowTurningUrgentIsCountedOnce) {
    EXPECT_EQ(RowsTurnedUrgent({}, {false, true}), 1);
    EXPECT_EQ(RowsTurnedUrgent({false, true}, {false, true}), 0);
    EXPECT_EQ(RowsTurnedUrgent({true, false}, {false, true, true}), 2);
}

}  // namespace
}  // namespace quorvel::test
