/*
 * Turns the argument list into an Options value, or into one fault message in the operator's
 * language. ParseOptions declares the options, lets Qt split the arguments, then settles which
 * kind of run is meant: help or version, a day report, an export, a save from a copy, or a
 * download from ports. The day report and the export have their own parsers, and the rest is
 * checked here step by step. Each check stops at the first fault, fills error through FaultWords
 * and returns false. Values leave Qt's strings through Bytes before they are compared, stored or
 * put into a message.
 */
#include "cli/options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/commandline.h"

namespace quorvel::cli {

// In the operator's language where shown (UsageText); the option names,
// exit codes and file names in it are the same in every one.
// clang-format off
const char* const usage = QT_TRANSLATE_NOOP("quorvel-download",
    "usage: quorvel-download --port NAME [--port NAME ...] [--data DIR] [--once]\n"
    "                        [--timeout-s N] [--stall-s N] [--log FILE] [--quiet] [--utc]\n"
    "                        [--save-task NN | --save-rows A-B --task NN]\n"
    "                        [--competitor ID] [--names TEXT]\n"
    "       quorvel-download --day [--task NN] [--data DIR]\n"
    "       quorvel-download --export-task NN --for fs|airscore [--fsdb FILE]\n"
    "                        [--to DIR] [--data DIR]\n"
    "       quorvel-download --from-copy FILE [--data DIR] [--quiet] [--utc]\n"
    "                        (--save-task NN | --save-rows A-B --task NN)\n"
    "                        [--competitor ID] [--names TEXT]\n"
    "       quorvel-download --help | --version\n"
    "  --help            print this text; --version: print the version\n"
    "  --lang CODE       the language of the messages, e.g. de, fr, pt_BR or en\n"
    "                    (default: the system's); what is written to files is the\n"
    "                    same in every language\n"
    "  --port NAME       the logger's serial port; given again (or NAME,NAME,...),\n"
    "                    several ports served at once, each as if alone. A port\n"
    "                    that goes away (adapter unplugged) is tried each second\n"
    "                    and served again when it is back: a transfer it broke is\n"
    "                    kept as partial, and the logger then on the port is\n"
    "                    downloaded in full\n"
    "  --once            end after the first completed download (on each port)\n"
    "  --timeout-s N     give up when no download completed in N s, or when a port\n"
    "                    that went away is not back within N s (on each port);\n"
    "                    without it a port that went away is awaited without limit\n"
    "  --stall-s N       give up a transfer that brings no byte for N seconds\n"
    "                    (default 30)\n"
    "  --data DIR        the data folder, created when missing (default: the current\n"
    "                    directory): tasks.tsv and loggers.tsv are read from it, the\n"
    "                    IGC files written to it\n"
    "  --log FILE        write the serial dialogue to FILE, one line per received\n"
    "                    sentence, command, protocol event, packet and record\n"
    "  --quiet           no progress line on standard error\n"
    "  --utc             show the segment table's times in UTC, not local time (the\n"
    "                    task windows in tasks.tsv are local time either way)\n"
    "After each completed download:\n"
    "  --save-task NN    save the segments that task NN's window in tasks.tsv overlaps\n"
    "                    (NN exactly as the list writes it, e.g. 03)\n"
    "  --save-rows A-B   save rows A to B of the segment table, for task --task NN\n"
    "  --competitor ID   competitor id (1 to 999, written with three digits) and\n"
    "  --names TEXT      pilot names, for a logger missing from loggers.tsv\n"
    "  --day             print the day of task --task NN (without it: of the tasks\n"
    "                    whose window has opened, the one that opened last): every\n"
    "                    competitor of loggers.tsv saved, marked absent or \"did not\n"
    "                    fly\", downloaded or missing, from downloads.csv's journals\n"
    "                    and the IGC files in the data folder, with the counts first;\n"
    "                    then end (exit code 0, or 7; 8 when loggers.tsv lists no\n"
    "                    competitor; 1 when the data folder is missing or unreadable:\n"
    "                    it is never created)\n"
    "  --export-task NN  hand task NN to a scoring program, then end: for each\n"
    "                    competitor of loggers.tsv the newest complete save of its\n"
    "                    primary logger (the first the list gives for the id),\n"
    "                    copied byte for byte and named\n"
    "                    <name>.<YYYYMMDD-HHMMSS>.<CIVL id or [CIVLID]>.<id>.igc\n"
    "                    (names in ASCII); a second logger's save goes into\n"
    "                    backup/ beside it. A file there with other bytes is never\n"
    "                    overwritten. Prints a line per competitor; exit code 0\n"
    "                    when every one is exported or marked, else 7\n"
    "  --for fs          into the tracklog_folder that --fsdb FILE gives the task\n"
    "                    (else --to DIR, else the data folder)\n"
    "  --for airscore    into one zip task<NN>-airscore.zip in --to DIR (else the\n"
    "                    data folder), for AirScore's bulk submission\n"
    "  --fsdb FILE       the competition's .fsdb: pilot names and CIVL ids by id\n"
    "Each file written into the data folder is recorded in downloads.csv with the\n"
    "track checks' findings, which are also printed after each download.\n"
    "Without the logger:\n"
    "  --from-copy FILE  save from FILE, a download copy Quorvel wrote\n"
    "                    (MLR-<serial>-<date>-<time>.igc, or -partial.igc), instead\n"
    "                    of downloading: no port is opened. The copy's flight is\n"
    "                    reported as after a download and saved with --save-task or\n"
    "                    --save-rows by the same rules, with the copy's transfer\n"
    "                    time: the file is the save the download would have made. A\n"
    "                    file Quorvel did not write, or cannot read whole, is refused\n"
    "                    with the reason and its line, and nothing is saved\n"
    "The save's status line goes to stdout. With several ports every line of output\n"
    "and of the --log file starts with \"NAME: \", the port it belongs to.\n"
    "Each new logger is looked up in loggers.tsv as it is on disk at that moment, and\n"
    "a save reads tasks.tsv again if it changed: other stations may edit them.\n"
    "A logger that could not be saved (not listed, no task window, a failed write) is\n"
    "reported on its port's lines and in the --log file, and the port goes on serving\n"
    "the next logger; the run then ends with exit code 4.\n"
    "A logger that was away (port lost, or 5 s without a byte) is downloaded again in\n"
    "full; a track the data folder holds already is neither copied nor saved twice.\n"
    "Exit codes: 1 usage, 2 port (cannot be opened, or missing or gone and not there\n"
    "within --timeout-s), 3 time-out (no download completed in N s),\n"
    "4 nothing saved (invalid task or id, no window, empty selection, failed write,\n"
    "a --from-copy FILE refused),\n"
    "5 incomplete download (the logger stopped sending; what arrived is kept in\n"
    "MLR-<serial>-<date>-<time>-partial.igc), 6 stopped (Ctrl+C or a request to end\n"
    "during a transfer: what arrived is kept in the partial copy). A port missing at\n"
    "start is awaited like one that went away. With several ports the process ends\n"
    "when every port has ended, with the code of the first port on the command line\n"
    "that ended with a code other than 0. --day ends with 0 when every competitor of\n"
    "loggers.tsv is accounted for in the task (saved, absent or did not fly), else 7.\n");
// clang-format on

std::string UsageText() { return QCoreApplication::translate("quorvel-download", usage).toStdString(); }

// The duplicate check on ports compares the converted bytes, so it sees the same names that are
// stored in Options.
std::string Bytes(const QString& text) { return quorvel::ArgumentBytes(text); }

// Fills the placeholders in one pass over the translated text. Inserted arguments are not scanned
// again, so a port named "%2" appears as typed. The work is done on bytes, not on a QString, so an
// argument that is not valid UTF-8 stays unchanged. Splitting at '%' is sound because that byte
// cannot occur inside a multi-byte UTF-8 character.
std::string FaultWords(const char* text, std::initializer_list<std::string> args) {
    const std::string pattern = QCoreApplication::translate("quorvel-download", text).toStdString();
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The index comes from the one character after the current one: "%2" gives '2' - '1' = 1,
        // the second argument. A character below '1', as in "%0", gives a negative difference that
        // the cast turns into a huge number, so the range test below refuses it. At the last
        // character there is nothing to look at, and args.size() makes the same test fail.
        const std::size_t n =
            i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : args.size();
        // A placeholder without a matching argument is copied as it stands, so a translation that
        // uses a number too high shows it and reads nothing out of range.
        if (pattern[i] == '%' && n < args.size()) {
            out += args.begin()[n];
            // Skips the digit; the loop's own step then moves past it to the next character.
            ++i;
        } else {
            // With no arguments given this branch takes each byte, and the text comes out as
            // translated.
            out += pattern[i];
        }
    }
    return out;
}

