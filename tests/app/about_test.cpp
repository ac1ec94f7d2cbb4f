// The program's icon and its About box, reached from the window's context menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "app/window/about.h"
#include "quorvel/version.h"
#include "window_fixture.h"

namespace quorvel::test {
namespace {

TEST(AppIconTest, HoldsEveryDesktopSizeFromTheResources) {
    const QIcon icon = AppIcon();
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        // A missing resource file still lists its size but draws nothing.
        const QImage image = icon.pixmap(size, size).toImage();
        // An icon may give a smaller pixmap than asked for, so the exact size is checked. It stops
        // the test because the pixel read below needs an image that really reaches size / 2.
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 0);
    }
}

TEST(AboutBoxTest, ShowsVersionAndLicence) {
    // With no parent to delete it, the box belongs to the unique_ptr alone.
    const std::unique_ptr<QMessageBox> box(MakeAboutBox(nullptr));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("About Quorvel"));
    const QString text = box->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Quorvel %1").arg(QLatin1String(programVersion))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later"))) << text.toStdString();
    EXPECT_FALSE(box->iconPixmap().isNull());
}

class AboutInWindowTest : public WindowTest {
protected:
    // The lists are in the folder before Start, and window may be used only after it.
    void SetUp() override {
        WindowTest::SetUp();
        WriteLists();
        Start(Options());
        window->show();
    }
};

// A right click on the status line, which has no menu of its own, reaches
// the window's menu.
TEST_F(AboutInWindowTest, ContextMenuOffersTheAboutBox) {
    QStringList offered;
    // Queued before the click because the menu holds up sendEvent in its own event loop, where
    // this timer then fires. Without it nothing would close the menu, and offered would still be
    // empty at the comparison.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) offered << action->text();
            menu->close();
        }
    });
    const QPoint at(10, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, window->InfoPanel->mapToGlobal(at));
    QApplication::sendEvent(window->InfoPanel, &click);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Open download..."), QStringLiteral("Add cable..."),
                                    QStringLiteral("Language"), QStringLiteral("About Quorvel")}));

    // Triggered through its object name, since the menu was closed without a choice.
    auto* about = window->findChild<QAction*>(QStringLiteral("AboutAction"));
    ASSERT_NE(about, nullptr);
    about->trigger();
    QMessageBox* box = nullptr;
    // Both lookup and visibility are polled, and a timeout ends the test before box is used.
    ASSERT_TRUE(WaitFor([&] {
        box = window->findChild<QMessageBox*>(QStringLiteral("AboutBox"));
        return box != nullptr && box->isVisible();
    }));
    EXPECT_TRUE(box->text().contains(QLatin1String(programVersion)));
    box->accept();
    // Accepting must remove the box from the window's children, not just hide it, or closed boxes
    // would pile up there.
    EXPECT_TRUE(WaitFor([&] { return window->findChild<QMessageBox*>() == nullptr; }));
}

}  // namespace
}  // namespace quorvel::test
