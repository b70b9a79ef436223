/*
 * Decides which report rows need a number beside the name and builds the texts. The returned lists
 * run parallel to the rows, so an index fits both.
 */
#include "screens/sending/ReportRow.h"

#include <QHash>

// Counts each name first, then chooses: "Ann" 111, "Ann" 222 and "Bob" 333 give "111", "222" and
// an empty text.
QStringList ReportRow::shownNumbers(const QList<ReportRow>& rows) {
    QHash<QString, int> uses;
    for (const ReportRow& row : rows) {
        ++uses[row.displayText];
    }
    QStringList numbers;
    numbers.reserve(rows.size());
    for (const ReportRow& row : rows) {
        // A row whose name is already its number gets no second copy.
        const bool shared = uses.value(row.displayText) > 1 && !row.number.isEmpty() &&
                            row.number != row.displayText;
        numbers.append(shared ? row.number : QString());
    }
    return numbers;
}

QStringList ReportRow::shownNames(const QList<ReportRow>& rows) {
    const QStringList numbers = shownNumbers(rows);
    QStringList names;
    names.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        names.append(nameWithNumber(rows.at(i).displayText, numbers.at(i)));
    }
    return names;
}

QString ReportRow::nameWithNumber(const QString& name, const QString& number) {
    // Both values go in with one call, so a "%2" inside a name is not replaced.
    return number.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, number);
}
