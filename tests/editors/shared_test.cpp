// Two stations with their editors on one shared folder: an editor without
// edits follows the other station's save, an editor with edits merges it on
// OK, and rows that both changed are the operator's choice.
#include <memory>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

class SharedLoggerList : public EditorFixture {
protected:
    struct Station {
        LoggerList loggers;
        std::unique_ptr<TSerialNumbersDlg> dialog;
        ListGrid& Grid() { return *dialog->SerialNumGrid; }
    };
    void SetUp() override {
        Write(loggersFileName, "A100\t001\tAnn\r\nB200\t002\tBob\r\n");
        for (Station* s : {&a, &b})
            s->dialog = std::make_unique<TSerialNumbersDlg>(s->loggers, Folder(), &prompts);
    }
    // Appends a row at the end of the station's grid and fills it in.
    static void AddRow(Station& s, const QString& serial, const QString& id, const QString& names) {
        const int row = s.Grid().model()->rowCount() - 1;
        Enter(s.Grid(), row, 0);
        QTest::keyClick(CurrentEditor(s.Grid()), Qt::Key_Down);
        Type(s.Grid(), row + 1, 0, serial);
        Type(s.Grid(), row + 1, 1, id);
        Type(s.Grid(), row + 1, 2, names);
    }
    static QString Cell(Station& s, int row, int column) {
        return s.Grid().model()->index(row, column).data().toString();
    }
    Station a;
    Station b;
};

TEST_F(SharedLoggerList, AnEditorWithoutEditsFollowsTheOtherStation) {
    Open(*a.dialog);
    Open(*b.dialog);
    AddRow(a, "C300", "003", "Cy");
    QTest::mouseClick(a.dialog->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(a.dialog->isVisible());
    // Nothing changed here: b reads the file again and shows a's row.
    EXPECT_TRUE(b.dialog->FollowFile());
    EXPECT_EQ(b.Grid().model()->rowCount(), 3);
    EXPECT_EQ(Cell(b, 2, 2), QStringLiteral("Cy"));
    EXPECT_EQ(b.loggers.FindCompetitorId("C300"), "003");
    EXPECT_FALSE(b.dialog->FollowFile());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(SharedLoggerList, OkMergesTheOtherStationsRows) {
    Open(*a.dialog);
    Open(*b.dialog);
    AddRow(a, "C300", "003", "Cy");
    Type(b.Grid(), 1, 2, QStringLiteral("Bob Smith"));
    AddRow(b, "D400", "004", "Di");
    QTest::mouseClick(a.dialog->OKBtn, Qt::LeftButton);
    // b holds edits of its own: it keeps them, and its OK keeps a's row.
    EXPECT_FALSE(b.dialog->FollowFile());
    QTest::mouseClick(b.dialog->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(b.dialog->isVisible());
    const char* both = "A100\t001\tAnn\r\nB200\t002\tBob Smith\r\nC300\t003\tCy\r\nD400\t004\tDi\r\n";
    EXPECT_EQ(Read(loggersFileName), both);
    EXPECT_EQ(b.Grid().model()->rowCount(), 4);
    EXPECT_EQ(Cell(b, 2, 0), QStringLiteral("C300"));
    EXPECT_TRUE(a.dialog->FollowFile());
    EXPECT_EQ(FormatListText(a.loggers.rows), both);
    EXPECT_TRUE(prompts.questions.isEmpty());
}

TEST_F(SharedLoggerList, ARowBothChangedIsAskedAbout) {
    Open(*a.dialog);
    Open(*b.dialog);
    Type(a.Grid(), 0, 2, QStringLiteral("Ann A"));
    QTest::mouseClick(a.dialog->OKBtn, Qt::LeftButton);
    const std::string afterA = Read(loggersFileName);
    Type(b.Grid(), 0, 2, QStringLiteral("Ann B"));
    Type(b.Grid(), 1, 2, QStringLiteral("Bob B"));
    // Back to the editor: nothing written, the edits still there.
    prompts.answers = {false};
    QTest::mouseClick(b.dialog->OKBtn, Qt::LeftButton);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("Yours: A100 | 001 | Ann B")));
    EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("Theirs: A100 | 001 | Ann A")));
    EXPECT_TRUE(b.dialog->isVisible());
    EXPECT_EQ(Read(loggersFileName), afterA);
    EXPECT_EQ(Cell(b, 0, 2), QStringLiteral("Ann B"));
    // Keep mine: the row both changed is b's, the other change b's too.
    prompts.answers = {true};
    QTest::mouseClick(b.dialog->OKBtn, Qt::LeftButton);
    EXPECT_FALSE(b.dialog->isVisible());
    EXPECT_EQ(Read(loggersFileName), "A100\t001\tAnn B\r\nB200\t002\tBob B\r\n");
}

TEST(SharedTaskList, TheTaskNumbersFollowTheOtherStation) {
    TempFolder folder;
    WriteFile(folder.Path() / tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
    FakeListPrompts prompts;
    TaskList tasks;
    QList<QStringList> notified;
    TTaskWindowsDlg dialog(
        tasks, folder.Path(), [&](const QStringList& n) { notified.append(n); }, &prompts);
    notified.clear();
    EXPECT_FALSE(dialog.FollowFile());
    WriteFile(folder.Path() / tasksFileName,
              "01\t2024/05/01\t10:00:00\t12:00:00\r\n02\t2024/05/02\t10:00:00\t12:00:00\r\n");
    EXPECT_TRUE(dialog.FollowFile());
    EXPECT_EQ(notified, (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("02")}}));
}

}  // namespace
}  // namespace quorvel::test
