// The pilot screen: the words of each tile, the screen it is shown on, and
// the keyboard it leaves to the operator's window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <vector>

#include "app/pilotscreen.h"
#include "app/pilottile.h"
#include "app/verdictpanel.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

using State = PilotTileFacts::State;

// One row of the word table: the facts given to TileWords and the words expected back. The name
// only labels a failure, through SCOPED_TRACE.
struct TileCase {
    const char* name;
    PilotTileFacts facts;
    std::string state;
    std::string detail;
    bool needsDesk;
};

// Cable, competitor and pilot are the same for every caller, so a test varies only what it is
// about. needsDesk defaults to false: a row such as NotSaved that expects true therefore shows
// that TileWords derives it from the state.
PilotTileFacts Facts(State state, std::int64_t points = 0, bool needsDesk = false) {
    PilotTileFacts facts;
    facts.cable = "Cable 2";
    facts.competitorId = "042";
    facts.pilot = "Ada Lovelace";
    facts.state = state;
    facts.points = points;
    facts.needsDesk = needsDesk;
    return facts;
}

// The mark stands before the state exactly in the rows where needsDesk is expected. The number of
// points appears only while downloading, with a space between thousands (12345 gives "12 345") and
// a singular for 1; the 900 points of a saved flight are not shown. A desk request set in the
// facts replaces the detail of Saved, but leaves a download its count.
TEST(PilotTileWords, EveryStateInPlainWords) {
    const std::string mark = deskMark;
    const TileCase cases[] = {
        {"ready", Facts(State::Ready), "Ready", "Plug in your logger", false},
        {"downloading", Facts(State::Downloading, 12345), "Downloading", "12 345 points", false},
        {"first point", Facts(State::Downloading, 1), "Downloading", "1 point", false},
        {"none yet", Facts(State::Downloading, 0), "Downloading", "0 points", false},
        {"saved", Facts(State::Saved, 900), "Saved", "No finding", false},
        {"finding", Facts(State::SavedWithFinding), mark + "Saved", "A finding: see the desk", true},
        {"not saved", Facts(State::NotSaved), mark + "Not saved", "See the desk", true},
        {"not listed", Facts(State::NotListed), mark + "Logger not listed", "See the desk", true},
        {"cable down", Facts(State::CableDown), mark + "Cable not ready", "See the desk", true},
        // The desk wants the pilot although the state does not say so.
        {"saved, desk", Facts(State::Saved, 0, true), mark + "Saved", "See the desk", true},
        {"downloading, desk", Facts(State::Downloading, 7, true), mark + "Downloading", "7 points", true},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PilotTileWords words = TileWords(c.facts);
        EXPECT_EQ(words.state, c.state);
        EXPECT_EQ(words.detail, c.detail);
        EXPECT_EQ(words.needsDesk, c.needsDesk);
        EXPECT_EQ(words.cable, "Cable 2");
        EXPECT_EQ(words.competitor, "042  Ada Lovelace");
    }
}

// The two spaces between number and name belong to the pair. With either part empty the other
// stands alone, without padding, and with both empty the line is empty.
TEST(PilotTileWords, CompetitorLineHoldsWhatIsKnown) {
    PilotTileFacts facts = Facts(State::Ready);
    facts.pilot.clear();
    EXPECT_EQ(TileWords(facts).competitor, "042");
    facts.competitorId.clear();
    EXPECT_EQ(TileWords(facts).competitor, "");
    facts.pilot = "Ada Lovelace";
    EXPECT_EQ(TileWords(facts).competitor, "Ada Lovelace");
}

// Builds n cables in one state, numbered from 1, each with 4711 points. Competitor and pilot are
// cleared for NotListed, as an unlisted logger has neither.
std::vector<PilotTileFacts> Desk(int n, State state) {
    std::vector<PilotTileFacts> desk;
    for (int i = 0; i < n; ++i) {
        PilotTileFacts facts = Facts(state, 4711);
        facts.cable = "Cable " + std::to_string(i + 1);
        // The comma operator keeps both clears under the one if; a semicolon in its place would
        // clear the pilot in every state.
        if (state == State::NotListed) facts.competitorId.clear(), facts.pilot.clear();
        desk.push_back(facts);
    }
    return desk;
}

