/*
 * Turns the argument list into StartOptions and carries the operator's choices from one run to the
 * next in the user's settings. ReadCommandLine does the parsing and ParseCommandLine adds a
 * default port from those settings. main reads the line once before any application exists, to
 * answer --help and --version, and again once the language is started, because the texts are
 * translated at the moment they are built. The Remember functions compare with the stored value
 * before they write one, and the functions that read give back an empty value where nothing is
 * kept.
 */
#include "app/startup/startup.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <algorithm>

#include "i18n/language.h"
#include "link/zone.h"
#include "platform/portnames.h"
#include "selection/selection.h"

namespace quorvel {

namespace {

// "--port A --port B,C": every name once, in the order first given.
QStringList PortsOf(const QStringList& values) {
    // "--port A,,B --port A" gives A, B: the empty name and the second A are dropped. Names are
    // compared exactly as typed, so blanks and case make a different port.
    QStringList ports;
    for (const QString& value : values) {
        for (const QString& name : value.split(QLatin1Char(','))) {
            if (!name.isEmpty() && !ports.contains(name)) ports.append(name);
        }
    }
    return ports;
}

// A task number as the task list writes it, two digits; empty, with the
// reason in problems, for a text that is none.
QString TaskOf(const QString& value, QStringList& problems) {
    // Blanks around the number are accepted, but the message quotes the value as it was typed. 3
    // becomes "03" and 12 stays "12"; 0 or 100 adds a problem and leaves the task empty.
    const int n = ReadNumber(value.trimmed().toStdString());
    if (TaskNumberValid(n)) return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    problems.append(QCoreApplication::translate(
                        "quorvel", "--task \"%1\" is not a task number from 1 to 99: no task is chosen.")
                        .arg(value));
    return {};
}

QString Description() {
    // Translated anew at each call, so the help comes out in the operator's language only if
    // StartLanguage has run before the ReadCommandLine that builds it.
    return QCoreApplication::translate(
        "quorvel",
        "The operator's window: downloads each GPS logger plugged into one of its\n"
        "cables (a serial port each) and saves ranges of its track as IGC files in\n"
        "the data folder.\n"
        "Without arguments it asks for the data folder, starting in the one used\n"
        "last; Cancel ends the program. Any other first argument skips the question\n"
        "and uses the current directory, unless that is the program's own folder:\n"
        "then the data folder used last (else Documents/Quorvel) is taken.\n"
        "The window shows its data folder under the serial dialogue.");
}

QCommandLineOption PortOption() {
#ifdef _WIN32
    // A COM number stays with its USB socket by itself.
    const QString socket;
#else
    // The leading blank belongs to the sentence: the text is set straight after a full stop in
    // PortOption's description. On Windows it is empty and leaves no gap.
    const QString socket = QCoreApplication::translate(
        "quorvel",
        " A port on a USB socket is kept as that socket (/dev/serial/by-path), so the cable stays "
        "when the ttyUSB numbers change.");
#endif
    // Both texts go in with one arg call, %1 the sentence on sockets and %2 the usual port, so a
    // percent sign within the first is not taken for a place to fill.
    return QCommandLineOption(QStringLiteral("port"),
                              QCoreApplication::translate(
                                  "quorvel",
                                  "serial port of a logger's cable; given again (or NAME,NAME,...) a cable "
                                  "for each, in that order.%1 Default: the cables of the last run, else the "
                                  "port used last, else the first USB serial adapter present, else the first "
                                  "serial port present, else %2. A port that is missing is waited for")
                                  .arg(socket, UsualFirstPort()),
                              QStringLiteral("NAME"));
}

// Has to stay the same as the name the option is declared with in ReadCommandLine; otherwise the
// bare form written back here would be an unknown option to the parser.
constexpr const char* pilotScreenName = "pilot-screen";

// "--pilot-screen" takes an optional number, which the parser cannot say:
// "--pilot-screen 2" and "--pilot-screen=2" become the bare option, and the
// number is returned (0: none given).
int TakePilotScreenNumber(QStringList& arguments) {
    // {quorvel, --pilot-screen, 2, x} becomes {quorvel, --pilot-screen, x} and returns 2. Left in
    // place, the 2 would reach the parser as a positional argument. If several numbers are given,
    // the last one counts.
    const QString bare = QStringLiteral("--") + QLatin1String(pilotScreenName);
    int number = 0;
    // Starts at 1 because arguments[0] is the program.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString& argument = arguments[i];
        if (argument.startsWith(bare + QLatin1Char('='))) {
            // A text that is no number gives 0 here, the same as no number given.
            number = argument.mid(bare.size() + 1).toInt();
            argument = bare;
        } else if (argument == bare && i + 1 < arguments.size()) {
            bool isNumber = false;
            const int n = arguments.at(i + 1).toInt(&isNumber);
            // The next word is an argument of its own, such as another option, and stays in the
            // list for the parser.
            if (!isNumber) continue;
            number = n;
            // The reference argument may no longer be valid after this, so nothing may use it
            // below.
            arguments.removeAt(i + 1);
        }
    }
    return number;
}

}  // namespace

