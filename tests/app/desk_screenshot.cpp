// Shows a desk of several cables, each a simulated logger, once their first
// downloads are in, and saves a picture of the window:
//   desk_screenshot <folder> [--width W] [--reopen] [--lang CODE] [cables...]  ->  <folder>/desk-<N>[-<W>][-reopened].png
// (4 and 16 cables when none are given; the window's own width without W).
// The fourth logger is not listed, so that a row that waits for the operator
// is in the picture. --reopen also opens the first cable's download copy
// again, on its own row.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/cables/deskmodel.h"
#include "app/startup/startup.h"
#include "app/window/mainwindow.h"
#include "app/window/prompts.h"
#include "download/driver.h"
#include "i18n/language.h"

namespace {

// Binary mode keeps each "\r\n" as given, and the stream closes on return, so the bytes are
// written out before the window starts.
void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

// Waits in an event loop of its own, so that the window and its timers go on working meanwhile; a
// plain sleep would hold them up.
void Settle(int ms) {
    QEventLoop settle;
    QTimer::singleShot(ms, &settle, &QEventLoop::quit);
    settle.exec();
}

// Needs two cables or more, since it selects the second. True means the picture was written, not
// that each download finished.
bool Picture(int cables, int width, const QString& target, bool reopen) {
    QTemporaryDir data;
    std::string loggers;
    for (int i = 0; i < cables; ++i) {
        // Serial 4703 gets no line in the list, so its row has something to wait for; with fewer
        // than four cables every logger is listed.
        if (i == 3) continue;
        static const char* const names[] = {"Anna Berg", "Tom Weiss", "Eva Lind", "Gus Brandt"};
        loggers += std::to_string(4700 + i) + "\t" + std::to_string(10 + i) + "\t" + names[i % 4] + "\r\n";
    }
    WriteFile(data.filePath(QStringLiteral("tasks.tsv")), "01\t2026/06/20\t00:00:00\t23:59:59\r\n");
    WriteFile(data.filePath(QStringLiteral("loggers.tsv")), loggers);
    // The window works in the temporary folder, so the current folder is changed here and put back
    // at the end, before that folder is removed.
    const QString start = QDir::currentPath();
    QDir::setCurrent(data.path());

    std::vector<std::unique_ptr<QProcess>> simulators;
    std::vector<QString> links;
    for (int i = 0; i < cables; ++i) {
        links.push_back(data.filePath(QStringLiteral("cable-%1").arg(i + 1)));
        auto simulator = std::make_unique<QProcess>();
        simulator->setProgram(QStringLiteral(QUORVEL_SIM_PATH));
        // The serials match those in loggers.tsv, and a seed for each cable sets its flight apart.
        simulator->setArguments({"--serial", QString::number(4700 + i), "--seed", QString::number(i + 1),
                                 "--points", "300", "--per", "30", "--tick-ms", "500", "--link",
                                 links.back()});
        simulator->start();
        simulators.push_back(std::move(simulator));
    }
    QElapsedTimer waited;
    waited.start();
    // Goes on once every link exists, or after 10 s regardless.
    while (waited.elapsed() < 10000) {
        bool all = true;
        for (const QString& link : links) all = all && QFileInfo::exists(link);
        if (all) break;
        Settle(50);
    }

    quorvel::QtPrompts prompts;
    quorvel::StartOptions options;
    options.askFolder = false;
    options.portName = links.front();
    options.saveAutomatically = true;
    bool ok = false;
    {
        // The inner block ends the window's life before the simulators are stopped, so that no
        // cable is seen to drop out.
        quorvel::TMainForm window(options, prompts);
        for (int i = 1; i < cables; ++i)
            window.AddCable({links[static_cast<std::size_t>(i)], QStringLiteral("Cable %1").arg(i + 1)});
        window.LabelCable(0, QStringLiteral("Cable 1"));
        window.ChooseTask("01");
        // The height is set only along with a given width: 980 for more than 8 cables, else 760.
        if (width > 0) window.resize(width, cables > 8 ? 980 : 760);
        window.show();
        waited.restart();
        // Waits at most 60 s for all downloads; after that the picture shows the desk as it
        // stands.
        while (waited.elapsed() < 60000) {
            bool done = true;
            for (int i = 0; i < cables; ++i)
                done = done && window.CableDriver(i).Complete() && window.CableDriver(i).Log().trackComplete;
            if (done) break;
            Settle(100);
        }
        window.SelectCable(1);
        QString name = width > 0 ? QStringLiteral("desk-%1-%2").arg(cables).arg(width)
                                 : QStringLiteral("desk-%1").arg(cables);
        // Comes after the wait because the first cable's copy name is taken from its download.
        if (reopen) {
            (void)window.OpenDownload(QString::fromStdString(window.CableDriver(0).CopyFileName()));
            name += QStringLiteral("-reopened");
        }
        name += QStringLiteral(".png");
        // Time for the last changes to be laid out and painted before the grab.
        Settle(800);
        ok = window.grab().save(QDir(target).filePath(name));
    }
    for (auto& simulator : simulators) {
        simulator->terminate();
        simulator->waitForFinished(5000);
    }
    QDir::setCurrent(start);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // --lang CODE, else the system's (LANGUAGE): the picture in that language.
    quorvel::StartLanguage(app, quorvel::LanguageOption(QCoreApplication::arguments()));
    // Made absolute here, because Picture changes the current folder before it saves.
    const QString target =
        argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : QDir::currentPath();
    std::vector<int> sizes;
    int width = 0;
    bool reopen = false;
    // Arguments that are not options are cable counts. The value after --lang is skipped, as
    // LanguageOption has been given the whole list already; otherwise it would be taken for a
    // count.
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--width" && i + 1 < argc)
            width = std::atoi(argv[++i]);
        else if (std::string(argv[i]) == "--reopen")
            reopen = true;
        else if (std::string(argv[i]) == "--lang")
            ++i;
        else if (std::string(argv[i]).starts_with("--lang="))
            continue;
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) sizes = {4, 16};
    bool ok = true;
    // Picture stands left of the && so that a failed picture does not keep the later ones from
    // being tried. A count below 2 is raised to 2.
    for (const int cables : sizes) ok = Picture(std::max(cables, 2), width, target, reopen) && ok;
    if (!ok) std::fprintf(stderr, "could not write the pictures to %s\n", qPrintable(target));
    return ok ? 0 : 1;
}
