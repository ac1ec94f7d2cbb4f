// A whole download from the simulated logger, as the operator sees it.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "app/window/comled.h"
#include "download/driver.h"
#include "selection/segmenttable.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

// The window, with a record of what the driver showed on the way.
class RecordingForm : public TMainForm {
public:
    using TMainForm::TMainForm;
    void ShowInfo(std::string_view text) override {
        if (infos.isEmpty() || infos.back() != QString::fromStdString(std::string(text))) {
            infos.append(QString::fromStdString(std::string(text)));
        }
        TMainForm::ShowInfo(text);
    }
    void ShowDownloadButton(ButtonOffer offer) override {
        TMainForm::ShowDownloadButton(offer);
        captions.append(DownloadButton->text());
    }
    QStringList infos;
    QStringList captions;
};

// The rows the segment table must show for the log as it is: its closed
// segments and, while the track arrives, the open one; one empty row when
// there is no track yet.
int RowsOfLog(const TMlrLogData& log) {
    const bool open = !log.trackPoints.empty() && !log.trackComplete;
    return std::max(static_cast<int>(log.segments.size()) + (open ? 1 : 0), 1);
}

// True when `wanted` occurs in `lines` in this order, other lines between.
bool InOrder(const QStringList& lines, const QStringList& wanted) {
    qsizetype next = 0;
    for (const QString& line : lines) {
        if (next < wanted.size() && line == wanted[next]) ++next;
    }
    return next == wanted.size();
}

class SimulatorDownload : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        simulator_.setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        simulator_.setArguments({"--serial", "4321", "--points", QString::number(points), "--events",
                                 QString::number(events), "--tick-ms", "200"});
        simulator_.start();
        ASSERT_TRUE(simulator_.waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return simulator_.canReadLine(); }));
        device_ = QString::fromLocal8Bit(simulator_.readLine()).trimmed();
        ASSERT_TRUE(device_.startsWith("/dev/")) << device_.toStdString();
    }
    void TearDown() override {
        window.reset();  // closes the port before the logger goes away
        simulator_.terminate();
        simulator_.waitForFinished(5000);
        WindowTest::TearDown();
    }

    static constexpr int points = 600;
    static constexpr int events = 5;
    QProcess simulator_;
    QString device_;
};

TEST_F(SimulatorDownload, FillsTheWindowFromIdentificationToCompletion) {
    WriteLists("4321\t42\tAda Lovelace\r\n");
    auto owned = std::make_unique<RecordingForm>(Options(device_), prompts);
    RecordingForm& form = *owned;
    window = std::move(owned);
    // Each time the table changes, whenever the refresh brings it: rows are
    // only ever appended, and the table then shows exactly the segments the
    // log has at that moment.
    const QAbstractItemModel& table = *form.SegmentsGrid->model();
    std::vector<int> rowCounts;
    int removals = 0;
    std::vector<std::string> mismatches;
    const auto check = [&] {
        const int rows = table.rowCount();
        if (rows != RowsOfLog(form.Driver().Log()))
            mismatches.push_back(std::to_string(rows) + " rows for " +
                                 std::to_string(RowsOfLog(form.Driver().Log())));
    };
    QObject::connect(&table, &QAbstractItemModel::rowsInserted, &form,
                     [&](const QModelIndex&, int first, int) {
                         if (!rowCounts.empty() && first != rowCounts.back())
                             mismatches.push_back("rows inserted inside the table");
                         rowCounts.push_back(table.rowCount());
                         check();
                     });
    QObject::connect(&table, &QAbstractItemModel::rowsRemoved, &form, [&] { ++removals; });
    QObject::connect(&table, &QAbstractItemModel::dataChanged, &form, check);
    form.show();
    ASSERT_TRUE(form.ComLed1->IsLit());

    ASSERT_TRUE(
        WaitFor([&] { return form.infos.contains(" Download complete. You may save track..."); }, 60000ms))
        << form.infos.join('|').toStdString() << "\n"
        << (form.FlushLog(), form.LogMemo->toPlainText().right(2000).toStdString()) << "\n"
        << simulator_.readAllStandardError().right(2000).toStdString();
    form.FlushLog();

    // Status line and button through the states.
    EXPECT_TRUE(InOrder(form.infos, {" Logger identified. Requesting pilot events...",
                                     " Downloading pilot events...", " Requesting track...",
                                     " Downloading track...", " Download complete. You may save track..."}))
        << form.infos.join('|').toStdString();
    EXPECT_TRUE(InOrder(form.captions, {"&Cancel download", "&Force download"}));
    EXPECT_EQ(form.DownloadButton->text(), "&Force download");
    EXPECT_EQ(form.InfoPanel->text(), " Download complete. You may save track...");

    // The panel: the logger and its listed competitor.
    EXPECT_EQ(form.LoggerSN->text(), "4321");
    EXPECT_EQ(form.CompetNo->text(), "42");
    EXPECT_EQ(form.PilotNames->text(), "Ada Lovelace");
    EXPECT_TRUE(form.CompetNo->isReadOnly());

    // The dialogue keeps every line.
    const QStringList lines = form.LogMemo->toPlainText().split('\n');
    EXPECT_TRUE(InOrder(lines, {"evTIME", "Requesting ID", "evID", "Requesting CANCEL",
                                "Requesting WAYPOINTS", "WAYPOINTS START", "evWND", "Requesting CANCEL",
                                "Requesting TRACKS", "TRACK START", "evTND", "Requesting CANCEL"}))
        << lines.mid(0, 40).join('|').toStdString();
    EXPECT_EQ(lines.filter(QRegularExpression("^TrkPt: ")).size(), points);
    EXPECT_EQ(lines.filter(QRegularExpression("^WayPt: ")).size(), events);
    EXPECT_EQ(lines.count("Change to MLR fast mode"), 2);

    // The table grew by appending rows, one segment after another, never
    // behind or ahead of the log whenever it changed, and ends with each
    // segment's values.
    const TMlrLogData& log = form.Driver().Log();
    ASSERT_GE(log.segments.size(), 2u);
    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
    EXPECT_EQ(removals, 0);
    ASSERT_FALSE(rowCounts.empty());
    EXPECT_TRUE(std::is_sorted(rowCounts.begin(), rowCounts.end()));
    EXPECT_EQ(rowCounts.back(), static_cast<int>(log.segments.size()));
    ASSERT_EQ(TableRows(*form.SegmentsGrid), static_cast<int>(log.segments.size()));
    int pointsShown = 0;
    for (int row = 0; row < TableRows(*form.SegmentsGrid); ++row) {
        SCOPED_TRACE(row);
        const TLogSegment& segment = log.segments[static_cast<std::size_t>(row)];
        for (int column = 0; column < segmentColumnCount; ++column) {
            EXPECT_EQ(CellText(*form.SegmentsGrid, row, column).toStdString(),
                      SegmentCellText(segment, row, column, form.Driver().ShowsLocalTime()));
        }
        EXPECT_EQ(CellText(*form.SegmentsGrid, row, 0), QString::number(row + 1));
        pointsShown += CellText(*form.SegmentsGrid, row, 5).toInt();
    }
    EXPECT_EQ(pointsShown, points);

    // The download copy is in the data folder.
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-4321-*.igc"}, QDir::Files).size(), 1);
}

}  // namespace
}  // namespace quorvel::test
