// The logger list editor's "Names from FS...": each row's names from the
// .fsdb's participant of the row's id; serial numbers and ids untouched, an
// id the .fsdb lacks told, an 8-bit list turned into UTF-8 only when the
// operator agrees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <deque>

#include "competition.h"
#include "editors/serialnumbersdlg.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {
namespace {

// Runs the editor's import of names with nobody at the screen: Prompts takes the place of the
// message boxes, keeps what was asked or told and answers questions from a queue. Each test writes
// a list file, loads it, calls NamesFromFsdb with a competition built in memory and saves through
// the OK button. The saved file is then compared byte for byte.
class Prompts final : public ListPrompts {
public:
    QStringList errors, questions, told;
    std::deque<bool> answers;
    void Error(const QString& text) override { errors.append(text); }
    bool Confirm(const QString& text) override {
        questions.append(text);
        // Each question uses up one answer. With none left the answer is no, so a question the
        // test did not foresee is never agreed to.
        const bool answer = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return answer;
    }
    void Information(const QString&, const QString& text) override { told.append(text); }
};

class NamesFromFs : public ::testing::Test {
protected:
    std::string Saved(TSerialNumbersDlg& dialog) {
        dialog.OKBtnClick();
        return ReadFile(folder.Path() / loggersFileName);
    }
    TempFolder folder;
    Prompts prompts;
    LoggerList loggers;
};

TEST_F(NamesFromFs, EachRowTakesTheNamesOfItsId) {
    WriteFile(folder.Path() / loggersFileName,
              "1001\t007\tDavid\r\n1002\t012\tZoe B\r\n2012\t12\tZoe B\r\n1007\t063\tDi\r\n\t\t\r\n");
    ReadLoggerList(loggers, folder.Path(), prompts);
    TSerialNumbersDlg dialog(loggers, folder.Path(), &prompts);
    dialog.show();
    // The layout has to be carried out before the button's place in the dialog can be checked.
    QApplication::processEvents();
    EXPECT_EQ(dialog.NamesFromFsBtn->text(), QStringLiteral("&Names from FS..."));
    EXPECT_TRUE(dialog.rect().contains(dialog.NamesFromFsBtn->geometry()));
    EXPECT_LT(dialog.HelpBtn->x(), dialog.NamesFromFsBtn->x());

    // Numbers match by value, so 012 and 12 both take Zoë's names; with 007 that makes three. Row
    // 063 finds no participant, and the row without a number is passed over.
    EXPECT_EQ(dialog.NamesFromFsdb(TestCompetition(), QStringLiteral("comp.fsdb")), 3);
    EXPECT_TRUE(dialog.UnsavedEdits());
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told[0], QStringLiteral("3 of 3 rows took their names from comp.fsdb.\n\n"
                                              "No participant of the .fsdb has Comp # 063."));
    // The names in this list are plain ASCII, so it can be saved as UTF-8 without asking.
    EXPECT_TRUE(prompts.questions.isEmpty());
    // The numbers keep the form they had, 012 and 12, and the blank row stays.
    EXPECT_TRUE(
        SameBytes("1001\t007\tDavid \xC5\xA0iljeg\r\n1002\t012\tZo\xC3\xAB Bront\xC3\xAB\r\n"
                  "2012\t12\tZo\xC3\xAB Bront\xC3\xAB\r\n1007\t063\tDi\r\n\t\t\r\n",
                  Saved(dialog)));
}

TEST_F(NamesFromFs, AnEightBitListBecomesUtf8OnlyWhenTheOperatorAgrees) {
    FsdbCompetition competition = TestCompetition();
    competition.participants.push_back({"64", "\xC5\x81ukasz", ""});  // not in the Western code page
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        // "Zoë" in the Western code page: an 8-bit list.
        WriteFile(folder.Path() / loggersFileName, "1002\t012\tZo\xEB\r\n1008\t064\tL\r\n");
        // Saved wrote over the file in the pass before, so each pass makes and loads the list
        // anew.
        ReadLoggerList(loggers, folder.Path(), prompts);
        TSerialNumbersDlg dialog(loggers, folder.Path(), &prompts);
        prompts.questions.clear();
        prompts.answers = {agree};
        dialog.NamesFromFsdb(competition, QStringLiteral("comp.fsdb"));
        EXPECT_EQ(prompts.questions.size(), 1);
        // Refused, the list stays 8-bit: Zoë Brontë fits, with EB for ë, and is taken, but Łukasz
        // does not fit and row 064 keeps its L. Agreed, the whole file is UTF-8, both names are
        // taken and ë is C3 AB.
        EXPECT_TRUE(SameBytes(agree ? "1002\t012\tZo\xC3\xAB Bront\xC3\xAB\r\n1008\t064\t\xC5\x81ukasz\r\n"
                                    : "1002\t012\tZo\xEB Bront\xEB\r\n1008\t064\tL\r\n",
                              Saved(dialog)));
    }
}

}  // namespace
}  // namespace quorvel::test
