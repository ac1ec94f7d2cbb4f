#pragma once
// The port's status light: green while the port is open, dark otherwise.
#include <QWidget>

namespace quorvel {

class ComLed : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool lit READ IsLit WRITE SetLit)
public:
    explicit ComLed(QWidget* parent = nullptr);
    bool IsLit() const { return lit_; }
    void SetLit(bool lit);
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};

}  // namespace quorvel
