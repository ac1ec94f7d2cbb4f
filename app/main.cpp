// quorvel: the operator's window for downloading MLR loggers.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/mainwindow.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "link/gpstime.h"

int main(int argc, char** argv)
{
    quorvel::GpsTimeInit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(quorvel::appTitle));
    try {
        quorvel::QtPrompts prompts;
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
