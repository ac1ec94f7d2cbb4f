// The logger list editor opens at a size that shows a day's loggers and
// keeps the size the operator gives it.
#include <QHeaderView>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "support/event_loop.h"

namespace quorvel::test {
namespace {

class EditorSize : public EditorFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
#ifdef _WIN32
        // There the native settings are the registry, which no folder
        // redirects: each test keeps them under a program name of its own.
        programName_ = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(programName_ + QStringLiteral("-") +
                                             QString::number(QRandomGenerator::global()->generate64(), 16));
#endif
    }
    void TearDown() override {
#ifdef _WIN32
        const QString name = QCoreApplication::applicationName();
        QSettings(name, name).clear();
        QCoreApplication::setApplicationName(programName_);
#endif
    }
    QTemporaryDir settings_;
    QString programName_;
};

TEST_F(EditorSize, OpensShowingADaysLoggersAndKeepsTheOperatorsSize) {
    LoggerList loggers;
    ReadLoggerList(loggers, Folder(), prompts);
    {
        TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QSize room = dialog.screen()->availableGeometry().size();
        EXPECT_EQ(dialog.size(), TSerialNumbersDlg::openingSize.boundedTo(room));
        // Twenty rows in sight at least, and the grid and buttons inside.
        const ListGrid& grid = *dialog.Grid();
        EXPECT_GE(grid.viewport()->height() / TListEditorDlg::rowHeight, 20);
        EXPECT_TRUE(dialog.rect().contains(dialog.HelpBtn->geometry()));
        EXPECT_GE(dialog.OKBtn->y(), grid.geometry().bottom());
        // The names take the width the others leave.
        EXPECT_GT(grid.columnWidth(2), 202);
        EXPECT_LT(dialog.minimumSize().width(), dialog.maximumSize().width());
        EXPECT_EQ(dialog.minimumSize(), QSize(TSerialNumbersDlg::clientWidth, 214));

        // The operator drags the frame: the window system reports the new size.
        const QSize opened = dialog.size();
        dialog.resize(700, 500);
        QResizeEvent dragged(QSize(700, 500), opened);
        QSpontaneKeyEvent::setSpontaneous(&dragged);
        QCoreApplication::instance()->notify(&dialog, &dragged);
        EXPECT_GE(dialog.HelpBtn->geometry().bottom(), 500 - 40);
        EXPECT_EQ(dialog.Grid()->width(), 700 - 15 - 4);
        dialog.CancelBtn->click();
        EXPECT_FALSE(dialog.isVisible());
    }
    // Opened again, in this run or the next: the operator's size.
    TSerialNumbersDlg again(loggers, Folder(), &prompts);
    again.show();
    EXPECT_EQ(again.size(), QSize(700, 500));
}

TEST_F(EditorSize, OpenedAndClosedWritesNothing) {
    LoggerList loggers;
    ReadLoggerList(loggers, Folder(), prompts);
    TSerialNumbersDlg dialog(loggers, Folder(), &prompts);
    dialog.show();
    dialog.CancelBtn->click();
    const QString name = QCoreApplication::applicationName();
    EXPECT_TRUE(QSettings(name, name).allKeys().isEmpty());
}

}  // namespace
}  // namespace quorvel::test