// Works on a copy, because the pilot screen's number has to be out of the list before the parser
// sees it. Nothing here prints or exits: the caller acts on info, helpText and problems.
StartOptions ReadCommandLine(const QStringList& given) {
    QStringList arguments = given;
    const int pilotScreenNumber = TakePilotScreenNumber(arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    // A single-dash word is one option, so "-xh" is not read as -x -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption port = PortOption();
    const QCommandLineOption task(
        QStringLiteral("task"),
        QCoreApplication::translate("quorvel",
                                    "choose task NN of tasks.tsv on the task page at start (1 to 99)"),
        QStringLiteral("NN"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("quorvel", "print this text"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("quorvel", "print the version"));
    const QCommandLineOption saveAutomatically(
        QStringLiteral("save-automatically"),
        QCoreApplication::translate("quorvel", "start with \"Save automatically\" checked on the task page"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QCoreApplication::translate("quorvel",
                                    "the language of the window, e.g. de, fr, pt_BR or en (default: the "
                                    "one chosen in the window, else the system's)"),
        QStringLiteral("CODE"));
    // The help text lists the options in the order they are added here, not in the order they are
    // built above.
    parser.addOption(port);
    parser.addOption(task);
    const QCommandLineOption pilotScreen(
        QStringLiteral("pilot-screen"),
        QCoreApplication::translate("quorvel",
                                    "open the pilot screen at start: [N] on screen N (from 1), else "
                                    "on the screen it was shown on last time"));
    parser.addOption(saveAutomatically);
    parser.addOption(lang);
    parser.addOption(pilotScreen);
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("FIRST-ARGUMENT"),
        QCoreApplication::translate("quorvel", "any text: use the current directory as the data folder"),
        QStringLiteral("[FIRST-ARGUMENT]"));
    // Unknown options and a --port without its name leave an error text
    // behind; neither stops the window, as neither did ever.
    (void)parser.parse(arguments);

    StartOptions line;
    // With both --help and --version on the line, help wins.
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
    // The size is tested first, since at(1) needs a second element. An empty first argument counts
    // as none, so the question is still asked, while an option such as --port skips it like any
    // other text. Taking out the pilot screen's number cannot change the answer: the number
    // removed stands after its option, never first.
    line.askFolder = arguments.size() < 2 || arguments.at(1).isEmpty();
    line.ports = PortsOf(parser.values(port));
    // Without --port the name stays empty, which is what ParseCommandLine goes by when it fills in
    // the default.
    if (!line.ports.isEmpty()) line.portName = line.ports.first();
    // Given twice, the last one counts, as with any option of one value.
    // A --task that ends the line has the empty value, which is no number.
    if (parser.isSet(task)) line.task = TaskOf(parser.value(task), line.problems);
    line.saveAutomatically = parser.isSet(saveAutomatically);
    line.pilotScreen = parser.isSet(pilotScreen);
    // A negative number, as in "--pilot-screen -1", becomes 0 and so means the screen kept from
    // last time.
    if (line.pilotScreen) line.pilotScreenNumber = std::max(pilotScreenNumber, 0);
    return line;
}

StartOptions ParseCommandLine(const QStringList& arguments) {
    // The stored port is looked up only when --port named none. main may still replace the result
    // with the port of the first cable on the desk.
    StartOptions options = ReadCommandLine(arguments);
    if (options.portName.isEmpty()) options.portName = DefaultPortName(LastUsedPort());
    return options;
}

namespace {

// These names are what earlier runs stored their values under: with a changed key the old value is
// no longer found. "port" can serve twice because a cable's port lies inside the array, as in
// cables/1/port, apart from the port at the top level.
constexpr const char* portKey = "port";
constexpr const char* dataFolderKey = "dataFolder";
constexpr const char* cablesKey = "cables";
constexpr const char* cablePortKey = "port";
constexpr const char* cableLabelKey = "label";
constexpr const char* languageKey = "language";

// The user's own settings of this program, wherever the system keeps them.
QSettings UserSettings() { return QSettings(QString::fromLatin1(appTitle), QString::fromLatin1(appTitle)); }

}  // namespace

// A missing key gives an empty string, which callers take as "none kept".
QString LastUsedPort() { return UserSettings().value(QLatin1String(portKey)).toString(); }

void RememberPort(const QString& name) {
    // Nothing is written when the name is already the stored one. An empty name with no key stored
    // also compares equal and creates no key.
    QSettings settings = UserSettings();
    if (settings.value(QLatin1String(portKey)).toString() != name)
        settings.setValue(QLatin1String(portKey), name);
}

// The rows come back in their stored order, which is the order of the desk. Without a stored array
// the count is 0 and the list is empty.
std::vector<CableSetup> RememberedCables() {
    QSettings settings = UserSettings();
    std::vector<CableSetup> cables;
    const int n = settings.beginReadArray(QLatin1String(cablesKey));
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        CableSetup cable{settings.value(QLatin1String(cablePortKey)).toString(),
                         settings.value(QLatin1String(cableLabelKey)).toString()};
        // A hand-edited file may hold a row without its port: nothing to open.
        if (!cable.port.isEmpty()) cables.push_back(std::move(cable));
    }
    settings.endArray();
    return cables;
}

void RememberCables(const std::vector<CableSetup>& cables) {
    // Compared as RememberedCables reads them, order and labels included, so moving a cable or
    // renaming it is a change and rewrites the array.
    if (RememberedCables() == cables) return;
    QSettings settings = UserSettings();
    // A shorter desk must not keep the rows of a longer one.
    settings.remove(QLatin1String(cablesKey));
    // The old array is already gone here, so an empty desk leaves nothing behind and the next
    // start finds no cables.
    if (cables.empty()) return;
    settings.beginWriteArray(QLatin1String(cablesKey), static_cast<int>(cables.size()));
    for (std::size_t i = 0; i < cables.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        settings.setValue(QLatin1String(cablePortKey), cables[i].port);
        settings.setValue(QLatin1String(cableLabelKey), cables[i].label);
    }
    settings.endArray();
}

QString LanguageSetting() { return UserSettings().value(QLatin1String(languageKey)).toString(); }

void RememberLanguage(const QString& code) {
    QSettings settings = UserSettings();
    // An empty code means the system's language. Its key is removed rather than stored empty, and
    // LanguageSetting then returns the empty string.
    if (code.isEmpty()) {
        settings.remove(QLatin1String(languageKey));
    } else if (settings.value(QLatin1String(languageKey)).toString() != code) {
        settings.setValue(QLatin1String(languageKey), code);
    }
}

// Takes the raw arguments, not StartOptions, because the language has to be started before the
// parser's texts and the problems are made. --lang holds for this run: it is not stored here.
QString AskedLanguage(const QStringList& arguments) {
    const QString option = LanguageOption(arguments);
    return option.isEmpty() ? LanguageSetting() : option;
}

QString LastDataFolder() { return UserSettings().value(QLatin1String(dataFolderKey)).toString(); }

// The same rule as RememberPort: a folder that is already the stored one causes no write.
void RememberDataFolder(const QString& folder) {
    QSettings settings = UserSettings();
    if (settings.value(QLatin1String(dataFolderKey)).toString() != folder)
        settings.setValue(QLatin1String(dataFolderKey), folder);
}

std::string FormatUtcOffset(long secondsEast) {
    // The size is split without its sign, since the remainder of a negative number is negative too
    // and would put a second minus before the minutes. -12600 gives a = 12600, 3 hours and 1800 /
    // 60 = 30 minutes: "-3h30m". Minutes are not padded, so 3900 gives "+1h5m", and whole hours
    // leave them out: 7200 gives "+2h".
    const long a = secondsEast < 0 ? -secondsEast : secondsEast;
    std::string text = secondsEast < 0 ? "-" : "+";
    text += std::to_string(a / 3600) + "h";
    if (const long minutes = (a % 3600) / 60; minutes != 0) text += std::to_string(minutes) + "m";
    return text;
}

std::string LocalOffsetText(std::time_t now) {
    // The offset in force today, not the zone's standard offset adjusted
    // by whether it ever observes summer time.
    std::tm local{};
    // Only the offset is used; local is there because the call fills it as well. If the time
    // cannot be broken down, the label falls back to "+0h".
    long offset = 0;
    if (!BreakDownLocalTm(now, local, offset)) return FormatUtcOffset(0);
    return FormatUtcOffset(offset);
}

}  // namespace quorvel
