/*
 * Turns the argument list into start options and keeps the port and the data folder in the user's
 * settings between runs. ReadCommandLine only parses; ParseCommandLine calls it and then replaces
 * an empty port name, using the stored one. Each settings function opens its own QSettings, so
 * they share stored keys but no object. The offset functions at the end turn a distance from UTC
 * into display text.
 */
#include "app/startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

#include "link/zone.h"
#include "platform/portnames.h"

namespace quorvel {

StartOptions ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The operator's window: downloads each GPS logger plugged into the port and\n"
                       "saves ranges of its track as IGC files in the data folder.\n"
                       "Without arguments it asks for the data folder, starting in the one used\n"
                       "last; Cancel ends the program. Any other first argument skips the question\n"
                       "and uses the current directory, unless that is the program's own folder:\n"
                       "then the data folder used last (else Documents/Quorvel) is taken.\n"
                       "The window shows its data folder under the serial dialogue."));
    // A single-dash word is one option, so "-xh" is not read as -x -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("serial port of the logger (default: the one used last, else the first USB "
                       "serial adapter present, else the first serial port present, else %1); "
                       "a port that is missing is waited for")
            .arg(UsualFirstPort()),
        QStringLiteral("NAME"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("print this text"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("print the version"));
    const QCommandLineOption saveAutomatically(
        QStringLiteral("save-automatically"),
        QStringLiteral("start with \"Save automatically\" checked on the task page"));
    parser.addOption(port);
    parser.addOption(saveAutomatically);
    parser.addOption(help);
    parser.addOption(version);
    // Declared for the help text alone: askFolder below looks at the raw argument list, not at the
    // parser's positional arguments.
    parser.addPositionalArgument(QStringLiteral("FIRST-ARGUMENT"),
                                 QStringLiteral("any text: use the current directory as the data folder"),
                                 QStringLiteral("[FIRST-ARGUMENT]"));
    // Unknown options and a --port without its name leave an error text
    // behind; neither stops the window, as neither did ever.
    (void)parser.parse(arguments);

    StartOptions line;
    // Help wins when both options are given.
    if (parser.isSet(help)) {
        line.info = StartOptions::Info::Help;
    } else if (parser.isSet(version)) {
        line.info = StartOptions::Info::Version;
    }
    if (line.info == StartOptions::Info::Help) {
        line.helpText = parser.helpText();
        // Without an application object the parser cannot know its name.
        line.helpText.replace(QStringLiteral("<executable_name>"), QStringLiteral("quorvel"));
    }
    // Element 0 is the program, so element 1 decides, option or not: "--port COM3" skips the
    // question too, while an empty first argument still asks.
    line.askFolder = arguments.size() < 2 || arguments.at(1).isEmpty();
    // Empty when the option is absent or lacks its name; ParseCommandLine relies on that to know a
    // default is needed.
    line.portName = parser.value(port);
    line.saveAutomatically = parser.isSet(saveAutomatically);
    return line;
}

StartOptions ParseCommandLine(const QStringList& arguments) {
    StartOptions options = ReadCommandLine(arguments);
    if (options.portName.isEmpty()) options.portName = DefaultPortName(LastUsedPort());
    return options;
}

namespace {

// Both are names in the stored settings: after a rename, values saved by earlier runs are no
// longer found.
constexpr const char* portKey = "port";
constexpr const char* dataFolderKey = "dataFolder";

// The user's own settings of this program, wherever the system keeps them.
QSettings UserSettings() { return QSettings(QString::fromLatin1(appTitle), QString::fromLatin1(appTitle)); }

}  // namespace

// A key never written yields an invalid QVariant, whose toString() is empty.
QString LastUsedPort() { return UserSettings().value(QLatin1String(portKey)).toString(); }

void RememberPort(const QString& name) {
    QSettings settings = UserSettings();
    // Writes only on a change; a missing key reads as empty, so an empty name adds no entry.
    if (settings.value(QLatin1String(portKey)).toString() != name)
        settings.setValue(QLatin1String(portKey), name);
}

QString LastDataFolder() { return UserSettings().value(QLatin1String(dataFolderKey)).toString(); }

void RememberDataFolder(const QString& folder) {
    QSettings settings = UserSettings();
    if (settings.value(QLatin1String(dataFolderKey)).toString() != folder)
        settings.setValue(QLatin1String(dataFolderKey), folder);
}

std::string FormatUtcOffset(long secondsEast) {
    // The sign is split off first because integer division would lose it for offsets under an
    // hour: -1800 / 3600 is 0, yet the text must be "-0h30m".
    const long a = secondsEast < 0 ? -secondsEast : secondsEast;
    std::string text = secondsEast < 0 ? "-" : "+";
    text += std::to_string(a / 3600) + "h";
    // For -12600, a is 12600: 3 hours, remainder 1800, so 30 minutes and "-3h30m". 7200 leaves no
    // minutes and stays "+2h".
    if (const long minutes = (a % 3600) / 60; minutes != 0) text += std::to_string(minutes) + "m";
    return text;
}

std::string LocalOffsetText(std::time_t now) {
    // The offset in force today, not the zone's standard offset adjusted
    // by whether it ever observes summer time.
    std::tm local{};
    long offset = 0;
    // When the local time can't be worked out, the label falls back to "+0h".
    if (!BreakDownLocalTm(now, local, offset)) return FormatUtcOffset(0);
    return FormatUtcOffset(offset);
}

}  // namespace quorvel
