// The desk list read at a glance: a long verdict shown whole in its row at
// the window's own width and wider, the row's tooltip saying the verdict and
// where the cable is, and the columns named for what they hold.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHeaderView>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <string>

#include "app/deskmodel.h"
#include "flightlog/refusal.h"
#include "support/zone_guard.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

class DeskGlance : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        WriteFile(Folder() + "/tasks.tsv", "01\t2026/06/20\t00:00:00\t23:59:59\r\n");
        WriteFile(Folder() + "/loggers.tsv", "4700\t010\tAnna Berg\r\n");
    }
    void TearDown() override {
        window.reset();
        for (auto& simulator : simulators_) {
            if (!simulator) continue;
            simulator->terminate();
            simulator->waitForFinished(5000);
        }
        WindowTest::TearDown();
    }
    // The seed's flight has a gap inside a segment: a finding in the row.
    void StartSimulator(int cable, const QString& serial) {
        links_[cable] = Folder() + QStringLiteral("/cable-%1").arg(cable + 1);
        auto& simulator = simulators_[cable];
        simulator = std::make_unique<QProcess>();
        simulator->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        simulator->setArguments({"--serial", serial, "--seed", "1", "--once", "--points", "300", "--per",
                                 "30", "--tick-ms", "200", "--link", links_[cable]});
        simulator->start();
        ASSERT_TRUE(simulator->waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(links_[cable]); }));
    }
    // Every row's verdict in sight and as high as its words wrapped.
    void ExpectEveryVerdictWhole() {
        QTableView& list = *window->DeskList;
        ASSERT_TRUE(WaitFor([&] { return !list.verticalScrollBar()->isVisible(); }))
            << list.height() << " at width " << window->width();
        const QRect sight = list.viewport()->rect();
        for (int row = 0; row < list.model()->rowCount(); ++row) {
            SCOPED_TRACE(row);
            const QModelIndex cell = list.model()->index(row, DeskListModel::Verdict);
            const QRect at = list.visualRect(cell);
            EXPECT_LE(at.bottom(), sight.bottom());
            const QString text = cell.data().toString();
            const QFont font = cell.data(Qt::FontRole).value<QFont>();
            // The style's margin either side of a cell's words.
            const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
            const QFontMetrics metrics(font);
            const QRect words =
                metrics.boundingRect(QRect(0, 0, at.width() - 2 * margin, 100000), Qt::TextWordWrap, text);
            // Every line of the wrapped words in the row; the last needs no
            // leading under it.
            const int lines = qRound(static_cast<double>(words.height()) / metrics.lineSpacing());
            EXPECT_GE(at.height(), lines * metrics.lineSpacing() - metrics.leading())
                << text.toStdString() << ": " << lines << " lines in " << at.width() << " px";
        }
    }
    QTemporaryDir settings_;
    std::array<QString, 2> links_;
    std::array<std::unique_ptr<QProcess>, 2> simulators_;
    ZoneGuard zone_{"UTC0"};
};

TEST_F(DeskGlance, LongVerdictsAreReadWholeAtEveryWidth) {
    ASSERT_NO_FATAL_FAILURE(StartSimulator(0, "4700"));
    ASSERT_NO_FATAL_FAILURE(StartSimulator(1, "5000"));
    StartOptions options = Options(links_[0]);
    options.saveAutomatically = true;
    Start(options);
    ASSERT_EQ(window->AddCable({links_[1], QStringLiteral("Right")}), 1);
    window->ChooseTask("01");
    window->show();
    const auto says = [&](int row, const std::string& words) {
        return window->DeskRows()->Row(row).verdict.find(words) != std::string::npos;
    };
    const std::string notListed = RefusalText(SaveRefusal::NotListed, "5000");
    ASSERT_TRUE(
        WaitFor([&] { return says(0, "saved automatically; gap of") && says(1, notListed + "; gap"); },
                std::chrono::seconds(60)))
        << window->DeskRows()->Row(0).verdict << " / " << window->DeskRows()->Row(1).verdict;

    {
        SCOPED_TRACE("the window's own width");
        ExpectEveryVerdictWhole();
    }
    for (const int width : {1000, 1600}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        ExpectEveryVerdictWhole();
    }

    // The row's tooltip: the verdict, then the port.
    const QAbstractItemModel& model = *window->DeskList->model();
    for (int column = 0; column < model.columnCount(); ++column) {
        const std::string tip = model.index(1, column).data(Qt::ToolTipRole).toString().toStdString();
        EXPECT_EQ(tip.rfind("Not saved automatically: " + notListed, 0), 0u) << tip;
        EXPECT_NE(tip.find("\n" + links_[1].toStdString()), std::string::npos) << tip;
    }
    EXPECT_EQ(model.headerData(DeskListModel::Led, Qt::Horizontal).toString(), QStringLiteral("Open"));
    EXPECT_EQ(model.headerData(DeskListModel::Label, Qt::Horizontal).toString(),
              QStringLiteral("Cable / port"));
}

}  // namespace
}  // namespace quorvel::test
