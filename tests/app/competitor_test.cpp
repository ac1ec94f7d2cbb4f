// The identification panel: what a logger's identification shows, and the
// competitor id the operator types.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "download/driver.h"
#include "sim/packets.h"
#include "support/five_segment_flight.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

class CompetitorTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Tab-separated rows of serial, id and names: 1234 has both, 5555 is listed with both
        // cells empty, and the 9999 used below is not listed.
        WriteLists("1234\t7\tAda Lovelace\r\n5555\t\t\r\n");
        Start(Options());
        window->show();
        // A field has keyboard focus only in an active window, and the helpers below assert on
        // focus, so activation must come first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The operator enters the id field, types, and moves on to the names.
    void Type(const QString& text) {
        window->CompetNo->setFocus(Qt::TabFocusReason);
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(window->CompetNo->hasFocus());
        // Selecting everything makes the typed text replace the last entry instead of adding to
        // it.
        window->CompetNo->selectAll();
        // Typing an empty string sends no key and would leave the old text, so the empty case
        // deletes the selection.
        if (text.isEmpty())
            QTest::keyClick(window->CompetNo, Qt::Key_Delete);
        else
            QTest::keyClicks(window->CompetNo, text);
        Leave();
    }
    void Leave() {
        // Focus has to land on another widget, because the id is checked and formatted when the
        // field loses it.
        window->DownloadButton->setFocus(Qt::TabFocusReason);
        ASSERT_FALSE(window->CompetNo->hasFocus());
    }
    // The bytes go straight into the driver's receive handler with no port between, so tests can
    // check the window right after the call.
    void Receive(std::span<const std::uint8_t> bytes) { window->Driver().ComPortRxChar(bytes); }
    void Receive(const std::string& bytes) {
        // The span only views the string's memory, so it is good for the length of this call.
        Receive(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    void Identify(const char* serial) { Receive(Identification(serial)); }
    // The logger's time sentence: asks for its identity, or moves the
    // download on to its next request.
    void Tick() { Receive(sim::ZdaSentence(flightStart)); }
    // The field's own palette is compared with the application's, so the colour checks hold under
    // any desktop theme.
    QColor Base(const QLineEdit* edit) const { return edit->palette().color(QPalette::Base); }
    QColor WindowColour() const { return QApplication::palette().color(QPalette::Base); }
    QColor ButtonFace() const { return QApplication::palette().color(QPalette::Button); }
};

TEST_F(CompetitorTest, UnlistedLoggerInvitesTheOperator) {
    Identify("9999");
    EXPECT_EQ(window->LoggerSN->text(), "9999");
    EXPECT_EQ(window->LoggerType->text(), "MLR X1 B");
    EXPECT_EQ(window->CompetNo->text(), "???");
    EXPECT_EQ(window->PilotNames->text(), "????????????");
    for (const QLineEdit* edit : {window->CompetNo, window->PilotNames}) {
        EXPECT_FALSE(edit->isReadOnly());
        EXPECT_EQ(Base(edit), WindowColour());
    }
    // Serial and type come from the logger and stay locked even for an unlisted one; a locked
    // field is painted in the button colour.
    for (const QLineEdit* edit : {window->LoggerSN, window->LoggerType}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(Base(edit), ButtonFace());
    }
}

TEST_F(CompetitorTest, TypedIdIsCheckedWhenLeavingTheField) {
    Identify("9999");
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"7", "007"}, {"42", "042"},  {"999", "999"}, {"007", "007"}, {"1000", "???"}, {"0", "???"},
        {"", "???"},  {"abc", "???"}, {"-5", "???"},  {"7x", "???"},  {" 7", "007"},   {"+7", "???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The counter runs on through all the cases, so each one measures its own difference: one
        // beep for a refusal, none otherwise.
        const int beepsBefore = prompts.beeps;
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(window->CompetNo->text(), c.shown);
        EXPECT_EQ(prompts.beeps - beepsBefore, QString(c.shown) == "???" ? 1 : 0);
    }
}

