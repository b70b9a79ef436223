#pragma once

#include <QString>

#include <optional>

// The rules of the credit screens, apart from the widgets.
class CreditRules {
public:
    // A transfer amount as typed: digits, then optionally "," or "." and one or two digits,
    // above 0. The amount with "." before its decimals, as the credit request takes it, or
    // nothing for an amount that is refused before any request.
    static std::optional<QString> transferAmount(const QString& typed);

    // What the credit row shows for the service's credit text: "€ " and the amount that
    // follows the first ":" (one blank after it skipped), up to " euro" or the end; "-" when
    // the text has no ":" or that amount is not digits (with "," or "." between them).
    static QString creditShown(const QString& text);
};
