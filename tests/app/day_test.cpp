// Several loggers in turn through one window, as at a desk during a
// competition day: the dialogue holds each download whole while it runs and
// completes, and forgets the older ones.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>

#include "app/window/refresh.h"
#include "selection_fixture.h"
#include "sim/flight.h"

namespace quorvel::test {
namespace {

using enum DlState;

class DeskDay : public SelectionWindow {
protected:
    // One logger's whole download, from its time sentence on.
    void DownloadLogger(const std::string& serialNumber, std::size_t points) {
        sim::FlightOptions options;
        options.points = points;
        options.events = 3;
        options.seed = std::stoull(serialNumber);
        const sim::Flight flight = sim::GenerateFlight(options);
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serialNumber;
        Tick();
        Feed(sim::IdentSentence(id));
        Tick();
        for (const sim::Packet& packet :
             sim::EncodeAll(sim::TransferEncoder::WayPoints(flight.events, 3, 0))) {
            Feed(packet);
        }
        Tick();
        for (const sim::Packet& packet : sim::EncodeAll(sim::TransferEncoder::Track(flight.track, 16, 0))) {
            Feed(packet);
        }
    }
    QStringList Lines() const { return window->LogMemo->toPlainText().split('\n'); }
};

// Each download is longer than the history the dialogue keeps besides it.
TEST_F(DeskDay, DialogueKeepsTheCurrentDownloadWholeAndForgetsOlderOnes) {
    constexpr std::size_t points = dialogueHistoryLines + 500;
    const std::string serials[] = {"4711", "4712", "4713", "4714"};
    for (const std::string& serialNumber : serials) {
        SCOPED_TRACE(serialNumber);
        DownloadLogger(serialNumber, points);
        ASSERT_EQ(window->Driver().State(), stDONE);
        ASSERT_EQ(window->Driver().Log().serialNumber, serialNumber);
        const QStringList lines = Lines();

        // The download begins with the logger's identification (indexOf
        // wants the whole line to match).
        const QRegularExpression ident(
            QStringLiteral("\\$PMLR,IDGPS,.*,%1,.*").arg(QString::fromStdString(serialNumber)));
        const qsizetype first = lines.indexOf(ident);
        ASSERT_GE(first, 0) << "the identification is gone";
        EXPECT_LE(first, dialogueHistoryLines) << "more history kept than allowed";

        // Every track point of this download, in order.
        const QStringList track = lines.mid(first).filter(QRegularExpression("^TrkPt: "));
        ASSERT_EQ(track.size(), static_cast<qsizetype>(points));
        for (qsizetype i = 0; i < track.size(); ++i) {
            ASSERT_TRUE(track[i].startsWith(QStringLiteral("TrkPt: %1 ").arg(i + 1))) << i;
        }
        EXPECT_EQ(lines.mid(first).filter(QRegularExpression("^WayPt: ")).size(), 3);
        // The completion's last line, before the track checks' verdict.
        EXPECT_EQ(lines.filter(QRegularExpression("^(?!Track check )")).back(), "6");
    }
    // Two loggers back is gone entirely.
    EXPECT_TRUE(Lines().filter(QRegularExpression(",4712,")).isEmpty());
}

}  // namespace
}  // namespace quorvel::test