TEST_F(CompetitorTest, EveryChangeOfTheIdIsAnnounced) {
    Identify("9999");
    // Attached after the identification, so the changes that made are not counted. Type() is not
    // used below, because the count is needed between typing and leaving.
    QSignalSpy changes(window.get(), &TMainForm::CompetitorIdChanged);
    window->CompetNo->setFocus(Qt::TabFocusReason);
    window->CompetNo->selectAll();
    QTest::keyClicks(window->CompetNo, "12");  // "1", then "12"
    EXPECT_EQ(changes.count(), 2);
    Leave();  // "012" set by the program
    EXPECT_EQ(changes.count(), 3);
    window->CompetNo->setFocus(Qt::TabFocusReason);
    Leave();  // "012" again: no real change
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(CompetitorTest, ListedLoggerShowsItsCompetitorReadOnly) {
    Identify("1234");
    // The id appears as the list writes it, "7"; the padding waits until the field is left.
    EXPECT_EQ(window->CompetNo->text(), "7");
    EXPECT_EQ(window->PilotNames->text(), "Ada Lovelace");
    for (const QLineEdit* edit : {window->CompetNo, window->PilotNames}) {
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(Base(edit), ButtonFace());
    }
    // Read-only or not, passing through the field formats the id.
    window->CompetNo->setFocus(Qt::TabFocusReason);
    Leave();
    EXPECT_EQ(window->CompetNo->text(), "007");
    EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(CompetitorTest, ListedWithEmptyCellsStaysEmptyAndReadOnly) {
    Identify("5555");
    // Empty cells of a listed logger must not turn into question marks, which stand for a logger
    // that is not in the list.
    EXPECT_EQ(window->CompetNo->text(), "");
    EXPECT_EQ(window->PilotNames->text(), "");
    EXPECT_TRUE(window->CompetNo->isReadOnly());
    EXPECT_TRUE(window->PilotNames->isReadOnly());
}

TEST_F(CompetitorTest, NewLoggerAfterUnlistedOneLocksTheFieldsAgain) {
    // Each Tick moves the download one step: to the identity, then the way points, then the track.
    // The packets for a step are fed only after its Tick.
    Tick();
    Identify("9999");
    ASSERT_EQ(window->Driver().State(), DlState::stIDENT);
    Type("12");
    // Its track downloaded whole, the same logger again is only re-identified:
    // the operator's entry stays.
    Tick();
    for (const sim::Packet& packet : sim::EncodeAll(sim::TransferEncoder::WayPoints(FlightEvents(), 4, 0)))
        Receive(packet);
    Tick();
    for (const sim::Packet& packet : sim::EncodeAll(sim::TransferEncoder::Track(FlightTrack(1), 50, 0)))
        Receive(packet);
    // The next checks depend on this state: only after a complete track does the same serial count
    // as a repeat that leaves the entry alone.
    ASSERT_EQ(window->Driver().State(), DlState::stDONE);
    ASSERT_TRUE(window->Driver().Log().trackComplete);
    EXPECT_EQ(window->CompetNo->text(), "012");
    Identify("9999");
    EXPECT_EQ(window->CompetNo->text(), "012");
    // A different serial refills the panel from the list, so the typed "012" gives way to the
    // listed "7" and the field locks.
    Identify("1234");
    EXPECT_EQ(window->CompetNo->text(), "7");
    EXPECT_TRUE(window->CompetNo->isReadOnly());
    EXPECT_EQ(Base(window->CompetNo), ButtonFace());
}

// A forced download keeps the panel until a logger answers (the retry may
// find none); the logger that answers replaces it, keeping editability.
TEST_F(CompetitorTest, ForcedDownloadKeepsThePanelUntilALoggerAnswers) {
    Identify("9999");
    // Guards the click below, which starts a forced download only while the button offers one.
    ASSERT_EQ(window->DownloadButton->text(), "&Force download");
    QTest::mouseClick(window->DownloadButton, Qt::LeftButton);
    EXPECT_EQ(window->LoggerSN->text(), "9999");
    EXPECT_EQ(window->LoggerType->text(), "MLR X1 B");
    EXPECT_FALSE(window->CompetNo->isReadOnly());

    // Only this answer replaces the panel; up to here it still showed 9999.
    Identify("1234");
    EXPECT_EQ(window->LoggerSN->text(), "1234");
    EXPECT_EQ(window->PilotNames->text(), "Ada Lovelace");
}

TEST_F(CompetitorTest, EditButtonAsksForTheLoggerList) {
    QSignalSpy requests(window.get(), &TMainForm::LoggerListRequested);
    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    EXPECT_EQ(requests.count(), 1);
}

}  // namespace
}  // namespace quorvel::test
