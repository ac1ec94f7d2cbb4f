// The desk list read at a glance: a long verdict shown whole in its row at
// the window's own width and wider, the row's tooltip saying the verdict and
// where the cable is, and the columns named for what they hold.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <string>

#include "app/cables/deskmodel.h"
#include "flightlog/refusal.h"
#include "two_cables_fixture.h"

namespace quorvel::test {
namespace {

class DeskGlance : public TwoSimulatedCables {
protected:
    void SetUp() override {
        TwoSimulatedCables::SetUp();
        WriteFile(Folder() + "/loggers.tsv", "4700\t010\tAnna Berg\r\n");
    }
    // The seed's flight has a gap inside a segment: a finding in the row.
    void StartSimulator(int cable, const QString& serial) {
        TwoSimulatedCables::StartSimulator(cable, serial, {"--seed", "1"});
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
