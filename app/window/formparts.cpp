/*
 * Makes labels, buttons and fields set up alike, for callers to place in their layouts. The
 * overloads for plain character texts read them as Latin-1 and hand over to the QString ones,
 * which do the set-up. Labels, buttons and fields come back without a parent and belong to the
 * caller until a layout or parent takes them.
 */
#include "app/window/formparts.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editors/textfit.h"

namespace quorvel {

QFont WindowFont() {
    QFont font;
    font.setFamilies(
        {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Nimbus Sans", "Liberation Sans", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QString Latin1(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* RightLabel(const char* text) { return RightLabel(QString::fromLatin1(text)); }

QLabel* RightLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QFormLayout* CompactForm(QWidget* parent) {
    auto* form = new QFormLayout(parent);
    form->setContentsMargins(4, 4, 4, 4);
    form->setHorizontalSpacing(4);
    form->setVerticalSpacing(3);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

QPushButton* Button(const char* name, const char* text, const char* hint) {
    return Button(name, QString::fromLatin1(text), QString::fromLatin1(hint));
}

QPushButton* Button(const char* name, const QString& text, const QString& hint) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    // Outside a dialogue this is off by default, and Return would not press the focused button.
    button->setAutoDefault(true);
    return button;
}

QLineEdit* DisplayEdit(const char* name, const char* hint) {
    // A null hint becomes an empty one, which sets no tool tip.
    return DisplayEdit(name, hint != nullptr ? QString::fromLatin1(hint) : QString());
}

QLineEdit* DisplayEdit(const char* name, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) edit->setToolTip(hint);
    SetEditable(edit, false);
    TipCutText(*edit);
    return edit;
}

void SetEditable(QLineEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    QPalette palette = edit->palette();
    // The standard colours come from the application, since the field's own Base may still be the
    // button face of an earlier call.
    const QPalette standard = QApplication::palette(edit);
    palette.setColor(QPalette::Base,
                     editable ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    edit->setPalette(palette);
}

}  // namespace quorvel
