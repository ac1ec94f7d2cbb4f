// Two windows side by side, each on its own cable, saving into one data
// folder: as a desk with several cables runs one window per cable. Each
// cable presents two loggers in turn and every download is saved with no
// click.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <memory>

#include "selection_fixture.h"

namespace quorvel::test {
namespace {

// The track and pilot-event records of an IGC file (B and E lines).
QByteArrayList Records(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArrayList records;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith('B') || line.startsWith('E')) records.append(line);
    }
    return records;
}

class Stations : public WindowTest {
protected:
    struct Station {
        std::unique_ptr<QProcess> simulator;
        QString device;
        std::unique_ptr<TMainForm> window;
    };

    void SetUp() override {
        WindowTest::SetUp();
        // The day of the simulated flights, whole.
        WriteFile(Folder() + "/tasks.tsv", "01\t2026/06/20\t00:00:00\t23:59:59\r\n");
        WriteFile(Folder() + "/loggers.tsv",
                  "5001\t101\tAda Lovelace\r\n"
                  "5002\t102\tGrace Hopper\r\n"
                  "6001\t201\tKatherine Johnson\r\n"
                  "6002\t202\tMary Jackson\r\n");
        for (const char* serial : {"5001", "6001"}) {
            Station station;
            station.simulator = std::make_unique<QProcess>();
            station.simulator->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
            station.simulator->setArguments({"--serial", serial, "--loggers", "2", "--points", "900",
                                             "--events", "4", "--tick-ms", "200", "--swap-ms", "500"});
            station.simulator->start();
            ASSERT_TRUE(station.simulator->waitForStarted(5000));
            ASSERT_TRUE(WaitFor([&] { return station.simulator->canReadLine(); }));
            station.device = QString::fromLocal8Bit(station.simulator->readLine()).trimmed();
            stations_.push_back(std::move(station));
        }
    }
    void TearDown() override {
        for (Station& station : stations_) {
            station.window.reset();  // the port closes before the logger goes
            station.simulator->terminate();
            station.simulator->waitForFinished(5000);
        }
        WindowTest::TearDown();
    }

    ZoneGuard zone_{"UTC0"};
    std::vector<Station> stations_;
};

TEST_F(Stations, TwoWindowsOnOneFolderSaveEveryLoggerWithoutClashing) {
    for (Station& station : stations_) {
        StartOptions options = Options(station.device);
        options.saveAutomatically = true;
        station.window = std::make_unique<TMainForm>(options, prompts);
        station.window->show();
        // The operator's one choice of the day: the task.
        station.window->SelectionControl->setCurrentWidget(station.window->SelectionControl->TabTask);
        station.window->SelectionControl->WindowTask->setEditText(QStringLiteral("01"));
        station.window->SelectionControl->WindowTaskChange();
        EXPECT_TRUE(station.window->SelectionControl->AutoSave->isChecked());
    }

    const QStringList expected = {"101T01V1_Ada_Lovelace.igc", "102T01V1_Grace_Hopper.igc",
                                  "201T01V1_Katherine_Johnson.igc", "202T01V1_Mary_Jackson.igc"};
    QDir folder(Folder());
    const auto saved = [&] {
        QStringList names = folder.entryList({QStringLiteral("*T01V*.igc")}, QDir::Files);
        names.sort();
        return names;
    };
    ASSERT_TRUE(WaitFor([&] { return saved().size() >= expected.size(); }, std::chrono::minutes(2)))
        << saved().join(' ').toStdString() << " | " << stations_[0].window->InfoPanel->text().toStdString()
        << " | " << stations_[1].window->InfoPanel->text().toStdString();
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(prompts.beeps, 0);

    // Each save holds its logger's whole track, record for record as the
    // download copy has it, and nothing half-written is left behind.
    for (const char* serial : {"5001", "5002", "6001", "6002"}) {
        SCOPED_TRACE(serial);
        const QStringList copies =
            folder.entryList({QStringLiteral("MLR-%1-*.igc").arg(QLatin1String(serial))}, QDir::Files);
        ASSERT_EQ(copies.size(), 1);
        const QString competitor = QLatin1String(serial).startsWith('5') ? "10" : "20";
        const QString save =
            folder
                .entryList({competitor + QLatin1String(serial).right(1) + QStringLiteral("T01V1_*.igc")},
                           QDir::Files)
                .value(0);
        const QByteArrayList records = Records(folder.filePath(save));
        EXPECT_GT(records.size(), 900);
        EXPECT_EQ(records, Records(folder.filePath(copies.first())));
    }
    QStringList all = folder.entryList(QDir::Files);
    // Besides them, the day's ledger that records them: its export and
    // this computer's journal, one for both windows.
    EXPECT_EQ(all.removeIf([](const QString& name) {
        return name == QLatin1String("downloads.csv") || name.endsWith(QLatin1String(".journal"));
    }),
              2);
    EXPECT_EQ(all.size(), 2 + 4 + 4) << all.join(' ').toStdString();
}

}  // namespace
}  // namespace quorvel::test
