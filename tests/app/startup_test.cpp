// Start-up: command line, the local-time label, the data folder question.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/startup.h"
#include "platform/portnames.h"
#include "support/small_folder.h"
#include "support/zone_guard.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

std::time_t Utc(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    return system_clock::to_time_t(date + 12h);
}

TEST(UtcOffsetText, SignHoursAndMinutes) {
    const struct {
        long east;
        const char* text;
    } cases[] = {
        {0, "+0h"},        {3600, "+1h"},     {7200, "+2h"},     {-18000, "-5h"},
        {-14400, "-4h"},   {19800, "+5h30m"}, {13500, "+3h45m"}, {-12600, "-3h30m"},
        {20700, "+5h45m"}, {3661, "+1h1m"},   {50400, "+14h"},   {-39600, "-11h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.east);
        EXPECT_EQ(FormatUtcOffset(c.east), c.text);
    }
}

// The label shows the offset in force on the day, so a zone with summer time
// reads its winter offset in winter.
TEST(UtcOffsetText, FollowsTheDateInZonesWithSummerTime) {
    const struct {
        const char* zone;
        std::time_t when;
        const char* text;
    } cases[] = {
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 1, 15), "+1h"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 7, 15), "+2h"},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 1, 15), "-5h"},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2026, 7, 15), "-4h"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 1, 15), "+11h"},
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 7, 15), "+10h"},
        {"<+0530>-5:30", Utc(2026, 7, 15), "+5h30m"},
        {"UTC0", Utc(2026, 7, 15), "+0h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneGuard zone(c.zone);
        EXPECT_EQ(LocalOffsetText(c.when), c.text);
    }
}

using StartupTest = WindowTest;

