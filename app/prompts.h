#pragma once
// Everything the window asks of the operator outside its own widgets: message
// boxes, the beep and the folder browser. Tests answer through a fake.
#include <QString>
#include <optional>

class QWidget;

namespace quorvel {

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void Beep() = 0;
    // A message box with the error icon and one OK button.
    virtual void Error(const QString& text) = 0;
    // The chosen folder, or nullopt when the operator cancels. `previous` is
    // preselected when it still exists.
    virtual std::optional<QString> BrowseFolder(const QString& instruction,
                                                const QString& previous) = 0;
};

class QtPrompts final : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void Beep() override;
    void Error(const QString& text) override;
    std::optional<QString> BrowseFolder(const QString& instruction,
                                        const QString& previous) override;

private:
    QWidget* parent_;
};

}  // namespace quorvel