// The four states differ in the length of their words and in whether there is a competitor line,
// so the layout is measured with different contents. The limit of 54 pixels is 5 % of 1080.
TEST(PilotScreenTiles, SixteenCablesAreReadableOnAFullHdScreen) {
    QWidget owner;
    for (State state : {State::Ready, State::Downloading, State::SavedWithFinding, State::NotListed}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The screen gets a function, not a list, and takes its facts from it. The owner is
        // declared first and so outlives the screen.
        PilotScreen screen([state] { return Desk(16, state); }, &owner);
        // The size is set by hand and the screen is never shown, so the measurements do not depend
        // on the monitor of the machine.
        screen.resize(1920, 1080);
        screen.Refresh();
        ASSERT_EQ(screen.Tiles().size(), 16u);
        for (int i = 0; i < 16; ++i) {
            // The state at 5 % of the screen's height at least, every tile
            // inside the screen and apart from the others.
            EXPECT_GE(screen.StatePixelSize(i), 54) << i;
            EXPECT_TRUE(screen.rect().contains(screen.TileRect(i))) << i;
            // Comparing only with earlier tiles covers each pair once, 120 pairs for 16 tiles.
            for (int j = 0; j < i; ++j) EXPECT_FALSE(screen.TileRect(i).intersects(screen.TileRect(j)));
        }
        // Nothing to scroll, nothing to click.
        EXPECT_TRUE(screen.findChildren<QWidget*>().isEmpty());
    }
}

TEST(PilotScreenTiles, OneCableFillsTheScreen) {
    QWidget owner;
    PilotScreen screen([] { return Desk(1, State::Saved); }, &owner);
    screen.resize(1920, 1080);
    screen.Refresh();
    const QRect tile = screen.TileRect(0);
    // 1900 by 1060 is what remains of 1920 by 1080 with a margin of 10 pixels on each side, about
    // 97 % of the area.
    EXPECT_GE(tile.width() * tile.height(), 1900 * 1060);
    EXPECT_GE(screen.StatePixelSize(0), 150);
}

// The lambda holds the vector by reference, so changes made after construction reach the tiles at
// the next Refresh, including a changed order and a longer list.
TEST(PilotScreenTiles, FollowTheFactsAndTheirOrder) {
    QWidget owner;
    std::vector<PilotTileFacts> desk = Desk(2, State::Downloading);
    PilotScreen screen([&desk] { return desk; }, &owner);
    desk[1].state = State::NotListed;
    // After the swap, Cable 2 with NotListed comes first and Cable 1, still downloading, second.
    std::swap(desk[0], desk[1]);
    screen.Refresh();
    ASSERT_EQ(screen.Tiles().size(), 2u);
    EXPECT_EQ(screen.Tiles()[0].cable, "Cable 2");
    EXPECT_TRUE(screen.Tiles()[0].needsDesk);
    EXPECT_EQ(screen.Tiles()[1].state, "Downloading");
    desk.push_back(Facts(State::Saved));
    screen.Refresh();
    EXPECT_EQ(screen.Tiles().size(), 3u);
}

class PilotScreenWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(settings_.isValid());
        // This must come before a test starts its window: QSettings objects made from then on use
        // the temporary folder, so the kept screen neither comes from nor overwrites the user's
        // own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        WriteLists();
    }
    // Looked up anew on each call, because window.reset() destroys the window and a stored pointer
    // would dangle. Null while the window has no pilot screen.
    PilotScreen* Pilot() const { return window->findChild<PilotScreen*>(QStringLiteral("PilotScreen")); }
    // The answer must be queued before the click, since click() runs its handlers before it
    // returns. The choice is an index into the offered list, counted from 0.
    void ChooseScreen(int choice) {
        prompts.choiceAnswers.push_back(choice);
        window->Verdict->PilotScreenButton->click();
    }
    QTemporaryDir settings_;
};

