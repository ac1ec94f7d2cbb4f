#pragma once
// Start-up helpers: the command line, the local-time label, the data folder.
#include <QString>
#include <QStringList>
#include <ctime>
#include <string>

namespace quorvel {

class Prompts;

inline constexpr const char* appTitle = "Quorvel";
inline constexpr const char* folderInstruction = "Please, select a directory to store downloaded tracks";
inline constexpr const char* folderRefused = "Sorry, you can't use that directroy. Select a different one";

struct StartOptions {
    // A first argument, whatever it says, means "the current directory is
    // the data folder": no question, nothing created.
    bool askFolder = true;
    QString portName;  // from --port, else the last one used or the platform's default
    // --save-automatically: a desk that never wants a click starts with the
    // task page's automatic save on.
    bool saveAutomatically = false;
};

// What the window's command line asks for, read with QCommandLineParser.
// No command line is an error: any first argument, whatever it says, only
// means "use the current directory", so unknown options are accepted.
struct CommandLine {
    enum class Info { None, Help, Version };
    Info info = Info::None;  // --help / -h or --version: print and exit
    QString helpText;        // what --help prints
    bool askFolder = true;
    QString portName;  // from --port; empty when not given
    bool saveAutomatically = false;
};

// arguments[0] is the program.
CommandLine ReadCommandLine(const QStringList& arguments);

// The options of a window to start: as read, with the default port filled in.
StartOptions ParseCommandLine(const QStringList& arguments);

// The port opened last, as the user's settings keep it; empty when none.
QString LastUsedPort();
// Keeps name as the port opened last.
void RememberPort(const QString& name);

// An offset east of UTC as the time zone choice shows it: "+2h", "-3h30m",
// "+0h". Seconds are dropped.
std::string FormatUtcOffset(long secondsEast);
// The offset in force at `now` in the process's time zone.
std::string LocalOffsetText(std::time_t now);

// True when the list file exists or can be created (empty) in the current
// directory.
bool ListFileUsable(const char* fileName);

// Asks until the current directory holds (or can hold) both list files.
void ChooseDataFolder(Prompts& prompts);

}  // namespace quorvel
