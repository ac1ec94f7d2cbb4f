#include "app/pilot/pilotscreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace quorvel {

namespace {

constexpr std::chrono::milliseconds followPeriod{250};
// A tile's shape that suits a line of big words over a few short lines.
constexpr double tileAspect = 1.8;
// Of the screen's height: the gap between tiles.
constexpr double gapShare = 0.008;
// Of a tile's height: the border of a tile that needs the desk, and of one
// that does not.
constexpr double deskBorderShare = 0.07;
constexpr double plainBorderShare = 0.01;
// The small lines' size beside the state's.
constexpr double smallShare = 0.65;
// No words smaller than this, whatever the tile.
constexpr int minimumPixels = 8;

struct Grid {
    int columns = 1;
    int rows = 1;
};

// The columns and rows that give n tiles of the usual shape the most room.
Grid GridOf(int n, QSize area) {
    Grid best;
    double bestSize = -1;
    for (int columns = 1; columns <= std::max(n, 1); ++columns) {
        const int rows = (std::max(n, 1) + columns - 1) / columns;
        const double w = static_cast<double>(area.width()) / columns;
        const double h = static_cast<double>(area.height()) / rows;
        const double size = std::min(w / tileAspect, h);
        if (size > bestSize) {
            bestSize = size;
            best = {columns, rows};
        }
    }
    return best;
}

QFont Face(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(std::max(pixels, 1));
    font.setBold(bold);
    return font;
}

// The height text takes wrapped at width, or -1 when a word is wider.
int WrappedHeight(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width) return -1;
    }
    return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

struct Palette {
    QColor back;
    QColor text;
    QColor border;
};

Palette Colours(const PilotTileWords& words, PilotTileFacts::State state) {
    using State = PilotTileFacts::State;
    if (words.needsDesk) return {QColor(0xFF, 0xC4, 0x00), Qt::black, QColor(0xC0, 0x00, 0x00)};
    switch (state) {
    case State::Downloading:
        return {QColor(0x0B, 0x3A, 0x6E), Qt::white, QColor(0x60, 0x90, 0xC0)};
    case State::Saved:
        return {QColor(0x0C, 0x5A, 0x20), Qt::white, QColor(0x60, 0xB0, 0x70)};
    default:
        return {QColor(0x20, 0x20, 0x20), Qt::white, QColor(0x70, 0x70, 0x70)};
    }
}

}  // namespace

PilotScreen::PilotScreen(Source source, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowDoesNotAcceptFocus), source_(std::move(source)) {
    setObjectName(QStringLiteral("PilotScreen"));
    setWindowTitle(tr("Quorvel pilot screen"));
    // The operator types in the desk window while the pilot screen changes.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, Qt::black);
    setPalette(back);
    follow_.setInterval(followPeriod);
    connect(&follow_, &QTimer::timeout, this, &PilotScreen::Refresh);
    connect(qApp, &QGuiApplication::screenRemoved, this, &PilotScreen::ScreenRemoved);
    connect(qApp, &QGuiApplication::screenAdded, this, &PilotScreen::ScreenAdded);
    Refresh();
}

bool PilotScreen::event(QEvent* event) {
    // A platform or window manager that activates it all the same (on show,
    // or at a touch of the screen) gets the operator's window back at once.
    if (event->type() == QEvent::WindowActivate && parentWidget() != nullptr) {
        QWidget* desk = parentWidget()->window();
        QTimer::singleShot(0, desk, [desk] {
            if (desk->isVisible()) desk->activateWindow();
        });
    }
    return QWidget::event(event);
}

void PilotScreen::ShowOn(QScreen& screen) {
    KeepPilotScreen(screen);
    Place(screen);
}

void PilotScreen::Place(QScreen& screen) {
    const bool shared = QGuiApplication::screens().size() < 2 ||
                        (parentWidget() != nullptr && parentWidget()->screen() == &screen);
    hide();
    setScreen(&screen);
    const QRect room = screen.availableGeometry();
    if (shared) {
        unsetCursor();
        setGeometry(QRect(room.topLeft() + QPoint(room.width() / 8, room.height() / 8), room.size() * 3 / 4));
        showNormal();
    } else {
        // Nothing on the pilots' monitor that looks like something to click.
        setCursor(Qt::BlankCursor);
        setGeometry(screen.geometry());
        showFullScreen();
    }
    follow_.start();
    Refresh();
}

void PilotScreen::ScreenRemoved(QScreen* gone) {
    if (!isVisible() || gone != screen()) return;
    // Its monitor went away: a window on a screen left, until it is back.
    for (QScreen* other : QGuiApplication::screens()) {
        if (other == gone) continue;
        Place(*other);
        return;
    }
}

void PilotScreen::ScreenAdded(QScreen* added) {
    if (isVisible() && added == KeptPilotScreen() && added != screen()) Place(*added);
}

void PilotScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) follow_.stop();
}

void PilotScreen::Refresh() {
    std::vector<PilotTileFacts> facts = source_ ? source_() : std::vector<PilotTileFacts>{};
    if (facts == facts_ && words_.size() == facts.size()) return;
    const bool sameCount = facts.size() == facts_.size();
    std::vector<PilotTileWords> words;
    words.reserve(facts.size());
    for (const PilotTileFacts& tile : facts) words.push_back(TileWords(tile));
    if (!sameCount) {
        facts_ = std::move(facts);
        words_ = std::move(words);
        update();
        return;
    }
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (facts[i] == facts_[i]) continue;
        update(TileRect(static_cast<int>(i)));
    }
    facts_ = std::move(facts);
    words_ = std::move(words);
}

