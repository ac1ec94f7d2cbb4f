// The track preview in the window: a known flight drawn where it must be,
// the segment colours in the table, clicks that select rows, and the
// preview emptied by a new download.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

#include "app/previewplacement.h"
#include "app/trackpreview.h"
#include "selection_fixture.h"
#include "support/points.h"
#include "trackchecks/trackchecks.h"

namespace quorvel::test {
namespace {

class TrackPreviewTest : public SelectionWindow {
protected:
    TrackPreview& Preview() { return *window->Preview; }

    // What the screen shows once the preview has had its turn.
    QImage Shown() {
        EXPECT_TRUE(WaitFor([&] { return !Preview().Pending(); }));
        return Preview().grab().toImage();
    }
    QPoint At(CalTime t, double altitude) {
        const preview::BaroFrame& f = Preview().Barogram();
        return {static_cast<int>(f.X(t)), static_cast<int>(f.Y(altitude))};
    }
    // Whether `colour` is drawn within a pixel of `at`.
    static bool DrawnNear(const QImage& image, QPoint at, const QColor& colour) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (image.pixelColor(at + QPoint(dx, dy)).rgb() == colour.rgb()) return true;
            }
        }
        return false;
    }
    // Whether any segment colour is drawn in the barogram's column at time t.
    bool TrackInColumn(const QImage& image, CalTime t) {
        const preview::BaroFrame& f = Preview().Barogram();
        const int x = static_cast<int>(f.X(t));
        for (int y = f.Top(); y < f.Bottom(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            for (int n = 1; n <= preview::paletteSize; ++n) {
                if (pixel == TrackPreview::StrongColour(n).rgb() ||
                    pixel == TrackPreview::FaintColour(n).rgb()) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool AnyTrack(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                for (int n = 1; n <= preview::paletteSize; ++n) {
                    if (pixel == TrackPreview::StrongColour(n).rgb() ||
                        pixel == TrackPreview::FaintColour(n).rgb()) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
    void ChooseTask(const char* task) {
        window->SelectionControl->setCurrentWidget(Pages().TabTask);
        TypeInto(Pages().WindowTask, QString::fromLatin1(task));
    }
    static CalTime Time(int secondsAfterStart) { return flightStart + secondsAfterStart; }
    // The logger answers the identification request a forced download
    // brings.
    void Identify() {
        Tick();
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = serial;
        Feed(sim::IdentSentence(id));
        ASSERT_EQ(window->Driver().State(), DlState::stIDENT);
    }
};

// Task 02 (12:05 to 12:25 local) takes segments 1 and 2 whole; the gap
// between them lies in the shaded window; segment 3 and the gap before it
// are outside.
TEST_F(TrackPreviewTest, DrawsTheTaskWindowItsSegmentsAndTheGaps) {
    Download();
    ASSERT_TRUE(Preview().isVisible());
    // Drawn once before the task is chosen: the choice itself must redraw it.
    const QImage before = Shown();
    const preview::BaroFrame& f = Preview().Barogram();
    const int middle = (f.Top() + f.Bottom()) / 2;
    EXPECT_EQ(before.pixelColor(At(Time(900), 0).x(), middle).rgb(), QColor(Qt::white).rgb());

    ChooseTask("02");
    ASSERT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
    const QImage image = Shown();

    // Each run climbs one metre a second from 1000 m.
    EXPECT_TRUE(DrawnNear(image, At(Time(300), 1300), TrackPreview::StrongColour(1)));
    EXPECT_TRUE(DrawnNear(image, At(Time(1200 + 100), 1100), TrackPreview::StrongColour(2)));
    EXPECT_TRUE(DrawnNear(image, At(Time(3600 + 100), 1100), TrackPreview::FaintColour(3)));
    EXPECT_TRUE(DrawnNear(image, At(Time(7200 + 30), 1030), TrackPreview::FaintColour(5)));

    // The blind gap inside the window: shaded, no track.
    EXPECT_FALSE(TrackInColumn(image, Time(900)));
    EXPECT_EQ(image.pixelColor(At(Time(900), 0).x(), middle).rgb(), TrackPreview::WindowShade().rgb());
    // The gap after segment 2, outside the window: neither.
    EXPECT_FALSE(TrackInColumn(image, Time(2400)));
    EXPECT_EQ(image.pixelColor(At(Time(2400), 0).x(), middle).rgb(), QColor(Qt::white).rgb());

    // On the map the runs lie on top of each other; the selected ones stay on top.
    const MlrTrackPoint& p = window->Driver().Log().trackPoints[30];
    const preview::PixelPoint onMap = Preview().Map().ToPixel(p.latitude, p.longitude);
    const QPoint mapAt =
        Preview().MapRect().topLeft() + QPoint(static_cast<int>(onMap.x), static_cast<int>(onMap.y));
    EXPECT_TRUE(DrawnNear(image, mapAt, TrackPreview::StrongColour(1)) ||
                DrawnNear(image, mapAt, TrackPreview::StrongColour(2)));

    // Back on the manual page nothing is selected yet: no shade, all faint.
    window->SelectionControl->setCurrentWidget(Pages().TabMan);
    window->SegmentsGrid->clearSelection();
    const QImage manual = Shown();
    EXPECT_NE(manual.pixelColor(At(Time(900), 0).x(), middle).rgb(), TrackPreview::WindowShade().rgb());
}

TEST_F(TrackPreviewTest, TableRowsCarryTheirSegmentColourAndKeepTheirTexts) {
    Download();
    for (int row = 1; row <= 5; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex cell = window->SegmentsGrid->model()->index(row - 1, 0);
        EXPECT_EQ(cell.data().toString(), QString::number(row));
        EXPECT_EQ(cell.data(segmentColourRole).value<QColor>(), TrackPreview::StrongColour(row));
    }
    // A forced download keeps the rows until a logger answers (the retry
    // may find none); the logger's identification empties the table's row
    // and its mark with it, at the next refresh.
    window->DownloadButtonClick();
    window->FlushLog();
    EXPECT_EQ(TableRows(*window->SegmentsGrid), 5);
    EXPECT_EQ(window->SegmentsGrid->model()->index(4, 0).data(segmentColourRole).value<QColor>(),
              TrackPreview::StrongColour(5));
    Identify();
    const QModelIndex cell = window->SegmentsGrid->model()->index(0, 0);
    EXPECT_EQ(TableRows(*window->SegmentsGrid), 1);
    EXPECT_EQ(cell.data().toString(), "");
    EXPECT_FALSE(cell.data(segmentColourRole).isValid());
}

TEST_F(TrackPreviewTest, ClickOnASegmentSelectsItsRowOnTheManualPage) {
    Download();
    (void)Shown();
    const QPoint segment3 = At(Time(3600 + 150), 1150);
    QTest::mouseClick(&Preview(), Qt::LeftButton, Qt::NoModifier, segment3);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));
    EXPECT_EQ(Pages().ManPoints->text(), "300");
    // The strong segment follows the click.
    EXPECT_TRUE(DrawnNear(Shown(), segment3, TrackPreview::StrongColour(3)));

    // A gap selects nothing new.
    QTest::mouseClick(&Preview(), Qt::LeftButton, Qt::NoModifier, At(Time(2400), 1100));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3}));

    // On the task page the task window holds the rows.
    ChooseTask("10");
    ASSERT_EQ(SelectedRows(), (std::vector<int>{3, 4}));
    (void)Shown();
    QTest::mouseClick(&Preview(), Qt::LeftButton, Qt::NoModifier, At(Time(300), 1300));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{3, 4}));
}

