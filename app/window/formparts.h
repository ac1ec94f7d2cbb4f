#pragma once
// The pieces the window's groups and its selection pages build their forms
// from, so that both look and behave alike.
#include <QFont>
#include <QString>
#include <string_view>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorvel {

// The face of the window as designed, in Windows' fonts; the list ends in
// what Linux has. The program's default, so that every window and dialogue
// shows it: a dialogue of its own is a window, which takes the application's
// face, not its parent's, and Windows' own faces differ by kind of widget.
QFont WindowFont();

QString Latin1(std::string_view text);
// A form label, set against its field.
QLabel* RightLabel(const char* text);
QLabel* RightLabel(const QString& text);
// A form of labelled rows packed tight, as the narrow left panel needs.
QFormLayout* CompactForm(QWidget* parent);
// A button the keyboard reaches: Tab stops on it, Return or Space presses
// it, and its caption's '&' letter with Alt presses it from anywhere.
QPushButton* Button(const char* name, const char* text, const char* hint);
// The same with texts in the operator's language (tr()).
QPushButton* Button(const char* name, const QString& text, const QString& hint);
// A field that shows what the program says; a text cut short is whole on hover.
QLineEdit* DisplayEdit(const char* name, const char* hint);
QLineEdit* DisplayEdit(const char* name, const QString& hint);
// A field the operator may type in shows the platform's edit face, one
// that only shows the button face.
void SetEditable(QLineEdit* edit, bool editable);

}  // namespace quorvel
