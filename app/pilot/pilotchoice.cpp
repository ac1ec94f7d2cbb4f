// Which screen the pilot screen is shown on: the operator's choice, kept
// for the next start, and the window's button that makes it.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <optional>

#include "app/day/verdictpanel.h"
#include "app/pilot/pilotfacts.h"
#include "app/pilot/pilotscreen.h"
#include "app/startup/startup.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"

namespace quorvel {

namespace {

constexpr const char* screenKey = "pilotScreen";

// Returned straight from the constructor call, as a QSettings can be neither copied nor moved.
QSettings UserSettings() { return QSettings(QString::fromLatin1(appTitle), QString::fromLatin1(appTitle)); }

}  // namespace

// Matches the kept name against the connected screens and falls back when none has it; null only
// when there are no screens. The fallback is not written back here, so the kept name still matches
// once its monitor returns.
QScreen* KeptPilotScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return nullptr;
    const QString kept = UserSettings().value(QLatin1String(screenKey)).toString();
    for (QScreen* screen : screens) {
        if (screen->name() == kept) return screen;
    }
    // The monitor facing the queue is seldom the operator's, the first.
    return screens.size() > 1 ? screens.at(1) : screens.front();
}

void KeepPilotScreen(const QScreen& screen) {
    QSettings settings = UserSettings();
    if (settings.value(QLatin1String(screenKey)).toString() != screen.name())
        settings.setValue(QLatin1String(screenKey), screen.name());
}

// Counts from 1, as the chooser's labels do: of two screens, 2 gives at(1), while 0 and 3 give
// null.
QScreen* NumberedScreen(int n) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (n < 1 || n > screens.size()) return nullptr;
    return screens.at(n - 1);
}

// Made at first use, then found again by the object name its constructor sets; the form, as its
// parent, deletes it.
PilotScreen& PilotScreenOf(TMainForm& form) {
    if (auto* screen =
            form.findChild<PilotScreen*>(QStringLiteral("PilotScreen"), Qt::FindDirectChildrenOnly))
        return *screen;
    return *new PilotScreen([&form] { return PilotFacts(form); }, &form);
}

// A number that matches no screen falls back to the kept one. ShowOn keeps whichever screen is
// used, so a number given once also decides a later start without one.
void OpenPilotScreenAtStart(TMainForm& form, int number) {
    QScreen* screen = NumberedScreen(number);
    if (screen == nullptr) screen = KeptPilotScreen();
    if (screen != nullptr) PilotScreenOf(form).ShowOn(*screen);
}

void ConnectPilotScreen(TMainForm& form) {
    // The form is the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(form.Verdict->PilotScreenButton, &QPushButton::clicked, &form, [&form] {
        const QList<QScreen*> screens = QGuiApplication::screens();
        QStringList choices;
        for (int i = 0; i < screens.size(); ++i) {
            const QScreen* screen = screens.at(i);
            choices.append(QCoreApplication::translate("PilotScreen", "Screen %1: %2 (%3 x %4)")
                               .arg(i + 1)
                               .arg(screen->name())
                               .arg(screen->size().width())
                               .arg(screen->size().height()));
        }
        // Looked up without PilotScreenOf, so that cancelling the question creates no window.
        PilotScreen* shown = form.findChild<PilotScreen*>(QStringLiteral("PilotScreen"));
        const bool open = shown != nullptr && shown->isVisible();
        // Comes after the screens, so its index is screens.size(): with two screens, 0 and 1
        // choose a screen and 2 closes.
        if (open) choices.append(QCoreApplication::translate("PilotScreen", "Close the pilot screen"));
        const int current = static_cast<int>(screens.indexOf(open ? shown->screen() : KeptPilotScreen()));
        const std::optional<int> chosen = form.Prompter().ChooseOne(
            QCoreApplication::translate("PilotScreen", "Pilot screen"),
            QCoreApplication::translate("PilotScreen", "Show the pilot screen on:"), choices, current);
        if (!chosen) return;
        if (*chosen >= screens.size()) {
            if (shown) shown->hide();
            return;
        }
        PilotScreenOf(form).ShowOn(*screens.at(*chosen));
    });
}

}  // namespace quorvel
