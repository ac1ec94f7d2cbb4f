// Shows the pilot screen for a desk of N cables in every state a tile has,
// full screen on the last screen, and saves a picture of that screen:
//   pilot_screenshot <picture.png> <N> [--lang CODE]
//   xvfb-run -a -s "-screen 0 1920x1080x24" pilot_screenshot shot.png 16
#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/pilot/pilotscreen.h"
#include "i18n/language.h"

namespace {

std::vector<quorvel::PilotTileFacts> Desk(int n) {
    using State = quorvel::PilotTileFacts::State;
    static const char* const names[] = {"Anna Berg",     "Tom Weiss",     "Eva Lind",   "Gus Brandt",
                                        "Maria Olsen",   "Jon Fischer",   "Ida Novak",  "Karl Moreau",
                                        "Lena Hartmann", "Olaf Petersen", "Rita Costa", "Sven Aalto"};
    static const State states[] = {
        State::Saved, State::Downloading, State::NotListed, State::SavedWithFinding,
        State::Ready, State::NotSaved,    State::Saved,     State::Downloading};
    std::vector<quorvel::PilotTileFacts> desk;
    for (int i = 0; i < n; ++i) {
        quorvel::PilotTileFacts facts;
        facts.cable = "Cable " + std::to_string(i + 1);
        facts.state = states[i % 8];
        if (n == 1) facts.state = State::Downloading;
        if (facts.state != State::Ready && facts.state != State::NotListed) {
            facts.competitorId = std::to_string(10 + i);
            facts.pilot = names[i % 12];
        }
        facts.points = facts.state == State::Downloading ? 1234 + 517 * i : 4810 + i;
        desk.push_back(facts);
    }
    return desk;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // --lang CODE, else the system's (LANGUAGE).
    quorvel::StartLanguage(app, quorvel::LanguageOption(QCoreApplication::arguments()));
    if (argc < 3) {
        std::fputs("usage: pilot_screenshot <picture.png> <cables>\n", stderr);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    const int n = std::max(1, std::atoi(argv[2]));
    QWidget operatorWindow;
    operatorWindow.resize(400, 300);
    operatorWindow.show();
    quorvel::PilotScreen pilot([n] { return Desk(n); }, &operatorWindow);
    QScreen* screen = QGuiApplication::screens().back();
    pilot.ShowOn(*screen);
    // A desk of one screen gets a window (the operator's must stay in
    // reach); the picture shows the screen as a second monitor has it.
    pilot.setGeometry(screen->geometry());
    pilot.showFullScreen();
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();
    const QRect area = screen->geometry();
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!picture.save(target)) return 1;
    std::printf("%s: %d cables, state text %d px on a screen %d px high\n", argv[1], n,
                pilot.StatePixelSize(0), screen->geometry().height());
    return 0;
}