namespace {

// Accepts a whole number from 1 to 1000000 and nothing after it: "30" gives 30, while "30s", "0",
// "-5" and an empty text give no value. The upper limit also protects PortRun, which multiplies
// the time-out by 1000 in an int: 1000000 s becomes 1000000000 ms, which still fits in 32 bits.
std::optional<int> Seconds(const std::string& text) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // A number too large for long comes back from strtol as the largest or smallest long, so the
    // range test refuses it without a look at errno.
    if (text.empty() || *end != '\0' || n <= 0 || n > 1000000) return std::nullopt;
    return static_cast<int>(n);
}

// --day reads the folder and ends: it takes the task and the folder only.
bool ParseDayOptions(const QCommandLineParser& parser, const QCommandLineOption& task,
                     const QCommandLineOption& data, Options& o, std::string& error) {
    // Goes through the options that were given, not through a list of forbidden ones, so an option
    // added later is refused with --day until it is named here. --lang passes because it only
    // concerns the language of the messages.
    for (const QString& name : parser.optionNames()) {
        if (name != "day" && name != "task" && name != "data" && name != "lang") {
            error = FaultWords(
                QT_TRANSLATE_NOOP("quorvel-download", "--day takes only --task and --data, not --%1"),
                {Bytes(name)});
            return false;
        }
    }
    // parser.value() returns the last value given, so without this test an earlier --task would be
    // dropped without a word.
    if (parser.values(task).size() > 1) {
        error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--task given twice"));
        return false;
    }
    o.day = true;
    // Without --task, dayTask stays empty, which stands for the task of the day.
    if (parser.isSet(task)) o.dayTask = Bytes(parser.value(task));
    if (parser.isSet(data)) o.data = Bytes(parser.value(data));
    return true;
}

}  // namespace