QRect PilotScreen::TileRect(int i) const {
    const int n = static_cast<int>(words_.size());
    if (i < 0 || i >= n) return {};
    const int gap = std::max(2, static_cast<int>(std::lround(height() * gapShare)));
    const QRect area = rect().adjusted(gap, gap, 0, 0);
    const Grid grid = GridOf(n, area.size());
    const int w = area.width() / grid.columns;
    const int h = area.height() / grid.rows;
    const int column = i % grid.columns;
    const int row = i / grid.columns;
    return QRect(area.left() + column * w, area.top() + row * h, w - gap, h - gap);
}

namespace {

int BorderOf(const QRect& tile, bool needsDesk) {
    const double share = needsDesk ? deskBorderShare : plainBorderShare;
    return std::max(needsDesk ? 4 : 1, static_cast<int>(std::lround(tile.height() * share)));
}

// The same room inside every tile, whatever its border, so that a tile
// turning to need the desk keeps its words' size.
QRect InnerOf(const QRect& tile) {
    const int pad = BorderOf(tile, true) + tile.height() / 60;
    return tile.adjusted(pad, pad, -pad, -pad);
}

}  // namespace

namespace {

// Whether words fit inside at state pixels: the small lines are cut short
// rather than wrapped, the state and the detail wrap.
bool Fits(const PilotTileWords& words, int state, QRect inner) {
    const int small = static_cast<int>(state * smallShare);
    int used = QFontMetrics(Face(small, false)).lineSpacing();  // the cable's name
    if (!words.competitor.empty()) used += QFontMetrics(Face(small, true)).lineSpacing();
    const int stateHeight =
        WrappedHeight(QString::fromStdString(words.state), Face(state, true), inner.width());
    const int detailHeight =
        WrappedHeight(QString::fromStdString(words.detail), Face(small, false), inner.width());
    if (stateHeight < 0 || detailHeight < 0) return false;
    return used + stateHeight + detailHeight <= inner.height();
}

// Every state's words as a tile shows them, a competitor where the state
// can have one.
std::vector<PilotTileWords> EveryState() {
    using State = PilotTileFacts::State;
    std::vector<PilotTileWords> all;
    for (State state : {State::Ready, State::Downloading, State::Saved, State::SavedWithFinding,
                        State::NotSaved, State::NotListed, State::CableDown}) {
        PilotTileFacts facts;
        facts.state = state;
        if (state != State::Ready && state != State::NotListed && state != State::CableDown)
            facts.competitorId = "0";
        facts.points = 99999;
        all.push_back(TileWords(facts));
    }
    return all;
}

}  // namespace

PilotScreen::Fit PilotScreen::FitTile(QRect inner) const {
    // One size for every tile and every state, the largest at which each
    // state's words fit, so that nothing jumps as a state changes.
    if (fitFor_ == inner.size() && fit_.state > 0) return fit_;
    static const std::vector<PilotTileWords> every = EveryState();
    const auto fitsAll = [&](int state) {
        return std::all_of(every.begin(), every.end(),
                           [&](const PilotTileWords& words) { return Fits(words, state, inner); });
    };
    // The largest that fits, between a size that does and one that does not.
    int state = minimumPixels;
    for (int above = std::max(minimumPixels + 1, inner.height() / 2 + 1); above - state > 1;) {
        const int middle = (state + above) / 2;
        (fitsAll(middle) ? state : above) = middle;
    }
    fitFor_ = inner.size();
    fit_ = {state, static_cast<int>(state * smallShare)};
    return fit_;
}

int PilotScreen::StatePixelSize(int i) const {
    if (i < 0 || i >= static_cast<int>(words_.size())) return 0;
    return FitTile(InnerOf(TileRect(i))).state;
}

void PilotScreen::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
        const PilotTileWords& words = words_[static_cast<std::size_t>(i)];
        const QRect tile = TileRect(i);
        const Palette colours = Colours(words, facts_[static_cast<std::size_t>(i)].state);
        const int border = BorderOf(tile, words.needsDesk);
        painter.fillRect(tile, colours.border);
        painter.fillRect(tile.adjusted(border, border, -border, -border), colours.back);
        const QRect inner = InnerOf(tile);
        const Fit fit = FitTile(inner);
        painter.setPen(colours.text);
        int y = inner.top();
        const auto line = [&](const std::string& text, const QFont& font, bool wrap) {
            painter.setFont(font);
            const QFontMetrics metrics(font);
            const QString shown = QString::fromStdString(text);
            if (!wrap) {
                painter.drawText(QRect(inner.left(), y, inner.width(), metrics.lineSpacing()),
                                 Qt::AlignLeft | Qt::AlignVCenter,
                                 metrics.elidedText(shown, Qt::ElideRight, inner.width()));
                y += metrics.lineSpacing();
                return;
            }
            const QRect box(inner.left(), y, inner.width(), inner.bottom() - y);
            const QRect used = painter.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, shown);
            painter.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, shown);
            y += used.height();
        };
        line(words.cable, Face(fit.small, false), false);
        if (!words.competitor.empty()) line(words.competitor, Face(fit.small, true), false);
        // The state and its detail at the foot of the tile, where a glance
        // finds them in every tile alike.
        const int rest =
            WrappedHeight(QString::fromStdString(words.state), Face(fit.state, true), inner.width()) +
            WrappedHeight(QString::fromStdString(words.detail), Face(fit.small, false), inner.width());
        y = std::max(y, inner.bottom() - rest);
        line(words.state, Face(fit.state, true), true);
        line(words.detail, Face(fit.small, false), true);
    }
}

}  // namespace quorvel
