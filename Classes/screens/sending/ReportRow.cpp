#include "screens/sending/ReportRow.h"

#include <QHash>

QStringList ReportRow::shownNames(const QList<ReportRow>& rows) {
    QHash<QString, int> uses;
    for (const ReportRow& row : rows) {
        ++uses[row.displayText];
    }
    QStringList names;
    names.reserve(rows.size());
    for (const ReportRow& row : rows) {
        if (uses.value(row.displayText) > 1 && !row.number.isEmpty() &&
            row.number != row.displayText) {
            names.append(QStringLiteral("%1 (%2)").arg(row.displayText, row.number));
        } else {
            names.append(row.displayText);
        }
    }
    return names;
}
