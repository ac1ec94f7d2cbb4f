#pragma once
// A window of two cables, each a simulated logger on a pseudo-terminal of its
// own in the test's folder: task 01 holds the simulated day, the desk's
// settings are the test's own, and the loggers stop with the test.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "support/zone_guard.h"
#include "window_fixture.h"

namespace quorvel::test {

class TwoSimulatedCables : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        WriteFile(Folder() + "/tasks.tsv", "01\t2026/06/20\t00:00:00\t23:59:59\r\n");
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
    // One flight of 300 points, 30 a packet, on cable's link; flight picks
    // what else the logger holds (a seed, its events).
    void StartSimulator(int cable, const QString& serial, const QStringList& flight) {
        links_[cable] = Folder() + QStringLiteral("/cable-%1").arg(cable + 1);
        auto& simulator = simulators_[cable];
        simulator = std::make_unique<QProcess>();
        simulator->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        simulator->setArguments(QStringList{"--serial", serial, "--once", "--points", "300"} + flight +
                                QStringList{"--per", "30", "--tick-ms", "200", "--link", links_[cable]});
        simulator->start();
        ASSERT_TRUE(simulator->waitForStarted(5000));
        ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(links_[cable]); }));
    }

    QTemporaryDir settings_;
    std::array<QString, 2> links_;
    std::array<std::unique_ptr<QProcess>, 2> simulators_;
    ZoneGuard zone_{"UTC0"};
};

}  // namespace quorvel::test
