// A save that fails on a full or read-only folder leaves the edit an edit
// not saved: the editor says so to whoever asks before closing, and the
// next OK writes it.
#include <memory>
#include <ostream>

#include "editor_fixture.h"
#include "editors/serialnumbersdlg.h"
#include "editors/taskwindowsdlg.h"
#include "support/small_folder.h"

namespace quorvel::test {
namespace {

// Runs one scenario over each pairing of list editor and folder fault. SetUp writes a one-row list
// file, reads it back and builds the matching dialog on the result. The test then types into one
// cell, breaks the folder, clicks OK, shows the dialog again, mends the folder and clicks OK once
// more. List reader and dialog share one FakeListPrompts, where the test looks for error messages.
enum class Fault { Full, ReadOnly };

struct UnsavedCase {
    bool tasks;
    Fault fault;
};

// Serves as test name suffix, so it must be unique per case and hold only letters, digits or
// underscores: {true, Fault::Full} gives "TasksOnAFullFolder".
std::string Named(const UnsavedCase& c) {
    return std::string(c.tasks ? "Tasks" : "Loggers") +
           (c.fault == Fault::Full ? "OnAFullFolder" : "OnAReadOnlyFolder");
}
std::string Name(const ::testing::TestParamInfo<UnsavedCase>& info) { return Named(info.param); }
// GoogleTest finds this by argument-dependent lookup and prints the case by name instead of as raw
// bytes.
void PrintTo(const UnsavedCase& c, std::ostream* os) { *os << Named(c); }

class FailedSave : public ::testing::TestWithParam<UnsavedCase> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the null dialog is not
        // dereferenced.
        if (!folder.Ok()) GTEST_SKIP() << folder.Why();
        const UnsavedCase c = GetParam();
        if (c.tasks) {
            WriteFile(folder.Path() / tasksFileName, "01\t2024/05/01\t10:00:00\t12:00:00\r\n");
            ReadTaskList(tasks, folder.Path(), prompts);
            dialog = std::make_unique<TTaskWindowsDlg>(tasks, folder.Path(), nullptr, &prompts);
        } else {
            WriteFile(folder.Path() / loggersFileName, "A100\t001\tAnn\r\n");
            ReadLoggerList(loggers, folder.Path(), prompts);
            dialog = std::make_unique<TSerialNumbersDlg>(loggers, folder.Path(), &prompts);
        }
    }
    void Break() {
        if (GetParam().fault == Fault::Full) {
            folder.Fill();
        } else {
            ASSERT_TRUE(folder.ReadOnly(true));
        }
    }
    void Mend() {
        if (GetParam().fault == Fault::Full) {
            folder.Free();
        } else {
            ASSERT_TRUE(folder.ReadOnly(false));
        }
    }
    std::string File() const {
        return ReadFile(folder.Path() / (GetParam().tasks ? tasksFileName : loggersFileName));
    }

    SmallFolder folder;
    FakeListPrompts prompts;
    TaskList tasks;
    LoggerList loggers;
    // Declared last, so destroyed first, while the lists, prompts and folder it was built from
    // still exist.
    std::unique_ptr<TListEditorDlg> dialog;
};

TEST_P(FailedSave, KeepsTheEditUnsavedUntilASaveSucceeds) {
    const UnsavedCase c = GetParam();
    const std::string before = File();
    Open(*dialog);
    // Row 0 changes from task "01" to "07", or from pilot "Ann" to "Ann Lee".
    Type(*dialog->Grid(), 0, c.tasks ? 0 : 2, c.tasks ? QStringLiteral("07") : QStringLiteral("Ann Lee"));
    ASSERT_TRUE(dialog->UnsavedEdits());

    Break();
    dialog->OKBtn->click();
    const QString cause = c.fault == Fault::Full ? QStringLiteral("No space left on device")
                                                 : QStringLiteral("Read-only file system");
    const QString what =
        c.tasks ? QStringLiteral("Can't write tasks file") : QStringLiteral("Can't write Loggers file");
    // Comparing the whole list also fails on a second message.
    EXPECT_EQ(prompts.errors, QStringList{what + QStringLiteral(": ") + cause});
    EXPECT_TRUE(SameBytes(before, File()));
    // The dialog goes, as after any OK; the edit stays an edit not saved,
    // also once the editor was shown again.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->UnsavedEdits());
    Open(*dialog);
    EXPECT_TRUE(dialog->UnsavedEdits());

    Mend();
    // Drops the first save's error, so the check below sees only what the second OK reports.
    prompts.errors.clear();
    dialog->OKBtn->click();
    EXPECT_TRUE(prompts.errors.isEmpty());
    EXPECT_FALSE(dialog->UnsavedEdits());
    // Nothing was retyped after the failure, so the new value can only come from the kept edit.
    EXPECT_TRUE(
        SameBytes(c.tasks ? "07\t2024/05/01\t10:00:00\t12:00:00\r\n" : "A100\t001\tAnn Lee\r\n", File()));
}

// The empty prefix leaves the suite name as plain FailedSave, with no "prefix/" before it.
INSTANTIATE_TEST_SUITE_P(, FailedSave,
                         ::testing::Values(UnsavedCase{false, Fault::Full},
                                           UnsavedCase{false, Fault::ReadOnly},
                                           UnsavedCase{true, Fault::Full},
                                           UnsavedCase{true, Fault::ReadOnly}),
                         Name);

}  // namespace
}  // namespace quorvel::test
