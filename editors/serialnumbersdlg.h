#pragma once
// The logger list editor: which competitor carries which logger. Its grid
// edits the program's logger list itself.
#include "editors/listeditordlg.h"
#include "lists/lists.h"

namespace quorvel {

class TSerialNumbersDlg final : public TListEditorDlg {
    Q_OBJECT
public:
    static constexpr int clientWidth = 408;
    static constexpr int frameWidth = 393;

    // Loads the file into loggers. Stays hidden.
    TSerialNumbersDlg(LoggerList& loggers, std::filesystem::path folder, ListPrompts* prompts = nullptr,
                      QWidget* parent = nullptr);

    ListGrid* SerialNumGrid = nullptr;

    bool loggersModified() const { return modified_; }

    void LoadLoggers();
    // Saves the list, merged with another station's changes; false when
    // the operator went back to the editor.
    bool SaveLoggers();
    bool FollowFile() override;
    void SerialNumGridSetEditText(int column, int row, const QString& text) {
        GridSetEditText(column, row, text);
    }
    bool SerialNumGridKeyDown(QKeyEvent* event) { return GridKeyDown(event); }
    QString SerialNumGridGetEditMask(int column) const { return EditMask(column); }

    // Every cell empty after trimming blanks.
    bool IsRowBlank(int row) const override;

protected:
    void LoadList() override { LoadLoggers(); }
    bool SaveList() override { return SaveLoggers(); }
    QString HelpText() const override;

private:
    LoggerList& loggers_;
};

}  // namespace quorvel