TEST_F(StartupTest, TimeZoneItemsCarryTheMachinesOffset) {
    WriteLists();
    const struct {
        const char* zone;
        const char* local;
    } cases[] = {
        {"UTC0", "Local (+0h)"},
#ifndef _WIN32
        // No Windows zone is a quarter or a half hour off without summer time.
        {"<+0345>-3:45", "Local (+3h45m)"},
        {"<-0330>3:30", "Local (-3h30m)"},
#endif
        {"<+0530>-5:30", "Local (+5h30m)"},
        {"<-05>5", "Local (-5h)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ZoneGuard zone(c.zone);
        TMainForm& form = Start(Options());
        // The texts with their Alt letters marked.
        EXPECT_EQ(form.TimeZoneUtc->text(), "&UTC");
        EXPECT_EQ(form.TimeZoneLocal->text(), QStringLiteral("&") + c.local);
        EXPECT_TRUE(form.TimeZoneLocal->isChecked());
        EXPECT_FALSE(form.TimeZoneUtc->isChecked());
    }
    // A zone with summer time shows one of its two offsets, the one of today.
    ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    TMainForm& form = Start(Options());
    const QString shown = form.TimeZoneLocal->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(shown == "Local (+1h)" || shown == "Local (+2h)") << shown.toStdString();
    EXPECT_EQ(shown.toStdString(), "Local (" + LocalOffsetText(std::time(nullptr)) + ")");
}

TEST(CommandLine, AnyFirstArgumentSkipsTheFolderQuestion) {
    const struct {
        QStringList arguments;
        bool askFolder;
        const char* port;  // nullptr: the platform's default
    } cases[] = {
        {{"quorvel"}, true, nullptr},
        {{"quorvel", ""}, true, nullptr},
        {{"quorvel", "."}, false, nullptr},
        {{"quorvel", "anything"}, false, nullptr},
        {{"quorvel", "--port", "/dev/pts/7"}, false, "/dev/pts/7"},
        {{"quorvel", ".", "--port", "/tmp/link"}, false, "/tmp/link"},
        {{"quorvel", "--port=/dev/ttyS1"}, false, "/dev/ttyS1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = ParseCommandLine(c.arguments);
        EXPECT_EQ(options.askFolder, c.askFolder);
        EXPECT_EQ(options.portName, c.port ? QString::fromLatin1(c.port) : DefaultPortName(LastUsedPort()));
    }
}

// "--port A --port B" and "--port A,B" alike; a name given twice and empty
// names are dropped. --task is kept as the task list writes it; a value that
// is no task number chooses none and is said, and the window starts anyway.
TEST(CommandLine, PortsAndTask) {
    const QString notATask = "is not a task number from 1 to 99: no task is chosen.";
    const struct {
        QStringList arguments;
        QStringList ports;
        const char* task;
        QString problem;  // empty: none
        bool askFolder = false;
    } cases[] = {
        {{"quorvel"}, {}, "", {}, true},
        {{"quorvel", "--port", "A", "--port", "B"}, {"A", "B"}, "", {}},
        {{"quorvel", "--port", "A,B,C"}, {"A", "B", "C"}, "", {}},
        {{"quorvel", "--port", "C,A", "--port=B", "--port", "A"}, {"C", "A", "B"}, "", {}},
        {{"quorvel", "--port", ",A,,B,", "--port", ""}, {"A", "B"}, "", {}},
        {{"quorvel", "--port", "/dev/serial/by-path/pci-0000:00:14.0-usb-0:1.3:1.0-port0"},
         {"/dev/serial/by-path/pci-0000:00:14.0-usb-0:1.3:1.0-port0"},
         "",
         {}},
        {{"quorvel", "--port", "A", "--save-automatically", "--task", "03", "."}, {"A"}, "03", {}},
        {{"quorvel", "--task", "3"}, {}, "03", {}},
        {{"quorvel", "--task=99"}, {}, "99", {}},
        {{"quorvel", "--task", " 7"}, {}, "07", {}},
        {{"quorvel", "--task", "01", "--task", "02"}, {}, "02", {}},
        {{"quorvel", "--task", "0"}, {}, "", "--task \"0\" " + notATask},
        {{"quorvel", "--task", "100"}, {}, "", "--task \"100\" " + notATask},
        {{"quorvel", "--task", "x3"}, {}, "", "--task \"x3\" " + notATask},
        {{"quorvel", "--task", "-3"}, {}, "", "--task \"-3\" " + notATask},
        {{"quorvel", "--task", ""}, {}, "", "--task \"\" " + notATask},
        // The last argument has nothing after it to take as its value.
        {{"quorvel", "--task"}, {}, "", "--task \"\" " + notATask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const StartOptions options = ReadCommandLine(c.arguments);
        EXPECT_EQ(options.ports, c.ports);
        EXPECT_EQ(options.portName, c.ports.isEmpty() ? QString() : c.ports.first());
        EXPECT_EQ(options.task, c.task);
        EXPECT_EQ(options.problems, c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
        EXPECT_EQ(options.askFolder, c.askFolder);
        EXPECT_EQ(options.info, StartOptions::Info::None);
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const StartOptions options = ReadCommandLine({"quorvel", "--help"});
    ASSERT_EQ(options.info, StartOptions::Info::Help);
    for (const char* text : {"--port <NAME>", "NAME,NAME", "--task <NN>", "--save-automatically",
#ifndef _WIN32
                             "/dev/serial/by-path",
#endif
                             "choose task NN of tasks.tsv"}) {
        EXPECT_TRUE(options.helpText.contains(QString::fromLatin1(text))) << text;
    }
}

TEST_F(StartupTest, FirstArgumentSkipsTheQuestionAndCreatesNothing) {
    prompts.errorsExpected = true;
    Start(Options());
    EXPECT_TRUE(prompts.browses.empty());
    EXPECT_TRUE(QDir(Folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The lists then report their missing files, tasks first.
    EXPECT_EQ(prompts.errors, QStringList({"Can't read Tasks file", "Can't read Loggers file"}));
}

TEST_F(StartupTest, ChosenFolderLosesOnlyAbandonedTemporaryFiles) {
    // A station killed while writing left temporary files: those an hour
    // old go when the window starts in the folder; a young one may be
    // another station's file under way and stays, as does anything else.
    QTemporaryDir chosen;
    WriteFile(chosen.filePath("tasks.tsv"), "01\t2026/07/15\t10:00:00\t12:00:00\r\n");
    WriteFile(chosen.filePath("loggers.tsv"), "1234\t7\tAda\r\n");
    const std::filesystem::path folder = chosen.path().toStdString();
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    const char* const abandoned = ".tasks.tsv.quorvel-4242-0123abcd.tmp";
    const char* const young = ".loggers.tsv.quorvel-4243-89abcdef.tmp";
    const char* const other = "tasks.tsv.tmp";
    for (const char* name : {abandoned, young, other}) WriteFile(chosen.filePath(name), "part");
    std::filesystem::last_write_time(folder / abandoned, old);
    std::filesystem::last_write_time(folder / other, old);
    prompts.folderAnswers = {chosen.path()};
    StartOptions options = Options();
    options.askFolder = true;
    Start(options);
    EXPECT_FALSE(std::filesystem::exists(folder / abandoned));
    EXPECT_TRUE(std::filesystem::exists(folder / young));
    EXPECT_TRUE(std::filesystem::exists(folder / other));
}

TEST_F(StartupTest, RefusedFolderAsksAgainUntilAUsableOne) {
#ifdef _WIN32
    GTEST_SKIP() << "a link into nowhere needs rights of its own on Windows";
#endif
    // A folder where tasks.tsv can be neither found nor created: its name
    // is a link into nowhere.
    QTemporaryDir refused;
    std::filesystem::create_symlink("/nonexistent/quorvel/tasks.tsv",
                                    std::filesystem::path(refused.path().toStdString()) / "tasks.tsv");
    QTemporaryDir accepted;
    WriteFile(accepted.filePath("tasks.tsv"), "01\t2026/07/15\t10:00:00\t12:00:00\r\n");
    WriteFile(accepted.filePath("loggers.tsv"), "1234\t7\tAda\r\n");
    prompts.folderAnswers = {refused.path(), accepted.path()};
    prompts.errorsExpected = true;

    StartOptions options = Options();
    options.askFolder = true;
    TMainForm& form = Start(options);

    ASSERT_EQ(prompts.browses.size(), 2u);
    EXPECT_EQ(prompts.browses[0].instruction, folderInstruction);
    EXPECT_TRUE(prompts.browses[0].previous.isEmpty());
    EXPECT_EQ(prompts.browses[1].instruction, "Sorry, you can't use that directory. Select a different one");
    EXPECT_EQ(prompts.browses[1].previous, refused.path());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(accepted.path()).canonicalFilePath());
    // Both files are tried in every pass: the refused folder got the one it could.
    EXPECT_TRUE(QFileInfo::exists(refused.filePath("loggers.tsv")));
    // The refusal said why before the question came again.
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].startsWith("Can't use " + QDir::toNativeSeparators(refused.path())));
    EXPECT_TRUE(prompts.errors[0].contains("tasks.tsv can't be read: No such file or directory"))
        << prompts.errors[0].toStdString();
    EXPECT_EQ(form.Loggers().FindCompetitorId("1234"), "7");
    EXPECT_EQ(form.Tasks().FindTaskStart("01"), "10:00:00");
}

// Each refusal names its cause, and the next usable folder ends the question.
TEST_F(StartupTest, RefusalSaysWhy) {
    QTemporaryDir accepted;
    const struct {
        const char* what;
        std::function<QString(const QString&)> make;  // a folder to refuse, made in the given one
        bool programFolder;                           // the folder is the program's own
        const char* cause;
    } cases[] = {
        {"the program's folder", [](const QString& root) { return root; }, true,
         "Quorvel is installed in it"},
        {"inside the program's folder",
         [](const QString& root) {
             QDir(root).mkpath("sub");
             return root + "/sub";
         },
         true, "Quorvel is installed in it"},
        {"a list that is a folder",
         [](const QString& root) {
             QDir(root).mkpath("tasks.tsv");
             return root;
         },
         false, "tasks.tsv can't be read"},
        {"a folder that is not there", [](const QString& root) { return root + "/gone"; }, false,
         "It can't be opened."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        const QString refused = c.make(root.path());
        FakePrompts answers;
        answers.errorsExpected = true;
        answers.folderAnswers = {refused, accepted.path()};
        StartOptions options = Options();
        options.askFolder = true;
        options.programFolder = c.programFolder ? root.path() : QString();
        window.reset();
        window = std::make_unique<TMainForm>(options, answers);
        ASSERT_TRUE(window->HasDataFolder());
        ASSERT_EQ(answers.errors.size(), 1);
        EXPECT_TRUE(answers.errors[0].contains(c.cause)) << answers.errors[0].toStdString();
        EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                  QFileInfo(accepted.path()).canonicalFilePath());
        // Nothing of the program's was written in its own folder.
        if (c.programFolder) {
            EXPECT_FALSE(QFileInfo::exists(QDir(refused).filePath("tasks.tsv")));
        }
        window.reset();
    }
}

// The folder of the command line that takes no file is refused with its
// cause, and the question finds one that does; the lists it holds are
// readable all the same, but no download could be kept there.
TEST_F(StartupTest, AReadOnlyFolderIsRefusedAtStart) {
    SmallFolder small;
    if (!small.Ok()) GTEST_SKIP() << small.Why();
    WriteFile(small.Path() / "tasks.tsv", "");
    WriteFile(small.Path() / "loggers.tsv", "");
    ASSERT_TRUE(small.ReadOnly(true));
    QTemporaryDir accepted;
    prompts.folderAnswers = {accepted.path()};
    prompts.errorsExpected = true;
    const QString readOnly = QString::fromStdString(small.Path().string());
    for (const bool askFolder : {false, true}) {
        SCOPED_TRACE(askFolder ? "chosen in the question" : "the command line's folder");
        ASSERT_TRUE(QDir::setCurrent(readOnly));
        prompts.errors.clear();
        prompts.browses.clear();
        prompts.folderAnswers = askFolder ? std::deque<std::optional<QString>>{readOnly, accepted.path()}
                                          : std::deque<std::optional<QString>>{accepted.path()};
        StartOptions options = Options();
        options.askFolder = askFolder;
        window.reset();
        TMainForm& form = Start(options);
        ASSERT_TRUE(form.HasDataFolder());
        ASSERT_EQ(prompts.errors.size(), 1) << prompts.errors.join("|").toStdString();
        EXPECT_EQ(prompts.errors[0], "Can't use " + QDir::toNativeSeparators(readOnly) +
                                         " as the data folder:\nNo file can be written in it: Read-only file "
                                         "system");
        EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                  QFileInfo(accepted.path()).canonicalFilePath());
    }
}

TEST_F(StartupTest, FolderMissingOneListGetsItEmptyAndIsAccepted) {
    QTemporaryDir chosen;
    const std::string tasks = "01\t2026/07/15\t10:00:00\t12:00:00\r\n";
    WriteFile(chosen.filePath("tasks.tsv"), tasks);
    prompts.folderAnswers = {chosen.path()};
    StartOptions options = Options();
    options.askFolder = true;
    Start(options);
    EXPECT_EQ(prompts.browses.size(), 1u);
    EXPECT_EQ(QFileInfo(chosen.filePath("loggers.tsv")).size(), 0);
    EXPECT_EQ(QFileInfo(chosen.filePath("tasks.tsv")).size(), static_cast<qint64>(tasks.size()));
    EXPECT_TRUE(prompts.errors.isEmpty());
}

TEST_F(StartupTest, CancelEndsTheProgramWithNothingWritten) {
    prompts.folderAnswers = {std::nullopt};
    StartOptions options = Options();
    options.askFolder = true;
    TMainForm& form = Start(options);
    EXPECT_EQ(prompts.browses.size(), 1u);
    EXPECT_FALSE(form.HasDataFolder());
    EXPECT_EQ(form.TaskWindowsDlg(), nullptr);
    EXPECT_FALSE(form.PortOpen());
    EXPECT_TRUE(QDir(Folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The question starts in the user's folder, and the folder settled is the
// one used last the next time.
TEST_F(StartupTest, QuestionStartsInTheUsersFolderAndRemembersTheChoice) {
    QTemporaryDir home;
    const QString user = home.filePath("Documents/Quorvel");
    QTemporaryDir chosen;
    prompts.folderAnswers = {chosen.path()};
    StartOptions options = Options();
    options.askFolder = true;
    options.userFolder = user;
    Start(options);
    ASSERT_EQ(prompts.browses.size(), 1u);
    EXPECT_EQ(prompts.browses[0].previous, user);
    // Made so that the browser can show it.
    EXPECT_TRUE(QFileInfo(user).isDir());
    EXPECT_EQ(QFileInfo(LastDataFolder()).canonicalFilePath(), QFileInfo(chosen.path()).canonicalFilePath());
    EXPECT_EQ(QFileInfo(UserDataFolder()).canonicalFilePath(), QFileInfo(chosen.path()).canonicalFilePath());
}

// A shortcut or the installer's last page starts the program in its own
// folder: with the question skipped (--port alone) the user's folder is
// taken instead, and nothing is written where the program is installed.
TEST_F(StartupTest, StartedInTheProgramsFolderTakesTheUsersFolder) {
    QTemporaryDir home;
    const QString user = home.filePath("Documents/Quorvel");
    StartOptions options = Options();
    options.programFolder = Folder();
    options.userFolder = user;
    prompts.errorsExpected = true;  // the lists are missing in the new folder
    TMainForm& form = Start(options);
    EXPECT_TRUE(form.HasDataFolder());
    EXPECT_TRUE(prompts.browses.empty());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(user).canonicalFilePath());
    EXPECT_TRUE(QDir(Folder()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(form.DataFolder->text(), QDir::toNativeSeparators(QDir::currentPath()));
}

TEST_F(StartupTest, WindowShowsItsDataFolderWholeOnHover) {
    WriteLists();
    TMainForm& form = Start(Options());
    EXPECT_EQ(form.DataFolder->text(), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_TRUE(form.DataFolder->isReadOnly());
    // The field's end, the folder's own name, is what shows of a long path.
    EXPECT_EQ(form.DataFolder->cursorPosition(), form.DataFolder->text().size());
}

}  // namespace
}  // namespace quorvel::test
