/*
 * Builds the program's icon and its About box, and hangs the action that opens the box on a
 * window. Each trigger makes a new box through MakeAboutBox, which takes its text from AboutText
 * and its picture from AppIcon, so nothing is kept between openings.
 */
#include "app/window/about.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <QtGlobal>

#include "quorvel/version.h"

namespace quorvel {

namespace {

constexpr int iconSizes[] = {16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    for (const int size : iconSizes) {
        // arg() fills both %1 marks, so 16 gives the folder 16x16.
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/org.quorvel.Quorvel.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

QString AboutText() {
    // Both values go into one arg() call, so a percent sign in the version is not taken for the Qt
    // version's place.
    return QCoreApplication::translate(
               "About",
               "<p><b>Quorvel %1</b></p>"
               "<p>Downloads GPS loggers at flying competitions and saves their flights as IGC "
               "files.</p>"
               "<p>Licence: GNU General Public License, version 3 or any later version "
               "(GPL-3.0-or-later).<br>This program comes with ABSOLUTELY NO WARRANTY. You may "
               "redistribute it under the terms of that licence.</p>"
               "<p>Runs on Qt %2.</p>")
        .arg(QString::fromLatin1(programVersion), QString::fromLatin1(qVersion()));
}

QMessageBox* MakeAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setWindowTitle(QCoreApplication::translate("About", "About Quorvel"));
    box->setTextFormat(Qt::RichText);
    box->setText(AboutText());
    box->setIconPixmap(AppIcon().pixmap(64, 64));
    box->setStandardButtons(QMessageBox::Ok);
    return box;
}

void AddAboutAction(QWidget* window) {
    auto* about = new QAction(QCoreApplication::translate("About", "About Quorvel"), window);
    about->setObjectName(QStringLiteral("AboutAction"));
    QObject::connect(about, &QAction::triggered, window, [window] {
        QMessageBox* box = MakeAboutBox(window);
        // Without this each closed box would stay as the window's child until the window goes.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    window->addAction(about);
    // This policy makes a right click list the window's actions, those other functions add
    // included.
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace quorvel