TEST_F(TrackPreviewTest, GrowsDuringTheDownloadAndEmptiesForTheNext) {
    StartDownload();
    FeedTrack(700);  // segment 1 and the start of segment 2
    const QImage growing = Shown();
    EXPECT_TRUE(DrawnNear(growing, At(Time(300), 1300), TrackPreview::FaintColour(1)));
    EXPECT_FALSE(TrackInColumn(growing, Time(1000)));
    FeedTrack();
    const QImage whole = Shown();
    EXPECT_TRUE(DrawnNear(whole, At(Time(7200 + 30), 1030), TrackPreview::FaintColour(5)));

    // A forced download keeps the flight in sight until a logger answers;
    // then the old flight goes at once.
    window->DownloadButtonClick();
    EXPECT_TRUE(DrawnNear(Shown(), At(Time(7200 + 30), 1030), TrackPreview::FaintColour(5)));
    Identify();
    const QImage empty = Shown();
    EXPECT_FALSE(AnyTrack(empty));
}

// The preview lives in the empty part of the table and follows it; the
// table and the window keep their sizes.
TEST_F(TrackPreviewTest, TakesTheSpaceUnderTheTableRows) {
    Download();
    QTableView* grid = window->SegmentsGrid;
    const auto check = [&] {
        const QRect rows(grid->viewport()->mapTo(window.get(), QPoint(0, 0)),
                         QSize(grid->viewport()->width(), grid->rowViewportPosition(TableRows(*grid) - 1) +
                                                              grid->rowHeight(TableRows(*grid) - 1)));
        const QRect viewport(grid->viewport()->mapTo(window.get(), QPoint(0, 0)), grid->viewport()->size());
        const QRect preview(Preview().mapTo(window.get(), QPoint(0, 0)), Preview().size());
        EXPECT_TRUE(Preview().isVisible());
        EXPECT_FALSE(preview.intersects(rows));
        EXPECT_TRUE(viewport.contains(preview));
        EXPECT_EQ(preview.bottom(), viewport.bottom());
        EXPECT_EQ(preview.width(), viewport.width());
    };
    QCoreApplication::processEvents();
    check();
    EXPECT_EQ(window->size(), QSize(716, 559));
    window->resize(900, 700);
    ASSERT_TRUE(WaitFor([&] { return window->size() == QSize(900, 700); }));
    QCoreApplication::processEvents();
    const int startWidth = grid->columnWidth(1);
    check();
    EXPECT_EQ(grid->columnWidth(1), startWidth);

    // The serial dialogue dragged open: the preview shrinks with the free
    // space rather than vanish, and hides only when nothing would show.
    const int freeTop =
        grid->rowViewportPosition(TableRows(*grid) - 1) + grid->rowHeight(TableRows(*grid) - 1);
    const int total = window->Splitter1->sizes().value(0) + window->Splitter1->sizes().value(1);
    const int tableFrame = grid->height() - grid->viewport()->height();
    window->Splitter1->setSizes({freeTop + tableFrame + 70, total - (freeTop + tableFrame + 70)});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    check();
    EXPECT_LT(Preview().height(), 80);
    window->Splitter1->setSizes({freeTop + tableFrame + 20, total - (freeTop + tableFrame + 20)});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Preview().isVisible());
}

