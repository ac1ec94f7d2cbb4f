#pragma once
// Saving a list from its editor into a folder that other stations share:
// their changes since the list was read are merged in, and rows that both
// changed are the operator's choice.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <string>

#include "editors/listprompts.h"
#include "editors/listtext.h"
#include "fileio/fileio.h"
#include "lists/lists.h"

namespace quorvel {

template <std::size_t Columns>
QString ShownRow(const std::optional<std::array<std::string, Columns>>& row, TextEncoding encoding) {
    if (!row) return QCoreApplication::translate("ListEditorDlg", "(removed)");
    QStringList cells;
    for (const std::string& cell : *row) cells.append(DecodeText(cell, encoding));
    return cells.join(QStringLiteral(" | "));
}

// The question about rows both stations changed.
template <std::size_t Columns>
QString ConflictQuestion(const std::vector<RowConflict<Columns>>& conflicts, const char* fileName,
                         const QString& keyName, TextEncoding encoding) {
    const bool added = std::any_of(conflicts.begin(), conflicts.end(), [](const auto& c) { return !c.base; });
    QString text =
        added ? QCoreApplication::translate(
                    "ListEditorDlg",
                    "Another station changed the same rows of %1, or added a row with the "
                    "same %2, since you opened it:\n")
                    .arg(QString::fromLatin1(fileName), keyName)
              : QCoreApplication::translate(
                    "ListEditorDlg", "Another station changed the same rows of %1 since you opened it:\n")
                    .arg(QString::fromLatin1(fileName));
    constexpr std::size_t shown = 5;
    for (std::size_t i = 0; i < conflicts.size() && i < shown; ++i) {
        text += QCoreApplication::translate("ListEditorDlg", "\nYours: %1\nTheirs: %2\n")
                    .arg(ShownRow<Columns>(conflicts[i].mine, encoding),
                         ShownRow<Columns>(conflicts[i].theirs, encoding));
    }
    if (conflicts.size() > shown) {
        text += QCoreApplication::translate("ListEditorDlg", "\n... and %1 more rows\n")
                    .arg(conflicts.size() - shown);
    }
    text += QCoreApplication::translate("ListEditorDlg",
                                        "\nKeep your rows or theirs? All other changes of both are kept.");
    return text;
}

// What a save from an editor came to.
enum class ListSave {
    Saved,
    Failed,  // told with its cause; the rows are as they were, unsaved
    Back,    // the operator went back to the editor from the question
};

// Saves list into folder / fileName. Rows both stations changed are asked
// about; a failure is told with failureText and the cause.
template <std::size_t Columns>
ListSave SaveSharedList(ListRows<Columns>& list, const std::filesystem::path& folder, const char* fileName,
                        const QString& keyName, ListPrompts& prompts, const QString& failureText) {
    const std::filesystem::path file = folder / fileName;
    SharedSave<Columns> saved = list.SaveShared(file, KeepRows::Ask);
    if (saved.outcome == SharedSaveOutcome::Conflict) {
        const KeepRows keep =
            prompts.ChooseRows(ConflictQuestion<Columns>(saved.conflicts, fileName, keyName, list.encoding));
        if (keep == KeepRows::Ask) return ListSave::Back;
        saved = list.SaveShared(file, keep);
    }
    if (saved.outcome == SharedSaveOutcome::Failed) {
        prompts.Error(failureText + QString::fromLocal8Bit(WithCause(std::string(), saved.error).c_str()));
        return ListSave::Failed;
    }
    return ListSave::Saved;
}

}  // namespace quorvel
