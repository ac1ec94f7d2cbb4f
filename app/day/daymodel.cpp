/*
 * Holds one DayTable and derives from it, on demand, the words, the sort keys and the colours that
 * a view asks for. SetTable replaces the table whole, so pointers into its rows are good only
 * until the next call. The day view sorts through a proxy, which leaves the row numbers here in
 * the table's own order.
 */
#include "app/day/daymodel.h"

#include <QColor>

#include "app/day/statuswords.h"
#include "desk/daytask.h"

namespace quorvel {

namespace {

// Those to chase first sort first.
int Urgency(DayState state) {
    switch (state) {
    case DayState::Missing:
        return 0;
    case DayState::Downloaded:
        return 1;
    case DayState::Absent:
        return 2;
    case DayState::DidNotFly:
        return 3;
    case DayState::Saved:
        return 4;
    }
    // A value outside the named states sorts after Saved.
    return 5;
}

// Absent and DidNotFly get an invalid colour, which data turns into no answer, so the view keeps
// its palette's text colour.
QColor StateColour(DayState state) {
    switch (state) {
    case DayState::Missing:
        return {0xB0, 0x00, 0x00};
    case DayState::Downloaded:
        return {0xA0, 0x60, 0x00};
    case DayState::Saved:
        return {0x00, 0x70, 0x00};
    default:
        return {};
    }
}

}  // namespace

// With the row count unchanged the rows are only announced as changed, which keeps the view's
// selection and scroll position; a reset at every periodic read would take them from the operator.
void DayTableModel::SetTable(DayTable table) {
    if (table.rows.size() == table_.rows.size()) {
        table_ = std::move(table);
        // An empty table has no last row: index(-1, ...) would be invalid.
        if (!table_.rows.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int DayTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int DayTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(dayColumnCount);
}

QVariant DayTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const DayRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<DayColumn>(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return DayCellWords(row, column);
    case sortRole:
        if (column == DayColumn::State) return Urgency(row.state);
        if (column == DayColumn::Id) {
            bool number = false;
            const int id = QString::fromStdString(row.competitorId).trimmed().toInt(&number);
            // The keys of this column are all numbers, so that they compare with each other: "7"
            // comes before "12", which as text would be the other way round, and "A7" gets 1000
            // and follows the ids below that.
            return number ? QVariant(id) : QVariant(1000);
        }
        return QString::fromStdString(DayCellText(row, column)).toLower();
    case Qt::ForegroundRole:
        if (column == DayColumn::State && StateColour(row.state).isValid()) return StateColour(row.state);
        return {};
    default:
        return {};
    }
}

QVariant DayTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(dayColumnCount))
        return {};
    // The core's titles (dayColumnTitles), for the catalogues.
    static constexpr const char* words[dayColumnCount] = {QT_TR_NOOP("Id"),
                                                          QT_TR_NOOP("Pilot"),
                                                          QT_TR_NOOP("Logger"),
                                                          QT_TR_NOOP("State"),
                                                          QT_TR_NOOP("Downloaded (UTC)"),
                                                          QT_TR_NOOP("Saved"),
                                                          QT_TR_NOOP("Findings"),
                                                          QT_TR_NOOP("Mark")};
    const std::string_view title = dayColumnTitles[static_cast<std::size_t>(section)];
    const QString english = QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
    // The core's title decides. If it no longer matches the word listed here, it is shown in
    // English rather than under the translation of another word.
    return english == QLatin1String(words[section]) ? tr(words[section]) : english;
}

}  // namespace quorvel
