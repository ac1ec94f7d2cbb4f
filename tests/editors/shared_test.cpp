// Two stations with their editors on one shared folder: an editor without
// edits follows the other station's save, an editor with edits merges it on
// OK, and rows that both changed are the operator's choice.
#include <deque>
#include <memory>
#include <ostream>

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
        for (Station* s : {&a, &b}) {
            ReadLoggerList(s->loggers, Folder(), prompts);
            s->dialog = std::make_unique<TSerialNumbersDlg>(s->loggers, Folder(), &prompts);
        }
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
    ReadTaskList(tasks, folder.Path(), prompts);
    TTaskWindowsDlg dialog(
        tasks, folder.Path(), [&] { notified.append(TaskColumn(tasks)); }, &prompts);
    EXPECT_FALSE(dialog.FollowFile());
    WriteFile(folder.Path() / tasksFileName,
              "01\t2024/05/01\t10:00:00\t12:00:00\r\n02\t2024/05/02\t10:00:00\t12:00:00\r\n");
    EXPECT_TRUE(dialog.FollowFile());
    EXPECT_EQ(notified, (QList<QStringList>{{QStringLiteral("01"), QStringLiteral("02")}}));
}

// Two stations each add a row under one key (a serial number, a task
// number). The list never holds it twice by that: the same row is kept
// once, rows that differ are asked about as a row both changed.
struct SameKey {
    const char* name;
    bool tasks;
    QStringList mine, theirs;
    std::deque<KeepRows> keeps;  // none: no question expected
    const char* written;
};

// Names the case in test output, not its bytes.
void PrintTo(const SameKey& s, std::ostream* os) { *os << s.name; }

const SameKey sameKeys[] = {
    {"LoggerAddedWithOtherCellsKeepMine",
     false,
     {"77777", "102", "Gus B"},
     {"77777", "101", "Gus A"},
     {KeepRows::Mine},
     "A100\t001\tAnn\r\n77777\t102\tGus B\r\n"},
    {"LoggerAddedWithOtherCellsKeepTheirs",
     false,
     {"77777", "102", "Gus B"},
     {"77777", "101", "Gus A"},
     {KeepRows::Theirs},
     "A100\t001\tAnn\r\n77777\t101\tGus A\r\n"},
    {"LoggerAddedIdenticallyIsOneRow",
     false,
     {"77777", "101", "Gus"},
     {"77777", "101", "Gus"},
     {},
     "A100\t001\tAnn\r\n77777\t101\tGus\r\n"},
    {"TaskAddedWithOtherTimesKeepMine",
     true,
     {"05", "20240505", "130000", "140000"},
     {"05", "20240505", "140000", "150000"},
     {KeepRows::Mine},
     "01\t2024/05/01\t10:00:00\t12:00:00\r\n05\t2024/05/05\t13:00:00\t14:00:00\r\n"},
    {"TaskAddedWithOtherTimesKeepTheirs",
     true,
     {"05", "20240505", "130000", "140000"},
     {"05", "20240505", "140000", "150000"},
     {KeepRows::Theirs},
     "01\t2024/05/01\t10:00:00\t12:00:00\r\n05\t2024/05/05\t14:00:00\t15:00:00\r\n"},
    {"TaskAddedIdenticallyIsOneRow",
     true,
     {"05", "20240505", "140000", "150000"},
     {"05", "20240505", "140000", "150000"},
     {},
     "01\t2024/05/01\t10:00:00\t12:00:00\r\n05\t2024/05/05\t14:00:00\t15:00:00\r\n"},
};

