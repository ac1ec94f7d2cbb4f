// The Qt tests need one application object for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "i18n/language.h"

int main(int argc, char** argv) {
    // ctest sets the platform; listing the tests at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's settings (the port used last among them) of a folder of
    // this run's own: a test neither reads nor changes the real ones.
    const QTemporaryDir settings;
    if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // And the user's cache, which the programs it runs inherit.
    const QTemporaryDir cache;
    if (cache.isValid()) qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
#ifdef _WIN32
    // Wine passes no variable that starts with QT_ to the program: the
    // option and a variable set here do. Qt's offscreen screen reads its
    // faces from one folder, which holds the test machine's own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) qputenv("QT_QPA_FONTDIR", QUORVEL_TEST_FONT_DIR);
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    args.insert(args.begin() + 1, {platform, offscreen});
    int qtArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    QApplication app(qtArgc, args.data());
#else
    QApplication app(argc, argv);
#endif
    // A test run in another language than English (the fit of the texts).
    if (const QString language = qEnvironmentVariable("QUORVEL_TEST_LANG"); !language.isEmpty()) {
        if (!quorvel::InstallLanguage(app, language)) {
            std::fprintf(stderr, "no catalogue for QUORVEL_TEST_LANG=%s\n", qPrintable(language));
            return 1;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
