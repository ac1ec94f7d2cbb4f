#pragma once
// The message boxes of the list editors behind a small interface, so that a
// test can answer them.
#include <QString>

#include "lists/lists.h"

class QWidget;

namespace quorvel {

class ListPrompts {
public:
    virtual ~ListPrompts() = default;
    // Error icon, one OK button.
    virtual void Error(const QString& text) = 0;
    // Warning icon, OK and Cancel; true when the operator answers OK.
    virtual bool Confirm(const QString& text) = 0;
    // Information icon, one OK button.
    virtual void Information(const QString& title, const QString& text) = 0;
    // Rows that another station changed too: keep this station's (Mine) or
    // the other's (Theirs), or go back to the editor (Ask). Unless a front
    // end offers all three, OK keeps this station's rows.
    virtual KeepRows ChooseRows(const QString& text) {
        return Confirm(text) ? KeepRows::Mine : KeepRows::Ask;
    }
    // An 8-bit list cannot hold what the operator typed: true when he
    // chooses to turn the list into UTF-8, false to go back to the cell.
    // Unless a front end names the two, OK converts.
    virtual bool ChooseUtf8(const QString& text) { return Confirm(text); }
};

class QtListPrompts final : public ListPrompts {
public:
    explicit QtListPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void Error(const QString& text) override;
    bool Confirm(const QString& text) override;
    void Information(const QString& title, const QString& text) override;
    KeepRows ChooseRows(const QString& text) override;
    bool ChooseUtf8(const QString& text) override;

private:
    QWidget* parent_;
};

}  // namespace quorvel
