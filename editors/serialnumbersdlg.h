#pragma once
// The logger list editor: which competitor carries which logger. Its grid
// edits the program's logger list itself.
#include <QSize>

#include "editors/listeditordlg.h"
#include "export/fsdb.h"
#include "lists/lists.h"

namespace quorvel {

class TSerialNumbersDlg final : public TListEditorDlg {
    Q_OBJECT
public:
    static constexpr int clientWidth = 408;
    static constexpr int frameWidth = 393;
    // Where it first opens (the operator's size is kept from then on): some
    // thirty rows, and room for longer names.
    static constexpr QSize openingSize{480, 600};

    // An editor of loggers as the caller read them (ReadLoggerList) from the
    // list file in folder. Stays hidden.
    TSerialNumbersDlg(LoggerList& loggers, std::filesystem::path folder, ListPrompts* prompts = nullptr,
                      QWidget* parent = nullptr);

    ListGrid* SerialNumGrid = nullptr;
    QPushButton* NamesFromFsBtn = nullptr;

    // "Names from FS...": each row's names from the participant of the
    // competition's .fsdb that has the row's id. Serial numbers and ids
    // stay as they are. The rows changed; the operator is told.
    int NamesFromFsdb(const FsdbCompetition& competition, const QString& file);
    void NamesFromFsBtnClick();

    bool loggersModified() const { return modified_; }

    void LoadLoggers();
    // Saves the list, merged with another station's changes.
    ListSave SaveLoggers();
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
    ListSave SaveList() override { return SaveLoggers(); }
    bool RowsUnsaved() const override { return loggers_.UnsavedEdits(); }
    QString HelpText() const override;

private:
    // A serial number listed for two competitors is an error of the list:
    // the operator is told which.
    void TellSharedSerials();

    LoggerList& loggers_;
};

// Reads the logger list's file in folder into loggers; a file that cannot
// be read is told and leaves one blank row.
void ReadLoggerList(LoggerList& loggers, const std::filesystem::path& folder, ListPrompts& prompts);

}  // namespace quorvel
