// Every caption the operator reads is whole in the window, the Day view and
// both list editors: labels, buttons, choices, group titles, page tabs and
// table headers. Run in every language the program speaks (ctest runs this
// program once per catalogue, QUORVEL_TEST_LANG naming it): a longer word
// must not be cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include "app/day/dayview.h"
#include "app/day/verdictpanel.h"
#include "app/day/windowday.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

// The caption as drawn: the accelerator's '&' takes no room.
QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Each caption of widget's children that shows is whole where it is.
void ExpectWhole(QWidget& top) {
    SCOPED_TRACE(top.objectName().toStdString());
    for (QLabel* label : top.findChildren<QLabel*>()) {
        // A label may cut a text on purpose when it says so on hover (the
        // status line); a rich or wrapped text flows.
        if (!label->isVisibleTo(&top) || label->wordWrap() || label->text().isEmpty() ||
            label->textFormat() == Qt::RichText || !label->toolTip().isEmpty() || label->minimumWidth() == 1)
            continue;
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
    }
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&top) || button->text().isEmpty()) continue;
        SCOPED_TRACE(button->text().toStdString());
        if (qobject_cast<QPushButton*>(button) != nullptr) {
            // The style's minimum width of a button is room, not text: the
            // caption must fit where the style draws it.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(Drawn(button->text())), room.width());
        } else {
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
    }
    for (QGroupBox* group : top.findChildren<QGroupBox*>()) {
        if (!group->isVisibleTo(&top) || group->title().isEmpty()) continue;
        SCOPED_TRACE(group->title().toStdString());
        EXPECT_LE(group->fontMetrics().horizontalAdvance(Drawn(group->title())), group->width());
    }
    for (QTabBar* tabs : top.findChildren<QTabBar*>()) {
        if (!tabs->isVisibleTo(&top)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            EXPECT_LE(tabs->fontMetrics().horizontalAdvance(Drawn(tabs->tabText(i))),
                      tabs->tabRect(i).width());
            EXPECT_LE(tabs->tabRect(i).right(), tabs->width());
        }
    }
    for (QTableView* table : top.findChildren<QTableView*>()) {
        if (!table->isVisibleTo(&top)) continue;
        const QHeaderView& header = *table->horizontalHeader();
        const QFontMetrics metrics(header.font());
        for (int column = 0; column < header.count(); ++column) {
            if (header.isSectionHidden(column)) continue;
            const QString text = header.model()->headerData(column, Qt::Horizontal).toString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(metrics.horizontalAdvance(text), header.sectionSize(column));
        }
    }
}

class TextFit : public SelectionWindow {};

TEST_F(TextFit, EveryCaptionOfTheWindowIsWhole) {
    Download();
    for (int page = 0; page < 2; ++page) {
        window->SelectionControl->setCurrentIndex(page);
        QCoreApplication::processEvents();
        ExpectWhole(*window);
    }
}

TEST_F(TextFit, EveryCaptionOfTheDayViewIsWhole) {
    RestartWithLoggers("4711\t007\tAda Lovelace\r\n1002\t002\tBob\r\n");
    Download();
    window->Verdict->DayButton->click();
    TDayDlg* day = window->Day()->DayDlg();
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(day));
    day->Refresh();
    QCoreApplication::processEvents();
    ExpectWhole(*day);
}

TEST_F(TextFit, EveryCaptionOfBothEditorsIsWhole) {
    window->SelectionControl->setCurrentWidget(Pages().TabTask);
    QTest::mouseClick(Pages().EditTasksButton, Qt::LeftButton);
    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    for (QWidget* editor : {static_cast<QWidget*>(window->TaskWindowsDlg()),
                            static_cast<QWidget*>(window->SerialNumbersDlg())}) {
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
        ExpectWhole(*editor);
    }
}

}  // namespace
}  // namespace quorvel::test
