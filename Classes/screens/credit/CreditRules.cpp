#include "screens/credit/CreditRules.h"

#include <QRegularExpression>

std::optional<QString> CreditRules::transferAmount(const QString& typed) {
    static const QRegularExpression shape("^[0-9]+([.,][0-9]{1,2})?$");
    if (!shape.match(typed).hasMatch()) {
        return std::nullopt;
    }
    QString amount = typed;
    amount.replace(',', '.');
    bool ok = false;
    const double value = amount.toDouble(&ok);
    if (!ok || value <= 0) {
        return std::nullopt;
    }
    return amount;
}

QString CreditRules::creditShown(const QString& text) {
    const qsizetype colon = text.indexOf(':');
    if (colon < 0 || text.size() - colon - 1 < 2) {
        return QStringLiteral("-");
    }
    const qsizetype start = colon + 2;
    qsizetype end = text.indexOf(QStringLiteral(" euro"), start);
    if (end < 0) {
        end = text.size();
    }
    // Only a figure is shown as an amount: a sign, a word or an empty part says nothing the
    // user could read as credit.
    static const QRegularExpression figure(QStringLiteral("^[0-9]+([.,][0-9]+)*$"));
    const QString amount = text.mid(start, end - start);
    if (!figure.match(amount).hasMatch()) {
        return QStringLiteral("-");
    }
    return QStringLiteral("€ ") + amount;
}
