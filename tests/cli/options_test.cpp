// The downloader's command line, one argument vector per row: what it is
// read as, or the words it is refused with and the exit code that follows.
#include <gtest/gtest.h>

#include <QStringList>
#include <cctype>
#include <chrono>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/options.h"
#include "support/child_process.h"
#include "support/files.h"

// Each row names only the fields it sets; the others keep their defaults.
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace quorvel::cli {
namespace {

using Kind = quorvel::SaveRequest::Kind;

// Every field of the options on one line, so that a row that fails shows
// what was read next to what was expected.
std::string Describe(const Options& o) {
    std::ostringstream out;
    out << "ports=";
    // Each port gets its own brackets, so a list left unsplit shows: two ports print as
    // [COM3][COM4], one unsplit name as [COM3,COM4].
    for (const std::string& port : o.ports) out << '[' << port << ']';
    // An absent optional prints as "-", which keeps it apart from one that was given but is empty.
    // A field added to Options must be added here too, or a wrong value in it goes unnoticed,
    // since rows are compared only through this text.
    out << " data=" << o.data << " log=" << o.log.value_or("-") << " once=" << o.once << " quiet=" << o.quiet
        << " utc=" << o.utc << " timeout=" << o.timeoutSeconds << " stall=" << o.stallSeconds
        << " help=" << o.help << " version=" << o.version << " save=" << static_cast<int>(o.save.kind)
        << " task=" << o.save.task << " rows=" << o.save.firstRow << '-' << o.save.lastRow
        << " competitor=" << o.save.competitor.value_or("-") << " names=" << o.save.names.value_or("-");
    return out.str();
}

// The initializers in the table fill these members by position, so their order matters: a row that
// is accepted but ends at once has to write nullptr for error before it can give its exit code.
struct Row {
    const char* name;
    std::vector<const char*> args;  // after the program's name
    // Refused rows leave this as {}, and it is not compared for them.
    Options expected;               // when error is null
    // Compared whole, first with the text from ParseOptions and then inside the program's error
    // output, so a change of wording there has to be made here too.
    const char* error = nullptr;    // what the refusal says
    int exitCode = -1;              // the program's code when it ends at once (-1: it runs)
};

// A failing row is named, not dumped as bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// A new row needs a name that stays unique once RowName has dropped spaces and punctuation. Give
// it an exit code only if the program ends by itself on those arguments; otherwise leave -1 and
// only the parsing is tested.
const Row rows[] = {
    {"one port, every default", {"--port", "/dev/ttyUSB0"}, {.ports = {"/dev/ttyUSB0"}}},
    {"ports given again and as a list",
     {"--port", "COM3,COM4", "--port", "/dev/ttyS1"},
     {.ports = {"COM3", "COM4", "/dev/ttyS1"}}},
    {"every plain option",
     {"--port", "p", "--data", "day 1", "--log", "dialogue.txt", "--once", "--quiet", "--utc", "--timeout-s",
      "60", "--stall-s", "5"},
     {.ports = {"p"},
      .data = "day 1",
      .log = "dialogue.txt",
      .once = true,
      .quiet = true,
      .utc = true,
      .timeoutSeconds = 60,
      .stallSeconds = 5}},
    {"a task window's save",
     {"--port", "p", "--save-task", "03"},
     {.ports = {"p"}, .save = {.kind = Kind::TaskWindow, .task = "03"}}},
    {"rows for a competitor the list lacks",
     {"--port", "p", "--save-rows", "2-4", "--task", "05", "--competitor", "7", "--names", "Ann Lee"},
     {.ports = {"p"},
      .save = {.kind = Kind::Rows,
               .task = "05",
               .firstRow = 2,
               .lastRow = 4,
               .competitor = "7",
               .names = "Ann Lee"}}},
    {"--help needs no port", {"--help"}, {.help = true}, nullptr, 0},
    {"--version needs no port", {"--version"}, {.version = true}, nullptr, 0},
    {"no port", {}, {}, "--port is required", exitUsage},
    {"a port given twice", {"--port", "a", "--port", "b,a"}, {}, "port a given twice", exitUsage},
    {"an empty name in a list", {"--port", "a,,b"}, {}, "empty port name in --port 'a,,b'", exitUsage},
    {"--port without its name", {"--port"}, {}, "Missing value after '--port'.", exitUsage},
    {"an unknown option", {"--port", "p", "--fast"}, {}, "Unknown option 'fast'.", exitUsage},
    {"an argument of no option", {"--port", "p", "COM5"}, {}, "unexpected argument 'COM5'", exitUsage},
    {"no time limit of 0 s",
     {"--port", "p", "--timeout-s", "0"},
     {},
     "bad value for --timeout-s: '0'",
     exitUsage},
    {"a stall limit in words",
     {"--port", "p", "--stall-s", "ten"},
     {},
     "bad value for --stall-s: 'ten'",
     exitUsage},
    {"a time limit past a million seconds",
     {"--port", "p", "--timeout-s", "1000001"},
     {},
     "bad value for --timeout-s: '1000001'",
     exitUsage},
    {"rows the wrong way round",
     {"--port", "p", "--save-rows", "4-2", "--task", "05"},
     {},
     "bad row range for --save-rows: '4-2'",
     exitUsage},
    {"rows from 0",
     {"--port", "p", "--save-rows", "0-2", "--task", "05"},
     {},
     "bad row range for --save-rows: '0-2'",
     exitUsage},
    {"rows without a task", {"--port", "p", "--save-rows", "1-2"}, {}, "--save-rows needs --task", exitUsage},
    {"a task window's save with rows",
     {"--port", "p", "--save-task", "03", "--save-rows", "1-2"},
     {},
     "--save-task takes neither --save-rows nor --task",
     exitUsage},
    {"a task window's save with a task",
     {"--port", "p", "--save-task", "03", "--task", "03"},
     {},
     "--save-task takes neither --save-rows nor --task",
     exitUsage},
    {"two task windows",
     {"--port", "p", "--save-task", "03", "--save-task", "04"},
     {},
     "--save-task given twice",
     exitUsage},
    {"a competitor without a save",
     {"--port", "p", "--competitor", "7"},
     {},
     "--task, --competitor and --names go with a save option",
     exitUsage},
    {"a task without rows",
     {"--port", "p", "--task", "03"},
     {},
     "--task, --competitor and --names go with a save option",
     exitUsage},
};

// The program itself, given the row's arguments: what it writes and the
// code it ends with. Only rows that end before any port is opened run.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::vector<const char*>& args) {
    const test::TempFolder folder;
    // The row's arguments leave out the program, so its path goes in front: {"--help"} is run as
    // QUORVEL_DOWNLOAD --help.
    std::vector<std::string> argv{QUORVEL_DOWNLOAD};
    argv.insert(argv.end(), args.begin(), args.end());
    ProgramRun run;
    {
        // The inner block destroys the child before its two output files are read, and the folder,
        // declared earlier, outlives it.
        test::Child child(argv, folder.Path() / "out", folder.Path() / "err");
        run.exitCode = child.Wait(std::chrono::seconds(20));
    }
    run.out = test::ReadFile(folder.Path() / "out");
    run.err = test::ReadFile(folder.Path() / "err");
    return run;
}

class CommandLine : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLine, ReadsTheArgumentsOrSaysWhyNot) {
    const Row& row = GetParam();
    // The first entry stands for the program's name, as in the argument list Qt hands to an
    // application; the row's own arguments follow it.
    QStringList args{QStringLiteral("quorvel-download")};
    for (const char* arg : row.args) args.append(QString::fromUtf8(arg));
    Options read;
    std::string error;
    const bool taken = ParseOptions(args, read, error);
    if (row.error == nullptr) {
        // ASSERT leaves the test here, so a row that is wrongly refused is neither compared nor
        // run as a program.
        ASSERT_TRUE(taken) << error;
        EXPECT_EQ(Describe(read), Describe(row.expected));
    } else {
        // EXPECT lets the test go on, so a wrongly accepted row also shows how its error text and
        // the program's exit code differ.
        EXPECT_FALSE(taken) << Describe(read);
        EXPECT_EQ(error, row.error);
    }
    // Rows without an exit code stop after the parsing, because the program would go on to open
    // their ports.
    if (row.exitCode < 0) return;
    const ProgramRun run = RunProgram(row.args);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    if (row.error != nullptr) {
        // The refusal first, then how the program is used.
        EXPECT_EQ(run.err, "quorvel-download: " + std::string(row.error) + "\n" + usage);
        // A refusal writes to the error output alone, which keeps standard output empty for
        // whoever reads it.
        EXPECT_EQ(run.out, "");
    } else if (read.help) {
        // Help that was asked for goes to standard output, exactly the usage text. A --version row
        // is checked by its exit code alone.
        EXPECT_EQ(run.out, usage);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the row's
// words are joined with capitals: "--help needs no port" becomes HelpNeedsNoPort.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.name; *c != '\0'; ++c) {
        // The cast matters where char is signed: a byte above 127 would be negative, and isalnum
        // is undefined for that.
        if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
            upper = true;
            continue;
        }
        // A digit stays as it is but still uses up the capital; in "of 0 s" the space after it
        // sets the flag again, giving Of0S.
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        upper = false;
    }
    return name;
}

// Each row becomes a test of its own, such as
// Options/CommandLine.ReadsTheArgumentsOrSaysWhyNot/OnePortEveryDefault, which can be picked with
// a filter.
INSTANTIATE_TEST_SUITE_P(Options, CommandLine, ::testing::ValuesIn(rows), RowName);

}  // namespace
}  // namespace quorvel::cli