// Follows one choice through four steps: chosen, closed again, restored in a new window, and kept
// when an impossible number is asked for.
TEST_F(PilotScreenWindow, TheScreenChosenIsKeptForTheNextStart) {
    Start(Options());
    window->show();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_FALSE(screens.isEmpty());
    ChooseScreen(static_cast<int>(screens.size()) - 1);
    ASSERT_NE(Pilot(), nullptr);
    EXPECT_TRUE(Pilot()->isVisible());
    EXPECT_EQ(Pilot()->screen(), screens.back());
    ASSERT_EQ(prompts.choiceOffers.size(), 1u);
    // One entry for each screen and no more: the entry for closing is offered only while the pilot
    // screen is shown, and then at index screens.size().
    EXPECT_EQ(prompts.choiceOffers[0].first.size(), screens.size());
    EXPECT_EQ(KeptPilotScreen(), screens.back());

    // Asked again while it is shown: its screen preselected, and a way to close it.
    ChooseScreen(static_cast<int>(screens.size()));
    ASSERT_EQ(prompts.choiceOffers.size(), 2u);
    EXPECT_EQ(prompts.choiceOffers[1].second, screens.size() - 1);
    EXPECT_EQ(prompts.choiceOffers[1].first.back(), QStringLiteral("Close the pilot screen"));
    // Closing hides the pilot screen; the object can still be found in the window.
    EXPECT_FALSE(Pilot()->isVisible());

    // The next start with --pilot-screen and no number: the kept screen.
    window.reset();
    Start(Options());
    window->show();
    // 0 stands for no number given. That the last screen returns also shows that closing did not
    // erase the kept choice.
    OpenPilotScreenAtStart(*window, 0);
    ASSERT_NE(Pilot(), nullptr);
    EXPECT_TRUE(Pilot()->isVisible());
    EXPECT_EQ(Pilot()->screen(), screens.back());
    // A screen that is not there: the kept one.
    OpenPilotScreenAtStart(*window, static_cast<int>(screens.size()) + 1);
    EXPECT_EQ(Pilot()->screen(), screens.back());
}

// The window must be active before the focus is set, as QApplication::focusWidget() reports only a
// widget of the active window.
TEST_F(PilotScreenWindow, NeverTakesTheKeyboardFromTheOperator) {
    Start(Options());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->PilotNames->setFocus();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == window->PilotNames; }));
    ChooseScreen(0);
    ASSERT_NE(Pilot(), nullptr);
    EXPECT_TRUE(Pilot()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(Pilot()->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(Pilot()->focusPolicy(), Qt::NoFocus);
    // Nor does it keep the program going once the operator's window closes.
    EXPECT_FALSE(Pilot()->testAttribute(Qt::WA_QuitOnClose));
    // Its tiles change as the cable does; the keyboard stays where it was.
    window->LabelCable(0, QStringLiteral("Front left"));
    // Refresh is not called here: the new label has to reach the tile by itself within a second.
    ASSERT_TRUE(
        WaitFor([&] { return !Pilot()->Tiles().empty() && Pilot()->Tiles()[0].cable == "Front left"; },
                std::chrono::seconds(1)));
    // A platform that activates every window shown (the offscreen one
    // does) has the operator's window back at once.
    EXPECT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    // Checked after the wait for the active window, for the same reason: without one there is no
    // focus widget to compare.
    EXPECT_EQ(QApplication::focusWidget(), window->PilotNames);
}

TEST_F(PilotScreenWindow, ACableWithoutItsPortSendsThePilotToTheDesk) {
    Start(Options());
    OpenPilotScreenAtStart(*window, 1);
    ASSERT_NE(Pilot(), nullptr);
    // Read with no wait in between, so opening the pilot screen must itself fill the tiles.
    ASSERT_EQ(Pilot()->Tiles().size(), 1u);
    EXPECT_EQ(Pilot()->Tiles()[0].state, std::string(deskMark) + "Cable not ready");
    EXPECT_TRUE(Pilot()->Tiles()[0].needsDesk);
}

// The number may follow as its own argument or after an equals sign. An option that follows is not
// taken for the number: "--pilot-screen --port /dev/ttyS1" gives 0 and still yields the port. A
// separate flag tells whether the screen is wanted, because 0 is the number both without the
// option and with the option alone.
TEST(PilotScreenOption, TakesAnOptionalScreenNumber) {
    struct Case {
        QStringList arguments;
        bool shown;
        int number;
        QStringList ports;
    };
    const Case cases[] = {
        {{"quorvel", "."}, false, 0, {}},
        {{"quorvel", "--pilot-screen"}, true, 0, {}},
        {{"quorvel", "--pilot-screen", "2"}, true, 2, {}},
        {{"quorvel", "--pilot-screen=3", "--port", "/dev/ttyS1"}, true, 3, {"/dev/ttyS1"}},
        {{"quorvel", "--pilot-screen", "--port", "/dev/ttyS1"}, true, 0, {"/dev/ttyS1"}},
        {{"quorvel", "--port", "/dev/ttyS1", "--pilot-screen", "1"}, true, 1, {"/dev/ttyS1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = ReadCommandLine(c.arguments);
        EXPECT_EQ(options.pilotScreen, c.shown);
        EXPECT_EQ(options.pilotScreenNumber, c.number);
        EXPECT_EQ(options.ports, c.ports);
        EXPECT_TRUE(options.problems.isEmpty());
    }
}

}  // namespace
}  // namespace quorvel::test
