#pragma once
// Everything the window and its list editors ask of the operator outside
// their own widgets: message boxes, the beep and the folder browser. Tests
// answer through a fake.
#include <QString>
#include <QStringList>
#include <optional>

#include "editors/listprompts.h"

class QWidget;

namespace quorvel {

// Error, Confirm and Information are the list editors' questions.
class Prompts : public ListPrompts {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    // Warning icon, buttons Save, Discard and Cancel (Escape).
    virtual SaveAnswer AskSave(const QString& text) = 0;
    virtual void Beep() = 0;
    // The chosen folder, or nullopt when the operator cancels. `previous` is
    // preselected when it still exists.
    virtual std::optional<QString> BrowseFolder(const QString& instruction, const QString& previous) = 0;
    // A file to open, chosen in folder among those filter names (the file
    // dialogue's "Name (pattern ...)" filters, ";;" between them), or nullopt
    // when the operator cancels.
    virtual std::optional<QString> OpenFile(const QString& caption, const QString& folder,
                                            const QString& filter) = 0;
    // A port for a new cable, among ports (the operator may type another),
    // or nullopt when the operator cancels.
    virtual std::optional<QString> ChoosePort(const QString& caption, const QStringList& ports) {
        (void)caption;
        (void)ports;
        return std::nullopt;
    }
    // A line of text, shown with `text` to edit, or nullopt when the
    // operator cancels.
    virtual std::optional<QString> AskText(const QString& caption, const QString& label,
                                           const QString& text) {
        (void)caption;
        (void)label;
        (void)text;
        return std::nullopt;
    }
    // One of choices (current preselected), by its index, or nullopt when
    // the operator cancels.
    virtual std::optional<int> ChooseOne(const QString& caption, const QString& label,
                                         const QStringList& choices, int current) {
        (void)caption;
        (void)label;
        (void)choices;
        (void)current;
        return std::nullopt;
    }
};

class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    SaveAnswer AskSave(const QString& text) override;
    void Beep() override;
    void Error(const QString& text) override;
    bool Confirm(const QString& text) override;
    void Information(const QString& title, const QString& text) override;
    std::optional<QString> ChoosePort(const QString& caption, const QStringList& ports) override;
    std::optional<QString> AskText(const QString& caption, const QString& label,
                                   const QString& text) override;
    std::optional<int> ChooseOne(const QString& caption, const QString& label, const QStringList& choices,
                                 int current) override;
    KeepRows ChooseRows(const QString& text) override;
    bool ChooseUtf8(const QString& text) override;
    std::optional<QString> BrowseFolder(const QString& instruction, const QString& previous) override;
    std::optional<QString> OpenFile(const QString& caption, const QString& folder,
                                    const QString& filter) override;

private:
    QWidget* parent_;
};

}  // namespace quorvel
