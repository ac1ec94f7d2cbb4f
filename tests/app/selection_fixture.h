#pragma once
// A window fed a known flight through its driver, byte by byte as the
// logger sends it, in a fixed time zone and with a fixed clock.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "download/driver.h"
#include "link/gpstime.h"
#include "sim/encode.h"
#include "sim/packets.h"
#include "support/five_segment_flight.h"
#include "support/igc_write.h"
#include "support/zone_guard.h"
#include "window_fixture.h"

namespace quorvel::test {

class FixedClock final : public Clock {
public:
    CalTime Now() override { return now; }
    CalTime now = DaysFromCivil(2026, 7, 16) * 86400 + 8 * 3600 + 30 * 60;
};

class SelectionWindow : public WindowTest {
protected:
    static constexpr const char* serial = "4711";

    void SetUp() override {
        WindowTest::SetUp();
        WriteFile(Folder() + "/tasks.tsv", tasks);
        WriteFile(Folder() + "/loggers.tsv", "4711\t007\tAda Lovelace\r\n");
        window = std::make_unique<TMainForm>(Options(), prompts, &clock);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The window started again over a logger list of these bytes.
    void RestartWithLoggers(const std::string& loggers) {
        window.reset();
        WriteFile(Folder() + "/loggers.tsv", loggers);
        window = std::make_unique<TMainForm>(Options(), prompts, &clock);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The logger's line, as the driver reads it. No event loop runs between
    // the bytes, so neither of the driver's timers can interfere; the window
    // is brought up to date after each block, as its refresh would.
    void Feed(const std::string& bytes) {
        window->ComPortRxChar(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        window->FlushLog();
    }
    void Feed(const sim::Packet& packet) {
        window->ComPortRxChar(packet);
        window->FlushLog();
    }
    void Tick() { Feed(sim::ZdaSentence(flightStart + 86400)); }

    // Identification and the pilot events, up to the track request.
    void StartDownload() {
        Tick();
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serial;
        Feed(sim::IdentSentence(id));
        Tick();
        for (const sim::Packet& packet :
             sim::EncodeAll(sim::TransferEncoder::WayPoints(FlightEvents(), 3, 0))) {
            Feed(packet);
        }
        Tick();
        ASSERT_EQ(window->Driver().State(), DlState::stTRK);
        std::vector<MlrTrackPoint> track = FlightTrack();
        for (MlrTrackPoint& point : track) point.altitude += lift_;
        track_.emplace(sim::TransferEncoder::Track(track, 50, 7));
        fed_ = 0;
    }
    // Track packets until at least `points` points are in (all of them and
    // the end marker when points is -1).
    void FeedTrack(int points = -1) {
        while (!track_->Done() && (points < 0 || fed_ < points)) {
            Feed(track_->Next());
            fed_ += static_cast<int>(track_->RecordsInLast());
        }
    }
    // The logger flies again: its next download brings another track (the
    // same times, other altitudes), a minute later by the clock.
    void FlyAgain() {
        lift_ += 10;
        clock.now += 60;
    }
    void Download() {
        StartDownload();
        FeedTrack();
        ASSERT_EQ(window->Driver().State(), DlState::stDONE);
        ASSERT_EQ(TableRows(*window->SegmentsGrid), 5);
    }

    // The operator's mouse on the table: a click on one row, a Shift+click on
    // another, rows counted from 1 as the segments are.
    QPoint RowPoint(int row) const {
        const QRect cell = window->SegmentsGrid->visualRect(window->SegmentsGrid->model()->index(row - 1, 1));
        return cell.center();
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(window->SegmentsGrid->viewport(), Qt::LeftButton, modifiers, RowPoint(row));
    }
    void SelectRows(int top, int bottom) {
        ClickRow(top);
        if (bottom != top) ClickRow(bottom, Qt::ShiftModifier);
    }
    // Rows (from 1) the table shows selected.
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (const QModelIndex& index : window->SegmentsGrid->selectionModel()->selectedRows()) {
            rows.push_back(index.row() + 1);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The operator types into an editable combo box.
    static void TypeInto(QComboBox* combo, const QString& text) {
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo->lineEdit(), text);
    }
    const TLogSegment& Segment(int row) const {
        return window->Driver().Log().segments.at(static_cast<std::size_t>(row - 1));
    }
    // What the writer gives for the range, for the listed competitor and
    // the task.
    std::string Expected(const std::string& task, CalTime from, CalTime to) const {
        std::ostringstream out;
        EXPECT_TRUE(
            WriteIgcAt(out, window->Driver().Log(), {"007", task, "Ada Lovelace"}, from, to, clock.now));
        return out.str();
    }
    // The file named by a " NAME saved" status line.
    std::string SavedName() const {
        const std::string status = window->InfoPanel->text().toStdString();
        const std::string tail = " saved";
        if (status.size() < tail.size() + 1 || !status.ends_with(tail)) return {};
        return status.substr(1, status.size() - 1 - tail.size());
    }

    // Local times; the flight runs 12:00 to 14:00:59 on 2026/07/15.
    std::string tasks =
        "01\t2026/07/15\t12:12:00\t12:18:00\r\n"   // in the blind gap after segment 1
        "02\t2026/07/15\t12:05:00\t12:25:00\r\n"   // end of 1, start of 2
        "03\t2026/07/15\t23:00:00\t01:00:00\r\n"   // past midnight: ends before it starts
        "04\t2026/07/15\t12:08:00\t12:02:00\r\n"   // the same, within segment 1
        "05\t2026/13/15\t12:00:00\t13:00:00\r\n"   // month 13
        "06\t2026/07/15\t25:00:00\t26:00:00\r\n"   // hour 25
        "07\t2026/07/15\t12:00:00\t\r\n"           // no finish
        "08\t20x6/07/15\t12:00:00\t13:00:00\r\n"   // letters in the year
        "09\t2026/07/15\t12:00:00\t12:61:00\r\n"   // minute 61 in the finish
        "10\t2026/07/15\t12:58:00\t13:30:00\r\n";  // segments 3 and 4

    ZoneGuard zone{centralEurope};
    FixedClock clock;
    double lift_ = 0;

private:
    std::optional<sim::TransferEncoder> track_;
    int fed_ = 0;
};

}  // namespace quorvel::test
