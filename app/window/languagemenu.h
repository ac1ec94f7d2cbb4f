#pragma once
// "Language" in the window's context menu: the operator's choice of the
// window's language, kept in the settings and in force from the next start.
class QWidget;

namespace quorvel {

// Adds the choice to window's actions.
void AddLanguageAction(QWidget* window);

}  // namespace quorvel
