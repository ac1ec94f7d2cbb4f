// quorvel: the operator's window for downloading MLR loggers.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/cables/cables.h"
#include "app/pilot/pilotscreen.h"
#include "app/startup/loopprobe.h"
#include "app/startup/startup.h"
#include "app/window/about.h"
#include "app/window/formparts.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "i18n/language.h"
#include "link/gpstime.h"
#include "platform/commandline.h"
#include "quorvel/version.h"

int main(int argc, char** argv) {
    // --help and --version are answered before any window exists, so that
    // they work without a display.
    const QStringList arguments = quorvel::CommandLineArguments(argc, argv);
    const quorvel::StartOptions line = quorvel::ReadCommandLine(arguments);
    if (line.info == quorvel::StartOptions::Info::Help) {
        // In the operator's language: a catalogue needs an application, not a
        // display. Named as the text names the program, whatever path started it.
        char name[] = "quorvel";
        char* names[] = {name, nullptr};
        int count = 1;
        QCoreApplication core(count, names);
        quorvel::StartLanguage(core, quorvel::AskedLanguage(arguments));
        std::fputs(quorvel::ReadCommandLine(arguments).helpText.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (line.info == quorvel::StartOptions::Info::Version) {
        std::printf("quorvel %s\n", quorvel::programVersion);
        return 0;
    }
    // Benchmarks ask for the event loop to be measured; nobody else pays for it.
    const char* probe = std::getenv("QUORVEL_LOOP_PROBE");
    const std::unique_ptr<QApplication> app =
        probe != nullptr && *probe != '\0'
            ? std::make_unique<quorvel::ProbedApplication>(argc, argv, QByteArray(probe))
            : std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(quorvel::appTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(quorvel::programVersion));
    QApplication::setWindowIcon(quorvel::AppIcon());
    // One face for every window and dialogue, set before any exists: it also
    // stands in for the faces Windows gives menus, tables and message boxes.
    QApplication::setFont(quorvel::WindowFont());
    quorvel::StartLanguage(*app, quorvel::AskedLanguage(QApplication::arguments()));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvel.Quorvel"));
    try {
        quorvel::QtPrompts prompts;
        quorvel::StartOptions options = quorvel::ParseCommandLine(QApplication::arguments());
        options.programFolder = QApplication::applicationDirPath();
        options.userFolder = quorvel::UserDataFolder();
        // The desk: the command line's ports, else the cables kept from the
        // last run, else the one port used last.
        const std::vector<quorvel::CableSetup> cables =
            quorvel::StartCables(options, quorvel::RememberedCables());
        if (!cables.empty()) options.portName = cables.front().port;
        quorvel::TMainForm mainForm(options, prompts);
        // Cancel in the folder question: nothing to work in, nothing written.
        if (!mainForm.HasDataFolder()) return 0;
        mainForm.StartDesk(cables, options.task);
        mainForm.show();
        if (options.pilotScreen) quorvel::OpenPilotScreenAtStart(mainForm, options.pilotScreenNumber);
        for (const QString& problem : options.problems) prompts.Error(problem);
        QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromLatin1(quorvel::appTitle),
                              QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
