#include "app/startup/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "app/startup/startup.h"
#include "app/window/prompts.h"
#include "fileio/fileio.h"
#include "fileio/folders.h"
#include "fileio/freshread.h"
#include "lists/lists.h"

namespace quorvel {

namespace {

// A list file far larger than any real one is still read; what it holds is
// the editor's matter, not the folder's.
constexpr std::size_t readableCheckLimit = std::size_t{1} << 26;

// what: "%1 can't be read" in the operator's language, %1 the file's name.
QString Cause(const QString& what, const char* fileName, const std::error_code& error) {
    return what.arg(QString::fromLatin1(fileName)) + QString::fromStdString(WithCause(std::string(), error));
}

// Empty when the list can be read, or is missing and could be created
// (empty, and never over a file another station made meanwhile).
QString ListFileProblem(const char* fileName) {
    const std::filesystem::path path = Utf8Path(fileName);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        int fd = -1;
        const std::error_code created = CreateExclusive(path, fd);
        if (!created) {
#ifdef _WIN32
            ::_close(fd);
#else
            ::close(fd);
#endif
            return {};
        }
        // Something in the name's place after all (a link into nowhere, a
        // file just made by another station): it must then be readable.
        if (created != std::errc::file_exists)
            return Cause(QCoreApplication::translate("DataFolder", "%1 can't be created"), fileName, created);
    }
    std::string bytes;
    if (const std::error_code read = ReadFreshFile(path, bytes, readableCheckLimit);
        read && read != std::errc::file_too_large) {
        return Cause(QCoreApplication::translate("DataFolder", "%1 can't be read"), fileName, read);
    }
    return {};
}

}  // namespace

QString WritableProblem() {
    if (const std::error_code error = FolderWritable(".")) {
        return QCoreApplication::translate("DataFolder", "No file can be written in it") +
               QString::fromStdString(WithCause(std::string(), error));
    }
    return {};
}

bool InsideFolder(const QString& folder, const QString& programFolder) {
    if (programFolder.isEmpty()) return false;
    const QString a = QFileInfo(folder).canonicalFilePath();
    const QString b = QFileInfo(programFolder).canonicalFilePath();
    if (a.isEmpty() || b.isEmpty()) return false;
#ifdef _WIN32
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    return a.compare(b, sensitivity) == 0 || a.startsWith(b + QLatin1Char('/'), sensitivity);
}

QString DataFolderProblem(const QString& programFolder) {
    if (InsideFolder(QDir::currentPath(), programFolder)) {
        return QCoreApplication::translate(
            "DataFolder", "Quorvel is installed in it; the data belong in a folder of your own.");
    }
    // Both lists in every pass, tasks first, as the question always tried them.
    QStringList problems;
    for (const char* name : {tasksFileName, loggersFileName}) {
        if (const QString problem = ListFileProblem(name); !problem.isEmpty()) problems.append(problem);
    }
    if (problems.isEmpty()) {
        if (const QString problem = WritableProblem(); !problem.isEmpty()) problems.append(problem);
    }
    return problems.join(QLatin1Char('\n'));
}

bool ChooseDataFolder(Prompts& prompts, const QString& start, const QString& programFolder) {
    QString instruction = QCoreApplication::translate("DataFolder", folderInstruction);
    QString chosen = start;
    for (;;) {
        const std::optional<QString> folder = prompts.BrowseFolder(instruction, chosen);
        if (!folder) return false;
        chosen = *folder;
        const QString problem = QDir::setCurrent(chosen)
                                    ? DataFolderProblem(programFolder)
                                    : QCoreApplication::translate("DataFolder", "It can't be opened.");
        if (problem.isEmpty()) return true;
        prompts.Error(QCoreApplication::translate("DataFolder", "Can't use %1 as the data folder:\n%2")
                          .arg(QDir::toNativeSeparators(chosen), problem));
        instruction = QCoreApplication::translate("DataFolder", folderRefused);
    }
}

QString UserDataFolder() {
    if (const QString last = LastDataFolder(); !last.isEmpty() && QFileInfo(last).isDir()) return last;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QString::fromLatin1(appTitle));
}

bool EnterFolder(const QString& folder) {
    return !folder.isEmpty() && QDir().mkpath(folder) && QDir::setCurrent(folder);
}

}  // namespace quorvel
