#pragma once
// Start-up helpers: the command line, the local-time label, the data folder.
#include <QString>
#include <QStringList>
#include <ctime>
#include <string>
#include <vector>

#include "app/cables/cablesetup.h"
#include "app/startup/datafolder.h"

namespace quorvel {

inline constexpr const char* appTitle = "Quorvel";

// What a window is started with: its command line, read with
// QCommandLineParser, and the folders the program's setting gives. No
// command line is an error: any first argument, whatever it says, only
// means "use the current directory", so unknown options are accepted.
struct StartOptions {
    enum class Info { None, Help, Version };
    Info info = Info::None;  // --help / -h or --version: print and exit
    QString helpText;        // what --help prints
    // A first argument, whatever it says, means "the current directory is
    // the data folder": no question, nothing created.
    bool askFolder = true;
    // Every port of --port, in the order given: "--port A --port B" and
    // "--port A,B" alike, a port named again and empty names dropped.
    QStringList ports;
    // The first of ports, else (ParseCommandLine) the last one used or the
    // platform's default.
    QString portName;
    // --task: the task window chosen at start, as two digits ("03"); empty
    // when none was asked for, or the value was no task number (problems
    // then says so).
    QString task;
    // What the command line asked for that cannot be done, one sentence
    // each, for the window to say; the window starts anyway.
    QStringList problems;
    // --save-automatically: a desk that never wants a click starts with the
    // task page's automatic save on.
    bool saveAutomatically = false;
    // --pilot-screen [N]: the pilot screen opens at start, on screen N
    // (from 1), else on the screen kept from the last time.
    bool pilotScreen = false;
    int pilotScreenNumber = 0;  // 0: the one kept
    // The program's own folder (empty: none), never taken as the data
    // folder: a shortcut that starts the program there, with the folder
    // question skipped, starts it in userFolder instead.
    QString programFolder;
    // Preselected by the folder question; empty: none.
    QString userFolder;
};

// The command line as given (arguments[0] is the program): the port only
// when --port names one.
StartOptions ReadCommandLine(const QStringList& arguments);

// The options of a window to start: as read, with the default port filled in.
StartOptions ParseCommandLine(const QStringList& arguments);

// The port opened last, as the user's settings keep it; empty when none.
QString LastUsedPort();
// Keeps name as the port opened last.
void RememberPort(const QString& name);

// The desk of the last run: its cables (the port as bound to its socket,
// the operator's label) in the operator's order; empty when none was kept.
std::vector<CableSetup> RememberedCables();
// Keeps cables as the desk for the next start (an empty list forgets it).
void RememberCables(const std::vector<CableSetup>& cables);

// The language the operator chose in the window (a code of
// AvailableLanguages); empty: the system's.
QString LanguageSetting();
void RememberLanguage(const QString& code);
// The language asked for: --lang, else the one chosen in the window.
QString AskedLanguage(const QStringList& arguments);

// The data folder used last, as the user's settings keep it; empty when none.
QString LastDataFolder();
void RememberDataFolder(const QString& folder);

// An offset east of UTC as the time zone choice shows it: "+2h", "-3h30m",
// "+0h". Seconds are dropped.
std::string FormatUtcOffset(long secondsEast);
// The offset in force at `now` in the process's time zone.
std::string LocalOffsetText(std::time_t now);

}  // namespace quorvel
