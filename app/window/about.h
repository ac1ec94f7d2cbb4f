#pragma once
// Who the program is: its icon, and its version and licence in the About box.
#include <QIcon>
#include <QString>

class QMessageBox;
class QWidget;

namespace quorvel {

// The application icon at every size the desktop asks for.
QIcon AppIcon();

// The About box's text: name, version, licence, the Qt it runs on.
QString AboutText();
// A box ready to show; the caller shows and owns it.
QMessageBox* MakeAboutBox(QWidget* parent);
// "About Quorvel" in the window's context menu. The window keeps the
// designed layout, which has no room for a menu bar.
void AddAboutAction(QWidget* window);

}  // namespace quorvel
