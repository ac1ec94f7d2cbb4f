// Names and ids from the logger list reach the saved files byte for byte,
// whatever machine wrote the list; what the operator types is stored in
// the list's own encoding. The files' names are text: the same characters
// in UTF-8, whatever the list's encoding.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>

#include "editors/serialnumbersdlg.h"
#include "fileio/fileio.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class Names : public SelectionWindow {
protected:
    // The operator's saves in the data folder: every IGC file but the
    // download copy, by their names' bytes.
    std::vector<std::string> Saves() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder().toStdString())) {
            const std::string name = PathText(entry.path().filename());
            if (name.ends_with(".igc") && !name.starts_with("MLR-")) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The line of an IGC file that starts with prefix, CR LF included.
    static std::string Line(const std::string& igc, const std::string& prefix) {
        const std::size_t at = igc.find("\r\n" + prefix);
        if (at == std::string::npos) return {};
        return igc.substr(at + 2, igc.find("\r\n", at + 2) + 2 - (at + 2));
    }
    void Identify(const std::string& serial) {
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serial;
        Tick();
        Feed(sim::IdentSentence(id));
    }
    static QString Q(const char16_t* text) { return QString::fromUtf16(text); }
    // Key presses that type text past ASCII, which QTest's key clicks refuse.
    static void KeyText(QWidget* widget, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
            i += length - 1;
        }
    }
};

// From the list through the competitor panel and both Save buttons to the
// file's name and its pilot and competitor records.
TEST_F(Names, ListedNamesAreSavedAsTheListHoldsThem) {
    const struct {
        const char* name;
        const char* loggers;
        const char* pilot;
    } cases[] = {
        {"8-bit list", "4711\t007\tM\xFCller \x80\r\n", "M\xFCller \x80"},
        {"UTF-8 list", "4711\t007\tM\xC3\xBCller \xE2\x82\xAC\r\n", "M\xC3\xBCller \xE2\x82\xAC"},
    };
    const std::string inName = "M\xC3\xBCller_\xE2\x82\xAC";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& old : Saves()) std::filesystem::remove(Utf8Path(old));
        RestartWithLoggers(c.loggers);
        Download();
        EXPECT_EQ(window->PilotNames->text(), Q(u"M\u00FCller \u20AC"));
        EXPECT_EQ(window->CompetNo->text(), "007");

        window->SelectionControl->setCurrentWidget(Pages().TabTask);
        TypeInto(Pages().WindowTask, "02");
        ASSERT_TRUE(Pages().TimeSave->isEnabled());
        QTest::mouseClick(Pages().TimeSave, Qt::LeftButton);
        window->SelectionControl->setCurrentWidget(Pages().TabMan);
        SelectRows(4, 4);
        TypeInto(Pages().ManTask, "05");
        ASSERT_TRUE(Pages().ManSave->isEnabled());
        QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
        EXPECT_EQ(window->InfoPanel->text(), Q(u" 007T05V1_M\u00FCller_\u20AC.igc saved"));
        EXPECT_EQ(prompts.beeps, 0);

        // The name's characters are the list's, in UTF-8; the blank is "_"
        // as in any name.
        ASSERT_EQ(Saves(),
                  (std::vector<std::string>{"007T02V1_" + inName + ".igc", "007T05V1_" + inName + ".igc"}));
        for (const std::string& save : Saves()) {
            const std::string igc = ReadFile(Utf8Path(save));
            EXPECT_EQ(Line(igc, "HSPLTPILOT:"), std::string("HSPLTPILOT:") + c.pilot + "\r\n");
            EXPECT_EQ(Line(igc, "HPCIDCOMPETITIONID:"), "HPCIDCOMPETITIONID:007\r\n");
        }
    }
}

// A logger not in the list: what the operator types goes to the file in
// the list's encoding; what that encoding cannot hold is kept out of the
// field, so the file says what the field showed.
TEST_F(Names, TypedNamesTakeTheListsEncoding) {
    const struct {
        const char* name;
        const char* loggers;
        const char* pilot;
        const char* inName;
    } cases[] = {
        {"8-bit list", "9999\t001\tR\xE9my\r\n", "J\xFCrgen", "J\xC3\xBCrgen"},
        {"UTF-8 list", "9999\t001\tR\xC3\xA9my\r\n", "J\xC3\xBCrgen\xC5\x81", "J\xC3\xBCrgen\xC5\x81"},
        {"new list", "", "J\xC3\xBCrgen\xC5\x81", "J\xC3\xBCrgen\xC5\x81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& old : Saves()) std::filesystem::remove(Utf8Path(old));
        RestartWithLoggers(c.loggers);
        Download();
        ASSERT_FALSE(window->PilotNames->isReadOnly());
        window->CompetNo->setFocus();
        window->CompetNo->selectAll();
        QTest::keyClicks(window->CompetNo, "12");
        window->PilotNames->setFocus();
        window->PilotNames->selectAll();
        KeyText(window->PilotNames, Q(u"J\u00FCrgen\u0141"));

        SelectRows(1, 1);
        TypeInto(Pages().ManTask, "03");
        ASSERT_TRUE(Pages().ManSave->isEnabled());
        QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
        const std::string expected = std::string("012T03V1_") + c.inName + ".igc";
        ASSERT_EQ(Saves(), std::vector<std::string>{expected});
        EXPECT_EQ(Line(ReadFile(Utf8Path(expected)), "HSPLTPILOT:"),
                  std::string("HSPLTPILOT:") + c.pilot + "\r\n");
    }
}

// The serial number is bytes from the wire: an 8-bit one is shown as it
// reads and found in an 8-bit list; editing another row of the list leaves
// its row's bytes alone.
TEST_F(Names, An8BitSerialIsFoundAndItsRowKeptThroughAnEdit) {
    const std::string loggers = "S\xC9-1\t012\tRen\xE9\r\nB200\t008\tBob\r\n";
    RestartWithLoggers(loggers);
    Identify("S\xC9-1");
    EXPECT_EQ(window->LoggerSN->text(), Q(u"S\u00C9-1"));
    EXPECT_EQ(window->CompetNo->text(), "012");
    EXPECT_EQ(window->PilotNames->text(), Q(u"Ren\u00E9"));
    EXPECT_TRUE(window->PilotNames->isReadOnly());

    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    TSerialNumbersDlg* editor = window->SerialNumbersDlg();
    ListGrid& grid = *editor->SerialNumGrid;
    grid.setCurrentIndex(grid.model()->index(1, 2));
    QApplication::processEvents();
    auto* cell = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    KeyText(cell, Q(u"B\u00F6b"));
    QTest::mouseClick(editor->OKBtn, Qt::LeftButton);
    EXPECT_EQ(ReadFile("loggers.tsv"),
              "S\xC9-1\t012\tRen\xE9\r\nB200\t008\tB\xF6"
              "b\r\n");
    EXPECT_TRUE(prompts.errors.isEmpty());
}

}  // namespace
}  // namespace quorvel::test
