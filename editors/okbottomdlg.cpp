#include "editors/okbottomdlg.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace quorvel {

namespace {
constexpr int margin = 8;
constexpr int buttonWidth = 75;
constexpr int buttonHeight = 25;
constexpr int buttonGap = 5;
// Room under the frame for the button row.
constexpr int buttonRowHeight = buttonHeight + 2 * margin + 3;
}  // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(tr("Dialog"));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);

    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    ArrangeButtons(defaultClientWidth, defaultClientHeight, defaultClientWidth - 2 * margin);
}

void TOKBottomDlg::ArrangeButtons(int clientWidth, int clientHeight, int frameWidth,
                                  std::initializer_list<QPushButton*> extra) {
    besideFrame_ = clientWidth - frameWidth;
    extra_.assign(extra.begin(), extra.end());
    setFixedSize(clientWidth, clientHeight);
    PlaceParts(QSize(clientWidth, clientHeight));
}

void TOKBottomDlg::PlaceParts(QSize size) {
    Bevel1->setGeometry(margin, margin, size.width() - besideFrame_,
                        size.height() - margin - buttonRowHeight);
    std::vector<QPushButton*> row{OKBtn, CancelBtn};
    row.insert(row.end(), extra_.begin(), extra_.end());
    // A caption longer than the usual width (a longer word in the
    // operator's language) widens its own button; the row stays centred.
    std::vector<int> widths;
    int rowWidth = -buttonGap;
    for (QPushButton* button : row) {
        widths.push_back(std::max(buttonWidth, button->sizeHint().width()));
        rowWidth += widths.back() + buttonGap;
    }
    int x = (size.width() - rowWidth) / 2;
    const int y = size.height() - margin - buttonHeight - 1;
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->setGeometry(x, y, widths[i], buttonHeight);
        x += widths[i] + buttonGap;
    }
}

void TOKBottomDlg::AllowResizing(QSize least) {
    setMinimumSize(least);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TOKBottomDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    PlaceParts(size());
}

void TOKBottomDlg::showEvent(QShowEvent* event) {
    // Centred once; where the operator moves it afterwards, it stays.
    if (!centred_) {
        // Done at the first show and not in the constructor, so that width() and height() are
        // those of the final layout.
        centred_ = true;
        const QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (target != nullptr) {
            const QRect area = target->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QDialog::showEvent(event);
}

void TOKBottomDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is the Cancel button, with whatever Cancel does in the editor;
    // QDialog would only hide the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() does nothing while the button is disabled, and Escape is then still swallowed.
        CancelBtn->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace quorvel