// The labels are painted in the font they are measured in, the widget's,
// whatever the application's is; the last clock time and six-digit
// altitudes stay whole inside the picture.
TEST(TrackPreviewLabels, StayWholeInTheWidgetsFont) {
    TMlrLogData log;
    const CalTime start = DaysFromCivil(2026, 7, 15) * 86400 + 12 * 3600;
    for (int i = 0; i <= 240; ++i) {
        MlrTrackPoint p;
        p.time = start + 10 * i;  // 12:00:00 to 12:40:00
        p.latitude = 46.0 + i * 0.0005;
        p.longitude = 14.0 + i * 0.0003;
        p.altitude = 123456.0 + i * 25.4;  // up to 129,552 m
        p.number = static_cast<std::uint32_t>(i);
        p.startFlag = i == 0;
        log.AddTrackPoint(p);
    }
    log.CloseTrack();
    for (const int points : {7, 11, 14}) {
        SCOPED_TRACE(points);
        TrackPreview preview([&] {
            PreviewSource source;
            source.log = &log;
            source.local = false;
            return source;
        });
        // Another size than the application's: a label measured in one
        // and painted in the other would not fit its room.
        QFont font = QApplication::font();
        font.setPointSize(points);
        preview.setFont(font);
        preview.resize(300, 420);
        const QImage& picture = preview.Picture();
        const QFontMetrics metrics(font);
        const preview::BaroFrame& baro = preview.Barogram();
        EXPECT_GE(baro.Left() - 3 -
                      metrics.horizontalAdvance(QStringLiteral("%1 m").arg(baro.HighAltitude(), 0, 'f', 0)),
                  0);
        EXPECT_GE(baro.HighAltitude(), 129552.0);
        // Nothing but the background in the picture's outer columns: no
        // label runs off its edge.
        const QRgb background = preview.palette().color(QPalette::Window).rgb();
        const qreal ratio = picture.devicePixelRatio();
        const int last = picture.width() - 1;
        for (int y = 0; y < picture.height(); ++y) {
            ASSERT_EQ(picture.pixel(0, y), background) << "left edge, y " << y / ratio;
            ASSERT_EQ(picture.pixel(last, y), background) << "right edge, y " << y / ratio;
        }
    }
}

