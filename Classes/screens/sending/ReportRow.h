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

    // The names to show, row by row: the display text, with the number beside it where
    // another row has the same display text.
    static QStringList shownNames(const QList<ReportRow>& rows);
};
