// A whole download from the simulated logger, as the operator sees it.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <vector>

#include "app/comled.h"
#include "download/driver.h"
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
    void SetSegmentRowCount(int rowCount) override {
        rowCounts.push_back(rowCount);
        TMainForm::SetSegmentRowCount(rowCount);
    }
    QStringList infos;
    QStringList captions;
    std::vector<int> rowCounts;
};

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

    // The table grew one row per segment and ends with each segment's values.
    const TMlrLogData& log = form.Driver().Log();
    ASSERT_GE(log.segments.size(), 2u);
    std::vector<int> growth;
    for (int rows = 2; rows <= static_cast<int>(log.segments.size()) + 1; ++rows) growth.push_back(rows);
    EXPECT_EQ(form.rowCounts, growth);
    ASSERT_EQ(form.SegmentsGrid->rowCount(), static_cast<int>(log.segments.size()));
    int pointsShown = 0;
    for (int row = 1; row <= form.SegmentsGrid->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const SegmentRow cells =
            form.Driver().FormatSegmentRow(row, log.segments[static_cast<std::size_t>(row - 1)]);
        for (int column = 0; column < 7; ++column) {
            const QTableWidgetItem* item = form.SegmentsGrid->item(row - 1, column);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text().toStdString(), cells[static_cast<std::size_t>(column)]);
        }
        EXPECT_EQ(form.SegmentsGrid->item(row - 1, 0)->text(), QString::number(row));
        pointsShown += form.SegmentsGrid->item(row - 1, 5)->text().toInt();
    }
    EXPECT_EQ(pointsShown, points);

    // The download copy is in the data folder.
    EXPECT_EQ(QDir(Folder()).entryList({"MLR-4321-*.igc"}, QDir::Files).size(), 1);
}

}  // namespace
}  // namespace quorvel::test
