// The editors by keyboard alone: sequences of keys as an operator presses
// them, each ending in OK and in the bytes of the file written.
#include <QApplication>
#include <functional>
#include <memory>
#include <ostream>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

// One step: a key (with its modifiers) or, with key 0, text typed.
struct Step {
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
};
// K makes a key step and T a text step. T leaves the key at 0, which is what Press() looks at to
// tell them apart.
Step K(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {key, modifiers, {}}; }
Step T(const char16_t* text) { return {0, Qt::NoModifier, QString::fromUtf16(text)}; }

struct Sequence {
    // Also serves as the test's name in gtest, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    bool tasks;
    const char* file;
    int row, column;  // where the cursor starts
    std::vector<Step> steps;
    // The whole file expected after OK. Where the keys must change nothing, it is the same
    // constant as file.
    const char* written;
};

// Names the case in test output, not its bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

constexpr const char* loggers = "A100\t042\tAnn\r\nB200\t002\tBob\r\n";
constexpr const char* tasks = "01\t2024/05/01\t10:00:00\t12:00:00\r\n";

// No step selects text first: "Ann Lee" replaces "Ann" because a cell is entered with its text
// selected. Refused letters drop out one by one, so 0x17 over 042 leaves 017, and 2025x0101 in the
// date mask leaves 2025/01/01. In the cases that tab out to the buttons, the text typed afterwards
// must not reach a cell.
const Sequence sequences[] = {
    {"TabAtTheLastCellGoesToTheButtons", false, loggers, 1, 2, {K(Qt::Key_Tab), T(u"Z")}, loggers},
    {"TabAtTheLastTaskCellGoesToTheButtons", true, tasks, 0, 3, {K(Qt::Key_Tab), T(u"09")}, tasks},
    {"BacktabAtTheFirstCellGoesToTheButtons",
     false,
     loggers,
     0,
     0,
     {K(Qt::Key_Backtab, Qt::ShiftModifier), T(u"Z")},
     loggers},
    {"TabBetweenCellsStillMoves",
     false,
     loggers,
     0,
     0,
     {K(Qt::Key_Tab), K(Qt::Key_Tab), T(u"Ann Lee")},
     "A100\t042\tAnn Lee\r\nB200\t002\tBob\r\n"},
    {"DownOnTheLastRowStartsTheNewRowAtItsFirstCell",
     false,
     loggers,
     1,
     1,
     {K(Qt::Key_Down), T(u"C300"), K(Qt::Key_Tab), T(u"003"), K(Qt::Key_Tab), T(u"Cy")},
     "A100\t042\tAnn\r\nB200\t002\tBob\r\nC300\t003\tCy\r\n"},
    {"DownOnTheLastTaskRowStartsAtTheTaskNumber",
     true,
     tasks,
     0,
     2,
     {K(Qt::Key_Down), T(u"02"), K(Qt::Key_Tab), T(u"20240502"), K(Qt::Key_Tab), T(u"100000"), K(Qt::Key_Tab),
      T(u"113000")},
     "01\t2024/05/01\t10:00:00\t12:00:00\r\n02\t2024/05/02\t10:00:00\t11:30:00\r\n"},
    {"ALetterInCompNumberIsRefused", false, loggers, 0, 1, {T(u"x")}, loggers},
    {"ALetterBetweenDigitsInCompNumberIsRefused",
     false,
     loggers,
     0,
     1,
     {T(u"0x17")},
     "A100\t017\tAnn\r\nB200\t002\tBob\r\n"},
    {"ALetterInATaskNumberIsRefused", true, tasks, 0, 0, {T(u"a")}, tasks},
    {"ALetterInADateIsRefused",
     true,
     tasks,
     0,
     1,
     {T(u"2025x0101")},
     "01\t2025/01/01\t10:00:00\t12:00:00\r\n"},
};

class KeySequences : public EditorFixture, public ::testing::WithParamInterface<Sequence> {
protected:
    void SetUp() override {
        const Sequence& s = GetParam();
        if (s.tasks) {
            Write(tasksFileName, s.file);
            ReadTaskList(taskList, Folder(), prompts);
            // No callback is given; the bytes of the file are all these cases look at.
            dialog = std::make_unique<TTaskWindowsDlg>(taskList, Folder(), nullptr, &prompts);
        } else {
            Write(loggersFileName, s.file);
            ReadLoggerList(loggerList, Folder(), prompts);
            dialog = std::make_unique<TSerialNumbersDlg>(loggerList, Folder(), &prompts);
        }
        Open(*dialog);
        dialog->activateWindow();
        // Press() sends keys to the application's focus widget, and there is none until the window
        // is active. A failure here keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    static void Press(const Step& step) {
        // Looked up afresh for each step, because Tab and Down move the focus to another cell
        // editor or to a button.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        if (step.key != 0) {
            QTest::keyClick(focus, static_cast<Qt::Key>(step.key), step.modifiers);
        } else {
            KeyText(focus, step.text);
        }
        // Lets the focus change and the next cell editor open before the following step asks where
        // the focus is.
        QApplication::processEvents();
    }
    std::string Written() const { return Read(GetParam().tasks ? tasksFileName : loggersFileName); }

    TaskList taskList;
    LoggerList loggerList;
    // Held by the base class, so one test body serves both editors; declared after the lists so
    // that it is destroyed before them.
    std::unique_ptr<TListEditorDlg> dialog;
};

