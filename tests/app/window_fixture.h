#pragma once
// A window started in a scratch data folder, and a pseudo-terminal to stand
// in for the logger's serial line.
#include <gtest/gtest.h>

#include <stdlib.h>
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/startup/startup.h"
#include "app/window/mainwindow.h"
#include "app/window/selectionpages.h"
#include "fake_prompts.h"
#include "sim/encode.h"
#include "support/event_loop.h"
#include "support/files.h"
#ifndef _WIN32
#include "support/pseudo_terminal.h"
#endif

namespace quorvel::test {

using namespace std::chrono_literals;

inline constexpr const char* missingPort = "/nonexistent/quorvel-port";

// The segment table as the operator sees it: its rows (a segment each, or
// the one empty row) and the text of a cell, row and column from 0.
inline int TableRows(const QTableView& table) { return table.model()->rowCount(); }
inline QString CellText(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

inline void WriteFile(const QString& path, std::string_view bytes) {
    WriteFile(std::filesystem::path(path.toStdString()), bytes);
}

// The logger's identification: type X1 B, firmware 2.1.
inline std::string Identification(const std::string& serial) {
    return sim::NmeaSentence("PMLR,IDGPS,0,X1,0," + serial + ",2.1,B");
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        startFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(startFolder_);
    }

    QString Folder() const { return folder_.path(); }

    StartOptions Options(const QString& port = QString::fromLatin1(missingPort)) const {
        StartOptions options;
        options.askFolder = false;
        options.portName = port;
        return options;
    }

    // Both list files present (the logger list as given), so start-up is quiet.
    void WriteLists(const std::string& loggers = {}) {
        WriteFile(folder_.filePath("tasks.tsv"), "");
        WriteFile(folder_.filePath("loggers.tsv"), loggers);
    }

    TMainForm& Start(const StartOptions& options) {
        window = std::make_unique<TMainForm>(options, prompts);
        return *window;
    }

    // The window's selection pages.
    TSelectionPages& Pages() const { return *window->SelectionControl; }

    FakePrompts prompts;
    std::unique_ptr<TMainForm> window;

private:
    QTemporaryDir folder_;
    QString startFolder_;
};

}  // namespace quorvel::test
