#pragma once
// The plain OK/Cancel dialog both list editors are built on: a frame, and
// under it a row of buttons. It has no behaviour of its own beyond sizing,
// centring and pressing Cancel on Escape; each editor decides what its
// buttons do and closes itself.
#include <QDialog>
#include <initializer_list>

class QFrame;
class QPushButton;

namespace quorvel {

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int defaultClientWidth = 313;
    static constexpr int defaultClientHeight = 214;

    explicit TOKBottomDlg(QWidget* parent = nullptr);

    QFrame* Bevel1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    // Fixes the client size, stretches the frame over it and puts the
    // buttons (any extra ones after Cancel) in a centred row under it.
    void ArrangeButtons(int clientWidth, int clientHeight, int frameWidth,
                        std::initializer_list<QPushButton*> extra = {});

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace quorvel
