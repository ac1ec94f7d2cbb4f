#include "app/startup.h"

#include <QDir>
#include <QSerialPortInfo>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/prompts.h"
#include "lists/lists.h"

namespace quorvel {

StartOptions ParseCommandLine(const QStringList& arguments)
{
    StartOptions options;
    options.askFolder = arguments.size() < 2 || arguments.at(1).isEmpty();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--port") && i + 1 < arguments.size()) {
            options.portName = arguments.at(++i);
        } else if (arg.startsWith(QLatin1String("--port="))) {
            options.portName = arg.mid(7);
        } else if (arg == QLatin1String("--save-automatically")) {
            options.saveAutomatically = true;
        }
    }
    if (options.portName.isEmpty()) options.portName = DefaultPortName();
    return options;
}

QString DefaultPortName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM3");
#else
    const auto ports = QSerialPortInfo::availablePorts();
    if (!ports.isEmpty()) return ports.first().systemLocation();
    return QStringLiteral("/dev/ttyUSB0");
#endif
}

std::string FormatUtcOffset(long secondsEast)
{
    const long a = secondsEast < 0 ? -secondsEast : secondsEast;
    std::string text = secondsEast < 0 ? "-" : "+";
    text += std::to_string(a / 3600) + "h";
    if (const long minutes = (a % 3600) / 60; minutes != 0) text += std::to_string(minutes) + "m";
    return text;
}

std::string LocalOffsetText(std::time_t now)
{
    // The offset in force today, not the zone's standard offset adjusted
    // by whether it ever observes summer time.
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return FormatUtcOffset(0);
    return FormatUtcOffset(local.tm_gmtoff);
}

bool ListFileUsable(const char* fileName)
{
    std::error_code error;
    if (std::filesystem::exists(fileName, error)) return true;
    // Append mode: should the file appear meanwhile, nothing of it is lost.
    std::FILE* file = std::fopen(fileName, "ab");
    if (file == nullptr) return false;
    return std::fclose(file) == 0;
}

void ChooseDataFolder(Prompts& prompts)
{
    QString instruction = QString::fromLatin1(folderInstruction);
    QString chosen;  // none before the first pass
    for (;;) {
        if (std::optional<QString> folder = prompts.BrowseFolder(instruction, chosen)) {
            chosen = *folder;
        }
        // A folder that cannot be entered is not reported: the test below
        // then judges whatever directory is current.
        if (!chosen.isEmpty()) QDir::setCurrent(chosen);
        const bool tasksUsable = ListFileUsable(tasksFileName);
        const bool loggersUsable = ListFileUsable(loggersFileName);
        if (tasksUsable && loggersUsable) return;
        instruction = QString::fromLatin1(folderRefused);
    }
}

}  // namespace quorvel
