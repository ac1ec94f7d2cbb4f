// The dialogs as the operator sees them and as the main window finds them:
// captions, sizes, names, headers, buttons.
#include <QFrame>
#include <QHeaderView>

#include "editor_fixture.h"
#include "editors/okbottomdlg.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"

namespace quorvel::test {
namespace {

class Layout : public EditorFixture {};

TEST_F(Layout, TheBaseDialogIsAFixedOkCancelBox) {
    TOKBottomDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.size(), QSize(313, 214));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.findChild<QFrame*>(QStringLiteral("Bevel1")), dialog.Bevel1);
    EXPECT_EQ(dialog.OKBtn->objectName(), QStringLiteral("OKBtn"));
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    EXPECT_EQ(dialog.CancelBtn->objectName(), QStringLiteral("CancelBtn"));
    EXPECT_EQ(dialog.CancelBtn->text(), QStringLiteral("Cancel"));
    // Under the frame, side by side.
    EXPECT_GE(dialog.OKBtn->y(), dialog.Bevel1->geometry().bottom());
    EXPECT_EQ(dialog.OKBtn->y(), dialog.CancelBtn->y());
    EXPECT_LT(dialog.OKBtn->x(), dialog.CancelBtn->x());

    int cancels = 0;
    QObject::connect(dialog.CancelBtn, &QPushButton::clicked, [&] { ++cancels; });
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // No behaviour of its own: Cancel does not even close it.
    EXPECT_TRUE(dialog.isVisible());
}

struct Expected {
    QString dialogName;
    QString caption;
    QSize size;
    int frameWidth;
    QString gridName;
    QStringList headers;
    std::vector<int> widths;
};

void CheckLayout(TListEditorDlg& dialog, const Expected& want) {
    EXPECT_EQ(dialog.objectName(), want.dialogName);
    EXPECT_EQ(dialog.windowTitle(), want.caption);
    EXPECT_EQ(dialog.size(), want.size);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.Bevel1->width(), want.frameWidth);
    EXPECT_FALSE(dialog.isModal());

    ListGrid* grid = dialog.findChild<ListGrid*>(want.gridName);
    ASSERT_EQ(grid, dialog.Grid());
    const QAbstractItemModel& model = *grid->model();
    ASSERT_EQ(model.columnCount(), want.headers.size());
    for (int column = 0; column < model.columnCount(); ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), want.headers[column]);
        EXPECT_EQ(grid->columnWidth(column), want.widths[static_cast<std::size_t>(column)]);
    }
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 16);
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_TRUE(grid->tabKeyNavigation());

    EXPECT_EQ(dialog.HelpBtn->objectName(), QStringLiteral("HelpBtn"));
    EXPECT_EQ(dialog.HelpBtn->text(), QStringLiteral("&Help"));
    // OK, Cancel, Help in a row under the grid.
    EXPECT_EQ(dialog.HelpBtn->y(), dialog.CancelBtn->y());
    EXPECT_LT(dialog.OKBtn->x(), dialog.CancelBtn->x());
    EXPECT_LT(dialog.CancelBtn->x(), dialog.HelpBtn->x());
    EXPECT_GE(dialog.OKBtn->y(), grid->geometry().bottom());
    EXPECT_TRUE(dialog.rect().contains(dialog.HelpBtn->geometry()));
}

TEST_F(Layout, TaskWindowsDialog) {
    TaskList tasks;
    TTaskWindowsDlg dialog(tasks, Folder(), nullptr, &prompts);
    CheckLayout(dialog, {QStringLiteral("TaskWindowsDlg"),
                         QStringLiteral("Task Windows - USE LOCAL TIME !!!"),
                         QSize(386, 212),
                         369,
                         QStringLiteral("TaskWindowsGrid"),
                         {QStringLiteral("Task #"), QStringLiteral("Date (yyyy/mm/dd)"),
                          QStringLiteral("Start (hh:mm:ss)"), QStringLiteral("Finish (hh:mm:ss)")},
                         {48, 109, 89, 90}});
    EXPECT_EQ(dialog.TaskWindowsGrid, dialog.Grid());
}

TEST_F(Layout, SerialNumbersDialog) {
    LoggerList loggers;
    TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
    CheckLayout(dialog,
                {QStringLiteral("SerialNumbersDlg"),
                 QStringLiteral("Serial Numbers"),
                 QSize(408, 214),
                 393,
                 QStringLiteral("SerialNumGrid"),
                 {QStringLiteral("Serial Number"), QStringLiteral("Comp #"), QStringLiteral("Comp Name(s)")},
                 {110, 54, 202}});
    EXPECT_EQ(dialog.SerialNumGrid, dialog.Grid());
}

// The headers are shown whole at the given widths, whatever the font.
TEST_F(Layout, HeadersFitTheirColumns) {
    TaskList tasks;
    TTaskWindowsDlg dialog(tasks, Folder(), nullptr, &prompts);
    const QHeaderView& header = *dialog.TaskWindowsGrid->horizontalHeader();
    const QFontMetrics metrics(header.font());
    for (int column = 0; column < 4; ++column) {
        const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(text), header.sectionSize(column));
    }
}

}  // namespace
}  // namespace quorvel::test