// A gap inside a segment: no line drawn across it on either view, and the
// findings marked where they point.
TEST(TrackPreviewMarks, AGapIsLeftOpenAndTheFindingsMarked) {
    TMlrLogData log;
    const CalTime start = DaysFromCivil(2026, 7, 15) * 86400 + 12 * 3600;
    CalTime t = start;
    for (int i = 0; i < 200; ++i) {
        if (i == 100) t += 1800;  // half an hour without a fix
        log.AddTrackPoint(Track(t, 46.0 + i * 0.0005, 14.0, 1000.0 + 5 * i, i == 0));
        t += 5;
    }
    log.CloseTrack();
    const TrackVerdict verdict = CheckTrack(log, std::nullopt, t + 3600);
    ASSERT_FALSE(verdict.findings.empty());
    ASSERT_EQ(verdict.findings.front().kind, FindingKind::Gap);
    bool marked = true;
    TrackPreview preview([&] {
        PreviewSource source;
        source.log = &log;
        source.local = false;
        if (marked) source.findings = &verdict.findings;
        return source;
    });
    preview.resize(600, 300);
    const QImage picture = preview.Picture().copy();
    ASSERT_EQ(preview.Marks().size(), 1u);
    EXPECT_EQ(preview.Marks()[0].at, 99u);
    EXPECT_EQ(preview.Marks()[0].after, 100u);

    const preview::BaroFrame& baro = preview.Barogram();
    const qreal ratio = picture.devicePixelRatio();
    const auto pixel = [&](double x, double y) {
        return picture.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio)).rgb();
    };
    // Halfway through the gap, where a line from one end to the other
    // would pass: the gap's shade, no track colour.
    const CalTime middle = log.trackPoints[99].time + 900;
    const double x = baro.X(middle);
    const double y = (baro.Y(log.trackPoints[99].altitude) + baro.Y(log.trackPoints[100].altitude)) / 2;
    const double low = baro.Y(log.trackPoints[99].altitude) + 8;  // under the dashed line
    EXPECT_NE(pixel(x, low), TrackPreview::StrongColour(1).rgb());
    EXPECT_NE(pixel(x, low), TrackPreview::FaintColour(1).rgb());
    EXPECT_NE(pixel(x, low), QColor(Qt::white).rgb());
    // On the map the two ends are ringed and the half-way point between
    // them carries no track line.
    const QRect map = preview.MapRect();
    const preview::PixelPoint a = preview.Map().ToPixel(log.trackPoints[99].latitude, 14.0);
    const QPoint ring = map.topLeft() + QPoint(static_cast<int>(a.x + 7), static_cast<int>(a.y));
    bool ringed = false;
    for (int dx = -1; dx <= 1; ++dx)
        ringed = ringed || pixel(ring.x() + dx, ring.y()) == TrackPreview::MarkColour().rgb();
    EXPECT_TRUE(ringed);

    // Without the findings: no mark, and still no line across the gap.
    marked = false;
    preview.Reset();
    const QImage plain = preview.Picture().copy();
    EXPECT_TRUE(preview.Marks().empty());
    for (int dy = -30; dy <= 30; ++dy) {
        const QRgb at =
            plain.pixelColor(static_cast<int>(x * ratio), static_cast<int>((y + dy) * ratio)).rgb();
        EXPECT_NE(at, TrackPreview::FaintColour(1).rgb()) << dy;
        EXPECT_NE(at, TrackPreview::StrongColour(1).rgb()) << dy;
    }
}

}  // namespace
}  // namespace quorvel::test
