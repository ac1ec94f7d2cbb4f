// An edit of a list that could not be saved (the data folder full, or
// read-only) is still an edit: closing the window asks about it, and Save
// tries again.
#include <QDir>
#include <QPushButton>

#include "editors/serialnumbersdlg.h"
#include "support/small_folder.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

class UnsavedAfterAFailedSave : public WindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!small.Ok()) GTEST_SKIP() << small.Why();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(small.Path().string())));
        WriteFile(small.Path() / "tasks.tsv", "");
        WriteFile(small.Path() / "loggers.tsv", "4711\t007\tAda Lovelace\r\n");
        Start(Options());
    }
    bool Full() const { return GetParam(); }
    void Break() {
        if (Full()) {
            small.Fill();
        } else {
            ASSERT_TRUE(small.ReadOnly(true));
        }
    }
    void Mend() {
        if (Full()) {
            small.Free();
        } else {
            ASSERT_TRUE(small.ReadOnly(false));
        }
    }
    QString Cause() const {
        return Full() ? QStringLiteral("No space left on device") : QStringLiteral("Read-only file system");
    }

    SmallFolder small;
};

TEST_P(UnsavedAfterAFailedSave, ClosingAsksAndSaveTriesAgain) {
    using Answer = Prompts::SaveAnswer;
    TSerialNumbersDlg* loggers = window->SerialNumbersDlg();
    QTest::mouseClick(window->ButtonSN, Qt::LeftButton);
    ASSERT_TRUE(loggers->Model()->setData(loggers->Model()->index(0, 2), QStringLiteral("Ada King")));
    Break();
    prompts.errorsExpected = true;
    QTest::mouseClick(loggers->OKBtn, Qt::LeftButton);
    EXPECT_EQ(prompts.errors, QStringList{"Can't write Loggers file: " + Cause()});
    EXPECT_FALSE(loggers->isVisible());

    // Asked, and Save fails again: the window stays, the edit with it.
    prompts.saveAnswers = {Answer::Save};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(prompts.saveQuestions, QStringList{"Save the changes to the logger list?"});
    EXPECT_EQ(prompts.errors.size(), 2);
    EXPECT_TRUE(loggers->UnsavedEdits());
    EXPECT_EQ(window->Loggers().rows[0][2], "Ada King");
    EXPECT_EQ(ReadFile(small.Path() / "loggers.tsv"), "4711\t007\tAda Lovelace\r\n");

    // Room again: Save writes it and the window closes.
    Mend();
    prompts.saveAnswers = {Answer::Save};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(prompts.saveQuestions.size(), 2);
    EXPECT_EQ(prompts.errors.size(), 2);
    EXPECT_EQ(ReadFile(small.Path() / "loggers.tsv"), "4711\t007\tAda King\r\n");
}

INSTANTIATE_TEST_SUITE_P(, UnsavedAfterAFailedSave, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FullFolder" : "ReadOnlyFolder");
                         });

}  // namespace
}  // namespace quorvel::test
