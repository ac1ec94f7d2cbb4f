// The window on a data folder that other stations share: a list changed on
// disk is read again, and the task choices and the competitor of the logger
// on the line follow, while what the operator typed or edited stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "editors/serialnumbersdlg.h"
#include "selection_fixture.h"

namespace quorvel::test {
namespace {

class SharedLists : public SelectionWindow {
protected:
    void Identify(const std::string& loggerSerial) {
        LoggerIdentity id = sim::DefaultIdentity();
        id.serial = loggerSerial;
        Tick();
        Feed(sim::IdentSentence(id));
    }
    // Another station's save: a new file renamed over the list.
    void OtherStationWrites(const char* name, const std::string& bytes) {
        WriteFile(Folder() + "/other-station", bytes);
        std::error_code error;
        std::filesystem::rename((Folder() + "/other-station").toStdString(),
                                (Folder() + "/" + name).toStdString(), error);
        ASSERT_FALSE(error) << error.message();
    }
};

TEST_F(SharedLists, TheLoggerOnTheLineFollowsTheList) {
    Identify("5000");
    EXPECT_EQ(window->CompetNo->text(), "???");
    EXPECT_FALSE(window->CompetNo->isReadOnly());
    OtherStationWrites("loggers.tsv", "4711\t007\tAda Lovelace\r\n5000\t050\tGrace Hopper\r\n");
    window->FollowListFiles();
    EXPECT_EQ(window->CompetNo->text(), "050");
    EXPECT_EQ(window->PilotNames->text(), "Grace Hopper");
    EXPECT_TRUE(window->CompetNo->isReadOnly());
    // The entry changes again on the other station.
    OtherStationWrites("loggers.tsv", "4711\t007\tAda Lovelace\r\n5000\t051\tGrace B. Hopper\r\n");
    window->FollowListFiles();
    EXPECT_EQ(window->CompetNo->text(), "051");
    EXPECT_EQ(window->PilotNames->text(), "Grace B. Hopper");
}

TEST_F(SharedLists, WhatTheOperatorTypedForAnUnlistedLoggerStays) {
    Identify("5000");
    window->CompetNo->setText("012");
    // Another logger listed: nothing for the one on the line.
    OtherStationWrites("loggers.tsv", "4711\t007\tAda Lovelace\r\n6000\t060\tKatherine Johnson\r\n");
    window->FollowListFiles();
    EXPECT_EQ(window->CompetNo->text(), "012");
    EXPECT_FALSE(window->CompetNo->isReadOnly());
    EXPECT_EQ(window->Loggers().FindCompetitorId("6000"), "060");
}

TEST_F(SharedLists, ANewLoggerIsLookedUpInTheListAsItIsThen) {
    // Written with no time for the periodic look: the lookup itself reads
    // the list again.
    OtherStationWrites("loggers.tsv", "4711\t007\tAda Lovelace\r\n5000\t050\tGrace Hopper\r\n");
    Identify("5000");
    EXPECT_EQ(window->CompetNo->text(), "050");
}

TEST_F(SharedLists, AnEditorWithUnsavedEditsKeepsThem) {
    TSerialNumbersDlg* editor = window->SerialNumbersDlg();
    window->ButtonSNClick();
    // An edit not yet saved: the grid is the list, and it is not read over.
    const QModelIndex cell = editor->Model()->index(0, 2);
    ASSERT_TRUE(editor->Model()->setData(cell, QStringLiteral("Ada King")));
    OtherStationWrites("loggers.tsv", "4711\t007\tAda Lovelace\r\n5000\t050\tGrace Hopper\r\n");
    window->FollowListFiles();
    EXPECT_EQ(editor->Model()->index(0, 2).data().toString(), QStringLiteral("Ada King"));
    EXPECT_FALSE(window->Loggers().FindCompetitorId("5000").has_value());
    // Its OK keeps the other station's row.
    editor->OKBtnClick();
    EXPECT_EQ(ReadFile("loggers.tsv"), "4711\t007\tAda King\r\n5000\t050\tGrace Hopper\r\n");
}

TEST_F(SharedLists, TheTaskChoicesFollowTheTaskList) {
    const int before = Pages().WindowTask->count();
    OtherStationWrites("tasks.tsv", ReadFile("tasks.tsv") + "77\t2026/06/20\t10:00:00\t11:00:00\r\n");
    window->FollowListFiles();
    EXPECT_EQ(Pages().WindowTask->count(), before + 1);
    EXPECT_GE(Pages().WindowTask->findText("77"), 0);
}

}  // namespace
}  // namespace quorvel::test