class SharedKeys : public EditorFixture, public ::testing::WithParamInterface<SameKey> {
protected:
    struct Station {
        TaskList tasks;
        LoggerList loggers;
        QList<QStringList> numbers;
        std::unique_ptr<TListEditorDlg> dialog;
    };
    void SetUp() override {
        const bool tasks = GetParam().tasks;
        Write(tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
        Write(loggersFileName, "A100\t001\tAnn\r\n");
        for (Station* s : {&mine, &theirs}) {
            if (tasks) {
                ReadTaskList(s->tasks, Folder(), prompts);
                s->dialog = std::make_unique<TTaskWindowsDlg>(
                    s->tasks, Folder(), [s] { s->numbers.append(TaskColumn(s->tasks)); }, &prompts);
            } else {
                ReadLoggerList(s->loggers, Folder(), prompts);
                s->dialog = std::make_unique<TSerialNumbersDlg>(s->loggers, Folder(), &prompts);
            }
            Open(*s->dialog);
        }
    }
    // Down on the last row, then the new row's cells one by one.
    static void AddRow(Station& s, const QStringList& cells) {
        ListGrid& grid = *s.dialog->Grid();
        const int last = grid.model()->rowCount() - 1;
        QTest::keyClick(Enter(grid, last, 0), Qt::Key_Down);
        for (int column = 0; column < cells.size(); ++column) Type(grid, last + 1, column, cells[column]);
    }
    Station mine;
    Station theirs;
};

TEST_P(SharedKeys, OneKeyAddedOnBothSidesIsOneRow) {
    const SameKey& c = GetParam();
    AddRow(theirs, c.theirs);
    theirs.dialog->OKBtn->click();
    AddRow(mine, c.mine);
    prompts.keeps = c.keeps;
    mine.dialog->OKBtn->click();
    EXPECT_TRUE(prompts.keeps.empty());
    if (c.keeps.empty()) {
        EXPECT_TRUE(prompts.questions.isEmpty());
    } else {
        ASSERT_EQ(prompts.questions.size(), 1);
        const QString& question = prompts.questions[0];
        EXPECT_TRUE(question.contains(c.tasks ? QStringLiteral("added a row with the same task number")
                                              : QStringLiteral("added a row with the same serial number")))
            << question.toStdString();
        if (!c.tasks) {
            EXPECT_TRUE(question.contains(QStringLiteral("Yours: 77777 | 102 | Gus B")));
            EXPECT_TRUE(question.contains(QStringLiteral("Theirs: 77777 | 101 | Gus A")));
        }
    }
    EXPECT_FALSE(mine.dialog->isVisible());
    EXPECT_TRUE(SameBytes(c.written, Read(c.tasks ? tasksFileName : loggersFileName)));
    EXPECT_EQ(mine.dialog->Model()->rowCount(), 2);
    if (c.tasks) {
        EXPECT_EQ(mine.numbers.back(), (QStringList{QStringLiteral("01"), QStringLiteral("05")}));
    }
    EXPECT_TRUE(prompts.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, SharedKeys, ::testing::ValuesIn(sameKeys),
                         [](const ::testing::TestParamInfo<SameKey>& info) { return info.param.name; });

// A list that already holds a key twice (written by hand, or by an older
// version) shows the rows marked; the lookups and the task numbers take the
// first row, and a serial number listed for two competitors is told.
TEST(KeyTwiceInTheFile, IsMarkedAndTheFirstRowServes) {
    TempFolder folder;
    WriteFile(folder.Path() / loggersFileName,
              "77777\t101\tGus A\r\nB200\t002\tBob\r\n77777\t102\tGus B\r\nC300\t002\tBob\r\n");
    WriteFile(folder.Path() / tasksFileName,
              "05\t2024/05/05\t14:00:00\t15:00:00\r\n01\t2024/05/01\t10:00:00\t12:00:00\r\n"
              "05\t2024/05/06\t09:00:00\t10:00:00\r\n");
    FakeListPrompts prompts;
    LoggerList loggers;
    ReadLoggerList(loggers, folder.Path(), prompts);
    TSerialNumbersDlg loggerDialog(loggers, folder.Path(), &prompts);
    TaskList tasks;
    ReadTaskList(tasks, folder.Path(), prompts);
    TTaskWindowsDlg taskDialog(tasks, folder.Path(), nullptr, &prompts);

    using Use = ListTableModel::KeyUse;
    const struct {
        ListTableModel* model;
        std::vector<Use> uses;
    } lists[] = {
        {loggerDialog.Model(), {Use::RepeatedUsed, Use::Single, Use::RepeatedUnused, Use::Single}},
        {taskDialog.Model(), {Use::RepeatedUsed, Use::Single, Use::RepeatedUnused}},
    };
    for (const auto& list : lists) {
        for (int row = 0; row < list.model->rowCount(); ++row) {
            SCOPED_TRACE(row);
            const QModelIndex cell = list.model->index(row, 1);
            EXPECT_EQ(list.model->KeyUseOf(row), list.uses[static_cast<std::size_t>(row)]);
            EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(),
                      list.uses[static_cast<std::size_t>(row)] != Use::Single);
            EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("not used")),
                      list.uses[static_cast<std::size_t>(row)] == Use::RepeatedUnused);
        }
    }
    EXPECT_EQ(loggers.FindCompetitorNames("77777"), "Gus A");
    EXPECT_EQ(tasks.FindTaskStart("05"), "14:00:00");
    EXPECT_EQ(TaskColumn(tasks), (QStringList{QStringLiteral("05"), QStringLiteral("01")}));

    // Changing the second row's serial number lifts the marks at once.
    ListTableModel& model = *loggerDialog.Model();
    ASSERT_TRUE(model.setData(model.index(2, 0), QStringLiteral("77778")));
    EXPECT_EQ(model.KeyUseOf(0), Use::Single);
    ASSERT_TRUE(model.setData(model.index(2, 0), QStringLiteral("77777")));

    // Saved as it is, nothing dropped; the serial number listed for two
    // competitors is told; one competitor with two loggers is not.
    loggerDialog.OKBtn->click();
    EXPECT_EQ(ReadFile(folder.Path() / loggersFileName),
              "77777\t101\tGus A\r\nB200\t002\tBob\r\n77777\t102\tGus B\r\nC300\t002\tBob\r\n");
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("77777: 101 Gus A, not 102 Gus B")))
        << prompts.errors[0].toStdString();
    EXPECT_FALSE(prompts.errors[0].contains(QStringLiteral("C300")));
}

}  // namespace
}  // namespace quorvel::test