TEST_P(KeySequences, EndInTheFilesBytes) {
    const Sequence& s = GetParam();
    ASSERT_NE(Enter(*dialog->Grid(), s.row, s.column), nullptr);
    for (const Step& step : s.steps) Press(step);
    // Clicked directly, so the save does not depend on where the keys left the focus.
    dialog->OKBtn->click();
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(SameBytes(s.written, Written()));
}

// The empty prefix leaves the suite's name as it is, and the function names each case after its
// table entry instead of its index.
INSTANTIATE_TEST_SUITE_P(, KeySequences, ::testing::ValuesIn(sequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) { return info.param.name; });

// Tab at the end leaves the grid for the buttons, Return there is OK.
TEST_F(EditorFixture, TabFromTheLastCellThenReturnSavesWhatWasTyped) {
    Write(loggersFileName, loggers);
    LoggerList list;
    ReadLoggerList(list, Folder(), prompts);
    TSerialNumbersDlg dialog(list, Folder(), &prompts);
    Open(dialog);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Type(*dialog.Grid(), 1, 2, QStringLiteral("Bob Roe"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn);
    // The grid's cursor stays on the last cell: Tab neither wraps to the first row nor appends
    // one.
    EXPECT_EQ(dialog.Grid()->currentIndex(), dialog.Grid()->model()->index(1, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(SameBytes("A100\t042\tAnn\r\nB200\t002\tBob Roe\r\n", Read(loggersFileName)));
}

// Typed into an 8-bit list, characters it cannot hold are named and the
// entry stays in its cell; the list becomes UTF-8 only when the operator
// chooses so, after the warning.
TEST_F(EditorFixture, CharactersAnEightBitListCannotHoldAreNamedAndConvertedOnlyByChoice) {
    // The byte FC standing alone is not valid UTF-8, so the file is read as an 8-bit list, which
    // the assertion on the encoding confirms.
    const std::string eightBit = "A100\t042\tM\xFCller\r\nB200\t002\tBob\r\n";
    for (const bool convert : {false, true}) {
        SCOPED_TRACE(convert ? "converted" : "kept 8-bit");
        // Written anew for each pass, so both start from the same 8-bit bytes.
        Write(loggersFileName, eightBit);
        LoggerList list;
        ReadLoggerList(list, Folder(), prompts);
        TSerialNumbersDlg dialog(list, Folder(), &prompts);
        ASSERT_EQ(list.encoding, TextEncoding::EightBit);
        Open(dialog);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        prompts.questions.clear();
        // Of the letters past ASCII, only U+00F3 fits the 8-bit list; the other four do not, and
        // those are the ones the question must name.
        Type(*dialog.Grid(), 1, 2, QStringLiteral("\u0141ukasz \u017B\u00F3\u0142\u0107"));
        // Not stored as "?ukasz ?\xF3??": the cell keeps its bytes meanwhile.
        EXPECT_EQ(list.rows[1][2], "Bob");
        // Cancel refuses the conversion: the dialog stays open, the editor keeps the whole entry
        // and the file is untouched.
        prompts.answers = {false};
        dialog.OKBtn->click();
        QApplication::processEvents();
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("cannot hold \u0141 \u017B \u0142 \u0107.")))
            << prompts.questions[0].toStdString();
        EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("must read it as UTF-8")));
        EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("IGC files")));
        EXPECT_TRUE(dialog.isVisible());
        QLineEdit* editor = CurrentEditor(*dialog.Grid());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("\u0141ukasz \u017B\u00F3\u0142\u0107"));
        EXPECT_TRUE(SameBytes(eightBit, Read(loggersFileName)));

        if (!convert) {
            // Changed to what the list holds, it goes as 8-bit text.
            editor->selectAll();
            // Removing U+017B leaves only characters the list can hold, with U+00F3 stored as the
            // single byte F3. OK then asks nothing; a question would find no queued answer and
            // fail the test.
            KeyText(editor, QStringLiteral("Lukasz \u017B\u00F3lc").remove(QChar(u'\u017B')));
            dialog.OKBtn->click();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_TRUE(
                SameBytes("A100\t042\tM\xFCller\r\nB200\t002\tLukasz \xF3lc\r\n", Read(loggersFileName)));
            continue;
        }
        prompts.answers = {true};
        // Leaving the cell with Tab raises the same question as OK did, and this time it is
        // accepted.
        QTest::keyClick(editor, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(prompts.questions.size(), 2);
        EXPECT_EQ(list.encoding, TextEncoding::Utf8);
        // The conversion leaves the list with unsaved edits; the file changes only with the OK
        // that follows.
        EXPECT_TRUE(dialog.UnsavedEdits());
        dialog.OKBtn->click();
        EXPECT_FALSE(dialog.isVisible());
        // The whole list is encoded anew, the row nobody touched included: its FC becomes C3 BC.
        EXPECT_TRUE(SameBytes(
            "A100\t042\tM\xC3\xBCller\r\nB200\t002\t\xC5\x81ukasz \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87\r\n",
            Read(loggersFileName)));
    }
    EXPECT_TRUE(prompts.errors.isEmpty()) << prompts.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace quorvel::test
