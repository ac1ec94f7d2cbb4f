// What the driver shows reaches the widgets in refreshes, in order, and the
// dialogue keeps the download under way whole and little else.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "app/window/refresh.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

class RefreshTest : public ::testing::Test {
protected:
    static constexpr int history = 3;

    void Append(const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) refresh.AppendLine(prefix + std::to_string(i));
    }
    QStringList Lines() const { return memo.toPlainText().split('\n'); }
    static QStringList Numbered(const QString& prefix, int first, int last) {
        QStringList lines;
        for (int i = first; i <= last; ++i) lines.append(prefix + QString::number(i));
        return lines;
    }

    QPlainTextEdit memo;
    bool running = false;
    std::vector<std::string> shown;  // what reached the table, in order
    ViewRefresh refresh{memo,
                        [this](int first, int last) {
                            shown.push_back("segments " + std::to_string(first) + "-" + std::to_string(last));
                        },
                        [this] { shown.push_back("reset"); }, [this] { return running; }, history};
};

// Before, during and after two downloads: the current one always whole, the
// rest never more than the history.
TEST_F(RefreshTest, DialogueKeepsTheDownloadAndABoundedHistory) {
    Append("idle ", 10);
    refresh.Flush();
    EXPECT_EQ(Lines(), Numbered("idle ", 8, 10));

    refresh.BeginDownload();
    running = true;
    for (int part = 0; part < 4; ++part) {
        refresh.AppendLine("a " + std::to_string(part * 2 + 1));
        refresh.AppendLine("a " + std::to_string(part * 2 + 2));
        refresh.Flush();
    }
    EXPECT_EQ(Lines(), Numbered("idle ", 8, 10) + Numbered("a ", 1, 8));

    // Complete: the polling after it is history, and once there is more of
    // it than the history holds, the download's oldest lines go too.
    running = false;
    refresh.Flush();
    Append("poll ", 2);
    refresh.Flush();
    EXPECT_EQ(Lines(), Numbered("idle ", 10, 10) + Numbered("a ", 1, 8) + Numbered("poll ", 1, 2));
    Append("more ", 4);
    refresh.Flush();
    EXPECT_EQ(Lines(), Numbered("a ", 4, 8) + Numbered("poll ", 1, 2) + Numbered("more ", 1, 4));
    EXPECT_EQ(refresh.LineLimit(), history + 8);

    // The next logger: the previous one's lines are history now.
    refresh.BeginDownload();
    running = true;
    Append("b ", 5);
    refresh.Flush();
    EXPECT_EQ(Lines(), Numbered("more ", 2, 4) + Numbered("b ", 1, 5));
    EXPECT_EQ(memo.document()->blockCount(), history + 5);
}

TEST_F(RefreshTest, SegmentNoticesCollapseIntoOneRangeARefresh) {
    refresh.SegmentsReset();
    refresh.SegmentsChanged(0, 0);
    refresh.SegmentsChanged(0, 0);
    refresh.SegmentsChanged(0, 1);
    refresh.SegmentsChanged(1, 1);
    refresh.AppendLine("line");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(memo.toPlainText(), "");

    // The refresh comes by itself.
    ASSERT_TRUE(WaitFor([&] { return !shown.empty(); }, 2000ms));
    EXPECT_EQ(shown, (std::vector<std::string>{"reset", "segments 0-1"}));
    EXPECT_EQ(memo.toPlainText(), "line");

    // A reset drops the changes of the log it emptied; those after it stay.
    shown.clear();
    refresh.SegmentsChanged(1, 2);
    refresh.SegmentsReset();
    refresh.SegmentsChanged(0, 0);
    refresh.Flush();
    EXPECT_EQ(shown, (std::vector<std::string>{"reset", "segments 0-0"}));

    // Nothing new, nothing shown.
    shown.clear();
    refresh.Flush();
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace quorvel::test
