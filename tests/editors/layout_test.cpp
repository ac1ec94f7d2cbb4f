// The dialogs as the operator sees them and as the main window finds them:
// captions, sizes, names, headers, buttons.
#include <QFrame>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>

#include "editor_fixture.h"
#include "editors/okbottomdlg.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "editors/textfit.h"
#include "support/faces.h"

namespace quorvel::test {
namespace {

// Builds the base dialog and the two list editors against lists read from the fixture's folder,
// then compares live widget properties with literal values. CheckLayout holds the checks that both
// list editors share, and each editor's test passes it an Expected record and adds one check on
// its own grid member. The last two tests measure text with font metrics against column widths,
// the final one under one application font after another. Each list is filled before its dialog is
// constructed, and stays in scope as long as the dialog that was given it.
class Layout : public EditorFixture {};

TEST_F(Layout, TheBaseDialogIsAFixedOkCancelBox) {
    TOKBottomDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    EXPECT_EQ(dialog.size(), QSize(313, 214));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // The name lookup has to arrive at the very object the public member points to, so either
    // route can be used.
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
    // Escape goes to the dialog, not to the button, so the count of one shows that the key is
    // turned into a Cancel click. QDialog's default reject() would hide the window instead.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    // No behaviour of its own: Cancel does not even close it.
    EXPECT_TRUE(dialog.isVisible());
}

// Filled by position in the tests below, so the order of the fields matters. headers and widths
// run in parallel and need one entry per column.
struct Expected {
    QString dialogName;
    QString caption;
    QSize size;
    int frameWidth;
    QString gridName;
    QStringList headers;
    std::vector<int> widths;
};

// The ASSERT lines return from this function only, so the calling test still runs its remaining
// lines after a fatal failure here.
void CheckLayout(TListEditorDlg& dialog, const Expected& want) {
    EXPECT_EQ(dialog.objectName(), want.dialogName);
    EXPECT_EQ(dialog.windowTitle(), want.caption);
    EXPECT_EQ(dialog.size(), want.size);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.Bevel1->width(), want.frameWidth);
    EXPECT_FALSE(dialog.isModal());

    // A name that matches no ListGrid gives null, and the comparison with Grid() then ends the
    // function before the model is dereferenced.
    ListGrid* grid = dialog.findChild<ListGrid*>(want.gridName);
    ASSERT_EQ(grid, dialog.Grid());
    const QAbstractItemModel& model = *grid->model();
    // Has to come before the loop, which uses the model's column number to index headers and
    // widths.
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
    // QRect::bottom() is top + height - 1, so a button that starts directly below the grid passes:
    // a grid at y 10 with height 100 has its bottom at 109, and a button at y 110 is accepted.
    EXPECT_GE(dialog.OKBtn->y(), grid->geometry().bottom());
    EXPECT_TRUE(dialog.rect().contains(dialog.HelpBtn->geometry()));
}

TEST_F(Layout, TaskWindowsDialog) {
    TaskList tasks;
    ReadTaskList(tasks, Folder(), prompts);
    TTaskWindowsDlg dialog(tasks, Folder(), nullptr, &prompts);
    // The column widths add up to 48 + 109 + 89 + 90 = 336, which leaves 33 of the frame's 369.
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
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
    // Here the columns take 110 + 54 + 202 = 366 of the frame's 393.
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
    ReadTaskList(tasks, Folder(), prompts);
    TTaskWindowsDlg dialog(tasks, Folder(), nullptr, &prompts);
    const QHeaderView& header = *dialog.TaskWindowsGrid->horizontalHeader();
    // Measured with the header's own font, which can differ from that of the cells.
    const QFontMetrics metrics(header.font());
    for (int column = 0; column < 4; ++column) {
        const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(text.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(text), header.sectionSize(column));
    }
}

// With any face the machine has, the headers and every text a masked cell
// can hold are shown whole at the designed widths; a free text cut short
// (a long name) is whole on hover.
TEST_F(Layout, CellsShowTheirWholeTextUnderEveryFace) {
    // The application font is shared by the whole process, so it is kept here and put back after
    // the loop. The ASSERT below can return early, but it runs before the first setFont.
    const QFont before = QApplication::font();
    const QStringList faces = SansFaces();
    ASSERT_TRUE(faces.contains("DejaVu Sans")) << "the stock desktop's face is missing";
    for (const QString& face : faces) {
        SCOPED_TRACE(face.toStdString());
        QFont font(face);
        font.setPointSize(8);
        // Set before the dialogs are constructed, so that each pair is built under the face being
        // tried.
        QApplication::setFont(font);
        TaskList tasks;
        LoggerList loggers;
        ReadTaskList(tasks, Folder(), prompts);
        TTaskWindowsDlg taskDialog(tasks, Folder(), nullptr, &prompts);
        ReadLoggerList(loggers, Folder(), prompts);
        TSerialNumbersDlg loggerDialog(loggers, Folder(), &prompts);
        // One sample per column, with zeros standing for the digits of a masked cell. The names
        // column is free text of no fixed length, so its sample is empty and the tooltip check
        // further down covers it.
        const struct {
            TListEditorDlg* dialog;
            QStringList cells;
        } grids[] = {
            {&taskDialog, {"00", "0000/00/00", "00:00:00", "00:00:00"}},
            {&loggerDialog, {"0000000000", "000", ""}},
        };
        for (const auto& g : grids) {
            ListGrid& grid = *g.dialog->Grid();
            const QHeaderView& header = *grid.horizontalHeader();
            for (int column = 0; column < g.cells.size(); ++column) {
                const QString headerText = header.model()->headerData(column, Qt::Horizontal).toString();
                SCOPED_TRACE(headerText.toStdString());
                EXPECT_LE(QFontMetrics(header.font()).horizontalAdvance(headerText),
                          header.sectionSize(column));
                const QFontMetrics metrics(grid.font());
                // The cell's padding counts against the column as well, so text exactly as wide as
                // the column would fail.
                EXPECT_LE(
                    metrics.horizontalAdvance(WidestDigits(g.cells[column], metrics)) + CellPadding(grid),
                    grid.columnWidth(column));
            }
        }
    }
    QApplication::setFont(before);

    // A name longer than its column.
    Write("loggers.tsv", "4711\t007\tMaximilian Schwarzenegger-Oberhofer & Jean-Baptiste Lefevre\r\n");
    LoggerList loggers;
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
    // Shown first so that the grid is laid out before the cell's rectangle is asked for.
    dialog.show();
    ListGrid& grid = *dialog.Grid();
    const QRect cell = grid.visualRect(grid.model()->index(0, 2));
    // visualRect() is in viewport coordinates, so the viewport both receives the event and maps
    // the global position. Sending the event directly avoids waiting for the hover delay, and
    // sendEvent returns only after it is handled, so the text can be read at once.
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid.viewport()->mapToGlobal(cell.center()));
    QCoreApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "Maximilian Schwarzenegger-Oberhofer & Jean-Baptiste Lefevre");
    // The tooltip belongs to the application, not to this dialog, and would otherwise outlast the
    // test.
    QToolTip::hideText();
}

}  // namespace
}  // namespace quorvel::test
