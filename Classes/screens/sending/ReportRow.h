#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One recipient of a send report, in send order. Rows are kept per recipient, so two
// recipients with the same name keep their own results.
struct ReportRow {
    QString displayText;
    // The recipient's formatted number.
    QString number;
    // A ReportResult; other values show as a failure.
    int result = 0;

    // The numbers to show beside the names, row by row: the number where another row has the
    // same display text, else empty.
    static QStringList shownNumbers(const QList<ReportRow>& rows);
    // The names to show, row by row: the display text, with its shown number beside it.
    static QStringList shownNames(const QList<ReportRow>& rows);
    static QString nameWithNumber(const QString& name, const QString& number);
};
