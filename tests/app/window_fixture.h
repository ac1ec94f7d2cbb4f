#pragma once
// A window started in a scratch data folder, and a pseudo-terminal to stand
// in for the logger's serial line.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/mainwindow.h"
#include "app/startup.h"
#include "fake_prompts.h"

namespace quorvel::testing {

inline constexpr const char* missingPort = "/nonexistent/quorvel-port";

inline void WriteFile(const QString& path, const std::string& bytes)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

// Processes events until `done` holds or the time runs out.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// NMEA sentence with its checksum and CR LF.
inline std::string Sentence(const std::string& body)
{
    unsigned sum = 0;
    for (const char c : body) sum ^= static_cast<unsigned char>(c);
    char tail[8];
    std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
    return "$" + body + tail;
}

// The logger's identification: type X1 B, firmware 2.1.
inline std::string Identification(const std::string& serial)
{
    return Sentence("PMLR,IDGPS,0,X1,0," + serial + ",2.1,B");
}

// Both ends of a pseudo-terminal, raw. The slave stays open here so that the
// master keeps working while the window opens and closes its side.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
        const char* name = ptsname(master_);
        if (name == nullptr) return;
        path_ = QString::fromLocal8Bit(name);
        slave_ = open(name, O_RDWR | O_NOCTTY);
        if (slave_ < 0) return;
        termios mode{};
        tcgetattr(slave_, &mode);
        cfmakeraw(&mode);
        tcsetattr(slave_, TCSANOW, &mode);
    }
    ~PseudoTerminal()
    {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Valid() const { return slave_ >= 0; }
    // The logger's end goes away, as an unplugged adapter does.
    void Hangup()
    {
        if (master_ >= 0) close(master_);
        master_ = -1;
    }
    const QString& Path() const { return path_; }
    bool Send(const std::string& bytes) const
    {
        return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // What the window wrote, collected while events run.
    std::string Received(int milliseconds)
    {
        std::string bytes;
        WaitFor([&] {
            pollfd ready{master_, POLLIN, 0};
            while (poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0) {
                char chunk[256];
                const ssize_t n = read(master_, chunk, sizeof chunk);
                if (n <= 0) break;
                bytes.append(chunk, static_cast<std::size_t>(n));
            }
            return false;
        }, milliseconds);
        return bytes;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        startFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override
    {
        window.reset();
        QDir::setCurrent(startFolder_);
    }

    QString Folder() const { return folder_.path(); }

    StartOptions Options(const QString& port = QString::fromLatin1(missingPort)) const
    {
        StartOptions options;
        options.askFolder = false;
        options.portName = port;
        return options;
    }

    // Both list files present (the logger list as given), so start-up is quiet.
    void WriteLists(const std::string& loggers = {})
    {
        WriteFile(folder_.filePath("tasks.tsv"), "");
        WriteFile(folder_.filePath("loggers.tsv"), loggers);
    }

    TMainForm& Start(const StartOptions& options)
    {
        window = std::make_unique<TMainForm>(options, prompts);
        return *window;
    }

    FakePrompts prompts;
    std::unique_ptr<TMainForm> window;

private:
    QTemporaryDir folder_;
    QString startFolder_;
};

}  // namespace quorvel::testing
