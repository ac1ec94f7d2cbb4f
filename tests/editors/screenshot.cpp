// Shows both list editors with a few rows and saves a picture of each:
//   editors_screenshot <folder>  ->  <folder>/taskwindows.png, serialnumbers.png,
//   serialnumbers-repeated.png (a serial number listed twice)
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>

#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "i18n/language.h"

namespace {

void WriteFile(const QString& path, const char* bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

bool Save(QWidget& dialog, const QString& file) {
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    // Let the window system map and paint the window.
    QEventLoop settle;
    QTimer::singleShot(400, &settle, &QEventLoop::quit);
    settle.exec();
    return dialog.grab().save(file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // --lang CODE after the folder, else the system's (LANGUAGE).
    quorvel::StartLanguage(app, quorvel::LanguageOption(QCoreApplication::arguments()));
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QTemporaryDir data;
    WriteFile(data.filePath(QStringLiteral("tasks.tsv")),
              "01\t2024/07/12\t10:30:00\t16:00:00\r\n"
              "02\t2024/07/13\t11:00:00\t17:30:00\r\n"
              "03\t2024/07/14\t09:45:00\t15:15:00\r\n");
    WriteFile(data.filePath(QStringLiteral("loggers.tsv")),
              "10234\t007\tAnna Berg\r\n"
              "10235\t012\tTom Weiss / Eva Lind\r\n"
              "10311\t\t\r\n");
    const std::filesystem::path folder = data.path().toStdString();

    quorvel::TaskList tasks;
    quorvel::LoggerList loggers;
    // Both files were just written: they read.
    (void)quorvel::LoadTasks(tasks, folder);
    (void)quorvel::LoadLoggers(loggers, folder);
    quorvel::TTaskWindowsDlg taskDialog(tasks, folder, nullptr);
    quorvel::TSerialNumbersDlg loggerDialog(loggers, folder);

    bool ok = Save(taskDialog, QDir(target).filePath(QStringLiteral("taskwindows.png")));
    taskDialog.hide();
    ok = Save(loggerDialog, QDir(target).filePath(QStringLiteral("serialnumbers.png"))) && ok;
    loggerDialog.hide();

    // A list that holds one serial number twice, as written by hand: the
    // rows are marked, the one the lookups use in the lighter tint.
    QTemporaryDir repeatedData;
    WriteFile(repeatedData.filePath(QStringLiteral("loggers.tsv")),
              "10234\t007\tAnna Berg\r\n"
              "10235\t012\tTom Weiss / Eva Lind\r\n"
              "10234\t031\tGus Brandt\r\n");
    quorvel::LoggerList repeated;
    (void)quorvel::LoadLoggers(repeated, repeatedData.path().toStdString());
    quorvel::TSerialNumbersDlg repeatedDialog(repeated, repeatedData.path().toStdString());
    ok = Save(repeatedDialog, QDir(target).filePath(QStringLiteral("serialnumbers-repeated.png"))) && ok;
    if (!ok) std::fprintf(stderr, "could not write the pictures to %s\n", qPrintable(target));
    return ok ? 0 : 1;
}
