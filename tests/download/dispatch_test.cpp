// Received bytes: routing by state, sentences, identification, packet reports.
#include <gtest/gtest.h>

#include "fixture.h"

namespace quorvel::test {
namespace {

using enum DlState;

using Lines = std::vector<std::string>;

class DispatchTest : public DriverFixture {};

TEST_F(DispatchTest, TimeSentenceInIdleRequestsIdentification) {
    const std::string zda = ZdaSentence();
    Feed(zda);
    const std::string text = zda.substr(0, zda.size() - 2);
    EXPECT_EQ(view.lines, (Lines{text, "evTIME", "0", "Requesting ID", "1"}));
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write $PMLR,26,01,01,0339\r\n"}));
    EXPECT_EQ(timers.journal, (Lines{"timeout stop", "timeout 1000"}));
    EXPECT_EQ(driver.State(), stREQID);
    // Waiting for the answer changes neither the info panel nor the button.
    EXPECT_EQ(view.info, "");
    EXPECT_EQ(view.caption, "Force download");
}

TEST_F(DispatchTest, SentenceFailingItsChecksumIsLoggedTwiceAndPostsNothing) {
    std::string zda = ZdaSentence();
    zda[zda.size() - 3] = zda[zda.size() - 3] == '0' ? '1' : '0';
    Feed(zda);
    const std::string text = zda.substr(0, zda.size() - 2);
    EXPECT_EQ(view.lines, (Lines{text, text + "NMEA ERROR"}));
    EXPECT_TRUE(port.journal.empty());
    EXPECT_TRUE(timers.journal.empty());
    EXPECT_EQ(driver.State(), stIDLE);
}

TEST_F(DispatchTest, RunawaySentenceIsLoggedAsAFailedSentence) {
    // A "$" whose CR never comes: cut at the limit and reported as a line
    // error like a bad sum; the next sentence is handled as usual.
    const std::string runaway = "$GPZDA," + std::string(5000, '1');
    const std::string cut = runaway.substr(0, nmeaMaxSentenceLength);
    Feed(runaway);
    EXPECT_EQ(view.lines, (Lines{cut, cut + "NMEA ERROR"}));
    EXPECT_EQ(driver.State(), stIDLE);
    const std::string zda = ZdaSentence();
    Feed(zda);
    EXPECT_EQ(driver.State(), stREQID);
}

TEST_F(DispatchTest, OtherSentencesAreOnlyLogged) {
    const char* bodies[] = {
        "GPGGA,120000,4500.000,N,04500.000,W,1,05,1.0,100.0,M,,,,",
        "PMLR,IDGPX,01,X1,00,1234,2.1,B",    // not an identification
        "gpzda,120000.00,15,06,2007,00,00",  // comparisons are case-sensitive
        "PMLRX,IDGPS,01,X1,00,1234,2.1,B",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        view.lines.clear();
        const std::string sentence = Sentence(body);
        Feed(sentence);
        EXPECT_EQ(view.lines, (Lines{sentence.substr(0, sentence.size() - 2)}));
        EXPECT_TRUE(port.journal.empty());
        EXPECT_TRUE(timers.journal.empty());
        EXPECT_EQ(driver.State(), stIDLE);
    }
}

TEST_F(DispatchTest, NewLoggerIsResetStoredAndShownBeforeItsEvent) {
    // An earlier logger's download, complete, is still shown.
    logger.identity = IdSentence("X2", "5678", "1.0", "C");
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    ASSERT_EQ(view.rowCount, 2);
    Feed(ZdaSentence());
    ASSERT_EQ(driver.State(), stREQID);
    logger.outbox.clear();
    view.journal.clear();
    view.lines.clear();
    port.journal.clear();

    const std::string id = IdSentence(" X1 ", "1234", " 2.1 ", "B");
    Feed(id);

    EXPECT_EQ(driver.Log().serialNumber, "1234");
    EXPECT_EQ(driver.Log().loggerType, "MLR X1 B");
    EXPECT_EQ(driver.Log().firmwareVersion, "2.1");
    EXPECT_TRUE(driver.Log().wayPoints.empty());
    EXPECT_TRUE(driver.Log().trackPoints.empty());
    EXPECT_TRUE(driver.Log().segments.empty());
    EXPECT_FALSE(driver.Log().trackComplete);
    EXPECT_EQ(view.journal, (Lines{
                                "line " + id.substr(0, id.size() - 2),
                                "segments reset",
                                "clear fields",
                                "identity 1234|MLR X1 B|7|Pilot One",
                                "line evID",
                                "line 1",
                                "line Requesting CANCEL",
                                "line 2",
                                "info  Logger identified. Requesting pilot events...",
                                "caption Cancel download",
                            }));
    EXPECT_EQ(view.rowCount, 1);
    EXPECT_EQ(port.journal, (Lines{"baud 4800", "write $PMLR,06,00,02A9\r\n"}));
    EXPECT_EQ(driver.State(), stIDENT);
}

TEST_F(DispatchTest, IdentityLookupAndTrimming) {
    struct Case {
        const char* name;
        std::string model, serial, firmware, variant;
        std::string type, storedFirmware, shown;
    };
    const Case cases[] = {
        {"listed", " X1 ", "1234", " 2.1 ", "B", "MLR X1 B", "2.1", "identity 1234|MLR X1 B|7|Pilot One"},
        {"not listed", "X1", "5678", "2.1", "B", "MLR X1 B", "2.1", "identity 5678|MLR X1 B|<none>|<none>"},
        {"listed with empty cells", "X1", "9999", "2.1", "B", "MLR X1 B", "2.1", "identity 9999|MLR X1 B||"},
        {"control characters trimmed", "\t\x01X1\x1F", "1234",
         "\x7F"
         "2.1 ",
         " B\x02", "MLR X1 B",
         "\x7F"
         "2.1",
         "identity 1234|MLR X1 B|7|Pilot One"},
        {"inner blanks kept", "X 1", "1234", "2 .1", "", "MLR X 1 ", "2 .1",
         "identity 1234|MLR X 1 |7|Pilot One"},
        // Lookups and the stored value take the serial as received.
        {"serial with a trailing blank", "X1", "1234 ", "2.1", "B", "MLR X1 B", "2.1",
         "identity 1234 |MLR X1 B|<none>|<none>"},
    };
    // No download of any of them ends, so each identification, even of the
    // serial heard just before, is taken as a new logger's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.journal.clear();
        Feed(IdSentence(c.model, c.serial, c.firmware, c.variant));
        EXPECT_EQ(driver.Log().serialNumber, c.serial);
        EXPECT_EQ(driver.Log().loggerType, c.type);
        EXPECT_EQ(driver.Log().firmwareVersion, c.storedFirmware);
        EXPECT_EQ(std::count(view.journal.begin(), view.journal.end(), c.shown), 1);
    }
}

TEST_F(DispatchTest, SameSerialAgainIsKnownAndChangesNothing) {
    RunToIdent();
    FireTimeout();
    Feed(RecordsPacket(1, 'W', WayRecord("ABC", secs20070615, deg45, degMinus45, 1000), 1));
    ASSERT_EQ(driver.Log().wayPoints.size(), 1u);
    driver.DownloadButtonClick();  // "Cancel download": back to stIDLE
    Feed(ZdaSentence());
    ASSERT_EQ(driver.State(), stREQID);
    view.journal.clear();
    const std::size_t before = view.lines.size();

    Feed(IdSentence("Y2", "1234", "9.9", "C"));

    EXPECT_EQ(view.LinesSince(before + 1), (Lines{"evIDNT", "1", "Requesting CANCEL", "6"}));
    EXPECT_EQ(driver.Log().loggerType, "MLR X1 B");
    EXPECT_EQ(driver.Log().firmwareVersion, "2.1");
    EXPECT_EQ(driver.Log().wayPoints.size(), 1u);
    for (const auto& entry : view.journal) EXPECT_FALSE(entry.starts_with("identity")) << entry;
    EXPECT_EQ(driver.State(), stDONE);
    EXPECT_EQ(view.caption, "Force download");
    // No download has completed: the status says the last one was cancelled.
    EXPECT_EQ(view.info, " Cancelled at 0 points. Force download gets all");
}

TEST_F(DispatchTest, SerialWithTrailingBlankIsAnotherLogger) {
    RunToIdent();
    Feed(IdSentence("X1", "1234 ", "2.1", "B"));
    EXPECT_EQ(driver.Log().serialNumber, "1234 ");
    EXPECT_EQ(view.lines.back(), "2");  // evID in stIDENT: acNONE, stays
    EXPECT_EQ(view.lines[view.lines.size() - 3], "evID");
}

TEST_F(DispatchTest, IdentificationWithoutSerialAfterForcedDownloadIsANewLogger) {
    logger.outbox = ZdaSentence();
    ASSERT_TRUE(RunToCompletedDownload());
    driver.DownloadButtonClick();  // "Force download": the next logger counts as new
    FireTimeout();
    ASSERT_EQ(driver.State(), stREQID);
    // An empty serial equals the emptied one, but no track of it is held:
    // after a forced download any logger is downloaded.
    Feed(Sentence("PMLR,IDGPS,01,X1"));
    EXPECT_EQ(view.lines[view.lines.size() - 4], "evID");
    EXPECT_EQ(driver.State(), stIDENT);
    EXPECT_EQ(driver.Log().serialNumber, "");
}

TEST_F(DispatchTest, LateIdentificationInIdleIsStoredAndDownloadedNextTime) {
    const std::string id = IdSentence("X1", "1234", "2.1", "B");
    Feed(id);
    EXPECT_EQ(driver.Log().serialNumber, "1234");
    EXPECT_EQ(view.lines, (Lines{id.substr(0, id.size() - 2), "evID", "0", "0"}));
    EXPECT_TRUE(port.Writes().empty());

    // Nothing of that logger has been downloaded: its next identification
    // starts its download rather than showing it as done.
    Feed(ZdaSentence());
    Feed(id);
    EXPECT_EQ(driver.State(), stIDENT);
    EXPECT_EQ(Count("evIDNT"), 0u);
    EXPECT_EQ(Count("evID"), 2u);
}

TEST_F(DispatchTest, TimeSentenceDuringPacketsGoesToThePacketReceiver) {
    RunToIdent();
    FireTimeout();
    ASSERT_EQ(driver.State(), stWPT);
    const std::size_t before = view.lines.size();
    Feed(ZdaSentence());
    EXPECT_TRUE(view.LinesSince(before).empty());
    EXPECT_EQ(driver.State(), stWPT);
}

TEST_F(DispatchTest, BlockEndingTimeSentenceThenPacketsIsRoutedTheNewWay) {
    RunToIdent();
    const std::string zda = ZdaSentence();
    Feed(zda.substr(0, 10));
    const std::size_t before = view.lines.size();
    const std::string packets =
        StartMarker(1, 'W') +
        RecordsPacket(2, 'W', WayRecord("ABC", secs20070615, deg45, degMinus45, 1000), 1);

    Feed(zda.substr(10) + packets);

    EXPECT_EQ(view.LinesSince(before),
              (Lines{zda.substr(0, zda.size() - 2), "evTIME", "2", "Requesting WAYPOINTS", "3",
                     "WAYPOINTS START", "WayPt: ABC 1181908800 45.000000 -45.000000 100.0"}));
    ASSERT_EQ(driver.Log().wayPoints.size(), 1u);
    EXPECT_EQ(driver.Log().wayPoints[0].name, "ABC");
    EXPECT_EQ(driver.State(), stWPT);
}

TEST_F(DispatchTest, PacketErrorIsLoggedAndPostsNothing) {
    RunToIdent();
    FireTimeout();
    timers.journal.clear();
    const std::size_t before = view.lines.size();
    Feed(RecordsPacket(1, 'W', WayRecord("ABC", secs20070615, deg45, degMinus45, 1000), 1, 1));
    // The record counts before the sum is found wrong.
    EXPECT_EQ(view.LinesSince(before),
              (Lines{"WayPt: ABC 1181908800 45.000000 -45.000000 100.0", "evERR Error: Invalid checksum"}));
    EXPECT_EQ(timers.journal, (Lines{"timeout stop", "timeout 1000"}));  // the record's event only
    EXPECT_EQ(driver.PacketReceiver()->errorCount, 1);
    EXPECT_EQ(driver.State(), stWPT);
}

TEST_F(DispatchTest, EndMarkerLeavesPacketModeForTheRestOfItsPacket) {
    RunToIdent();
    FireTimeout();
    const std::size_t before = view.lines.size();
    // The sum and CR LF after the marker reach the sentence receiver, which
    // drops them; the time sentence behind them is heard again.
    Feed(EndMarker(1, 'W') + ZdaSentence());
    const Lines lines = view.LinesSince(before);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 4), (Lines{"evWND", "3", "Requesting CANCEL", "4"}));
    EXPECT_EQ(lines[5], "evTIME");
    EXPECT_EQ(driver.State(), stTRK);
}

}  // namespace
}  // namespace quorvel::test
