#include "app/statusline.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace quorvel {

QString FitStatus(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    // The longest run without blanks: in a save's status, its file name.
    qsizetype start = 0, length = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (text[at] == QLatin1Char(' ')) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && text[end] != QLatin1Char(' ')) ++end;
        if (end - at > length) {
            start = at;
            length = end - at;
        }
        at = end;
    }
    const QString name = text.mid(start, length);
    const QString after = text.mid(start + length);
    // The words before the name ("Download complete.") matter least: they
    // go before the name is cut, and the name before the cause after it.
    QString before = text.left(start);
    if (!before.trimmed().isEmpty()) {
        before = QStringLiteral(" \u2026 ");
        if (metrics.horizontalAdvance(before + name + after) <= width) return before + name + after;
    }
    const int room = width - metrics.horizontalAdvance(before) - metrics.horizontalAdvance(after);
    // A name cut to a few letters says nothing: then the middle of the whole
    // text goes, which still keeps its end.
    if (room >= metrics.horizontalAdvance(QStringLiteral("MMMM\u2026"))) {
        return before + metrics.elidedText(name, Qt::ElideMiddle, room) + after;
    }
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

StatusLine::StatusLine(QLabel& label) : QObject(&label), label_(label) { label.installEventFilter(this); }

void StatusLine::Show(const QString& text) {
    text_ = text;
    Fit();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) Fit();
    return QObject::eventFilter(watched, event);
}

void StatusLine::Fit() {
    // A framed label without an indent of its own sets its text in by half
    // an 'x' from the aligned side.
    const int indent = label_.indent() >= 0 ? label_.indent()
                       : label_.frameWidth() > 0
                           ? label_.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                           : 0;
    const int width = label_.contentsRect().width() - 2 * label_.margin() - indent;
    const QString shown = FitStatus(text_, label_.fontMetrics(), width);
    label_.setText(shown);
    label_.setToolTip(shown == text_ ? QString() : text_.trimmed());
}

}  // namespace quorvel
