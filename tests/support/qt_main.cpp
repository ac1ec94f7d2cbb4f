// The Qt tests need one application object for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <vector>

int main(int argc, char** argv) {
    // ctest sets the platform; listing the tests at build time has no display either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's settings (the port used last among them) of a folder of
    // this run's own: a test neither reads nor changes the real ones.
    const QTemporaryDir settings;
    if (settings.isValid()) qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
#ifdef _WIN32
    // Under Wine the variable does not reach the program: the option does.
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
