// Every text the operator must read is readable, with whatever sans-serif
// face the machine has: the segment table's cells whole, the outcome of a
// save in the status line, the beginning of a long name, the whole of any
// cut text on hover, and every control on a small or scaled screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
#include <numeric>

#include "app/screenfit.h"
#include "app/statusline.h"
#include "editors/textfit.h"
#include "selection_fixture.h"
#include "support/faces.h"

namespace quorvel::test {
namespace {

class Readable : public SelectionWindow {
protected:
    // What a hover over `at` in widget shows.
    static QString TipAt(QWidget* widget, QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// Each cell and header of a downloaded table, under every face present,
// fits its column, and the columns fit the table at the designed size.
TEST_F(Readable, SegmentTableShowsEveryTextWholeUnderEveryFace) {
    Download();
    QTableView& grid = *window->SegmentsGrid;
    const QStringList faces = SansFaces();
    ASSERT_TRUE(faces.contains("DejaVu Sans")) << "the stock desktop's face is missing";
    for (const QString& face : faces) {
        SCOPED_TRACE(face.toStdString());
        QFont font(face);
        font.setPointSize(8);
        grid.setFont(font);
        FitSegmentColumns(grid);
        const QFontMetrics metrics(grid.font());
        const int padding = CellPadding(grid);
        int total = 0;
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            const int width = grid.columnWidth(column);
            total += width;
            const QString header = grid.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(metrics.horizontalAdvance(header) + padding, width) << header.toStdString();
            for (int row = 0; row < TableRows(grid); ++row) {
                const QString text = CellText(grid, row, column);
                EXPECT_LE(metrics.horizontalAdvance(text) + padding, width) << text.toStdString();
            }
        }
        // Inside the table of the window at its designed size, with room
        // for the scroll bar a long day brings.
        EXPECT_EQ(window->size(), QSize(716, 559));
        EXPECT_LE(total + grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid),
                  grid.viewport()->width());
        // Never so small that it is no longer read.
        EXPECT_GE(grid.font().pointSizeF(), 7.0);
    }
}

TEST_F(Readable, ACellCutShortIsWholeOnHover) {
    Download();
    QTableView& grid = *window->SegmentsGrid;
    grid.setColumnWidth(1, 40);
    const QModelIndex cell = grid.model()->index(0, 1);
    EXPECT_EQ(TipAt(grid.viewport(), grid.visualRect(cell).center()), CellText(grid, 0, 1));
    QToolTip::hideText();
}

// The end of a status (what happened) stays; the file name loses its middle.
TEST_F(Readable, StatusLineKeepsTheOutcomeOfALongSave) {
    const QString text =
        QStringLiteral(" 042T01V1_Maximilian_Schwarzenegger-Oberhofer_&_Jean-Baptiste_Lefevre.igc saved");
    for (const QString& face : SansFaces()) {
        SCOPED_TRACE(face.toStdString());
        QFont font(face);
        font.setBold(true);
        font.setPixelSize(24);
        const QFontMetrics metrics(font);
        for (const int width : {520, 400, 300}) {
            SCOPED_TRACE(width);
            const QString shown = FitStatus(text, metrics, width);
            EXPECT_LE(metrics.horizontalAdvance(shown), width);
            EXPECT_TRUE(shown.endsWith(".igc saved")) << shown.toStdString();
            EXPECT_TRUE(shown.startsWith(" 042T01")) << shown.toStdString();
        }
        EXPECT_EQ(FitStatus(QStringLiteral(" Serial port open"), metrics, 300), " Serial port open");
    }

    // A failure names its file whole, and its cause: the words before the
    // name give way first.
    const QString failed = QStringLiteral(
        " Download complete. MLR-12345-20260615-120000.igc couldn't be saved: Read-only file system");
    for (const QString& face : SansFaces()) {
        SCOPED_TRACE(face.toStdString());
        QFont font(face);
        font.setBold(true);
        font.setPixelSize(24);
        const QFontMetrics metrics(font);
        const int nameAndCause = metrics.horizontalAdvance(
            QStringLiteral(" \u2026 MLR-12345-20260615-120000.igc couldn't be saved: Read-only file system"));
        for (const int width : {nameAndCause, nameAndCause + 40, nameAndCause - 60}) {
            SCOPED_TRACE(width);
            const QString shown = FitStatus(failed, metrics, width);
            EXPECT_LE(metrics.horizontalAdvance(shown), width);
            EXPECT_TRUE(shown.endsWith(" couldn't be saved: Read-only file system")) << shown.toStdString();
            EXPECT_EQ(shown.contains("MLR-12345-20260615-120000.igc"), width >= nameAndCause)
                << shown.toStdString();
            EXPECT_TRUE(shown.contains("MLR-12")) << shown.toStdString();
        }
    }

    // In the window: a save under a long name says it was saved, and the
    // whole text is on hover.
    RestartWithLoggers("4711\t042\tMaximilian Schwarzenegger-Oberhofer & Jean-Baptiste Lefevre\r\n");
    Download();
    SelectRows(1, 1);
    TypeInto(Pages().ManTask, "01");
    QTest::mouseClick(Pages().ManSave, Qt::LeftButton);
    const QString shown = window->InfoPanel->text();
    EXPECT_TRUE(shown.endsWith(".igc saved")) << shown.toStdString();
    EXPECT_TRUE(window->InfoPanel->toolTip().startsWith("042T01V1_Maximilian")) << shown.toStdString();
    EXPECT_TRUE(window->InfoPanel->toolTip().endsWith(".igc saved"));
    EXPECT_EQ(window->InfoPanel->toolTip(), window->InfoText().trimmed());

    // A long name in the panel shows its beginning, the whole of it on hover.
    QLineEdit* names = window->PilotNames;
    EXPECT_EQ(names->cursorPosition(), 0);
    const QString tip = TipAt(names, names->rect().center());
    EXPECT_TRUE(tip.startsWith("Maximilian Schwarzenegger-Oberhofer & Jean-Baptiste Lefevre"))
        << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(names->toolTip()));
    QToolTip::hideText();
}

TEST(ScreenFit, TheMinimumNeverExceedsTheScreen) {
    const QSize designed(716, 559);
    const QSize frame(16, 48);
    // Room enough: the designed minimum, even where only the frame is short.
    EXPECT_EQ(FittedMinimum(designed, QSize(1280, 900), frame), designed);
    EXPECT_EQ(FittedMinimum(designed, QSize(800, 600), frame), designed);
    // 1280 x 900 at scale 2: 640 x 450 points, less the frame.
    EXPECT_EQ(FittedMinimum(designed, QSize(640, 450), frame), QSize(624, 402));
    EXPECT_EQ(FittedMinimum(designed, QSize(1920, 450), frame), QSize(716, 402));
}

// Whatever screen this runs on (the test is run at scale 2 as well): the
// window's minimum fits its screen and every button of both pages can be
// brought into view.
TEST_F(Readable, EveryControlStaysReachableOnTheScreen) {
    const QSize available = window->screen()->availableGeometry().size();
    EXPECT_LE(window->minimumWidth(), available.width());
    EXPECT_LE(window->minimumHeight(), available.height());
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("LeftPanelScroll"));
    ASSERT_NE(scroll, nullptr);
    for (int page = 0; page < 2; ++page) {
        window->SelectionControl->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QWidget* controls[] = {window->DownloadButton, Pages().ManSave, Pages().TimeSave, Pages().AutoSave};
        for (QWidget* control : controls) {
            if (!control->isVisibleTo(window.get())) continue;
            SCOPED_TRACE(control->objectName().toStdString());
            scroll->ensureWidgetVisible(control);
            QCoreApplication::processEvents();
            const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
            EXPECT_TRUE(
                window->rect().contains(QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size())));
        }
    }
}

}  // namespace
}  // namespace quorvel::test
