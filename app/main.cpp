// quorvel: the operator's window for downloading MLR loggers.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <memory>

#include "app/loopprobe.h"
#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "link/gpstime.h"

int main(int argc, char** argv)
{
    quorvel::GpsTimeInit();
    // Benchmarks ask for the event loop to be measured; nobody else pays for it.
    const char* probe = std::getenv("QUORVEL_LOOP_PROBE");
    // Made before any widget, and outside the try so that it still exists when the catch shows its
    // message box. An empty variable counts as unset.
    const std::unique_ptr<QApplication> app =
        probe != nullptr && *probe != '\0'
            ? std::make_unique<quorvel::ProbedApplication>(argc, argv, QByteArray(probe))
            : std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(quorvel::appTitle));
    try {
        // Declared before the form, which keeps a reference to it: locals go in reverse order, so
        // the form is destroyed first.
        quorvel::QtPrompts prompts;
        // QApplication's constructor has already taken Qt's own options out of these arguments.
        const quorvel::StartOptions options = quorvel::ParseCommandLine(QApplication::arguments());
        quorvel::TMainForm mainForm(options, prompts);
        mainForm.show();
        QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromLatin1(quorvel::appTitle),
                              QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
