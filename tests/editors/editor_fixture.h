#pragma once
// A data folder of its own for each test, prompts the test answers, and
// the few moves an operator makes in a grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <deque>
#include <filesystem>
#include <set>
#include <string>

#include "editors/listeditordlg.h"
#include "editors/listprompts.h"
#include "editors/listtext.h"
#include "lists/lists.h"
#include "support/files.h"
#include "support/line_diff.h"

namespace quorvel::test {

class FakeListPrompts final : public ListPrompts {
public:
    QStringList errors;
    QStringList questions;
    std::deque<bool> answers;  // true: OK
    QStringList helpTitles;
    QStringList helpTexts;

    void Error(const QString& text) override { errors.append(text); }
    bool Confirm(const QString& text) override {
        questions.append(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Information(const QString& title, const QString& text) override {
        helpTitles.append(title);
        helpTexts.append(text);
    }
    // Answers to the question about rows both stations changed, as the
    // three buttons give them; without any, OK and Cancel answer it.
    std::deque<KeepRows> keeps;
    KeepRows ChooseRows(const QString& text) override {
        if (keeps.empty()) return ListPrompts::ChooseRows(text);
        questions.append(text);
        const KeepRows keep = keeps.front();
        keeps.pop_front();
        return keep;
    }
};

class EditorFixture : public ::testing::Test {
protected:
    std::filesystem::path File(const char* name) const { return folder_.Path() / name; }
    void Write(const char* name, std::string_view bytes) const { test::WriteFile(File(name), bytes); }
    std::string Read(const char* name) const { return test::ReadFile(File(name)); }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    FakeListPrompts prompts;

private:
    test::TempFolder folder_;
};

// The Task # cells in the order of the rows, each text once: what the task
// editor's rows hold when it says they changed.
inline QStringList TaskColumn(const TaskList& tasks) {
    QStringList numbers;
    std::set<std::string> seen;
    for (const auto& row : tasks.rows) {
        if (seen.insert(row[0]).second) numbers.append(DecodeText(row[0], tasks.encoding));
    }
    return numbers;
}

// Shows the dialog as the main window does, without making it modal.
inline void Open(TListEditorDlg& dialog) {
    dialog.show();
    QApplication::processEvents();
}

// The cursor to (row, column), as a click would put it; the cell editor
// follows it. Returns that editor.
inline QLineEdit* Enter(ListGrid& grid, int row, int column) {
    grid.window()->activateWindow();
    grid.setFocus();
    const QModelIndex cell = grid.model()->index(row, column);
    grid.setCurrentIndex(cell);
    QApplication::processEvents();
    // The editor closes when the focus leaves it, and the cursor may already
    // be on the cell: then a click opens it again.
    if (grid.indexWidget(cell) == nullptr) grid.edit(cell);
    return qobject_cast<QLineEdit*>(grid.indexWidget(cell));
}

// The editor open in the grid's current cell, or nullptr.
inline QLineEdit* CurrentEditor(ListGrid& grid) {
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
}

// Key presses that type text, characters past ASCII included (QTest's
// own key clicks take ASCII only).
inline void KeyText(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Types text into the cell at (row, column), replacing what it shows.
inline void Type(ListGrid& grid, int row, int column, const QString& text) {
    QLineEdit* editor = Enter(grid, row, column);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    KeyText(editor, text);
}

}  // namespace quorvel::test
