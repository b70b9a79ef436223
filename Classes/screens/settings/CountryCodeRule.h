#pragma once

#include <QString>

// The default country code as the user types it: "00" and the code's digits.
class CountryCodeRule {
public:
    // "00" followed by two to five digits. A one-digit code ("001") is refused: the contact
    // model reads a stored code only when it has more than three characters, so "001" would
    // be replaced by the built-in code for every number.
    static bool isValid(const QString& text);
    // What the page shows for the code in use.
    static QString shownCode(const QString& countryCode);
};