// Needs a fresh Options: ports are appended, and fields that were not given keep their defaults.
// On false, o may be partly filled and must not be used. On true, a caller has to look at help,
// version, day and exportTask before ports, since those runs return early and leave ports empty.
bool ParseOptions(const QStringList& args, Options& o, std::string& error) {
    // An option with a value name such as "NAME" takes a value; one without, such as once, is a
    // plain switch. The names are also what the fault messages print after "--".
    const QCommandLineOption port("port", {}, "NAME"), data("data", {}, "DIR"), log("log", {}, "FILE"),
        timeout("timeout-s", {}, "N"), stall("stall-s", {}, "N"), saveTask("save-task", {}, "NN"),
        saveRows("save-rows", {}, "A-B"), task("task", {}, "NN"), competitor("competitor", {}, "ID"),
        names("names", {}, "TEXT"), fromCopy("from-copy", {}, "FILE"), once("once"), quiet("quiet"),
        utc("utc"), help("help"), version("version"), day("day"), lang("lang", {}, "CODE"),
        exportTask("export-task", {}, "NN"), exportFor("for", {}, "PROGRAM"), fsdb("fsdb", {}, "FILE"),
        to("to", {}, "DIR");
    // help and version are declared like the others, so the parser gives them no behaviour of its
    // own and the caller prints the texts.
    QCommandLineParser parser;
    parser.addOptions({port,       data,  log,        timeout,   stall, saveTask, saveRows, task,
                       competitor, names, fromCopy,   once,      quiet, utc,      help,     version,
                       day,        lang,  exportTask, exportFor, fsdb,  to});
    // parse() only reports a fault such as an unknown option or a missing value, whereas process()
    // would print it and end the program. It skips the first argument, the program's name.
    if (!parser.parse(args)) {
        error = Bytes(parser.errorText());
        return false;
    }
    // In "--port A B" only A is the option's value and B is left over. Refusing it keeps a name
    // with an unquoted space from being cut short unnoticed.
    if (!parser.positionalArguments().isEmpty()) {
        error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "unexpected argument '%1'"),
                           {Bytes(parser.positionalArguments().front())});
        return false;
    }
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    // Help and version win over the rules between options, so "--help --day --port A" still shows
    // the help. Faults found by the parser itself and stray arguments have been refused before
    // this.
    if (o.help || o.version) return true;
    // Tested before --export-task, so both together end in ParseDayOptions, which refuses the one
    // that does not belong to --day.
    if (parser.isSet(day)) return ParseDayOptions(parser, task, data, o, error);
    if (parser.isSet(exportTask)) return ParseExportOptions(parser, o, error);
    // From here on the run is neither a day report nor an export, so options that only an export
    // reads are refused instead of being ignored.
    for (const auto* option : {&exportFor, &fsdb, &to}) {
        if (parser.isSet(*option)) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--%1 goes with --export-task"),
                               {Bytes(option->names().front())});
            return false;
        }
    }

    // "--port A,B --port C" gives the ports A, B, C in that order. The order matters: with several
    // ports, the exit code is that of the first one on the command line that ended with a code
    // other than 0.
    for (const QString& value : parser.values(port)) {
        for (const QString& name : value.split(',')) {
            const std::string n = Bytes(name);
            // split() keeps empty parts, so "A,,B", a trailing comma and an empty value all end
            // here.
            if (n.empty()) {
                error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "empty port name in --port '%1'"),
                                   {Bytes(value)});
                return false;
            }
            // Looks through the names from all --port options so far, so "--port A --port B,A" is
            // refused as well. Names are compared as spelled.
            if (std::find(o.ports.begin(), o.ports.end(), n) != o.ports.end()) {
                error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "port %1 given twice"), {n});
                return false;
            }
            o.ports.push_back(n);
        }
    }
    if (parser.values(fromCopy).size() > 1) {
        error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--from-copy given twice"));
        return false;
    }
    // From here on, a set o.fromCopy marks the run as one without a port. --quiet and --utc remain
    // allowed with it.
    if (parser.isSet(fromCopy)) {
        o.fromCopy = Bytes(parser.value(fromCopy));
        // A copy is read, not downloaded: what serves a line has no use.
        for (const auto* option : {&port, &once, &timeout, &stall, &log}) {
            if (parser.isSet(*option)) {
                error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download",
                                                     "--from-copy opens no port: --%1 is not taken with it"),
                                   {Bytes(option->names().front())});
                return false;
            }
        }
        if (o.fromCopy->empty()) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "empty file name in --from-copy"));
            return false;
        }
    } else if (o.ports.empty()) {
        // After this branch a run has exactly one source: a copy and no ports, or at least one
        // port and no copy.
        error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--port is required"));
        return false;
    }
    if (parser.isSet(data)) o.data = Bytes(parser.value(data));
    if (parser.isSet(log)) o.log = Bytes(parser.value(log));
    // An option not given keeps its default: no time limit, and 30 seconds for a stalled transfer.
    // As Seconds refuses 0, "no limit" can only be asked for by leaving --timeout-s out.
    for (const auto* option : {&timeout, &stall}) {
        if (!parser.isSet(*option)) continue;
        const auto n = Seconds(Bytes(parser.value(*option)));
        if (!n) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "bad value for --%1: '%2'"),
                               {Bytes(option->names().front()), Bytes(parser.value(*option))});
            return false;
        }
        (option == &stall ? o.stallSeconds : o.timeoutSeconds) = *n;
    }
    o.once = parser.isSet(once);
    o.quiet = parser.isSet(quiet);
    o.utc = parser.isSet(utc);

    using Kind = quorvel::SaveRequest::Kind;
    // Must come before the values are read below, since value() would silently take the last of
    // several.
    for (const auto* option : {&saveTask, &saveRows, &task}) {
        if (parser.values(*option).size() > 1) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--%1 given twice"),
                               {Bytes(option->names().front())});
            return false;
        }
    }
    // --save-task already names its task. With this pair ruled out, the branches below cannot pass
    // over a save option that was given.
    if (parser.isSet(saveTask) && (parser.isSet(saveRows) || parser.isSet(task))) {
        error = FaultWords(
            QT_TRANSLATE_NOOP("quorvel-download", "--save-task takes neither --save-rows nor --task"));
        return false;
    }
    if (parser.isSet(saveTask)) {
        o.save.kind = Kind::TaskWindow;
        o.save.task = Bytes(parser.value(saveTask));
    } else if (parser.isSet(saveRows)) {
        // The range is checked before --task is asked for, so a bad range is the fault reported
        // when both are wrong.
        const auto range = quorvel::ParseRowRange(Bytes(parser.value(saveRows)));
        if (!range) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "bad row range for --save-rows: '%1'"),
                               {Bytes(parser.value(saveRows))});
            return false;
        }
        // A row range says nothing about the task it is saved for, unlike a task window.
        if (!parser.isSet(task)) {
            error = FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--save-rows needs --task"));
            return false;
        }
        o.save.kind = Kind::Rows;
        o.save.firstRow = range->first;
        o.save.lastRow = range->second;
        o.save.task = Bytes(parser.value(task));
    }
    // Both stay unset when not given, and the test below relies on that: an empty value still
    // counts as given.
    if (parser.isSet(competitor)) o.save.competitor = Bytes(parser.value(competitor));
    if (parser.isSet(names)) o.save.names = Bytes(parser.value(names));
    // --task names the task of a row range; the competitor options only
    // make sense with a save.
    if (o.save.kind == Kind::None && (parser.isSet(task) || o.save.competitor || o.save.names)) {
        // "--port A --task 03" ends here, as no save option says what to do with the task.
        error = FaultWords(
            QT_TRANSLATE_NOOP("quorvel-download", "--task, --competitor and --names go with a save option"));
        return false;
    }
    // Comes last because the kind of save is only settled above. A run on a port may go without a
    // save option, as it still downloads and reports; a copy is opened only to be saved from.
    if (o.fromCopy && o.save.kind == Kind::None) {
        error =
            FaultWords(QT_TRANSLATE_NOOP("quorvel-download", "--from-copy needs --save-task or --save-rows"));
        return false;
    }
    // True means that the options fit together, not that what they name exists: a missing port,
    // for example, shows when PortRun::Start opens it.
    return true;
}

}  // namespace quorvel::cli
