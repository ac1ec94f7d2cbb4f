#pragma once
// The plain OK/Cancel dialog both list editors are built on: a frame, and
// under it a row of buttons. It has no behaviour of its own beyond sizing,
// centring and pressing Cancel on Escape; each editor decides what its
// buttons do and closes itself.
#include <QDialog>
#include <initializer_list>
#include <vector>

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

    // From now on the operator may size the dialog, down to least; the
    // frame takes the room and the buttons stay centred under it.
    void AllowResizing(QSize least);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The frame and the buttons in a client area of size.
    void PlaceParts(QSize size);

    bool centred_ = false;
    // The width beside the frame, and the buttons after Cancel.
    int besideFrame_ = 0;
    std::vector<QPushButton*> extra_;
};

}  // namespace quorvel
