#include "app/window/screenfit.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace quorvel {

namespace {

// Title bar and borders of a usual desktop; the window's own frame is not
// known before it is shown.
constexpr QSize windowFrame{16, 48};

class ScrollFollower final : public QObject {
public:
    ScrollFollower(QScrollArea* area, int width) : QObject(area), area_(area), width_(width) {
        area->verticalScrollBar()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            const QScrollBar* bar = area_->verticalScrollBar();
            area_->setFixedWidth(width_ + (bar->isVisibleTo(area_) ? bar->sizeHint().width() : 0));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollArea* area_;
    int width_;
};

}  // namespace

QSize FittedMinimum(QSize designed, QSize available, QSize frame) {
    // A side the screen holds keeps its designed length, even where the
    // frame then reaches the screen's edge; one it cannot hold gets what is
    // left of the screen beside the frame.
    const auto fit = [](int want, int room, int border) {
        return want <= room ? want : std::max(1, room - border);
    };
    return {fit(designed.width(), available.width(), frame.width()),
            fit(designed.height(), available.height(), frame.height())};
}

void FitMinimumToScreen(QWidget& window, QSize designed) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QSize minimum = screen != nullptr
                              ? FittedMinimum(designed, screen->availableGeometry().size(), windowFrame)
                              : designed;
    window.setMinimumSize(minimum);
    window.resize(minimum);
}

QScrollArea* ScrollWhenShort(QWidget* panel) {
    auto* area = new QScrollArea;
    area->setObjectName(panel->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    area->setWidget(panel);
    area->setFixedWidth(panel->width());
    // Low enough for any screen: the panel scrolls instead.
    area->setMinimumHeight(1);
    new ScrollFollower(area, panel->width());
    return area;
}

}  // namespace quorvel
