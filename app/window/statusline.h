#pragma once
// The status line keeps what happened in sight: a text too long for it
// loses the middle of its longest word (the file name of a save), never its
// end, which carries the outcome.
#include <QObject>
#include <QString>

class QFontMetrics;
class QLabel;

namespace quorvel {

// The text as it fits in width pixels.
QString FitStatus(const QString& text, const QFontMetrics& metrics, int width);

// Shows texts in the label fitted to its width, again whenever the label
// is resized, with the whole text on hover when it was shortened.
class StatusLine final : public QObject {
public:
    explicit StatusLine(QLabel& label);
    void Show(const QString& text);
    const QString& Text() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();
    QLabel& label_;
    QString text_;
};

}  // namespace quorvel
